#pragma once
// FATIGUE_INPUT_DATA: the fatigue input in memory, filled by the fatigue input reader.
struct FatigueInputData {
  int NCASE = 0;  // fatigue load cases
  int NPOS = 0;   // helix positions
  int NHOT = 0;   // hot-spots
};

inline FatigueInputData FATIGUE_INPUT_DATA;

inline void RESET_FATIGUE_INPUT_DATA() { FATIGUE_INPUT_DATA = FatigueInputData{}; }
