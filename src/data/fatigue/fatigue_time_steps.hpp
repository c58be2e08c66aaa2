#pragma once
// FATIGUE_TIME_STEPS: the number of time steps of the short-term helix fatigue analysis.
// Written by the short-term helix fatigue analysis; read by the runtime statistics.
inline int FATIGUE_TIME_STEPS = 0;

inline void RESET_FATIGUE_TIME_STEPS() { FATIGUE_TIME_STEPS = 0; }
