#include "capacity/tabulation/helix_tabulation_listing.hpp"

#include <cmath>
#include <span>
#include <string>
#include <vector>

#include "capacity/tabulation/tabulation_tables.hpp"
#include "framework/result_reals.hpp"
#include "numerics/kit/angles.hpp"
#include "platform/fixed_text.hpp"
#include "platform/unheld_fields.hpp"
#include "platform/units.hpp"

namespace {

// A row of the tension tables: the two tensions as 2X,G10.4, every further value as 3X,G10.4.
constexpr const char* kListingRow = "(3X,2(2X,G10.4),5(3X,G10.4))";

void row(int unit, const std::vector<double>& values) {
  recio::write(unit, kListingRow, std::span<const double>(values));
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
  // modulus or a tension level too near 0 to divide by) ends the tabulation naming it.
  const auto require_finite = [&](double v, const std::string& quantity, int level) {
    if (!std::isfinite(v))
      throw result_range_failure(v, quantity + " of the helix component",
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
  // The ratios over the tension levels.
  constexpr const char* kRatios[] = {"axial force ratio Axf/Te", "axial force ratio Axf/Tt",
                                     "axial stress ratio Sx/Te", "axial stress ratio Sx/Tt"};
  std::vector<std::vector<double>> rows;
  for (int i = 1; i <= nt; ++i) {
    const double te = tgrid[i - 1], tt = w.TRUE_TGRID(i), axf = w.AXIAL_FORCE(i);
    if (te == 0.0) continue;
    std::vector<double> values = {te, tt, axf, axf / te, axf / tt};
    if (w.CURVE_FLAG != 1) {
      values.push_back(w.AXIAL_STRESS(i) / te);
      values.push_back(w.AXIAL_STRESS(i) / tt);
    }
    for (size_t k = 3; k < values.size(); ++k) require_finite(values[k], kRatios[k - 3], i);
    rows.push_back(std::move(values));
  }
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
  for (const std::vector<double>& values : rows) row(unit, values);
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
