#include "capacity/tabulation/helix_tabulation_listing.hpp"

#include <array>
#include <cmath>
#include <initializer_list>
#include <span>
#include <string>

#include "capacity/tabulation/tabulation_tables.hpp"
#include "framework/result_reals.hpp"
#include "numerics/kit/angles.hpp"
#include "platform/fixed_text.hpp"
#include "platform/unheld_fields.hpp"
#include "platform/units.hpp"

namespace {

// A row of the tension tables: the two tensions as 2X,G10.4, every further value as 3X,G10.4.
constexpr const char* kListingRow = "(3X,2(2X,G10.4),5(3X,G10.4))";

void row(int unit, std::span<const double> values) { recio::write(unit, kListingRow, values); }

void row(int unit, std::initializer_list<double> values) {
  row(unit, std::span<const double>(values.begin(), values.size()));
}

// The row of the axial force ratios at tension level i in v: Te, Tt, Axf, Axf/Te, Axf/Tt and,
// without a capacity-curve file, Sx/Te and Sx/Tt. Returns the count of its values.
using RatioRow = std::array<double, 7>;
int ratio_row(const HelixTabulationWork& w, const double* tgrid, int i, RatioRow& v) {
  const double te = tgrid[i - 1], tt = w.TRUE_TGRID(i), axf = w.AXIAL_FORCE(i);
  v = {te, tt, axf, axf / te, axf / tt, w.AXIAL_STRESS(i) / te, w.AXIAL_STRESS(i) / tt};
  return w.CURVE_FLAG != 1 ? 7 : 5;
}

// Throws the failure of the first value of the tension tables that is not a finite number,
// naming it, the layer, the component and the tension level.
void require_finite_tension_tables(const HelixTabulationWork& w, int ilay, int iht,
                                   const double* tgrid, int nt, double slip_factor) {
  const auto require_finite = [&](double v, std::string_view quantity, int level) {
    if (std::isfinite(v)) return;
    throw result_range_failure(v, std::string(quantity) + " of the helix component",
                               result_places({{"Layer number", ilay}, {"Helix component", iht}, {"Tension level", level}}));
  };
  for (int i = 1; i <= nt; ++i) {
    if (w.CURVE_FLAG != 1) {
      require_finite(w.AXIAL_STRESS(i), "axi-symmetric axial stress", i);
      require_finite(w.BENDING_STRESS(i), "axi-symmetric bending stress", i);
    }
    require_finite(w.AVAILABLE_FRICTION(i), "available friction", i);
    require_finite(w.SLIP_ONSET_CURVATURE(i), "slip onset curvature", i);
    require_finite(slip_factor * w.SLIP_ONSET_CURVATURE(i), "full slip curvature", i);
  }
  constexpr std::string_view kRatios[] = {"axial force ratio Axf/Te", "axial force ratio Axf/Tt",
                                          "axial stress ratio Sx/Te", "axial stress ratio Sx/Tt"};
  RatioRow v;
  for (int i = 1; i <= nt; ++i) {
    if (tgrid[i - 1] == 0.0) continue;
    const int n = ratio_row(w, tgrid, i, v);
    for (int k = 3; k < n; ++k) require_finite(v[static_cast<size_t>(k)], kRatios[k - 3], i);
  }
}

// The box of a stress table: one or two lines of text.
void stress_box(int unit, int ilay, int iht, std::string_view identifier, std::string_view first,
                std::string_view second = {}) {
  const recio::IntegerAsterisksKept layer_numbers;  // layer numbers above 99 show as "**"
  const std::string dashes(63, '-');
  recio::write(unit,
               R"f((/,/,5X,A,/,5X,'Layer number...............: ',I2,/,)f"
               R"f(5X,'Helix component number.....: ',I2,/,5X,'Helix component identifier.: ',A,/,)f"
               R"f(5X,'Stress type ...............: ',A))f",
               dashes, ilay, iht, recio::trim_right(identifier), recio::trim_right(first));
  if (!second.empty())
    recio::write(unit, "(5X,'...........................: ',A)", recio::trim_right(second));
  recio::write(unit, "(5X,A,/)", dashes);
}

}  // namespace

void HELIX_RESPONSE_BOX(int unit, int ilay, int iht, std::string_view identifier,
                        std::string_view response) {
  const recio::IntegerAsterisksKept layer_numbers;  // layer numbers above 99 show as "**"
  const std::string dashes(63, '-');
  recio::write(unit,
               R"f((/,/,5X,A,/,5X,'Layer number...............: ',I2,/,)f"
               R"f(5X,'Helix component number.....: ',I2,/,5X,'Helix component identifier.: ',A,/,)f"
               R"f(5X,'Response type .............: ',A,/,5X,A,/))f",
               dashes, ilay, iht, recio::trim_right(identifier), recio::trim_right(response),
               dashes);
}

void PRINT_HELIX_TENSION_TABLES(const HelixTabulationWork& w, int ilay, int iht,
                                const double* tgrid, int nt, double slip_factor, int unit) {
  const std::string& id = w.IDENTIFIER;
  // Every value of the tables is a finite number before any is listed: one that is not (a
  // modulus or a tension level too near 0 to divide by) ends the tabulation naming it. The
  // values are summed as v - v, 0 for a finite v and not a number for any other, so that the
  // checks that name a quantity run only where one is not finite.
  double unfit = 0.0;
  RatioRow v;
  for (int i = 1; i <= nt; ++i) {
    if (w.CURVE_FLAG != 1)
      unfit += (w.AXIAL_STRESS(i) - w.AXIAL_STRESS(i)) + (w.BENDING_STRESS(i) - w.BENDING_STRESS(i));
    const double full_slip = slip_factor * w.SLIP_ONSET_CURVATURE(i);
    unfit += (w.AVAILABLE_FRICTION(i) - w.AVAILABLE_FRICTION(i)) + (full_slip - full_slip) +
             (w.SLIP_ONSET_CURVATURE(i) - w.SLIP_ONSET_CURVATURE(i));
    if (tgrid[i - 1] == 0.0) continue;
    const int n = ratio_row(w, tgrid, i, v);
    for (int k = 3; k < n; ++k) unfit += v[static_cast<size_t>(k)] - v[static_cast<size_t>(k)];
  }
  if (unfit != 0.0) [[unlikely]]
    require_finite_tension_tables(w, ilay, iht, tgrid, nt, slip_factor);
  if (w.CURVE_FLAG != 1) {
    HELIX_RESPONSE_BOX(unit, ilay, iht, id, "Axi-symmetrical stress");
    recio::write(unit,
                 R"f((/,5X,'Effective   True          Axial      Bending stress',/,)f"
                 R"f(5X,'tension     tension       stress     (at X3=1.)',/))f");
    for (int i = 1; i <= nt; ++i)
      row(unit, {tgrid[i - 1], w.TRUE_TGRID(i), w.AXIAL_STRESS(i), w.BENDING_STRESS(i)});
  }

  HELIX_RESPONSE_BOX(unit, ilay, iht, id, "Friction and slip curvature");
  recio::write(unit,
               R"f((/,5X,'Effective   True       Available     Slip onset     Full slip',/,)f"
               R"f(5X,'tension     tension    friction      curvature      curvature',/))f");
  for (int i = 1; i <= nt; ++i)
    row(unit, {tgrid[i - 1], w.TRUE_TGRID(i), w.AVAILABLE_FRICTION(i), w.SLIP_ONSET_CURVATURE(i),
               slip_factor * w.SLIP_ONSET_CURVATURE(i)});

  HELIX_RESPONSE_BOX(unit, ilay, iht, id, " Axial force ratio");
  if (w.CURVE_FLAG != 1) {
    recio::write(unit,
                 R"f((/,/,5X,'Effective   True         Axial force   Axial force  ',)f"
                 R"f('Axial force Axial stress Axial stress',/,)f"
                 R"f(5X,'tension     Tension      in element    ratio        ',)f"
                 R"f('ratio       ratio        ratio',/,/,)f"
                 R"f(5X,'Te          Tt           Axf           Axf/Te       ',)f"
                 R"f('Axf/Tt      Sx/Te        Sx/Tt',/))f");
  } else {
    recio::write(unit,
                 R"f((/,/,5X,'Effective   True       Axial force  Axial force  Axial force ',/,)f"
                 R"f(5X,'tension     tension    in element   ratio        ratio',/,/,)f"
                 R"f(5X,'Te          Tt         Axf          Axf/Te       Axf/Tt',/))f");
  }
  for (int i = 1; i <= nt; ++i) {
    if (tgrid[i - 1] == 0.0) continue;  // no ratio to a tension of 0
    const int n = ratio_row(w, tgrid, i, v);
    row(unit, std::span<const double>(v.data(), static_cast<size_t>(n)));
  }
}

void PRINT_HELIX_STRESS_TABLES(HelixTabulationWork& w, int ilay, int iht, const double* tgrid,
                               const double* cgrid, int nt, int ncurv, int npos, int unit) {
  const std::string& id = w.IDENTIFIER;
  if (w.CURVE_FLAG == 1) {
    stress_box(unit, ilay, iht, id, " Utilisation derived from capacity curve");
    PRINT_CURVATURE_TENSION_TABLE(w.UTILISATION.data(), ncurv, nt, tgrid, cgrid, unit);
    return;
  }
  stress_box(unit, ilay, iht, id, "Maximum axial stress", "axis-symmetrical and bending");
  PRINT_CURVATURE_TENSION_TABLE(w.MAX_AXIAL_STRESS.data(), ncurv, nt, tgrid, cgrid, unit);
  if (w.PIPE_FLAG == 1) {
    stress_box(unit, ilay, iht, id, " Maximum Von Mises stress",
               "pressure,axis-symmetrical and bending");
    PRINT_CURVATURE_TENSION_TABLE(w.MAX_VON_MISES_STRESS.data(), ncurv, nt, tgrid, cgrid, unit);
  }
  for (int k = 1; k <= npos; ++k) w.POSITION_ANGLE(k) = RAD_TO_DEG_D(w.POSITION_ANGLE(k));
  stress_box(unit, ilay, iht, id, " Friction stress at max curvaure",
             " (constant over element cross-section)");
  PRINT_POSITION_TENSION_TABLE(w.FRICTION_STRESS.data(), npos, nt, tgrid, w.POSITION_ANGLE.data(),
                               unit);
}

void HELIX_CURVE_EXTRAPOLATION_WARNING(int ilay, int iht, std::string_view identifier, double uf,
                                       int unit) {
  const recio::IntegerAsterisksKept layer_numbers;  // layer numbers above 99 show as "**"
  recio::write(unit,
               R"f((/,5X,'** Warning in routine HELIX_STRESS_TABULATION **',/,)f"
               R"f(5X,'Capacity curve extrapolated beyond maxium curvature  specified for ',)f"
               R"f('stress tabulation ',/,5X,'Layer number...............: ',I2,/,)f"
               R"f(5X,'Helix component number.....: ',I2,/,5X,'Helix component identifier.: ',A,/,)f"
               R"f(5X,'Specified utilization......: ',G10.4,/))f",
               ilay, iht, recio::trim_right(identifier), uf);
}
