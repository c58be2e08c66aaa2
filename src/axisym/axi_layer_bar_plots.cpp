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

// One bar: (x0, 0), (x0, y0), (x1, y1), (x1, 0); where() places the quantity's values, a
// quantity of parts (its layer, or the interface's two).
template <class T, class Where>
void bar(int unit, T x0, T x1, double y0, double y1, std::string_view quantity, Where where,
         std::initializer_list<ModelPart> parts) {
  const T xs[] = {x0, x0, x1, x1};
  const float ys[] = {0.0f, WITHIN_MODEL_PARTS(parts, [&] { return result_real(y0, quantity, where); }),
                      WITHIN_MODEL_PARTS(parts, [&] { return result_real(y1, quantity, where); }), 0.0f};
  PLOT_CURVE(unit, recio::Item("4"), recio::Item(std::span<const T>(xs)),
             recio::Item(std::span<const float>(ys)), quantity);
}

void texts(int unit, std::string_view title, std::string_view ordinate) {
  PLOT_BLOCK_TEXTS(unit, {title, " Layer number*.", ordinate});
}

// One bar per layer over [l-1, l] of the layer's value.
void layer_block(int unit, std::string_view title, std::string_view text_title,
                 std::string_view ordinate, const recio::Vec1<double>& v, std::string_view quantity) {
  const int nlay = MODEL_SCALARS.nlay;
  PLOT_BLOCK_HEAD(unit, title, nlay, 3);
  for (int l = 1; l <= nlay; ++l)
    bar(unit, l - 1, l, v(l), v(l), quantity, [l] { return layer_lines(l); }, {{l, 0}});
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
  PLOT_BLOCK_HEAD(plot_unit, " Layer radial contact pressure", nlay - 1, 3);
  for (int i = 1; i <= nlay - 1; ++i) {
    const double rout = LAYER_SECTION_DATA.section(i)(layer_section::OUTER_RADIUS);
    const double p = rcf(i) / TWOPI_PRODUCT(rout, 1.0);
    const float fi = static_cast<float>(i);
    bar(plot_unit, fi - 0.5f, fi + 0.5f, p, p, "radial contact pressure", [i] { return interface_lines(i); },
        {{i, 0}, {i + 1, 0}});
  }
  texts(plot_unit, " Layer radial contact pressure*.", " Contact pressure*.");
  PLOT_BLOCK_HEAD(plot_unit, " Layer radial displacement", nlay, 3);
  for (int l = 1; l <= nlay; ++l) {
    const int dof = am.MRDOF(l);
    bar(plot_unit, l - 1, l, xv(dof), xv(am.NLDOF(l) == 4 ? dof + 1 : dof),
        "radial displacement of the layer", [l] { return layer_lines(l); }, {{l, 0}});
  }
  texts(plot_unit, " Layer radial displacement*.", " Radial displacement*.");
}
