// Bending performance of the cross section (moment and tangent stiffness against curvature)
// and its plot blocks.
#include <span>
#include <string_view>
#include <vector>

#include "bending/cross_section_bending/crsben_steps.hpp"
#include "framework/result_reals.hpp"
#include "model/helix_moment_curvature.hpp"
#include "numerics/kit/interpolation.hpp"
#include "numerics/kit/pi_constants.hpp"
#include "numerics/kit/sorting.hpp"
#include "numerics/report/plot_block.hpp"

namespace {

constexpr int kPointsPerComponent = 100;
constexpr double kSlipping = 1e-12;  // a component slips when its initial slip curvature is above
constexpr double kSlipRangeTop = kHalfPiSingle;  // end of a slip range, per initial slip curvature
constexpr double kCloseUpEnd = 1.2000000476837158;   // close-up end beyond the second slip range

constexpr std::string_view kCurvature = "curvature of the bending performance";
constexpr std::string_view kStiffnessName = "bending stiffness of the bending performance";
constexpr std::string_view kMomentName = "bending moment of the bending performance";

struct BlockTexts {
  std::string_view title;  // block title
  std::string_view text;   // plot title
  std::string_view y_label;
  std::string_view quantity;  // the ordinates, in messages
};
constexpr BlockTexts kStiffness{" Cross sectional bend stiffness", " Cross sectional bend stiffness*.",
                                " Bend stiffness*.", kStiffnessName};
constexpr BlockTexts kMoment{" Cross sectional bending performance",
                             " Cross sectional bending performance*.", " Bending moment*.", kMomentName};

// One block of one curve; the values go to the file in single precision.
void block(int unit, std::string_view title, const BlockTexts& t, const std::vector<float>& x,
           const std::vector<float>& y) {
  PLOT_BLOCK_HEAD(unit, title, "1  1  3");
  PLOT_CURVE(unit, std::span<const float>(x), std::span<const float>(y), t.quantity);
  PLOT_BLOCK_TEXTS(unit, {t.text, " Curvature*.", t.y_label});
}

// The first n points of the curve of the quantity in single precision, and then the end value
// when given.
std::vector<float> points(const recio::Vec1<double>& v, int n, std::string_view quantity,
                          const double* end = nullptr) {
  std::vector<float> p;
  p.reserve(static_cast<size_t>(n) + 1);
  for (int i = 1; i <= n; ++i) p.push_back(result_real(v(i), quantity, {{"Curve point", i}}));
  if (end != nullptr) p.push_back(result_real(*end, quantity, {{"Curve point", n + 1}}));
  return p;
}

// The number of leading curve points of the close-up: those up to the end of the second
// slip range; 0 when fewer than two components slip.
int close_up_points(const CrsbenResults& r, double& top) {
  std::vector<double> slip;
  for (int k = 1; k <= r.nhcomp; ++k)
    if (r.cislip(k) > kSlipping) slip.push_back(r.cislip(k));
  if (slip.size() < 2) return 0;
  SORT_INSERTION_D(static_cast<int>(slip.size()), slip.data());
  top = slip[1] * kSlipRangeTop;
  int n = 0;
  while (n < r.npts && r.curvature(n + 1) <= top) ++n;
  return n;
}

}  // namespace

void CRSBEN_PERFORMANCE(CrsbenResults& r, double curvature_limit) {
  r.npts = r.nhcomp * kPointsPerComponent;
  r.curvature.resize(r.npts);
  r.stiffness.resize(r.npts);
  r.moment.resize(r.npts);
  HELIX_LAYER_MOMENT_CURVATURE(r.nhcomp, r.baxial.data(), r.cislip.data(), r.cfslip.data(),
                               r.full_slip, curvature_limit, r.npts, r.curvature.data(),
                               r.stiffness.data(), r.moment.data());
}

void CRSBEN_PLOTS(const CrsbenResults& r, int plot_unit) {
  if (plot_unit <= 0) return;
  const std::vector<float> x = points(r.curvature, r.npts, kCurvature);
  block(plot_unit, kStiffness.title, kStiffness, x, points(r.stiffness, r.npts, kStiffnessName));
  block(plot_unit, kMoment.title, kMoment, x, points(r.moment, r.npts, kMomentName));

  if (r.npts <= 10) return;
  double top = 0.0;
  const int n = close_up_points(r, top);
  if (n <= 3) return;
  const double end = top * kCloseUpEnd;
  double end_stiffness = 0.0, end_moment = 0.0;
  TABLE_INTERP_D(r.curvature.data(), r.moment.data(), r.npts, end, end_moment);
  TABLE_INTERP_D(r.curvature.data(), r.stiffness.data(), r.npts, end, end_stiffness);
  const std::vector<float> xc = points(r.curvature, n, kCurvature, &end);
  block(plot_unit, " Close-up, Cross sectional bend stiffness", kStiffness, xc,
        points(r.stiffness, n, kStiffnessName, &end_stiffness));
  block(plot_unit, " Close-up,Cross sectional bending performance", kMoment, xc,
        points(r.moment, n, kMomentName, &end_moment));
}
