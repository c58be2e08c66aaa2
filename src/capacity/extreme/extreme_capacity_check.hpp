#pragma once
// The check of one extreme condition against the cross-section capacity curve, and the cells
// of the result tables.
#include <string>
#include <string_view>

#include "capacity/extreme/extreme_condition_work.hpp"

// For every load case of EXTREME_INPUT_DATA: the y-curvature, z-curvature and tension series
// of the condition's global response files (generic name `name`), scaled and cut to the
// analysis time window; the utilisation of every step against CC_CAPACITY_CURVE_DATA (the
// resultant curvature computed in single precision); udet(i) the largest in the window, and
// in a statistical analysis ustat(i) and iecode(i) the Gumbel percentile of WEIPEX and its
// status (a failed estimate gives the window maximum, and 0 for status -11), and usdev(i) the
// standard deviation of the utilisation in the window (what status 1 compares with the zero
// utilisation criterion).
// outname names the utilisation series export ("util_" + its last path component, behind
// FOLDER_PATH); a blank outname becomes name. The extended print goes to listing_unit. work
// holds the condition and the arrays of a case; the caller keeps it for all its conditions.
// status 0, or -1 after "** Error in routine EXTREME_CAPACITY_CHECK**" and its detail: no name,
// a key or series file that cannot be opened or read, an identifier not in the key list, an
// empty condition, an export that cannot be opened or written. udet, ustat, iecode and usdev
// hold ncase values; ustat, iecode and usdev are written only in a statistical analysis.
void EXTREME_CAPACITY_CHECK(const std::string& name, std::string& outname, ExtremeConditionWork& work,
                            float* udet, float* ustat, int* iecode, float* usdev, int listing_unit,
                            int& status);

// The files of the utilisation series export under the export name outname: "util_" + its
// last path component (after the last '/' or '\\') + ".ts" and ".key", behind FOLDER_PATH,
// without trailing blanks.
struct UtilisationExportFiles {
  std::string series;
  std::string key;
};
UtilisationExportFiles utilisation_export_files(std::string_view outname);

// The 10-character cell of a result table: u as G10.4 when flag is 0, else "  ---     ".
void UTILISATION_TEXT(int flag, float u, std::string& text);
