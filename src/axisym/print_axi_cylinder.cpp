/*
 * Recovers stresses and strains in the cylinder layers from the solved dofs and reports them. The
 * entry point first decides which of two printouts apply: one for layers that stand alone, one for
 * the plies of composite pipes. Both take a layer's dofs out of the solution, evaluate the
 * stresses at the wall radii and send them to the listing and, when the interface unit is above 0,
 * to one shared interface block. The heading of that block must come before the rows of either
 * printout, so the first that runs writes it. Composite pipes also collect plot curves.
 */
#include "axisym/print_axi_cylinder.hpp"

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/axisym/axisym_model.hpp"
#include "data/model/layer_data.hpp"
#include "data/model/layer_section_data.hpp"
#include "data/model/model_scalars.hpp"
#include "framework/result_reals.hpp"
#include "framework/settings/interface_units.hpp"
#include "model/cylinder_stress.hpp"
#include "model/orthotropic_layer.hpp"
#include "numerics/kit/angles.hpp"
#include "numerics/report/plot_block.hpp"
#include "platform/fixed_text.hpp"
#include "platform/units.hpp"

namespace {

namespace ls = layer_section;

// Stresses and strains at one wall position: in cylinder axes and (orthotropic layers and
// plies) in material axes.
struct Wall {
  // Index order is radial, hoop, axial, hoop/axial shear in sig and eps, and radial, normal,
  // fibre, normal/fibre shear in sigl and epsl, as the two legends print it.
  double sig[4] = {}, eps[4] = {}, sigl[4] = {}, epsl[4] = {};
};

// Names are padded to 10 characters to match the A10 edit and the G10.4 value columns below the
// headings.
constexpr std::string_view kLocation[3] = {"Inner wall", "Mid wall  ", "Outer wall"};
constexpr std::string_view kLabels[8] = {"Stress_11 ", "Stress_22 ", "Stress_33 ", "Stress_23 ",
                                         "Strain_11 ", "Strain_22 ", "Strain_33 ", "Strain_23 "};

int type_of(int ilay) { return LAYER_DATA.type(ilay); }
bool in_composite_pipe(int ilay) { return LAYER_SECTION_DATA.composite_pipe(ilay) > 0; }
const SectionRecord& section_of(int ilay) { return LAYER_SECTION_DATA.section(ilay); }

// Positions of a reported layer in the interface block; 0 for a layer not reported.
int position_count(int type) {
  switch (type) {
    case layer_type::THIN_CYLINDER:
      return 1;
    case layer_type::THICK_CYLINDER:
      return 3;
    // Six rows: three walls in cylinder axes and the same three in the layer's material axes.
    case layer_type::ORTHOTROPIC:
      return 6;
    default:
      return 0;
  }
}

// Inner, mid and outer wall radius (k = 0, 1, 2).
double wall_radius(int ilay, int k) {
  // An inner radius of 100 and an outer of 110 give 100, 105 and 110.
  const double ri = section_of(ilay)(ls::INNER_RADIUS), ro = section_of(ilay)(ls::OUTER_RADIUS);
  return k == 0 ? ri : k == 1 ? (ri + ro) * 0.5 : ro;
}

// LAYDOF holds 1-based system dofs, hence the -1 into x. Entries of u past the layer's NLDOF are
// left alone, so callers pass a zeroed array of MXLDOF.
void gather(int ilay, const double* x, double* u) {
  for (int j = 1; j <= AXISYM_MODEL.NLDOF(ilay); ++j)
    u[j - 1] = x[AXISYM_MODEL.LAYDOF(j, ilay) - 1];
}

Wall ortho_wall(int ilay, const double* u, double r) {
  const SectionRecord& s = section_of(ilay);
  Wall w;
  ORTHO_PLY_STRESS(s(ls::INNER_RADIUS), s(ls::OUTER_RADIUS), r, s(ls::REFERENCE_DIRECTION),
                   s(ls::E11), s(ls::E22), s(ls::E33), s(ls::G23), s(ls::P12), s(ls::P13),
                   s(ls::P23), u, w.sig, w.eps, w.sigl, w.epsl);
  return w;
}

double angle_in_degrees(int ilay) {
  return RAD_TO_DEG_D(section_of(ilay)(ls::REFERENCE_DIRECTION));
}

// --- Listing pieces.

void cylinder_legend(int unit) {
  recio::write(unit, "(/,5X,A,/,5X,A,/,5X,A,/,5X,A,/)", "Stress/strain 11  - Radial direction",
               "Stress/strain 22  - Hoop   direction", "Stress/strain 33  - Axial  direction",
               "Stress/strain 23  - Shear  hoop/axial");
}

void material_legend(int unit) {
  recio::write(unit, "(/,5X,A,/,5X,A,/,5X,A,/,5X,A,/)", "Stress/strain 11  - Radial direction",
               "Stress/strain 22  - Normal direction", "Stress/strain 33  - Fibre  direction",
               "Stress/strain 23  - Shear  normal/fibre");
}

void layer_header(int unit, int ilay, std::string_view type_name) {
  const std::string dashes(55, '-');
  recio::write(unit,
               "(//,5X,A,/,5X,'Layer number ........: ',I6,/,5X,'Layer identifier.....: ',A,/,"
               "5X,'Type of layer........: ',A,/,5X,A,//)",
               dashes, ilay, recio::trim_right(LAYER_SECTION_DATA.identifier(ilay)), type_name,
               dashes);
}

void cylinder_column_header(int unit) {
  recio::write(unit, "(/,3X,2X,A,8(2X,A),/)", "Location ", kLabels[0], kLabels[1], kLabels[2],
               kLabels[3], kLabels[4], kLabels[5], kLabels[6], kLabels[7]);
}

void thin_column_header(int unit) {
  recio::write(unit, "(/,3X,8(2X,A),/)", kLabels[0], kLabels[1], kLabels[2], kLabels[3], kLabels[4],
               kLabels[5], kLabels[6], kLabels[7]);
}

void ply_column_header(int unit) {
  recio::write(unit, "(/,5X,A,10(2X,A),/)", "Ply", "Direction ", "Radius    ", kLabels[0],
               kLabels[1], kLabels[2], kLabels[3], kLabels[4], kLabels[5], kLabels[6], kLabels[7]);
}

void global_components(int unit) {
  recio::write(unit, "(/,5X,A,/)", "Global cylinder stress/strain components");
}

void cylinder_row(int unit, int k, const double* sig, const double* eps) {
  recio::write(unit, "(3X,2X,A10,8(2X,G10.4))", kLocation[k], sig[0], sig[1], sig[2], sig[3],
               eps[0], eps[1], eps[2], eps[3]);
}

// A ply's row at radius r: at the inner wall its number and direction first.
void ply_row(int unit, int k, int ply, double direction, double r, const double* sig,
             const double* eps) {
  // The inner-wall row spends 5 + 3 + 2 + 10 = 20 columns on ply number and direction, so the
  // other two rows skip 20X to keep their radius in the same column.
  if (k == 0)
    recio::write(unit, "(/,5X,I3,10(2X,G10.4))", ply, direction, r, sig[0], sig[1], sig[2], sig[3],
                 eps[0], eps[1], eps[2], eps[3]);
  else
    recio::write(unit, "(20X,9(2X,G10.4))", r, sig[0], sig[1], sig[2], sig[3], eps[0], eps[1],
                 eps[2], eps[3]);
}

// --- The block "AXI CYLINDER RESPONSE".

void interface_head(int unit) {
  // Lists the layer numbers and row counts ahead of the rows. Counts go by layer type alone, so a
  // ply inside a composite pipe is listed here too; they must stay equal to the number of rows the
  // printouts send through interface_row.
  recio::write_free(unit, "AXI CYLINDER RESPONSE");
  recio::write_free(unit, "layer, no of positions");
  for (int ilay = 1; ilay <= MODEL_SCALARS.nlay; ++ilay)
    if (const int n = position_count(type_of(ilay)); n > 0) recio::write_free(unit, ilay, n);
  recio::write_free(unit, "** layer, pos(inner,mid, outer, >10 local),   stress(1:4), strain(1:4)");
}

// Where a cylinder result belongs: its layer and its position (inner, mid, outer wall; above
// 10 the same in the ply's own axes).
std::vector<std::string> layer_position(int ilay, int position) {
  return {result_place("Layer number", ilay), result_place("Position", position)};
}

void interface_row(int unit, int ilay, int position, const double* sig, const double* eps) {
  // Unit 0 stands for no interface output; callers need no test of their own, and the value checks
  // are skipped as well.
  if (unit <= 0) return;
  const auto where = [&](size_t) { return layer_position(ilay, position); };
  WITHIN_MODEL_PART({ilay, 0}, [&] {
    check_result_reals(std::span<const double>(sig, 4), "stress of the cylinder layer", where);
    check_result_reals(std::span<const double>(eps, 4), "strain of the cylinder layer", where);
  });
  recio::write(unit, "(2X,I3,2X,I2,8(2X,G10.4))", ilay, position, sig[0], sig[1], sig[2], sig[3],
               eps[0], eps[1], eps[2], eps[3]);
}

// --- The cylinder printout: thin, thick and orthotropic layers outside composite pipes.

void thin_cylinder(int ilay, const double* u, int unit, int iunit) {
  const SectionRecord& s = section_of(ilay);
  layer_header(unit, ilay, "Thin cylinder");
  double sig[4] = {}, eps[4] = {};
  CYL_THIN_STRESS(s(ls::INNER_RADIUS), s(ls::OUTER_RADIUS), s(ls::MODULUS), s(ls::POISSON_RATIO), u,
                  sig, eps);
  if (MODEL_SCALARS.NTHERM_CYL > 0) {
    // The thermal arrays of the thin wall have three entries, so the loop stops at index 2, and
    // sig[3] and eps[3] keep what they held after CYL_THIN_STRESS.
    double tsig[3], teps[3];
    CYL_THIN_THERMAL_STRESS(s(ls::INNER_RADIUS), s(ls::OUTER_RADIUS), s(ls::MODULUS),
                            s(ls::POISSON_RATIO), s(ls::THERMAL_EXPANSION),
                            s(ls::TEMPERATURE_CHANGE), tsig, teps);
    for (int i = 0; i < 3; ++i) {
      sig[i] += tsig[i];
      eps[i] += teps[i];
    }
  }
  // Hoop, axial and shear stand under the columns "_11" to "_23" of the cylinder legend.
  thin_column_header(unit);
  recio::write(unit, "(3X,8(2X,G10.4))", sig[0], sig[1], sig[2], sig[3], eps[0], eps[1], eps[2],
               eps[3]);
  // The single thin-wall result is filed as the mid wall, position 2.
  interface_row(iunit, ilay, 2, sig, eps);
}

void thick_cylinder(int ilay, const double* u, int unit, int iunit) {
  const SectionRecord& s = section_of(ilay);
  const double ri = s(ls::INNER_RADIUS), ro = s(ls::OUTER_RADIUS);
  const double e = s(ls::MODULUS), nu = s(ls::POISSON_RATIO);
  layer_header(unit, ilay, "Thick cylinder");
  cylinder_column_header(unit);
  // The thermal part is the same at every radius.
  const bool thermal = MODEL_SCALARS.NTHERM_CYL > 0;
  double tsig[4] = {}, teps[4] = {};
  if (thermal)
    CYL_THICK_THERMAL_STRESS(ri, ro, ri, e, nu, s(ls::THERMAL_EXPANSION), s(ls::TEMPERATURE_CHANGE),
                             tsig, teps);
  for (int k = 0; k < 3; ++k) {
    // Fresh arrays for each wall: the thermal part is added to this wall's mechanical result and
    // does not pile up from one k to the next.
    double sig[4], eps[4];
    CYL_THICK_STRESS(ri, ro, wall_radius(ilay, k), e, nu, u, sig, eps);
    if (thermal) {
      for (int i = 0; i < 4; ++i) {
        sig[i] += tsig[i];
        eps[i] += teps[i];
      }
    }
    cylinder_row(unit, k, sig, eps);
    interface_row(iunit, ilay, k + 1, sig, eps);
  }
}

void orthotropic_cylinder(int ilay, const double* u, int unit, int iunit) {
  layer_header(unit, ilay, "Orthotropic cylinder");
  global_components(unit);
  cylinder_column_header(unit);
  // This pass lists cylinder axes but sends both sets to the interface block, giving positions 1,
  // 11, 2, 12, 3, 13 in that order.
  for (int k = 0; k < 3; ++k) {
    const Wall w = ortho_wall(ilay, u, wall_radius(ilay, k));
    cylinder_row(unit, k, w.sig, w.eps);
    interface_row(iunit, ilay, k + 1, w.sig, w.eps);
    interface_row(iunit, ilay, k + 11, w.sigl, w.epsl);
  }
  recio::write(unit, "(//,5X,'Local cylinder stress/strain components, direction :',E10.4,/)",
               angle_in_degrees(ilay));
  cylinder_column_header(unit);
  // The second pass evaluates the same three walls again, just for the listing; sending interface
  // rows here would duplicate them.
  for (int k = 0; k < 3; ++k) {
    const Wall w = ortho_wall(ilay, u, wall_radius(ilay, k));
    cylinder_row(unit, k, w.sigl, w.epsl);
  }
}

void cylinder_printout(const double* x, int unit, int iunit) {
  const std::string dashes(58, '-');
  recio::write(unit, "(//,5X,A,/,5X,A,/,5X,A,/)", dashes,
               "--- AXIS-SYMMETRICAL ANALYSIS : Cylinder stress/strains --", dashes);
  cylinder_legend(unit);
  if (iunit > 0) interface_head(iunit);
  for (int ilay = 1; ilay <= MODEL_SCALARS.nlay; ++ilay) {
    // Zeroed per layer, so a layer with fewer dofs does not see values of the one before.
    double u[MXLDOF] = {};
    gather(ilay, x, u);
    switch (type_of(ilay)) {
      case layer_type::THIN_CYLINDER:
        thin_cylinder(ilay, u, unit, iunit);
        break;
      case layer_type::THICK_CYLINDER:
        thick_cylinder(ilay, u, unit, iunit);
        break;
      case layer_type::ORTHOTROPIC:
        // Plies of a composite pipe are left to composite_pipe; printing them here as well would
        // put their rows in the interface block twice.
        if (!in_composite_pipe(ilay)) orthotropic_cylinder(ilay, u, unit, iunit);
        break;
      default:
        break;
    }
  }
}

// --- The composite-pipe printout.

// The pipe's plot values: per ply its inner, mid and outer wall.
struct PipePlot {
  // Parallel vectors with three entries per ply: ply p, wall k sits at 3(p - 1) + k, so the outer
  // wall of ply 2 is entry 5. Where plies touch, that radius appears twice, once with each ply's
  // stress.
  std::vector<float> radius, local33, global11, global22, global33;
};

void pipe_plot_block(int unit, std::string_view title, const std::vector<float>& radius,
                     const std::vector<float>& values, std::string_view text_title,
                     std::string_view ordinate) {
  // A block is written in the order head, curve, texts; the curve pairs radius and values entry by
  // entry, so both must be of equal length.
  PLOT_BLOCK_HEAD(unit, title, 1, 3);
  PLOT_CURVE(unit, std::span<const float>(radius), std::span<const float>(values), ordinate);
  PLOT_BLOCK_TEXTS(unit, {text_title, "Pipe radius*.", ordinate});
}

void pipe_plot_blocks(int unit, const PipePlot& p) {
  pipe_plot_block(unit, " Composite pipe -local stress 33", p.radius, p.local33,
                  "Composite pipe -local stress 33*.", "Local stress 33 (fibre direction)*.");
  pipe_plot_block(unit, " Composite pipe -global stress 11", p.radius, p.global11,
                  "Composite pipe -global stress 11.", "Global stress 11 (radial direction)*.");
  pipe_plot_block(unit, " Composite pipe -global stress 22", p.radius, p.global22,
                  "Composite pipe -global stress 22.", "Global stress 22 (hoop direction)*.");
  pipe_plot_block(unit, " Composite pipe -global stress 33", p.radius, p.global33,
                  "Composite pipe -global stress 33.", "Global stress 33 (axial direction)*.");
}

// Calls f(ply number, layer, wall k, radius, stresses) at the inner, mid and outer wall of
// every ply of layers first..last.
template <class F>
void for_each_ply_wall(int first, int last, const double* x, F f) {
  // Plies count from 1 within the pipe while ilay is the model's layer number: layers 4 to 6 come
  // as plies 1 to 3, nine calls in all. A last below first gives no calls.
  for (int ilay = first, ply = 1; ilay <= last; ++ilay, ++ply) {
    double u[MXLDOF] = {};
    gather(ilay, x, u);
    for (int k = 0; k < 3; ++k) {
      const double r = wall_radius(ilay, k);
      f(ply, ilay, k, r, ortho_wall(ilay, u, r));
    }
  }
}

void composite_pipe(int pipe, const double* x, int unit, int iunit, int plot_unit) {
  const int first = LAYER_SECTION_DATA.pipe_first_layer(pipe);
  const int last = LAYER_SECTION_DATA.pipe_last_layer(pipe);
  const std::string dashes(55, '-');
  recio::write(unit,
               "(//,5X,A,/,5X,'Composite pipe number..: ',I3,/,5X,'First layer............: ',I3,"
               "/,5X,'Last layer.............: ',I3,/,"
               "5X,'Type of layer element..: Orthotropic cylinder',/,5X,A,//)",
               dashes, pipe, first, last, dashes);
  global_components(unit);
  cylinder_legend(unit);
  ply_column_header(unit);
  // First pass: cylinder axes in the listing, both sets of axes in the interface block.
  for_each_ply_wall(first, last, x, [&](int ply, int ilay, int k, double r, const Wall& w) {
    ply_row(unit, k, ply, angle_in_degrees(ilay), r, w.sig, w.eps);
    interface_row(iunit, ilay, k + 1, w.sig, w.eps);
    interface_row(iunit, ilay, k + 11, w.sigl, w.epsl);
  });

  recio::write(unit, "(//,5X,A,/)", "Local cylinder stress/strain components");
  material_legend(unit);
  ply_column_header(unit);
  PipePlot plot;
  // Second pass: material axes in the listing, with the plot values gathered on the way.
  for_each_ply_wall(first, last, x, [&](int ply, int ilay, int k, double r, const Wall& w) {
    ply_row(unit, k, ply, angle_in_degrees(ilay), r, w.sigl, w.epsl);
    // Ends the work for this wall only; the row above is listed with or without a plot unit, and
    // the loop goes on.
    if (plot_unit <= 0) return;
    const auto where = [&] { return layer_position(ilay, k + 1); };
    WITHIN_MODEL_PART({ilay, 0}, [&] {
      plot.radius.push_back(result_real(r, "radius of the ply", where));
      plot.local33.push_back(result_real(w.sigl[2], "fibre stress of the ply", where));
      plot.global11.push_back(result_real(w.sig[0], "radial stress of the ply", where));
      plot.global22.push_back(result_real(w.sig[1], "hoop stress of the ply", where));
      plot.global33.push_back(result_real(w.sig[2], "axial stress of the ply", where));
    });
  });
  if (plot_unit > 0) pipe_plot_blocks(plot_unit, plot);
}

void composite_pipe_printout(const double* x, int unit, int iunit, int plot_unit,
                             bool head_written) {
  const std::string dashes(63, '-');
  recio::write(unit, "(//,5X,A,/,5X,A,/,5X,A,/)", dashes,
               "--- AXIS-SYMMETRICAL ANALYSIS : Composite pipe stress/strain --", dashes);
  // A true head_written means the cylinder printout has already opened the block; a second heading
  // would split it.
  if (iunit > 0 && !head_written) interface_head(iunit);
  for (int pipe = 1; pipe <= MODEL_SCALARS.composite_pipe_count; ++pipe)
    composite_pipe(pipe, x, unit, iunit, plot_unit);
}

}  // namespace

void PRINT_AXI_CYLINDER(const double* x, const double*, int listing_unit, int plot_unit) {
  const int nlay = MODEL_SCALARS.nlay;
  // reported asks whether there are rows to print at all; outside_pipes whether a layer in the
  // cylinder type range stands outside the composite pipes.
  bool reported = false, outside_pipes = false;
  for (int ilay = 1; ilay <= nlay; ++ilay) {
    const int type = type_of(ilay);
    reported = reported || position_count(type) > 0;
    // Compares type codes as a range, so it relies on their numeric order and would also take in a
    // code between the two that position_count does not know.
    if (type >= layer_type::THIN_CYLINDER && type <= layer_type::ORTHOTROPIC)
      outside_pipes = outside_pipes || !in_composite_pipe(ilay);
  }
  if (nlay < 1 || !reported) return;
  // The interface block is written once, not in the copy to the manager file.
  const int iunit =
      RESULT_INTERFACE_UNIT > 0 && listing_unit != MANAGER_INTERFACE_UNIT ? RESULT_INTERFACE_UNIT : 0;
  const bool pipes = MODEL_SCALARS.composite_pipe_count > 0;
  // With three plies that all belong to pipe 1, outside_pipes is false and the cylinder printout
  // is left out; one thin cylinder beside them brings it back.
  const bool cylinders = !pipes || outside_pipes;
  if (cylinders) cylinder_printout(x, listing_unit, iunit);
  // cylinders doubles as head_written: if the cylinder printout ran with an interface unit, it
  // wrote the heading.
  if (pipes) composite_pipe_printout(x, listing_unit, iunit, plot_unit, cylinders);
}
