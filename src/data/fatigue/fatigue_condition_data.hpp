#pragma once
// FATIGUE_CONDITION_DATA: the short-term fatigue conditions in memory.
// Written by the fatigue conditions reader; read by the fatigue analysis driver and the
// runtime statistics of the main program.
struct FatigueConditionData {
  int NCOND = 0;  // conditions read
};

inline FatigueConditionData FATIGUE_CONDITION_DATA;

inline void RESET_FATIGUE_CONDITION_DATA() { FATIGUE_CONDITION_DATA = FatigueConditionData{}; }
