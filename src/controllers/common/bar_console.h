// The console of the bikes: a bar of segments and a digital readout, each in steps of its own.
#pragma once

#include "controllers/common/gauge.h"
#include "controllers/common/range_table.h"

namespace motorhum {

// clang-format off
inline constexpr RangeTable<int>::Row kBarSegmentRows[] = {
    {900, 1},   {1500, 2},  {2800, 3},   {3800, 4},   {4800, 5},   {5500, 6},   {6500, 7},
    {7500, 8},  {8500, 9},  {9500, 10},  {10500, 11}, {11500, 12}, {12500, 13}, {13500, 14},
    {14500, 15}};

// The same bar, slower to light its second and third segments.
inline constexpr RangeTable<int>::Row kLateBarSegmentRows[] = {
    {900, 1},   {2000, 2},  {3000, 3},   {3800, 4},   {4800, 5},   {5500, 6},   {6500, 7},
    {7500, 8},  {8500, 9},  {9500, 10},  {10500, 11}, {11500, 12}, {12500, 13}, {13500, 14},
    {14500, 15}};

// And slower to light the third alone.
inline constexpr RangeTable<int>::Row kLateThirdSegmentRows[] = {
    {900, 1},   {1500, 2},  {3000, 3},   {3800, 4},   {4800, 5},   {5500, 6},   {6500, 7},
    {7500, 8},  {8500, 9},  {9500, 10},  {10500, 11}, {11500, 12}, {12500, 13}, {13500, 14},
    {14500, 15}};

// From 3200 rpm on the readout runs a step ahead of the engine.
inline constexpr RangeTable<int>::Row kReadoutRows[] = {
    {900, 1000},    {1500, 1500},   {2000, 2000},   {2200, 2200},   {2500, 2500},   {2800, 2800},
    {3000, 3000},   {3200, 3500},   {3500, 3800},   {3800, 4000},   {4000, 4200},   {4200, 4500},
    {4500, 4800},   {4800, 5000},   {5000, 5200},   {5200, 5500},   {5500, 6000},   {6000, 6500},
    {6500, 7000},   {7000, 7500},   {7500, 8000},   {8000, 8500},   {8500, 9000},   {9000, 9500},
    {9500, 10000},  {10000, 10500}, {10500, 11000}, {11000, 11500}, {11500, 12000}, {12000, 12500},
    {12500, 13000}, {13000, 13500}, {13500, 14000}, {14000, 14500}, {14500, 15000}};
// clang-format on

inline constexpr int kConsoleTopRpm = 15000;

struct BarConsole {
  RangeTable<int> segments{kBarSegmentRows, kConsoleTopRpm};
  RangeTable<int> readouts{kReadoutRows, kConsoleTopRpm};
  bool banded = false;  // it has no bar, but a band for each step of the readout

  // A speed outside the tables leaves the console blank, but for a standing engine's 0.
  void Draw(int rpm, Gauge& gauge) const {
    gauge.readout = rpm == 0 ? 0 : readouts.At(rpm);
    if (banded) {
      gauge.band_rpm = gauge.readout.value_or(0);
    } else {
      gauge.segments = segments.At(rpm).value_or(0);
    }
  }

  // The dial sweep reads 0 below the tables, and is blank at their very top.
  void DrawSweep(int rpm, Gauge& gauge) const {
    Draw(rpm < readouts.rows.front().from_rpm ? 0 : rpm, gauge);
    if (rpm >= kConsoleTopRpm) gauge.Clear();
  }
};

}  // namespace motorhum
