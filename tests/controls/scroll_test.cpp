/*
 * Steps a small world by hand to check the two ways a list is tied to its scrollbar: a handler
 * that turns the scrollbar's value into an item's name, and a pair of arrows that move the value.
 * Both arrows share the scrollbar and one counter, and each is linked to the other's button. A
 * move takes several frames, so the tests call Run before they look at its result.
 */
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "controls/scroll_handler.h"
#include "controls/scrollbar_incrementer.h"
#include "platform/scene/world.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace motorhum {
namespace {

struct BikeList : testing::Test {
  ScrollbarIncrementer& Arrow(Button& button, Button* other) {
    // A step of 1/7 takes the scrollbar from 0 to 1 in seven moves.
    return button.object().Add<ScrollbarIncrementer>(
        run, ScrollbarIncrementer::Links{button, &scrollbar, other, 1.F / 7, false, counter});
  }
  void Run(int frames) {
    while (frames-- > 0) world.Step();
  }

  RunState run;
  World world;
  int counter = 0;
  Scrollbar& scrollbar = world.AddObject("scrollbar").Add<Scrollbar>();
  Button& next = world.AddObject("next").Add<Button>();
  Button& previous = world.AddObject("previous").Add<Button>();
  // Members are built in the order declared, so both buttons must stand above the arrows that link
  // them.
  ScrollbarIncrementer& forward = Arrow(next, &previous);
  ScrollbarIncrementer& backward = Arrow(previous, &next);
};

TEST_F(BikeList, TheHandlerNamesTheItemAtTheScrollbarsValue) {
  Object& list = world.AddObject("list");
  auto& label = list.Add<Text>();
  list.Add<ScrollHandler>(scrollbar, std::vector<std::string>{"a", "b", "c"}, 3, &label);
  Run(1);
  // Three items split the range into thirds: 0.333 * 3 is still below 1 and names "a", 0.334 * 3
  // is past it. The value 1 stays on the last item.
  for (const auto& [value, name] :
       {std::pair{0.333F, "a"}, {0.334F, "b"}, {0.667F, "c"}, {1.F, "c"}, {0.F, "a"}}) {
    scrollbar.SetValue(value);
    EXPECT_EQ(label.text, name) << value;
  }
}

TEST_F(BikeList, AnArrowLocksWhileItMovesAndAtItsEnd) {
  for (int position = 1; position <= 7; ++position) {
    forward.Increment();
    EXPECT_FALSE(next.interactable);
    Run(20);
    EXPECT_EQ(counter, position);
    EXPECT_EQ(next.interactable, position < 7);
  }
  EXPECT_FLOAT_EQ(scrollbar.value(), 1);
  for (int position = 6; position >= 0; --position) {
    backward.Decrement();
    Run(20);
    EXPECT_EQ(previous.interactable, position > 0);
    EXPECT_TRUE(next.interactable);
  }
  EXPECT_EQ(counter, 0);
}

TEST_F(BikeList, AnArrowIsIgnoredWhileTheOppositeOneMoves) {
  forward.Increment();
  Run(8);
  // Eight frames in, the forward move is still going. The press is dropped, not queued: 40 more
  // frames leave the counter at 1.
  backward.Decrement();
  Run(40);
  EXPECT_EQ(counter, 1);
  EXPECT_FLOAT_EQ(scrollbar.value(), 1.F / 7);
}

TEST_F(BikeList, AnArrowWithoutItsOppositeRefusesToMove) {
  EXPECT_THROW(Arrow(world.AddObject("lone").Add<Button>(), nullptr).Increment(), std::logic_error);
  Run(20);
  EXPECT_EQ(counter, 0);
}

}  // namespace
}  // namespace motorhum
