// The console of the cars: one arc that fills. The running engine, the dial sweep and
// the idle settle each read it by a scale of their own.
#pragma once

#include "controllers/common/range_table.h"
#include "core/engine_state.h"

namespace motorhum {

// clang-format off
inline constexpr RangeTable<float>::Row kEngineFillRows[] = {
    {900, 0.075F},   {1500, 0.125F},  {2001, 0.15F},   {2200, 0.175F},  {2500, 0.2F},
    {2800, 0.225F},  {3000, 0.25F},   {3200, 0.275F},  {3500, 0.3F},    {3800, 0.325F},
    {4000, 0.35F},   {4200, 0.375F},  {4500, 0.4F},    {4800, 0.425F},  {5000, 0.45F},
    {5200, 0.475F},  {5500, 0.5F},    {6000, 0.525F},  {6500, 0.55F},   {7000, 0.575F},
    {7500, 0.6F},    {8000, 0.625F},  {8500, 0.65F},   {9000, 0.675F},  {9500, 0.7F},
    {10000, 0.725F}, {10500, 0.75F},  {11000, 0.8F},   {11500, 0.825F}, {12000, 0.85F},
    {12500, 0.875F}, {13000, 0.9F},   {13500, 0.925F}, {14000, 0.95F},  {14500, 1}};

inline constexpr RangeTable<float>::Row kIdleFillRows[] = {{900, 0.05F}, {1500, 0.1F}};

inline constexpr RangeTable<float>::Row kSweepFillRows[] = {
    {900, 0.03F},   {1500, 0.06F},  {2000, 0.09F},  {2200, 0.12F},  {2500, 0.15F},  {2800, 0.18F},
    {3000, 0.21F},  {3200, 0.24F},  {3500, 0.27F},  {3800, 0.3F},   {4000, 0.33F},  {4200, 0.36F},
    {4500, 0.39F},  {4800, 0.42F},  {5000, 0.45F},  {5200, 0.48F},  {5500, 0.51F},  {6000, 0.54F},
    {6500, 0.57F},  {7000, 0.6F},   {7500, 0.63F},  {8000, 0.66F},  {8500, 0.69F},  {9000, 0.72F},
    {9500, 0.75F},  {10000, 0.78F}, {10500, 0.81F}, {11000, 0.84F}, {11500, 0.87F}, {12000, 0.89F},
    {12500, 0.91F}, {13000, 0.94F}, {13500, 0.96F}, {14000, 0.98F}, {14500, 1}};

inline constexpr RangeTable<float>::Row kSettleFillRows[] = {
    {1, 0.01F},    {300, 0.03F},  {600, 0.07F},  {900, 0.1F},   {1100, 0.175F}, {1600, 0.19F},
    {1900, 0.21F}, {2100, 0.23F}, {2300, 0.26F}, {2600, 0.29F}, {2900, 0.31F},  {3100, 0.33F}};
// clang-format on

inline constexpr RangeTable<float> kEngineFill{kEngineFillRows, 15000};
inline constexpr RangeTable<float> kIdleFill{kIdleFillRows, 2000};
inline constexpr RangeTable<float> kSweepFill{kSweepFillRows, 14999};
inline constexpr RangeTable<float> kSettleFill{kSettleFillRows, 3299};
inline constexpr float kStandingFill = 0.025F;

// An idling engine shows a step less than one that revs through the same speed.
constexpr float EngineFill(int rpm, RevMode mode) {
  if (rpm == 0) return kStandingFill;
  const bool idles = mode == RevMode::kIdle && rpm <= kIdleFill.top_rpm;
  return (idles ? kIdleFill : kEngineFill).At(rpm).value_or(0);
}

}  // namespace motorhum
