#pragma once
// Puts every piece of process-wide state that a run touches back to the start of a run:
// the unit table, the line readers, the run framework, the run-wide settings, the status
// lines' warnings, the random generators, the identifier index, the key list's index and
// every shared data area of the analyses. Tests call it between runs; every new shared area
// adds its reset here.
void reset_run_state();
