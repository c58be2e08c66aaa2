// The plot blocks of one requested hot-spot of the short-term processing: the case's
// curvatures, the resulting curvature and its axis, the hot-spot's stress components and its
// total stress, against time or curvature.
#include <span>
#include <string_view>
#include <vector>

#include "data/bending/helix_ts_stress.hpp"
#include "fatigue/short_term/short_term_exports.hpp"
#include "numerics/kit/angles.hpp"
#include "numerics/report/plot_block.hpp"
#include "platform/units.hpp"

namespace {

// Keeps the error number of the first failed write of the blocks.
class FirstError {
 public:
  // Unlike ListingUnit, this does not hold back later writes: the argument is a call already made,
  // so the remaining blocks are still attempted after an error.
  void operator()(int code) {
    if (code_ == 0) code_ = code;
  }
  int code() const { return code_; }

 private:
  int code_ = 0;
};

}  // namespace

// Writes the blocks in a fixed order, the first two groups by switch and the rest unconditionally.
// HELIX_TS_STRESS must still hold the case of this hot-spot, with at least nt values of the
// resulting curvature and its axis.
void ST_FPROS_PLOT(int nt, const float* time, int iunit, int axisym_plots, int ihot, float hpos,
                   int curv_plots, const float* curvy, const float* curvz, const float* saxial,
                   const float* saxbend, const float* slocbend, const float* sfric, int& status) {
  // A negative nt counts as zero, which keeps the conversion to an unsigned size from giving a
  // huge length.
  const size_t n = static_cast<size_t>(nt > 0 ? nt : 0);
  const auto series = [n](const float* x) { return std::span<const float>(x, n); };
  FirstError note;
  const auto curve = [&](const float* x, const float* y, std::string_view quantity) {
    note(PLOT_CURVE(iunit, series(x), series(y), quantity));
  };
  const float degrees = RAD_TO_DEG_R(hpos);
  // Goes between the curves and the closing texts of a block, so it is called at that point and
  // not with the head.
  const auto position_line = [&] {
    note(recio::write_free(iunit, "Helix position :", degrees, "ihot=", ihot, " *."));
  };

  if (axisym_plots == 1) {
    std::vector<float> total(n);
    // The sum of the two axi-symmetric parts exists just for this block; local bending and
    // friction are not in it.
    for (size_t k = 0; k < n; ++k) total[k] = saxial[k] + saxbend[k];
    note(PLOT_BLOCK_HEAD(iunit, " *.", "3 3 7"));
    curve(time, saxial, "axial stress");
    curve(time, saxbend, "axi-symmetric bending stress");
    curve(time, total.data(), "axi-symmetric stress");
    note(PLOT_BLOCK_TEXTS(iunit, {" *.", "Time ", "Axi-symmetric stress", " *.", " Axial stress *.",
                                  " bending stress *.", " total stress *."}));
  }
  if (curv_plots == 1) {
    // Each row is one block with a single curve. The third plots one curvature against the other,
    // so its x values are curvy and not time.
    const struct {
      const char* title;
      const float* x;
      const float* y;
      const char* xlabel;
      const char* ylabel;
      const char* quantity;
    } blocks[] = {{"Y-curvature *.", time, curvy, "Time ", "Y-curvature *.", "curvature about the y-axis"},
                  {"Z-curvature *.", time, curvz, "Time ", "Z-curvature *.", "curvature about the z-axis"},
                  {"Y/Z-curvature *.", curvy, curvz, "Y-curvature *.", "Z-curvature *.",
                   "curvature about the z-axis"}};
    for (const auto& b : blocks) {
      note(PLOT_BLOCK_HEAD(iunit, b.title, "1 1 3"));
      curve(b.x, b.y, b.quantity);
      note(PLOT_BLOCK_TEXTS(iunit, {" *.", b.xlabel, b.ylabel}));
    }
  }

  // The case's resulting curvature and its axis in degrees, from HELIX_TS_STRESS.
  const HelixTsStress& ts = HELIX_TS_STRESS;
  // work is used twice, first for the axis angle and then for the total stress, so the axis block
  // has to be written before work is refilled.
  std::vector<float> curvature(n), work(n);
  for (size_t k = 0; k < n; ++k) curvature[k] = static_cast<float>(ts.TCURV.data()[k]);
  note(PLOT_BLOCK_HEAD(iunit, "curvature *.", "1 1 3"));
  curve(time, curvature.data(), "resulting curvature");
  position_line();
  note(PLOT_BLOCK_TEXTS(iunit, {"Time ", "Curvature *."}));

  // Three curves share this block, and the last three texts name them in the order in which the
  // curves are written.
  note(PLOT_BLOCK_HEAD(iunit, "*.", "3 3 7"));
  curve(time, curvy, "curvature about the y-axis");
  curve(time, curvz, "curvature about the z-axis");
  curve(time, curvature.data(), "resulting curvature");
  position_line();
  note(PLOT_BLOCK_TEXTS(iunit, {"Time ", "Curvature *.", " *.", "Cy *.", "Cz *.", "Rcurv *."}));

  // Converted to degrees before narrowing to float, so the rounding to float comes last.
  for (size_t k = 0; k < n; ++k) work[k] = static_cast<float>(RAD_TO_DEG_D(ts.TCAXIS.data()[k]));
  note(PLOT_BLOCK_HEAD(iunit, "curvature axis *.", "1 1 3"));
  curve(time, work.data(), "curvature axis");
  position_line();
  note(PLOT_BLOCK_TEXTS(iunit, {"Time ", "Curvature axis (deg) *."}));

  // The stresses, titled by the position's angle; the total added in the order of its parts.
  for (size_t k = 0; k < n; ++k) work[k] = ((saxial[k] + saxbend[k]) + slocbend[k]) + sfric[k];
  // The table holds pointers into curvature and work, so neither vector may be resized until the
  // loop below has finished. Friction and total stress appear against both time and curvature,
  // local bending against time alone.
  const struct {
    const float* x;
    const float* y;
    const char* xlabel;
    const char* ylabel;
    const char* quantity;
  } stresses[] = {{time, sfric, "Time ", "SF - Friction stress", "friction stress"},
                  {curvature.data(), sfric, "Curvature ", "SF - Friction stress", "friction stress"},
                  {time, slocbend, "Time ", "SB2 - Local Bending stress", "local bending stress"},
                  {time, work.data(), "Time ", "Total helix stress", "total stress"},
                  {curvature.data(), work.data(), "Curvature ", "Total helix stress", "total stress"}};
  // The title here is the angle itself, a number, so the head's two records are written directly
  // instead of through PLOT_BLOCK_HEAD, which is given texts.
  for (const auto& b : stresses) {
    note(recio::write_free(iunit, degrees, " *."));
    note(recio::write_free(iunit, "1 1 3"));
    curve(b.x, b.y, b.quantity);
    position_line();
    note(PLOT_BLOCK_TEXTS(iunit, {b.xlabel, b.ylabel}));
  }
  // Reduces whatever error number was kept to -1. An AnalysisFailure thrown by a block leaves
  // before this line, and status then keeps the value the caller gave it.
  status = note.code() == 0 ? 0 : -1;
}
