#pragma once
// ST_FPROS: the short-term fatigue processing of the results of one short-term helix fatigue
// analysis, one call per result (load case, helix position, hot-spot). A call prints the
// result's statistics, damage and life (listing unit), stores them in the result tables of
// FATIGUE_INPUT_DATA and appends its lines and records to the result files, named from the
// output name (FOLDER_PATH in front):
//   ".sfd" (short-term damage), always;
//   "_cycles.dis" and, when printed, "_cycles.lis" (stress-range distributions), with
//   CYCLE_DISTRIBUTION;
//   "_stress.ts"/".key" (fatigue stress export), "_<name>.ts"/".key" (local helix response
//   export) and "_pf<k>.plo" (requested hot-spot plots), when asked for;
//   "_fatigue_life.lis" (life tables), written by the last call.
//
// Calling protocol: the calls come in result order, case outermost, then position, hot-spot
// innermost. The call of (1, 1, 1) is the first: it opens (replaces) the files and zeroes the
// result tables; the call of (NCASE, NPOS, NHOT) of FATIGUE_INPUT_DATA is the last: it writes
// the life tables and closes every file. Between the two the files stay open. The time
// vector, step and count are the same for every call of one analysis; the arrays are the
// caller's and read only.
#include <string_view>

// fstress  (nt) the result's fatigue stress series (unfiltered); time (nt) its times, dt the
//          time step.
// srange   (ncyc) the counted stress ranges without the stress correction factor sf; smean
//          (ncyc) their means (read with the mean stress correction only).
// ncyc     in: the number of counted cycles; out: 0 when the result has zero damage (the
//          zero stress criterion above the series' standard deviation, or no cycle).
// tcount   duration of the counted series; damrate damage per unit time, sf included.
// curvy, curvz, tension (nt) the case's series; lcurv2, lcurv3 (nt) the local curvatures
//          (helix model with the local response export), cload (nt) the contact line load.
// status   0, or -1 when a result file could not be opened or written (the error block with
//          the file's name is on lunit); the files then stay as they are until the next
//          first call or ABANDON_ST_FPROS.
void ST_FPROS(const float* fstress, int nt, float dt, const float* time, const float* srange,
              int& ncyc, float tcount, float damrate, float sf, int icase, int ipos, int ihot,
              std::string_view result_id, std::string_view output_name, const float* smean,
              const float* curvy, const float* curvz, const float* tension, const double* lcurv2,
              const double* lcurv3, const double* cload, int lunit, int& status);

// Closes the files of an analysis whose caller stopped before the last call (the life tables
// are not written); nothing when none is open.
void ABANDON_ST_FPROS();

// Whether the call of ST_FPROS for the result (icase, ipos, ihot) reads the bending parts TSB1
// and TSB2 of HELIX_TS_STRESS (for the stress components of a debug export, a plot request or
// the component statistics, helix model).
bool SHORT_TERM_COMPONENTS_NEEDED(int icase, int ipos, int ihot);
