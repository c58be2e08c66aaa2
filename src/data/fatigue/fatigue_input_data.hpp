#pragma once
// FATIGUE_INPUT_DATA: the fatigue input in memory.
// Written by the fatigue input reader (READ_FATIGUE_INPUT); read by the fatigue analyses and
// the runtime statistics of the main program.
struct FatigueInputData {
  int NCASE = 0;  // fatigue load cases
  int NPOS = 0;   // helix positions
  int NHOT = 0;   // hot-spots
};

inline FatigueInputData FATIGUE_INPUT_DATA;

inline void RESET_FATIGUE_INPUT_DATA() { FATIGUE_INPUT_DATA = FatigueInputData{}; }
