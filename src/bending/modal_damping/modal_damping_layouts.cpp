/*
 * Writes the listings and plot files of the modal damping analysis as text, to units the caller
 * has already opened and will close. Fixed columns go through recio::write with a format,
 * free-format lines through recio::write_free. A damping plot is built by several calls in a set
 * order: the head, the curves, then the texts, whose number the head has already announced. Values
 * are printed as given, apart from the amplitudes divided by the diameter and the damping ratios
 * turned into percent for the curves.
 */
#include "bending/modal_damping/modal_damping_layouts.hpp"

#include <span>
#include <vector>

#include "framework/title_banner.hpp"
#include "platform/array1.hpp"
#include "platform/stop_request.hpp"
#include "platform/units.hpp"

namespace {

// A negative count gives an empty span; cast straight to size_t it would become a huge length.
std::span<const float> values_of(const float* v, int n) {
  return {v, static_cast<size_t>(n > 0 ? n : 0)};
}

// An empty free-format line: the write of a single blank.
void free_blank_line(int unit) { recio::write_free(unit, " "); }

// The amplitude-to-diameter ratios with a leading origin when asked.
std::vector<float> ratios_to_diameter(int namp, const float* amplitude, float diameter,
                                      bool with_origin) {
  // Room for the origin as well, so that no push reallocates. Amplitudes 0.1 and 0.2 with diameter
  // 0.5 give 0, 0.2, 0.4 with the origin and 0.2, 0.4 without it. The diameter must not be zero.
  std::vector<float> r;
  r.reserve(static_cast<size_t>(namp) + 1);
  if (with_origin) r.push_back(0.0f);
  recio::for_each_checking_stops(0, namp, [&](int i) { r.push_back(amplitude[i] / diameter); });
  return r;
}

}  // namespace

void WRITE_MODE_HEADING(int unit, int k, float period) {
  recio::write(unit,
               R"f((/,2X,'----------------------------------------------',/,2X,'Eigen vector number ..............: ',I4,/,2X,'Eigen period .....................: ',E12.6,/,2X,'-----------------------------------------------',/))f",
               k, period);
}

void WRITE_MODE_PLOT_BLOCK(int unit, int m, const float* grid_coord, const float* values,
                           int ngrid, const char* label) {
  recio::write_free(unit, " Mode no :", m);
  recio::write_free(unit, "1  1  3");
  // The count comes before both series because each of them holds ngrid values.
  recio::write_free(unit, ngrid);
  recio::write_free(unit, values_of(grid_coord, ngrid));
  recio::write_free(unit, values_of(values, ngrid));
  // The mode number is written twice: above as the title of the block, here as the first of its
  // three text lines.
  recio::write_free(unit, " Mode no :", m);
  recio::write_free(unit, "length coordinate*.");
  recio::write_free(unit, label);
}

void WRITE_MODE_TABLE(int unit, int k, float period, const float* grid_coord, const float* shape,
                      const float* slope, const float* curvature, int ngrid) {
  WRITE_MODE_HEADING(unit, k, period);
  // One narrow column for the level number and four wide ones. The second head row passes only
  // three texts, which puts "(normalized)" under "Mode shape" and leaves the last two columns
  // without a second line.
  constexpr const char* kHeads = "(2X,A8,2X,4(2X,A12))";
  recio::write(unit, kHeads, "Level", "Length-coord", "Mode shape", "Slope", "Curvature");
  recio::write(unit, kHeads, "", "", "(normalized)");
  recio::write(unit, "(/)");
  for (int j = 0; j < ngrid; ++j) {
    // Levels are numbered from 1 in the table while the arrays start at 0.
    recio::write(unit, "(4X,I4,4X,4(2X,E12.6))", j + 1, grid_coord[j], shape[j], slope[j],
                 curvature[j]);
  }
}

void WRITE_DAMPING_LISTING_HEAD(int unit, const float* grid_tension,
                                const float* grid_slip_curvature, int ngrid) {
  WRITE_BANNER(unit);
  recio::write(unit, R"f((/,5X,'Slip curvature',/,5X,'---------------',/))f");
  constexpr const char* kHeads = "(3X,2(2X,A15))";
  recio::write(unit, kHeads, " Effective ", "   Slip     ");
  recio::write(unit, kHeads, " tension   ", "   curvature");
  free_blank_line(unit);
  for (int j = 0; j < ngrid; ++j)
    recio::write(unit, "(3X,2(2X,E14.6))", grid_tension[j], grid_slip_curvature[j]);
}

void WRITE_DAMPING_LISTING_MODE(int unit, int k, float period, int namp, const float* amplitude,
                                float diameter, const float* damping_ratio, const float* energy) {
  // The energies lie three to an amplitude, and the view counts from 1: e(2, 4) is energy[10], the
  // tension energy at the fourth amplitude.
  const recio::Mat1View<const float> e(energy, 3);
  // Taken without the origin, so that ad[i - 1] belongs to the same amplitude as damping_ratio[i -
  // 1] and column i of the energies.
  const std::vector<float> ad = ratios_to_diameter(namp, amplitude, diameter, false);
  WRITE_MODE_HEADING(unit, k, period);
  recio::write(unit, "(3X,2(2X,A15))", "A/D - amplitude", "Modal damping");
  free_blank_line(unit);
  for (int i = 1; i <= namp; ++i)
    recio::write(unit, "(3X,2(2X,E14.6))", ad[i - 1], damping_ratio[i - 1]);
  free_blank_line(unit);
  constexpr const char* kHeads = "(3X,4(2X,A15))";
  recio::write(unit, kHeads, "A/D - amplitude", " Hysteresis   ", " Tension      ",
               " Bending       ");
  recio::write(unit, kHeads, "               ", " dissipation  ", " pot. energy  ",
               " pot. energy    ");
  free_blank_line(unit);
  for (int i = 1; i <= namp; ++i)
    recio::write(unit, "(3X,4(2X,E14.6))", ad[i - 1], e(1, i), e(2, i), e(3, i));
}

void WRITE_DAMPING_PLOT_HEAD(int unit, int np) {
  recio::write_free(unit, "  modal damping");
  // The last number equals the count of lines that WRITE_DAMPING_PLOT_TEXTS writes, four fixed
  // ones and a legend per mode: 7 for np = 3. A text line added or dropped there has to change
  // this sum too.
  recio::write_free(unit, np, np, np + 4);
}

void WRITE_DAMPING_CURVE(int unit, int namp, const float* amplitude, float diameter,
                         const float* damping_ratio) {
  const std::vector<float> x = ratios_to_diameter(namp, amplitude, diameter, true);
  // Starts at zero damping to pair with the origin that leads x; both series must end up with namp
  // + 1 values.
  std::vector<float> y{0.0f};
  y.reserve(static_cast<size_t>(namp) + 1);
  // The plot axis is in percent of critical, so a ratio of 0.0125 is drawn as 1.25.
  recio::for_each_checking_stops(0, namp, [&](int i) { y.push_back(100.0f * damping_ratio[i]); });
  // One more than the amplitudes, for the origin.
  recio::write_free(unit, namp + 1);
  recio::write_free(unit, std::span<const float>(x));
  recio::write_free(unit, std::span<const float>(y));
}

void WRITE_DAMPING_PLOT_TEXTS(int unit, int np, const int* plot_modes) {
  recio::write_free(unit, "Modal damping ");
  recio::write_free(unit, "A/D ratio");
  recio::write_free(unit, "Modal damping ratio (% of critical)");
  recio::write_free(unit, "*.");
  for (int p = 0; p < np; ++p) recio::write(unit, "(A,1X,I4)", "mode", plot_modes[p]);
}
