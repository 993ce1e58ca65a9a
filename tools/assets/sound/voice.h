// What one sound set sounds like: an engine, its pipes, and the speeds and times of its vehicle
// that the clips have to meet. data/voices/ holds the voices, under these field names.
#pragma once

#include <string>
#include <vector>

#include "assets/sound/dsp.h"

namespace motorhum::sound {

struct Cylinder {
  double angle = 0;   // where in the cycle it fires, in degrees
  int bank = 0;       // the pipe that it fires into
  double header = 0;  // metres from its port to the collector
};

struct Bank {
  double pipe = 0;      // metres from the collector to the silencer
  double decibels = 0;  // against the other bank, at low speeds
};

struct Combustion {
  double attack_ms = 0;  // of a pulse on full load at 3000 rpm: the shorter, the harsher
  double decay_ms = 0;
  double shock = 0;      // the height of the spike that a pulse grows when driven hard
  double imbalance = 0;  // how far the cylinders differ in strength for good
  double lope = 0;       // how far firings differ in strength with the throttle shut
  double misfire = 0;    // the share of firings missed with the throttle shut
};

struct Exhaust {
  double reflection = 0;         // what the ends of the headers and pipes send back
  std::vector<double> chambers;  // the silencer's, in metres
  double echo = 0;               // what a chamber's walls send back
  double straight = 0;           // the share of the flow that passes the chambers by
  double packing_hertz = 0;      // the packing soaks up what lies above
  double leak = 0;               // the share that it misses
  double outlet_hertz = 0;       // a narrow tail pipe radiates little below
  std::vector<Resonance> resonances;
};

struct Intake {
  double runner = 0;  // metres
  std::vector<Resonance> resonances;
};

// A tone geared to the crank: cam drive, primary gears, a supercharger's rotors.
struct Whine {
  double order = 0;  // waves a turn
  double decibels = 0;
};

// In decibels: `overall` against the other voices, the rest against this voice's exhaust note.
struct Levels {
  double overall = 0;
  double rasp = 0;
  double intake = 0;
  double clatter = 0;
  double ring = 0;
  double whine = 0;
};

struct Speeds {
  double idle = 0;
  double limiter = 0;
};

// The layers that the driver switches on by themselves.
struct Supercharger {
  std::vector<Whine> whines;
  double chirp_hertz = 0;  // an impeller surges against a shut throttle; 0 where it does not
};

struct Starter {
  double seconds = 0;    // until the idle starts
  double hand_over = 0;  // how long the idle then takes to come in
  double rpm = 0;        // cranking speed
  double teeth = 0;      // on the ring gear
  double flare = 0;      // the peak after the catch, in idle speeds
  bool stalls = false;   // a start may fail, and then the clip plays out
};

struct Voice {
  double turns_a_cycle() const { return strokes / 2.0; }
  double firings_per_rev() const { return cylinders.size() / turns_a_cycle(); }

  std::string name;
  int strokes = 4;
  std::vector<Cylinder> cylinders;
  std::vector<Bank> banks;
  Combustion combustion;
  Exhaust exhaust;
  Intake intake;
  std::vector<Resonance> castings;  // what the valve gear rattles
  std::vector<Resonance> shell;     // what a firing sets ringing: fins, thin pipe walls
  std::vector<Whine> whines;
  Supercharger supercharger;
  Levels levels;
  double cabin_hertz = 0;  // what lies above does not reach the listener

  Speeds speeds;  // those of its sound set, from data/players/
  Starter starter;
  double idle_fade_in = 0;  // seconds, after a fall
  double run_down = 0;      // seconds from idle to rest
};

}  // namespace motorhum::sound
