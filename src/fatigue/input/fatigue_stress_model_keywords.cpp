// Keywords of the fatigue data file that choose the stress model and how the axi-symmetric
// response of the element is obtained.
#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "axisym/axsyresp_ip_file.hpp"
#include "data/axisym/aretab_table.hpp"
#include "data/fatigue/fatigue_input_data.hpp"
#include "fatigue/input/fatigue_input_reading.hpp"
#include "framework/reader/memory_check.hpp"
#include "platform/fixed_text.hpp"

namespace {
FatigueInputData& stress_model_data() { return fatigue_data_being_read(); }
}  // namespace

// A blank line or "ZERO" (as written): no friction stress; otherwise the friction stress
// range, which switches the friction on when it is above 0.
void READ_EQUIVALENT_TUBE_MODEL(FatigueInputReading& r) {
  FatigueInputData& f = stress_model_data();
  f.STRESS_METHOD = 2;
  f.FRICTION_STRESS_MODEL = 0;
  r.in.next();
  const std::string_view line = r.in.whole();
  if (line.empty() || line == "ZERO") {
    f.EQUIV_TUBE_FRICTION = 0;
    return;
  }
  r.in.values({"friction stress range"}, f.FRICTION_STRESS_RANGE);
  f.EQUIV_TUBE_FRICTION = f.FRICTION_STRESS_RANGE > 0.0f ? 1 : 0;
}

void READ_FULL_SLIP_TUBE_MODEL(FatigueInputReading&) {
  FatigueInputData& f = stress_model_data();
  f.STRESS_METHOD = 2;
  f.FRICTION_STRESS_MODEL = 0;
  f.EQUIV_TUBE_FRICTION = 0;
}

void READ_FULL_STICK_TUBE_MODEL(FatigueInputReading&) {
  FatigueInputData& f = stress_model_data();
  f.STRESS_METHOD = 3;
  f.FRICTION_STRESS_MODEL = 0;
  f.EQUIV_TUBE_FRICTION = 0;
}

// The friction option k: 2 instantaneous axial force, 3 the maximum axial force, 4 the axial
// force given after it on the line; any other k leaves out the friction stress.
void READ_HELIX_MODEL(FatigueInputReading& r) {
  FatigueInputData& f = stress_model_data();
  f.STRESS_METHOD = 1;
  r.in.next();
  int k = 0;
  // A force given after another model than 4 is read too, to be warned of once the stress
  // model in force is known. Left out, it stays NaN, which no force read can be.
  float force = std::numeric_limits<float>::quiet_NaN();
  r.in.values_or_defaults(1, {"helix model number k", "axial force"}, k, force);
  const bool force_given = !std::isnan(force);
  r.helix_model_line = r.in.line_number();
  r.helix_model_number = k;
  r.helix_model_force = force_given ? force : 0.0f;
  switch (k) {
    case 2:
      f.FRICTION_STRESS_MODEL = 2;
      f.CONTACT_FORCE_OPTION = 0;
      break;
    case 3:
      f.FRICTION_STRESS_MODEL = 1;
      f.CONTACT_FORCE_OPTION = 2;
      break;
    case 4: {
      f.FRICTION_STRESS_MODEL = 1;
      f.CONTACT_FORCE_OPTION = 1;
      if (!force_given) throw reader::ReadError{0, {"Helix model 4 needs the axial force"}};
      f.SPECIFIED_AXIAL_FORCE = r.helix_model_force;
      break;
    }
    default:
      f.FRICTION_STRESS_MODEL = 0;
      f.CONTACT_FORCE_OPTION = 0;
      break;
  }
}

// n (at least 2) and the X3 at which the bending stresses are given, then n lines of
// effective axial force, available friction force, stress from axial stiffness and stress
// from bending stiffness. The forces must rise or fall strictly, so that the table can be
// interpolated; the bending stresses are kept per unit X3, and one that the division takes
// beyond the range of a number is an error of its line. The columns grow as their lines are
// read, so a count that the file does not hold ends at the end of the file.
void READ_TABULATED_RESPONSE(FatigueInputReading& r) {
  r.in.next();
  int n = 0;
  float x3 = 0.0f;
  r.in.values({"number of table lines", "X3 of the bending stresses"}, n, x3);
  reader::check_bound(n >= 2, "number of table lines", n, "2 or more");
  AretabTable table;
  for (int i = 1; i <= n; ++i) {
    r.in.next();
    double force = 0.0, friction = 0.0, axial = 0.0, bending = 0.0;
    r.in.values({"effective axial force", "available friction force",
                 "stress from the axial stiffness", "stress from the bending stiffness"},
                force, friction, axial, bending);
    if (i >= 2) {
      const double step = force - table.TENSION.back();
      const double first_step = i == 2 ? step : table.TENSION[1] - table.TENSION[0];
      if (step == 0.0 || (step > 0.0) != (first_step > 0.0))
        throw reader::ReadError{0, {"The axial forces of the table must rise or fall strictly; " +
                                    reader::value_text(force) + " follows " +
                                    reader::value_text(table.TENSION.back())}};
    }
    const double bending_per_x3 = std::abs(x3) > 0.0f ? bending / x3 : 0.0;
    if (!std::isfinite(bending_per_x3))
      throw reader::ReadError{
          0, {"The bending stress per unit X3 is beyond the range of a number"}};
    table.TENSION.push_back(force);
    table.AFRIC.push_back(friction);
    table.ASTRESS.push_back(axial);
    table.BSTRESS.push_back(bending_per_x3);
  }
  table.NTAB = n;
  r.imported_table = std::move(table);
  r.table_imported = true;
  stress_model_data().AXISYM_RESPONSE_MODE = 2;
}

// The number of tensions to interpolate between: 2 or more.
void READ_RESPONSE_INTERPOLATION(FatigueInputReading& r) {
  r.in.next();
  r.in.values({"number of interpolation levels"}, stress_model_data().NINTERP);
  reader::check_bound(stress_model_data().NINTERP >= 2, "number of interpolation levels",
                      stress_model_data().NINTERP, "2 or more");
  reader::check_memory(std::to_string(stress_model_data().NINTERP) + " interpolation points",
                       reader::array_bytes(AXSYRESP_IP_POINT_BYTES(), {stress_model_data().NINTERP}));
  stress_model_data().RESPONSE_INTERPOLATION = 1;
}

// First and last tension and the number of points; the tabulation runs when the data are
// taken. A table needs 2 points or more over a range that is not empty.
void READ_RESPONSE_TABULATION(FatigueInputReading& r) {
  r.in.next();
  r.in.values({"first tension", "last tension", "number of points"},
              r.tabulation_first_tension, r.tabulation_last_tension, r.tabulation_points);
  if (r.tabulation_last_tension == r.tabulation_first_tension)
    throw reader::ReadError{0, {"The last tension must differ from the first; the line gives " +
                                reader::value_text(r.tabulation_first_tension) + " for both"}};
  reader::check_bound(r.tabulation_points >= 2, "number of points", r.tabulation_points,
                      "2 or more");
  r.tabulation_line = r.in.line_number();
  reader::check_memory(std::to_string(r.tabulation_points) + " tabulation points",
                       reader::array_bytes(ARETAB_POINT_BYTES, {r.tabulation_points}));
  r.tabulation_requested = true;
  stress_model_data().AXISYM_RESPONSE_MODE = 2;
}

void READ_CONTACT_PRESSURE_LOADING(FatigueInputReading&) {
  stress_model_data().CONTACT_PRESSURE_LOADING = 1;
  stress_model_data().FRICTION_STRESS_MODEL = 2;
}
