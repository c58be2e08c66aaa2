// The fatigue life tables of a short-term analysis ("_fatigue_life.lis"): per load case and
// helix position the periods, stress deviation and life of every hot-spot, and with several
// positions the shortest life of each hot-spot.
#include <string>
#include <string_view>
#include <vector>

#include "data/fatigue/fatigue_input_data.hpp"
#include "data/fatigue/sn_curve_data.hpp"
#include "fatigue/input/fatigue_parameter_summary.hpp"
#include "fatigue/short_term/short_term_listings.hpp"
#include "framework/number_texts.hpp"
#include "numerics/kit/angles.hpp"
#include "numerics/kit/sorting.hpp"
#include "platform/fixed_text.hpp"

namespace {

// A text without trailing blanks, at least one character.
std::string_view text(const std::string& s) {
  // The result is a view into s, so s must outlive its use. "AB  " gives "AB", and a text of
  // blanks alone gives one blank.
  const std::string_view t = recio::trim_right(s);
  return t.empty() ? std::string_view(" ") : t;
}

void head(ListingUnit& out) {
  const FatigueInputData& f = FATIGUE_INPUT_DATA;
  const bool helix = f.STRESS_METHOD > 0;
  // With neither a helix stress method nor a cylinder switch no head is written, but the case
  // tables still follow. A positive stress method takes precedence over the cylinder switch.
  if (!helix && f.CYLINDER_SWITCH <= 0) return;
  out.write(R"f((/,/,5X,A,/,5X,A,/,5X,A,/,/))f", std::string(47, '-'),
            "-----    SHORT-TERM FATIGUE ANALYSIS     ------", std::string(47, '-'));
  if (helix) {
    out.write(R"f((5X,'Helix layer number...........: ',A,/,)f"
              R"f(5X,'Helix element identifier.....: ',A))f",
              full_int_text(f.LAYER, 3), FATIGUE_COMPONENT_IDENTIFIER(f.LAYER, f.iht));
  } else {
    out.write(R"f((5X,'Cylinder layer number........: ',A))f", full_int_text(f.LAYER, 3));
  }
  // ISNCURVE is used as an index without a check here, so it must already be a valid curve number,
  // counted from 1.
  out.write(R"f((5X,'SN-curve identifier..........: ',A,/,)f"
            R"f(5X,'Stress cons. factor..........: ',G14.8))f",
            text(SN_CURVE_DATA.SN_CURVE_ID[static_cast<size_t>(f.ISNCURVE - 1)]), f.SCF);
}

}  // namespace

// Prints from the finished result tables of the fatigue data and computes no life itself. While it
// prints a case's positions it notes where each hot-spot lives shortest, and the closing table of
// that case is built from those notes.
void PRINT_FATIGUE_LIFE_TABLES(ListingUnit& out) {
  const FatigueInputData& f = FATIGUE_INPUT_DATA;
  const int nhot = f.NHOT, npos = f.NPOS;
  head(out);
  std::vector<int> order(static_cast<size_t>(nhot));
  std::vector<int> shortest(static_cast<size_t>(nhot));
  for (int icase = 1; icase <= f.NCASE; ++icase) {
    const size_t c = static_cast<size_t>(icase - 1);
    out.write(R"f((/,5X,60('-'),/,)f"
              R"f(5X,'Case number..................: ',A,/,)f"
              R"f(5X,'Y-curvature identifier.......: ',A,/,)f"
              R"f(5X,'Z-curvature identifier.......: ',A,/,)f"
              R"f(5X,'Tension identifier...........: ',A,/,)f"
              R"f(5X,60('-'),/))f",
              full_int_text(icase, 3), text(f.YCURV_ID[c]), text(f.ZCURV_ID[c]),
              text(f.TENSION_ID[c]));
    // Offset of the case's first result: with 8 hot-spots and 4 positions, case 3 starts at 8 * 4
    // * 2 = 64.
    const size_t first = static_cast<size_t>(nhot) * static_cast<size_t>(npos) * c;
    // Result (ihot, ipos) of this case.
    const auto at = [&](const std::vector<float>& table, int ihot, int ipos) {
      // Continuing that example, hot-spot 3 at position 2 is at 64 + 8 + 2 = 74.
      return table[first + static_cast<size_t>(nhot) * static_cast<size_t>(ipos - 1) +
                   static_cast<size_t>(ihot - 1)];
    };
    const auto row = [&](int ihot, int ipos) {
      PRINT_HOTSPOT_ROW(out, ihot, at(f.TZ_TABLE, ihot, ipos), at(f.TC_TABLE, ihot, ipos),
                        at(f.STRESS_STDDEV_TABLE, ihot, ipos), at(f.LIFE_TABLE, ihot, ipos));
    };
    // Holds position numbers, not lives. It starts again at position 1 for every case, so no
    // minimum carries over from the case before.
    shortest.assign(static_cast<size_t>(nhot), 1);
    for (int ipos = 1; ipos <= npos; ++ipos) {
      if (npos > 1) {
        out.write(R"f((/,/,5X,'Case number......................: ',A,/,)f"
                  R"f(5X,'Helix element location (deg).....: ',F9.3,/,/))f",
                  full_int_text(icase, 3), RAD_TO_DEG_R(f.hepos[static_cast<size_t>(ipos - 1)]));
      }
      PRINT_HOTSPOT_TABLE_HEADINGS(out, false);
      out.write(R"f((A))f", "");
      if (f.SORTED_SUMMARY == 1) {
        // Sorts only the nhot lives of this case and position, which lie next to each other. The
        // order receives hot-spot numbers counted from 1, as row expects, and the tables stay as
        // they are.
        SORT_INDEX_R(nhot, &f.LIFE_TABLE[first + static_cast<size_t>(nhot) * static_cast<size_t>(ipos - 1)],
                     order.data());
      } else {
        for (int i = 1; i <= nhot; ++i) order[static_cast<size_t>(i - 1)] = i;
      }
      for (int i = 0; i < nhot; ++i) row(order[static_cast<size_t>(i)], ipos);
      for (int ihot = 1; ihot <= nhot; ++ihot) {
        int& m = shortest[static_cast<size_t>(ihot - 1)];
        // The strict comparison keeps the first position on a tie: lives of 30, 12 and 12 give
        // position 2.
        if (at(f.LIFE_TABLE, ihot, m) > at(f.LIFE_TABLE, ihot, ipos)) m = ipos;
      }
    }
    // With a single position the minimum table would only repeat the rows above.
    if (npos <= 1) continue;
    out.write(R"f((/,/,5X,'Minimum fatigue life per hot-spot',/,5X,33('-'),/))f");
    PRINT_HOTSPOT_TABLE_HEADINGS(out, true);
    out.write(R"f((A))f", "");
    // These rows run in hot-spot order even when the tables above are sorted by life.
    for (int ihot = 1; ihot <= nhot; ++ihot) {
      const int m = shortest[static_cast<size_t>(ihot - 1)];
      // All values of a row belong to the position with the shortest life, so the periods and the
      // stress deviation are not minima of their own. The last column gives that position in
      // degrees.
      out.write(R"f((5X,I3,7X,5(2X,G10.4)))f", ihot, at(f.TZ_TABLE, ihot, m),
                at(f.TC_TABLE, ihot, m), at(f.STRESS_STDDEV_TABLE, ihot, m),
                at(f.LIFE_TABLE, ihot, m), RAD_TO_DEG_R(f.hepos[static_cast<size_t>(m - 1)]));
    }
  }
}
