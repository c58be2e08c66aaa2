// The axi-symmetric response of one helix component tabulated over effective axial force.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "axisym/axi_solve.hpp"
#include "axisym/axisym_analyses.hpp"
#include "axisym/axsyresp.hpp"
#include "data/axisym/aretab_table.hpp"
#include "data/axisym/axisym_model.hpp"
#include "data/model/helix_layer_data.hpp"
#include "data/model/layer_data.hpp"
#include "data/model/model_scalars.hpp"
#include "framework/analysis_failure.hpp"
#include "framework/result_reals.hpp"
#include "framework/reader/input_file.hpp"
#include "framework/settings/unit_numbers.hpp"
#include "data/model/value_behind.hpp"
#include "model/helix/helix_axi_force.hpp"
#include "model/helix/helix_component_choice.hpp"
#include "model/helix/helix_component_section.hpp"
#include "model/helix/helix_contact_force.hpp"
#include "model/helix/helix_element_view.hpp"
#include "numerics/kit/grids.hpp"
#include "numerics/report/plot_block.hpp"
#include "platform/layout.hpp"
#include "platform/stop_request.hpp"
#include "platform/unheld_fields.hpp"
#include "platform/units.hpp"

namespace {

// For a failed solve, without a reason of its own: AXSYRESP was given the same listing unit for
// its lines.
void error_line(int unit) { recio::write(unit, "(/,5X,'** Error in routine ARETAB **')"); }

// The error line with the reason below it.
void error_block(int unit, std::string_view reason) {
  recio::write(unit, "(/,5X,'** Error in routine ARETAB **',//,5X,A,/)", reason);
}

// Layer and component numbers in two digits: 100 and more show as "**".
void title(int ilay, int iht, int unit) {
  // The object works through its lifetime, so it stands named before the writes; an unnamed
  // temporary would end at once.
  const recio::IntegerAsterisksKept layer_numbers;
  const std::string dashes(50, '-');
  recio::write(unit, "(///,5X,A,/,5X,A,/,5X,A,/)", dashes,
               "--  Axis-Symmetrical Response Tabulation   -------", dashes);
  recio::write(unit,
               "(/,5X,A,/,5X,'Layer number...............: ',I2,/,"
               "5X,'Helix component ...........: ',I2,/,5X,A,/)",
               dashes, ilay, iht, dashes);
}

// The contact forces of each point, in the table that the printout shows; the table proper
// is ARETAB_TABLE's.
struct ContactForces {
  // Entry i of each column belongs to TENSION[i] of the table, so all of them need the length of
  // TENSION.
  std::vector<double> inner, outer, circumferential;
};

// Expects BSTRESS as the stress at x3, not yet divided by it, since the last line gives x3 as the
// place where it was computed.
void print_tables(const AretabTable& t, const ContactForces& c, double x3, int unit) {
  recio::write(unit,
               "(/,6X,'Effective',4X,'Cont. force',3X,'Cont. force',3X,'Cont. force',/,"
               "6X,'axial force',2X,'inner side',4X,'outer side',4X,'circumf.',/)");
  for (size_t i = 0; i < t.TENSION.size(); ++i)
    recio::write(unit, "(3X,4(2X,G12.6))", t.TENSION[i], c.inner[i], c.outer[i],
                 c.circumferential[i]);
  recio::write(unit, "(/,5X,'Initial contact pressure included, CPINI= ',G12.4)",
               MODEL_SCALARS.initial_helix_contact_pressure);
  recio::write(unit, "(//)");
  recio::write(unit,
               "(5X,'Effective',9X,'Friction',2X,'Stress from',3X,'Stress from',/,"
               "5X,'axial force',7X,'force',5X,'axial stiff.',2X,'bending stif',/)");
  for (size_t i = 0; i < t.TENSION.size(); ++i)
    recio::write(unit, "(3X,4(2X,G12.6))", t.TENSION[i], t.AFRIC[i], t.ASTRESS[i], t.BSTRESS[i]);
  recio::write(unit, "(/,5X,'Stress from bending stiffness computed at X3= ',G12.4)", x3);
}

void plot_block(std::string_view title, const std::vector<float>& tension,
                const std::vector<double>& values, std::string_view ordinate) {
  // The ordinate is narrowed to float here, while the abscissa arrives already narrowed because
  // the three blocks share it. ARETAB checks the values before they come this far.
  const std::vector<float> y(values.begin(), values.end());
  PLOT_BLOCK_HEAD(RESPONSE_TABULATION_PLOT_UNIT, title, "1  1  3");
  PLOT_CURVE(RESPONSE_TABULATION_PLOT_UNIT, std::span<const float>(tension), std::span<const float>(y),
             title);
  PLOT_BLOCK_TEXTS(RESPONSE_TABULATION_PLOT_UNIT,
                   {"Tabulated axi-symmetric response", "Effective axial force", ordinate});
}

// The plot file of the table; false when it cannot be written.
bool write_plot_file(const AretabTable& t) {
  if (recio::open_unit(RESPONSE_TABULATION_PLOT_UNIT, kResponseTabulationPlotFile, {.status = recio::FileStatus::Replace}) != 0)
    return false;
  const std::vector<float> tension(t.TENSION.begin(), t.TENSION.end());
  plot_block("friction", tension, t.AFRIC, "Available friction");
  plot_block("bending stress", tension, t.BSTRESS, "Bending stress");
  plot_block("Axial stress", tension, t.ASTRESS, "Axial stress");
  // The plot calls above give back nothing that is looked at, so after the open this status alone
  // decides whether the file counts as written.
  return recio::close_unit(RESPONSE_TABULATION_PLOT_UNIT) == 0;
}

}  // namespace

// Returns the reason why a component cannot be tabulated, or an empty text when it can. The
// element view is taken only after the first check found no problem, because it needs a valid
// layer and component number; the order of the two conditions ensures that.
std::string ARETAB_COMPONENT_PROBLEM(int ilay, int iht) {
  std::string problem = HELIX_COMPONENT_PROBLEM(ilay, iht, layer_type::HELIX_RING);
  if (problem.empty() &&
      helix_view_with_pitch_layer_element_geometry(ilay, iht).element_type > element_type::GENERAL)
    problem = "Component type " + std::to_string(iht) + " of layer " + std::to_string(ilay) +
              " is a resulting helix element, whose response the tabulation cannot take";
  return problem;
}

// Fills a local table and moves it into ARETAB_TABLE only after every solve and every range check
// has succeeded, so a failure up to there leaves the earlier table in place. The plot file is
// written after the move: when that fails, ierr is -1 although the new table already stands.
void ARETAB(int ilay, int iht, double tfrom, double tto, int npts, int listing_unit, int& ierr,
            std::string_view tensions_place) {
  const ModelScalars& ms = MODEL_SCALARS;
  // A table needs two points to interpolate in; the table of an earlier call stays.
  if (npts < 2) {
    ierr = -1;
    error_block(listing_unit, "The response tabulation needs 2 points or more");
    return;
  }
  const AxisymModel& am = AXISYM_MODEL;
  // NDOF sizes the solution vector below, and the dof numbers of the layer are read from this
  // model, so it has to be set up before the call.
  if (am.NDOF < 1) {
    ierr = -1;
    error_block(listing_unit, "No axi-symmetric model has been analysed");
    return;
  }
  title(ilay, iht, listing_unit);
  // The layer's type is read only once the layer number is known to be valid.
  if (ilay < 1 || ilay > ms.nlay || !layer_type::is_helix(LAYER_DATA.type(ilay))) {
    ierr = -1;
    error_block(listing_unit, recio::internal_write("('Layer ',I0,' is no helix layer of the model')", ilay));
    return;
  }
  if (iht < 1 || iht > HELIX_LAYER_DATA.type_count(ilay)) {
    ierr = -1;
    error_block(listing_unit,
                recio::internal_write("('Helix layer ',I0,' has no component type ',I0,' (it has ',I0,')')",
                                      ilay, iht, HELIX_LAYER_DATA.type_count(ilay)));
    return;
  }
  // The refusal of ARETAB_COMPONENT_PROBLEM is repeated here, so the tabulation does not rely on
  // the caller having asked first.
  const HelixElementView s = helix_view_with_pitch_layer_element_geometry(ilay, iht);
  if (s.element_type > element_type::GENERAL) {
    ierr = -1;
    recio::write(listing_unit, "(/,5X,'** Error in routine ARETAB **',//,5X,A,A,/)",
                 "Tabulation of axi-symmetric not possible for", " Resulting helix element");
    return;
  }

  // Serves twice: the bending stress is computed at this distance and is later divided by it. With
  // s.d = 6, x3 is 3, and a bending stress of 30 is printed as 30 but stored as 10.
  const double x3 = s.d / 2.0;
  const size_t n = static_cast<size_t>(npts);
  AretabTable t;
  t.NTAB = npts;
  ContactForces c;
  // All seven columns get the same length, so that one index stands for one tension throughout.
  // The zeros matter for the circumferential force, which is set only when the ring layer flag is
  // 1 and is printed in either case.
  for (std::vector<double>* column :
       {&t.TENSION, &t.ASTRESS, &t.BSTRESS, &t.AFRIC, &c.inner, &c.outer, &c.circumferential})
    recio::assign_checking_stops(*column, n, 0.0);
  // Both ends belong to the grid: 4 points from 0 to 900 give 0, 300, 600 and 900.
  EQUIDISTANT_GRID_D(tfrom, tto, npts, t.TENSION.data());

  std::vector<double> x(static_cast<size_t>(am.NDOF));
  std::vector<double> rcf(static_cast<size_t>(ms.nlay), 0.0),
      hcf(static_cast<size_t>(ms.nlay), 0.0);
  const std::string tensions =
      "the tensions from " + reader::value_text(tfrom) + " to " + reader::value_text(tto) + " of the tabulation";
  AxiInputLoads loads{0.0, 0.0, tensions_place, {}, tensions};
  for (size_t i = 0; i < n; ++i) {
    recio::check_stop_request();
    int status = 0;
    // Keeps the loads handed to the solver in step with the tension of this point; the torsional
    // moment stays 0.
    loads.axial_force = t.TENSION[i];
    AXSYRESP(t.TENSION[i], 0.0, x.data(), rcf.data(), hcf.data(), status, listing_unit, &loads);
    if (status != 0) {
      // The points already solved are lost with the local table, unlike in ADISTAB, which solves
      // straight into its shared table.
      ierr = -1;
      error_line(listing_unit);
      return;
    }
    // Has to come before the ring term, which adds to the friction that this call sets.
    HELIX_CONTACT_FORCE(ilay, iht, rcf.data(), x.data(), &am.LAYDOF(1, ilay), am.HCSTIF.data(),
                        t.AFRIC[i], c.inner[i], c.outer[i]);
    // The friction from the circumferential contact comes on top of the radial part: 100 from the
    // call above and a qf of 20 are tabulated as 120.
    if (ms.RING_LAYER_FLAG == 1) {
      double qf = 0.0;
      // The force of both neighbours, whole (the helix printout's block shows half of it).
      HELIX_CONTACT_LINE_LOAD(ilay, hcf.data(), c.circumferential[i], qf);
      t.AFRIC[i] += qf;
    }
    double u[3];
    // LAYDOF holds dof numbers counted from 1, while x counts from 0: dof number 7 is read from
    // x[6].
    for (int j = 1; j <= 3; ++j) u[j - 1] = x[static_cast<size_t>(am.LAYDOF(j, ilay) - 1)];
    // The bending stress is tabulated for tendon layers too, although their stiffness has no
    // bending term: the fatigue analysis reads the table as it stands.
    HELIX_AXI_FORCE(u, s.rc, s.alpha, s.e, x3, t.ASTRESS[i], t.BSTRESS[i]);
    // Needs the axial stress just set by HELIX_AXI_FORCE, as it adds to it; the bending stress is
    // not passed and stays as it is.
    ADD_POISSON_THERMAL_STRESS(ilay, iht, 1.0, t.ASTRESS[i]);
  }
  // Has to precede the division below, after which BSTRESS no longer matches the printed heading.
  print_tables(t, c, x3, listing_unit);
  // The table keeps the bending stress per unit x3.
  for (double& b : t.BSTRESS) b /= x3;
  // The plot file holds the table as 4-byte reals.
  try {
    // Names the table entry for a message. The index counts from 0 and the tension level from 1,
    // so k = 2 is reported as level 3.
    const auto where = [&](size_t k) {
      return std::vector<std::string>{result_place("Layer number", ilay), result_place("Helix component", iht),
                                      result_place("Tension level", static_cast<long long>(k) + 1)};
    };
    // The checks come after the division by x3, so they see the bending stress as it will be
    // stored and plotted.
    check_result_reals(std::span<const double>(t.TENSION), "effective axial force", where);
    check_result_reals(std::span<const double>(t.AFRIC), "available friction", where);
    check_result_reals(std::span<const double>(t.BSTRESS), "bending stress", where);
    check_result_reals(std::span<const double>(t.ASTRESS), "axial stress", where);
  } catch (AnalysisFailure& failure) {
    // A quantity of the helix component tabulated, at the tabulation's tensions.
    const InputValue inputs[] = {{"first tension of the tabulation", tfrom, tensions_place},
                                 {"last tension of the tabulation", tto, tensions_place}};
    const ModelPart component[] = {{ilay, iht}};
    // The inputs and the component are attached to the failure before it is reported, since the
    // report is made from that same object.
    NAME_VALUE_BEHIND(failure, inputs, {.parts = component});
    // No -1 is assigned on this path: ierr is handed to the report, and the function returns with
    // what it holds then.
    REPORT_ANALYSIS_FAILURE(listing_unit, "** Error in routine ARETAB **", failure, ierr);
    return;
  }
  // The columns of t are given away here, so the plot file has to be written from ARETAB_TABLE.
  ARETAB_TABLE = std::move(t);
  if (!write_plot_file(ARETAB_TABLE)) {
    ierr = -1;
    error_block(listing_unit, "Open or write error of file : " + std::string(kResponseTabulationPlotFile));
    return;
  }
  ierr = 0;
}
