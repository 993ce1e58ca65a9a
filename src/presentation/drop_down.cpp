/*
 * Shows and hides the sets of parts named in a menu's row, and keeps an int flag that is 1 while
 * the menu is open. Toggle reads that flag to choose between Open and Close, which both set it.
 */
#include "presentation/drop_down.h"

#include "core/audio_controller.h"
#include "platform/base/log.h"

namespace motorhum {
namespace {

void Log(std::string_view line) {
  if (!line.empty()) log::Debug("{}", line);
}

}  // namespace

DropDown::DropDown(Object& object, const DropDownRow& row, RunState& run, const MenuItems& items)
    : Behaviour(object),
      row_(row),
      run_(run),
      items_(items),
      flag_(row.flag ? run.menus.*row.flag : own_flag_) {}

void DropDown::Toggle() {
  Log(row_.log.toggle);
  items_.Hide(row_.dismisses);
  // With another value in the flag, a toggle only writes its log line and hides the dismissed
  // parts.
  if (flag_ != 0 && flag_ != 1) return;
  if (row_.clicks) PlayClick(run_, Click::kOptionTap);
  if (is_open()) {
    Close();
  } else {
    Open();
  }
}

void DropDown::Shut() {
  Log(row_.log.shut);
  // An empty set given in `shuts` still replaces `shows`, and then hides nothing.
  items_.Hide(row_.shuts.value_or(row_.shows));
  items_.Hide(row_.dismisses);
  flag_ = 0;
}

void DropDown::ToggleButton() {
  if (!row_.button.flag) return;
  int& hidden = run_.menus.*row_.button.flag;
  if (row_.log.button_flag) {
    log::Debug("{}{}", row_.log.button, hidden);
  } else {
    Log(row_.log.button);
  }
  if (hidden != 0 && hidden != 1) return;
  // The flag is 1 while the button is hidden: a call at 1 shows the button and leaves 0, and the
  // next hides it and leaves 1.
  items_.Show(row_.button.button, hidden == 1);
  hidden = 1 - hidden;
}

void DropDown::Open() {
  Log(row_.log.open);
  items_.Show(row_.shows);
  // Comes after Show, so a part in both sets ends up hidden. Close works in the opposite order and
  // leaves such a part visible.
  items_.Hide(row_.hides);
  flag_ = 1;
  SetButtonFlags(0);
}

void DropDown::Close() {
  Log(row_.log.close);
  items_.Hide(row_.shows);
  items_.Hide(row_.also_closes);
  items_.Show(row_.hides);
  flag_ = 0;
  if (row_.raises) SetButtonFlags(1);
}

void DropDown::SetButtonFlags(int value) {
  for (const MenuFlag flag : row_.clears) {
    if (flag) run_.menus.*flag = value;
  }
}

}  // namespace motorhum
