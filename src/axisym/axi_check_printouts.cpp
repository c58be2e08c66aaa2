/*
 * Writes the axi-symmetric model to a listing unit for checking. One printout shows the system
 * matrix, the load vectors, the dof tables, the constraints and the solution; the other shows the
 * stiffness matrix of each layer with its ring stiffness and radial constraints. Both read the
 * shared model data and change nothing in it, so the model has to be assembled before either is
 * called, and solved before the first one shows meaningful results.
 */
#include "axisym/axi_check_printouts.hpp"

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/axisym/axisym_model.hpp"
#include "data/model/layer_data.hpp"
#include "data/model/model_scalars.hpp"
#include "data/model/radial_constraint_data.hpp"
#include "model/stiffness_forms.hpp"
#include "numerics/kit/pi_constants.hpp"
#include "platform/fixed_text.hpp"
#include "platform/units.hpp"

namespace {

void blank_line(int unit) { recio::write_free(unit, " "); }

// Three lines after two empty ones: dashes, the title, dashes; then one empty line.
void banner(int unit, std::string_view title) {
  // The dashes take their number from the title, so a changed title keeps its frame.
  const std::string dashes(title.size(), '-');
  recio::write(unit, "(//,5X,A,/,5X,A,/,5X,A,/)", dashes, title, dashes);
}

// A matrix row or a single value: 20 values of G10.4 to a line.
void values_line(int unit, const std::vector<double>& v) {
  // The format starts again on a new line when its 20 fields are used up: a row of 45 values takes
  // lines of 20, 20 and 5.
  recio::write(unit, "(20(3X,G10.4))", std::span<const double>(v));
}

// Row i of the column-major matrix a(ld, ncol).
std::vector<double> row(const double* a, int ld, int i, int ncol) {
  // Neighbours in a row lie ld apart in memory: with ld = 4, i = 2 and ncol = 3 the entries a[1],
  // a[5] and a[9] are taken. ld is the stored column length, which can differ from the number of
  // rows in use.
  std::vector<double> r(static_cast<size_t>(ncol));
  for (int j = 1; j <= ncol; ++j) r[static_cast<size_t>(j - 1)] = a[(j - 1) * ld + (i - 1)];
  return r;
}

// The entries of a dof vector, one line each, labelled as the vector is named.
void dof_vector(int unit, std::string_view label, const double* v) {
  // The label becomes a quoted literal inside the edit list, so it must not contain an apostrophe.
  const std::string edit_list = "(3X,'idof=',3X,I4,3X,'" + std::string(label) + "',3X,G12.6)";
  for (int idof = 1; idof <= AXISYM_MODEL.NDOF; ++idof) recio::write(unit, edit_list, idof, v[idof - 1]);
}

void free_lines(int unit, std::initializer_list<std::string_view> lines) {
  for (std::string_view line : lines) recio::write_free(unit, line);
}

// Poisson or thermal reaction forces of every layer: the first n entries of column l of
// forces (ld entries a column).
void layer_reactions(int unit, std::string_view label, const double* forces, int ld, int n) {
  // n is both the repeat count of the format and the length of the span, which keeps a layer on
  // one line. With ld = 4, the entries of layer 3 start at forces + 8.
  const std::string edit_list =
      "(3X,'ilay=',3X,I4,3X,'" + std::string(label) + "'," + std::to_string(n) + "(3X,G12.6))";
  for (int l = 1; l <= MODEL_SCALARS.nlay; ++l)
    recio::write(unit, edit_list, l, std::span<const double>(forces + (l - 1) * ld, static_cast<size_t>(n)));
}

void dof_table(int unit, std::string_view label, const recio::Vec1<int>& first_dof) {
  const std::string edit_list = "(3X,'ilay=',3X,I4,3X,'" + std::string(label) + "',3X,I4)";
  for (int l = 1; l <= MODEL_SCALARS.nlay; ++l) recio::write(unit, edit_list, l, first_dof(l));
}

}  // namespace

// The caller supplies the total load vector q with NDOF entries and the Lagrange multipliers u
// with one entry per constraint, M in all; the other values come from the shared model data, the
// displacements X among them.
void AXI_TEST_PRINTOUT(const double* q, const double* u, int listing_unit) {
  const AxisymModel& am = AXISYM_MODEL;
  const ModelScalars& ms = MODEL_SCALARS;
  banner(listing_unit, "--- AXIS-SYMMETRICAL ANALYSIS : Test printout --------");
  blank_line(listing_unit);
  free_lines(listing_unit, {"------------System Stiffness matrix -------------"});
  // C is square and stored without spare rows, so NDOF is its column length as well as its order.
  for (int i = 1; i <= am.NDOF; ++i) values_line(listing_unit, row(am.C.data(), am.NDOF, i, am.NDOF));
  blank_line(listing_unit);
  free_lines(listing_unit, {"------------ Total load vector ------------------",
                     " 1) radial dofs  - all layers, 1-nlay"});
  recio::write_free(listing_unit, " 2) axial dof     - cross-section, IADOF =", am.IADOF);
  recio::write_free(listing_unit, " 3) torsional dof - cross-section, ITDOF =", am.ITDOF);
  free_lines(listing_unit, {" 4) cricumferential dofs -  helix contact layers "});
  dof_vector(listing_unit, " Q(idof)= ", q);
  blank_line(listing_unit);
  free_lines(listing_unit, {"------------ Pressure load vector ---------------"});
  dof_vector(listing_unit, " QP(idof)= ", am.QP.data());
  // Without Poisson pipes QPR and EF are not read at all, so they need no contents then.
  if (ms.poisson_pipe_count > 0) {
    blank_line(listing_unit);
    free_lines(listing_unit, {"------------ Poisson load vector --------------"});
    dof_vector(listing_unit, " QPR(idof)= ", am.QPR.data());
    blank_line(listing_unit);
    free_lines(listing_unit, {"-------- Poisson layer reaction force vector---", "dof no 1 : Radial displacement",
                       "dof no 2 : Axial  displacement", "dof no 3 : rotation "});
    layer_reactions(listing_unit, " EF(1:3)= ", am.EF.data(), 3, 3);
  }
  // A thermal contribution from either helices or cylinders is enough to print the block.
  if (ms.NTHERM_HELIX > 0 || ms.NTHERM_CYL > 0) {
    blank_line(listing_unit);
    free_lines(listing_unit, {"------------ Thermal stress load vector -------"});
    dof_vector(listing_unit, " QDT(idof)= ", am.QDT.data());
    blank_line(listing_unit);
    free_lines(listing_unit, {"-------- Thermal stress reaction force vector--", "dof no 1 : Radial displacement",
                       "dof no 2 : Radial/Axial displacement", "dof no 3 : Axaal/rotation ",
                       "dof no 4 : Rotation "});
    // Four entries are printed for each layer, whatever its own number of dofs. The headings above
    // give entries 2 and 3 two meanings because a layer with separate inner and outer radial dofs
    // has its axial and rotation entries one place later than a layer with three dofs.
    layer_reactions(listing_unit, " EFDT(1:4)= ", am.EFDT.data(), 4, 4);
  }
  blank_line(listing_unit);
  free_lines(listing_unit, {"------------ Array MRDOF  -----------------------"});
  dof_table(listing_unit, " mrdof(ilay)= ", am.MRDOF);
  blank_line(listing_unit);
  free_lines(listing_unit, {"------------ Array MCDOF  -----------------------"});
  dof_table(listing_unit, " mcdof(ilay)= ", am.MCDOF);
  blank_line(listing_unit);
  free_lines(listing_unit, {"------------ Constraint matrix A ----------------"});
  // The column length is taken from the array itself, as A may be stored with more rows than the M
  // in use; M in its place would then pick entries from wrong columns.
  for (int i = 1; i <= am.M; ++i) values_line(listing_unit, row(am.A.data(), am.A.ld(), i, am.NDOF));
  blank_line(listing_unit);
  free_lines(listing_unit, {"------------ Constraint vector B----------------"});
  for (int i = 1; i <= am.M; ++i) values_line(listing_unit, {am.B(i)});
  blank_line(listing_unit);
  free_lines(listing_unit, {"------- Displacement vector (result)------------"});
  dof_vector(listing_unit, " X(idof)= ", am.X.data());
  blank_line(listing_unit);
  free_lines(listing_unit, {"------- Lagrange multipliers (result)------------"});
  for (int icon = 1; icon <= am.M; ++icon)
    recio::write(listing_unit, "(3X,'icon=',3X,I4,3X,' U(icon)= ',3X,G12.6)", icon, u[icon - 1]);
}

namespace {

constexpr const char* kLayerDashes = "--------------------------------------------------";

// Prints the meaning of the layer's dofs, then its matrix row by row. A layer has either three
// dofs or four, with the radial displacement split into inner and outer side; n above 4 would run
// past the texts.
void element_matrix(int unit, int l) {
  const AxisymModel& am = AXISYM_MODEL;
  const int n = am.NLDOF(l);
  blank_line(unit);
  static constexpr std::string_view k3[] = {"dof no 1 ..............: radial displacement",
                                            "dof no 2 ..............: axial  displacement",
                                            "dof no 3 ..............: rotation "};
  static constexpr std::string_view k4[] = {"dof no 1 ..............: radial displacement, inner side",
                                            "dof no 2 ..............: radial displacement, outer side",
                                            "dof no 3 ..............: axial  displacement",
                                            "dof no 4 ..............: rotation "};
  for (int k = 0; k < n; ++k) recio::write(unit, "(5X,A)", n == 3 ? k3[k] : k4[k]);
  blank_line(unit);
  // The matrix of a layer is packed with its own order n as column length, not with a fixed 4: for
  // n = 3, row 2 of column 3 lies at offset 2 * 3 + 1 = 7 from the layer's first entry.
  for (int j = 1; j <= n; ++j) recio::write(unit, "(2X,4(3X,G12.6))", row(&am.LAYSTIF(1, l), n, j, n));
}

void ring_stiffness(int unit, int l) {
  // The stored value is the circumferential stiffness; the radial one is derived from it for the
  // listing only.
  const double ring = LAYER_DATA.geometry(l)(layer_geom::RING_STIFFNESS);
  recio::write(unit, "(/,5X,A,/,5X,A,/)", "Radial ring stiffness included ", std::string(30, '-'));
  recio::write(unit, "(5X,'Radial stiffness...........................: ',G12.6)", CIRC_TO_RADIAL_STIFFNESS(ring));
  recio::write(unit, "(5X,'Corresponding cricumferential stiffness....: ',G12.6)", ring);
}

void radial_constraints(int unit, int l) {
  const RadialConstraintData& rc = RADIAL_CONSTRAINT_DATA;
  recio::write(unit, "(/,5X,A,/,5X,A)", "Radial displacement constraints ", std::string(31, '-'));
  for (int j = 1; j <= rc.ncons(l); ++j) {
    // j counts the constraints of this layer, and k is the place of that constraint in the arrays
    // shared by all layers.
    const int k = rc.CONSTRAINT_INDEX(j, l);
    const double d = rc.activation_displacement(k);
    blank_line(unit);
    recio::write(unit, "(5X,'Radial displacement constaint number..........: ',I4)", j);
    recio::write(unit, "(5X,'Radial locking displacement...................: ',G12.6)", d);
    recio::write(unit, "(5X,'Radial locking stiffness......................: ',G12.6)",
                 CIRC_TO_RADIAL_STIFFNESS(rc.stiffness(k)));
    // The stored displacement is radial while the stored stiffness is circumferential, so the two
    // are converted in opposite directions. A radial displacement d lengthens the circumference by
    // 2 pi d: 0.5 gives about 3.14159.
    recio::write(unit, "(5X,'Corresp. circumferential locking displacement.: ',G12.6)", d * kTwoPiSingle);
    recio::write(unit, "(5X,'Corresp. circumferential locking stiffness....: ',G12.6)", rc.stiffness(k));
  }
}

}  // namespace

void AXI_LAYER_STIFFNESS_PRINTOUT(int listing_unit) {
  banner(listing_unit, "-- AXIS-SYMMETRICAL ANALYSIS : Layer stiffness matrices --");
  for (int l = 1; l <= MODEL_SCALARS.nlay; ++l) {
    // The type name is trimmed so that padding at its end does not reach the listing.
    recio::write(listing_unit,
                 "(/,5X,A,/,5X,'Layer number...........: ',I3,/,5X,'Layer type.............: ',A,/,5X,A,/)",
                 kLayerDashes, l, recio::trim_right(LAYER_TYPE_NAMES(LAYER_DATA.type(l))), kLayerDashes);
    element_matrix(listing_unit, l);
    // The two blocks below the matrix are independent of each other: a layer can show both, one or
    // none, and the radial constraint data are printed only for a layer that has at least one.
    if (LAYER_DATA.ring_flag(l) == 1) ring_stiffness(listing_unit, l);
    if (RADIAL_CONSTRAINT_DATA.ncons(l) > 0) radial_constraints(listing_unit, l);
  }
}
