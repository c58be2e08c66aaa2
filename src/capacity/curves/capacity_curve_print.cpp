/*
 * Lists a capacity curve, its polar form, the head of a curve file and a pair of normalisation
 * factors as text on a given unit. Both tables are built alike: a heading, the factors or levels
 * across the top, an empty line, then rows gathered in a reused vector and written with the shared
 * row format. No state is kept between calls, so their order decides only the order of the
 * listing.
 */
#include "capacity/curves/capacity_curve_print.hpp"

#include <span>
#include <string>
#include <vector>

#include "numerics/kit/angles.hpp"
#include "platform/array1.hpp"
#include "platform/fixed_text.hpp"
#include "platform/units.hpp"

namespace {

// A row of numbers behind 3 blanks, each as 2 blanks and G10.4, 20 to a line.
constexpr const char* kRow = "(3X,20(2X,G10.4))";

}  // namespace

void PRINT_CAPACITY_CURVE(const double* pcurvature, int nt, int nuf, const double* uf,
                          const double* effective, const double* true_tension, int option,
                          int unit) {
  // Returning before the first write keeps a heading without rows out of the listing.
  if (nt < 1) return;
  recio::Mat1View<const double> curvature(pcurvature, nt, nuf);
  recio::write(unit, R"f((/,5X,'Capacity curve - allowable curvature',/,5X,A))f", std::string(36, '-'));
  const bool one_tension = option == PRINT_EFFECTIVE_TENSION || option == PRINT_TRUE_TENSION;
  if (option == PRINT_EFFECTIVE_TENSION) {
    recio::write(unit, R"f((/,5X,'Effective            Usage factor  ',/,5X,'tension   '))f");
  } else if (option == PRINT_TRUE_TENSION) {
    recio::write(unit, R"f((/,5X,'True                 Usage factor  ',/,5X,'tension   '))f");
  } else {
    recio::write(unit, R"f((/,5X,'Effective   True        Usage factor  ',/,5X,'tension     tension '))f");
  }
  // A negative count cast to size_t would become a huge length, so it is taken as 0.
  const std::span<const double> factors(uf, static_cast<size_t>(nuf > 0 ? nuf : 0));
  // With one tension column a row uses 3 + 12 = 15 characters before its first curvature, the
  // width that 15X skips here.
  recio::write(unit, one_tension ? "(15X,20(2X,G10.4))" : "(30X,20(2X,G10.4))", factors);
  recio::write(unit, "()");
  std::vector<double> row;
  for (int i = 1; i <= nt; ++i) {
    row.clear();
    // Each tension array is read only when its column is printed; testing for the opposite option
    // makes any other value print both.
    if (option != PRINT_TRUE_TENSION) row.push_back(effective[i - 1]);
    if (option != PRINT_EFFECTIVE_TENSION) row.push_back(true_tension[i - 1]);
    for (int j = 1; j <= nuf; ++j) row.push_back(curvature(i, j));
    recio::write(unit, kRow, std::span<const double>(row));
  }
}

void PRINT_POLAR_CAPACITY_CURVE(const double* pradius, int npol, int nlevel, const double* levels,
                                const double* angles, int unit) {
  if (npol < 1) return;
  // The usage level is the first index and the angle the second, so a printed row runs along the
  // first index.
  recio::Mat1View<const double> radius(pradius, nlevel, npol);
  recio::write(unit, R"f((/,5X,'Normalised polar capacity curve - allowable polar radius ',/,5X,A))f",
               std::string(56, '-'));
  recio::write(unit, R"f((/,5X,'Polar        Usage factor  ',/,5X,'angle     '))f");
  recio::write(unit, "(15X,20(2X,G10.4))", std::span<const double>(levels, static_cast<size_t>(nlevel)));
  recio::write(unit, "()");
  std::vector<double> row;
  for (int k = 1; k <= npol; ++k) {
    // Assigning one element also drops the radii of the previous angle.
    row.assign(1, RAD_TO_DEG_D(angles[k - 1]));
    for (int l = 1; l <= nlevel; ++l) row.push_back(radius(l, k));
    recio::write(unit, kRow, std::span<const double>(row));
  }
}

void PRINT_CURVE_FILE_HEAD(std::string_view file_name, std::string_view representation, int unit) {
  const std::string dashes(58, '-');
  recio::write(unit,
               R"f((/,/,5X,A,/,5X,'Capacity curve input file.: ',A,/,5X,'Tension representation....:  ',A,/,5X,A))f",
               dashes, recio::trim_right(file_name), representation, dashes);
}

void PRINT_NORMALISATION_FACTORS(double tnorm, double cnorm, int unit) {
  recio::write(unit,
               R"f((/,/,5X,'Tension normalisation factor....: ',G12.6,/,5X,'Curvature normalisation factor..: ',G12.6,/))f",
               tnorm, cnorm);
}
