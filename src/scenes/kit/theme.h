// The look of every screen: dark and quiet, with one accent, and red only for the redline and the
// start button.
#pragma once

#include "platform/base/math.h"
#include "platform/ui/text.h"

namespace motorhum::theme {

inline constexpr Color kBackground = Color::Bytes(14, 16, 20);
inline constexpr Color kPanel = Color::Bytes(20, 23, 29, 240);
inline constexpr Color kControl = Color::Bytes(35, 39, 48, 235);
inline constexpr Color kTrack = Color::Bytes(255, 255, 255, 36);
inline constexpr Color kHairline = Color::Bytes(255, 255, 255, 26);
inline constexpr Color kInk = Color::Bytes(236, 239, 243);
inline constexpr Color kMuted = Color::Bytes(150, 158, 171);
inline constexpr Color kAccent = Color::Bytes(0, 219, 213);
inline constexpr Color kRed = Color::Bytes(232, 50, 58);

inline constexpr float kTarget = 96;  // the least that a finger is asked to hit
inline constexpr float kMargin = 48;  // between the controls and the canvas's edge
inline constexpr float kPanelRadius = 28;
inline constexpr float kHairlineWidth = 1.5F;

inline constexpr TextStyle kDisplay{.font = Font::kBold, .size = 76, .color = kInk};
inline constexpr TextStyle kTitle{.font = Font::kBold, .size = 44, .color = kInk};
inline constexpr TextStyle kLabel{.font = Font::kMedium, .size = 30, .color = kInk};
inline constexpr TextStyle kBody{.font = Font::kRegular, .size = 28, .color = kMuted};
// For a few words in capitals.
inline constexpr TextStyle kCaption{
    .font = Font::kBold, .size = 21, .color = kMuted, .tracking = 0.12F};

}  // namespace motorhum::theme
