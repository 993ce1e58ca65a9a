// The characters of the icon font that the screens use.
#pragma once

#include <string_view>

namespace motorhum::icon {

// Each constant is a single character from Unicode's private use area, which has no agreed meaning
// outside the font that defines it. It must be drawn with the icon font, as kit::Icon does; in a
// text font it would show as a blank or a placeholder. In UTF-8 each takes three bytes, so size()
// gives 3 and not 1.
inline constexpr std::string_view kApps = "\ue5c3";
inline constexpr std::string_view kBack = "\ue5c4";
inline constexpr std::string_view kBike = "\ue9f9";
inline constexpr std::string_view kBolt = "\uea0b";
inline constexpr std::string_view kCamera = "\ue04b";
inline constexpr std::string_view kCar = "\ue531";
inline constexpr std::string_view kCheck = "\ue5ca";
inline constexpr std::string_view kClose = "\ue5cd";
inline constexpr std::string_view kDown = "\ue313";
inline constexpr std::string_view kExhaust = "\uefd8";
inline constexpr std::string_view kFlag = "\uf06e";
inline constexpr std::string_view kFlame = "\uef55";
// Marks both rides that go by themselves on the model motion screen, so a change shows on both
// buttons.
inline constexpr std::string_view kForward = "\ue5c8";
inline constexpr std::string_view kGarage = "\uf011";
inline constexpr std::string_view kGauge = "\ue9e4";
inline constexpr std::string_view kHelp = "\ue887";
inline constexpr std::string_view kHome = "\ue88a";
inline constexpr std::string_view kInfo = "\ue88e";
inline constexpr std::string_view kKey = "\ue0da";
// Paired with kRight at the two ends of the drag race's steering card.
inline constexpr std::string_view kLeft = "\ue5cb";
inline constexpr std::string_view kMinus = "\ue15b";
inline constexpr std::string_view kOpenOutside = "\ue89e";
inline constexpr std::string_view kOptions = "\ue429";
inline constexpr std::string_view kPalette = "\ue40a";
inline constexpr std::string_view kPlace = "\ue55f";
inline constexpr std::string_view kPlay = "\ue037";
inline constexpr std::string_view kPlus = "\ue145";
inline constexpr std::string_view kPower = "\ue8ac";
inline constexpr std::string_view kRight = "\ue5cc";
inline constexpr std::string_view kRoad = "\uef4d";
inline constexpr std::string_view kSave = "\ue161";
inline constexpr std::string_view kSettings = "\ue8b8";
inline constexpr std::string_view kSound = "\ue1b8";
inline constexpr std::string_view kSparkles = "\ue65f";
inline constexpr std::string_view kSwipeUp = "\ueb2e";
inline constexpr std::string_view kTap = "\ue913";
inline constexpr std::string_view kTurbo = "\uebd5";
// Shared by the drag race's restart tile and the turntable's button, so it has to suit both
// meanings.
inline constexpr std::string_view kTurn = "\ue577";
inline constexpr std::string_view kTunnel = "\ue56f";
inline constexpr std::string_view kUp = "\ue316";
inline constexpr std::string_view kVibration = "\ue62d";
inline constexpr std::string_view kWarning = "\ue002";
inline constexpr std::string_view kWrench = "\ue869";

}  // namespace motorhum::icon
