// The engine state block: what a controller shares with its players, camera and controls. There is
// one for each controller class, and it outlives the scene. docs/glossary.md explains the names.
#pragma once

#include "core/sound_state.h"

namespace motorhum {

enum class KeyState { kOff = 0, kTurned = 1, kOn = 2 };

enum class StartRequest { kStopped = 0, kStart = 1, kRunning = 2, kStop = 3 };

// Running from a moment after the start, when the throttle comes alive.
enum class RunPhase { kNeverStarted = -100, kStopped = 0, kRunning = 1 };

// In kIdle the idle players hold the engine at its idle speed.
enum class RevMode { kOff = -1, kIdle = 0, kRevving = 1, kFullThrottle = 2, kLaunch = 1000 };

struct EngineState {
  KeyState ikeyinfromtouch = KeyState::kOff;
  StartRequest istartfromtouch = StartRequest::kStopped;
  RunPhase istart = RunPhase::kNeverStarted;

  SoundState itrate = SoundState::kOff;
  RevMode irpm = RevMode::kOff;
  int rpm1 = 0;
  int rpmidling = 1100;
  int rpmblipconst = 0;  // the speed at the last release of a blip

  float trate = 0;         // the throttle's change in this frame
  float throttlediff = 0;  // the throttle's target less the engine speed

  int iblipcanstart = 1;
  int irevlimitercanstart = 1;
  int ivibrating = 0;  // while the limiter holds
  int ivibrator = 0;   // the vibration option

  int gear = 0;
  float bikespeed = 0;

  // The key-on sweep of the dial: 1 on its way up, -1 on its way down, and the speed it shows.
  int iconsolestartup = 0;
  int rpmi = 1000;

  // The volume, 0 or 1, at which each idle loop starts.
  int idlingvol = 0;
  int idlingvolsport = 0;
  int idlingvolStock = 0;
  int idlingvolAft1 = 0;
  int idlingvolStockTit = 0;
  int idlingvolRoush = 0;
  int idlingvolBorla1 = 0;
  int idlingvolGT350 = 1;
  int idlingvolInterior = 0;

  // A controller raises a flag and ticks a fade until the fading player lowers it.
  int ifadeinidling = 0;
  int ifadeoutidling = 0;
  int ifadeinidlingsport = 0;
  int ifadeoutidlingsport = 0;
  int ifadeinnfsr = 0;
  int ifadeoutnfsr = 0;
  int ifadeoutsli = 0;
  int ifadeoutfsi1 = 0;
  int ifadeoutblip = 0;
  int ifadeoutblipc = 0;

  int ExhaustMode = -1;  // a car's sound set, -1 until one is chosen
  float ReverbXoneMix = 1.03F;
  float dtpop = 0.75F;      // seconds from a release to its pop
  float dtcrackle = 0.21F;  // and to its crackle
};

}  // namespace motorhum
