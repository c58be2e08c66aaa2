/*
 * Judges whether an interpolated capacity curve departs too far from the curvatures along the
 * stick and slip lines, and prints the warning for one that does. The judgement condenses the
 * tension levels into one GridDecidedCurve, which the warning prints. It also stores the needed
 * level counts in the caller's AlongBend entries, so a later judgement of the same entries can
 * reuse them.
 */
#include "capacity/tabulation/grid_decided_curves.hpp"

#include <algorithm>
#include <cmath>

#include "data/capacity/tabulation_levels.hpp"
#include "platform/fixed_text.hpp"
#include "platform/unheld_fields.hpp"
#include "platform/units.hpp"

const StickSlipCurves::Component* StickSlipCurves::component(ModelPart part) const {
  for (const Component& c : components)
    if (c.part == part) return &c;
  return nullptr;
}

const AlongBend* StickSlipCurves::curve(ModelPart part, int u) const {
  const Component* c = component(part);
  // Usage factors follow one another in blocks of nt: with nt = 10, u = 3 starts at offset 20. u
  // is not checked against nuf.
  return c == nullptr ? nullptr : c->levels.data() + static_cast<size_t>(u - 1) * nt;
}

GridDecidedCurve JUDGE_GRID_DECIDED_CURVE(const double* interpolated, AlongBend* along, int nt,
                                          const double* cgrid, int ncurv) {
  GridDecidedCurve d;
  double farthest = 0.0;
  for (int i = 1; i <= nt; ++i) {
    AlongBend& a = along[i - 1];
    const double k = interpolated[i - 1];
    // A lower of 0 marks a level not interpolated across a bend, which has no second curvature to
    // compare with.
    if (a.lower == 0 || !GRID_DECIDED(k, a.curvature)) continue;
    ++d.count;
    // Looked for once per entry; 0 means not yet done.
    if (a.levels_needed == 0)
      a.levels_needed = LEVELS_RESOLVING_BEND(cgrid[0], cgrid[ncurv - 1], a.lines, a.curvature);
    d.levels_needed = std::max(d.levels_needed, a.levels_needed);
    // Relative to the curvature along the lines: 0.012 against 0.010 is off by 0.2. On a tie the
    // earlier level stays.
    const double off = std::fabs(k - a.curvature) / a.curvature;
    if (d.level == 0 || off > farthest) {
      farthest = off;
      d.level = i;
      d.interpolated = k;
      d.along = a;
    }
  }
  return d;
}

void GRID_DECIDED_CURVE_WARNING(std::string_view routine, std::span<const std::string_view> curve,
                                int ilay,
                                int iht, std::string_view identifier, double uf,
                                double tension, const double* cgrid,
                                const GridDecidedCurve& d, int unit) {
  const recio::IntegerAsterisksKept layer_numbers;  // layer numbers above 99 show as "**"
  recio::write(unit, "(/,5X,'** Warning in routine ',A,' **')", routine);
  for (const std::string_view line : curve) recio::write(unit, "(5X,A)", line);
  // Needs a d with level above 0, since only then is along filled. Its lower is 1-based, so
  // cgrid[lower - 1] and cgrid[lower] are the two ends of the step.
  recio::write(unit,
               R"f((5X,'Layer number...............: ',I2,/,)f"
               R"f(5X,'Helix component number.....: ',I2,/,5X,'Helix component identifier.: ',A,/,)f"
               R"f(5X,'Specified utilization......: ',G10.4,/,)f"
               R"f(5X,'Effective tension..........: ',G10.4,/,)f"
               R"f(5X,'Curvature step.............: ',G10.4,' to ',G10.4,/,)f"
               R"f(5X,'Allowable curvature........: ',G10.4,/,)f"
               R"f(5X,'By the stick and slip lines: ',G10.4,/,)f"
               R"f(5X,'Tension levels concerned...: ',I4,/,)f"
               R"f(5X,'Full slip curvature........: ',G10.4,/,)f"
               R"f(5X,'Recommended action : Specify at least ',I0,' equidistant curvature',/,)f"
               R"f(5X,'levels, whose steps resolve the full slip curvature'))f",
               ilay, iht, recio::trim_right(identifier), uf, tension, cgrid[d.along.lower - 1],
               cgrid[d.along.lower], d.interpolated, d.along.curvature, d.count,
               d.along.lines.bend, d.levels_needed);
  if (d.levels_needed > MAX_TABULATION_LEVELS)
    recio::write(unit, "(5X,'(more than the ',I0,' a tabulation takes: narrow the range of the levels)')",
                 MAX_TABULATION_LEVELS);
  recio::write(unit, "(A)", "");
}
