#include "axisym/axi_layer_bar_plots.hpp"

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "axisym/axi_contact_forces.hpp"
#include "data/axisym/axisym_model.hpp"
#include "data/model/layer_section_data.hpp"
#include "data/model/model_scalars.hpp"
#include "framework/result_reals.hpp"
#include "numerics/report/plot_block.hpp"

namespace {

// Where a bar's value belongs: its layer, or the two layers of an interface.
std::vector<std::string> layer_lines(int layer) { return {result_place("Layer number", layer)}; }
std::vector<std::string> interface_lines(int i) {
  return {result_place("Layers", std::to_string(i) + " and " + std::to_string(i + 1))};
}

// The bars of one block, each (x0, 0), (x0, y0), (x1, y1), (x1, 0), checked as they are added
// and written once all are: a value that the plot file cannot hold ends the analysis before
// the block's head is written, so that the plot file holds no block cut short.
template <class T>
class BarBlock {
 public:
  explicit BarBlock(std::string_view quantity) : quantity_(quantity) {}
  // where() places the bar's values, a quantity of parts (its layer, or the interface's two).
  template <class Where>
  void add(T x0, T x1, double y0, double y1, Where where, std::initializer_list<ModelPart> parts) {
    WITHIN_MODEL_PARTS(parts, [&] {
      bars_.push_back({{x0, x0, x1, x1},
                       {0.0f, result_real(y0, quantity_, where), result_real(y1, quantity_, where), 0.0f}});
    });
  }
  void write(int unit, std::string_view title) const {
    PLOT_BLOCK_HEAD(unit, title, static_cast<int>(bars_.size()), 3);
    for (const Bar& b : bars_)
      PLOT_CURVE(unit, recio::Item("4"), recio::Item(std::span<const T>(b.xs)),
                 recio::Item(std::span<const float>(b.ys)), quantity_);
  }

 private:
  struct Bar {
    T xs[4];
    float ys[4];
  };
  std::string_view quantity_;
  std::vector<Bar> bars_;
};

void texts(int unit, std::string_view title, std::string_view ordinate) {
  PLOT_BLOCK_TEXTS(unit, {title, " Layer number*.", ordinate});
}

// One bar per layer over [l-1, l] of the layer's value.
void layer_block(int unit, std::string_view title, std::string_view text_title,
                 std::string_view ordinate, const recio::Vec1<double>& v, std::string_view quantity) {
  BarBlock<int> block(quantity);
  for (int l = 1; l <= MODEL_SCALARS.nlay; ++l)
    block.add(l - 1, l, v(l), v(l), [l] { return layer_lines(l); }, {{l, 0}});
  block.write(unit, title);
  texts(unit, text_title, ordinate);
}

}  // namespace

void WRITE_AXI_LAYER_BAR_PLOTS(const AxiMainResults& r, const double* x, const double* rcforce,
                               int plot_unit) {
  const int nlay = MODEL_SCALARS.nlay;
  if (plot_unit <= 0 || nlay < 2) return;
  const AxisymModel& am = AXISYM_MODEL;
  const recio::Vec1View<const double> xv(x, am.NDOF);
  const recio::Vec1View<const double> rcf(rcforce, nlay - 1);
  layer_block(plot_unit, " Axial force in layers", " Axial force in layers*.", " Axial force*.",
              r.axial_force, "axial force of the layer");
  layer_block(plot_unit, " Torsion moment in layers", " Torsion moment in layers*.",
              " Torsion moment*.", r.torsion_moment, "torsional moment of the layer");
  // The pressure on the outer face of layer i: its outer radius, not the inner radius of
  // layer i+1 that the listing uses (the two differ where a helix layer lies below a
  // cylinder).
  BarBlock<float> pressures("radial contact pressure");
  for (int i = 1; i <= nlay - 1; ++i) {
    const double rout = LAYER_SECTION_DATA.section(i)(layer_section::OUTER_RADIUS);
    const double p = rcf(i) / TWOPI_PRODUCT(rout, 1.0);
    const float fi = static_cast<float>(i);
    pressures.add(fi - 0.5f, fi + 0.5f, p, p, [i] { return interface_lines(i); }, {{i, 0}, {i + 1, 0}});
  }
  pressures.write(plot_unit, " Layer radial contact pressure");
  texts(plot_unit, " Layer radial contact pressure*.", " Contact pressure*.");
  BarBlock<int> displacements("radial displacement of the layer");
  for (int l = 1; l <= nlay; ++l) {
    const int dof = am.MRDOF(l);
    displacements.add(l - 1, l, xv(dof), xv(am.NLDOF(l) == 4 ? dof + 1 : dof), [l] { return layer_lines(l); },
                      {{l, 0}});
  }
  displacements.write(plot_unit, " Layer radial displacement");
  texts(plot_unit, " Layer radial displacement*.", " Radial displacement*.");
}
