// Turns a scrollbar's value into the index of an item, and shows that item's name.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/behaviour.h"

namespace motorhum {

class Scrollbar;
class Text;

class ScrollHandler : public Behaviour {
 public:
  // `step` is the number of items that the scrollbar's range passes. Throws std::invalid_argument
  // if there are no names.
  ScrollHandler(Object& object, Scrollbar& scroll_bar, std::vector<std::string> names, int step,
                Text* text = nullptr);

  void Start() override;
  void OnValueChanged(float value);
  void SetData();

  int currentValue = 0;

 private:
  Scrollbar& scroll_bar_;
  std::vector<std::string> names_;
  int step_;
  Text* text_;
};

}  // namespace motorhum
