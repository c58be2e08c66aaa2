#pragma once
// What each value of the inputs needs to be used, in one table for every file and group that
// gives one: the end of the cross section it loads (an end that the axi-symmetric boundary
// conditions hold takes no load), the analysis that takes it, and the part of the model or of
// the data whose reading uses it. A value other than 0 given where one of its needs is not met
// is given for nothing: its reader warns of it at its line (InputFile::warn_unused_value, which
// makes the read's status READ_WARNING) with the reason that WHY_NOT_USED gives, and the run is
// the one it would be without the value: a load on a held end is set to 0 (TAKEN_AS_ZERO),
// whatever group gives it, a tabulation's levels stay its grid. The readers: the main input's
// (main/unused_main_input_values.hpp), the cross section's
// (model/cross_section/unused_values.hpp), the fatigue data's (its completion after "END"), the
// composite-pipe extreme analysis data's (after their "END") and its functional load case
// file's (at each data line). A fatigue condition's trace
// holds a value not used as the run takes it, matching any value of an earlier trace there (a
// value of the model in the check sums as though it were not given).
// docs/input-reference.md states each case beside its value.
#include <array>
#include <bitset>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace reader {

// The values whose use the run decides, one a row of VALUE_NEEDS(), in its order.
enum class GivenValue {
  // The main input.
  LoadsAxialForce,
  LoadsTorsionalMoment,
  LocalBendingModel,
  ContactForceModel,
  ResponseTabulationTensions,
  StressTabulationTensionLevels,
  TabulationTorsionalMoment,
  CylinderCaseTension,
  CylinderCaseTorsionalMoment,
  ModesToPlot,
  ThermalLoads,
  // The cross-section data.
  AdditionalEndcapForce,
  CylinderContactPressures,
  CircumferentialFriction,
  HelixContactPressure,
  CompositeBendingModel,
  // The fatigue data.
  HelixModelForce,
  FatigueResponseTabulationTensions,
  FatigueTensionSeries,
  // The composite-pipe extreme analysis data and its functional load case file.
  DelaminationLimitState,
  FunctionalCurvatures,
  Count  // the number of values: no value
};
inline constexpr size_t kGivenValueCount = static_cast<size_t>(GivenValue::Count);

// The file that gives a value.
enum class ValueFile { MainInput, CrossSection, FatigueData, TcpExtremeData, FunctionalLoadCases };

// The end of the cross section that a value loads.
enum class LoadedEnd { None, Axial, Twist };

// The analyses that take values (None: every run that reads the value).
enum class TakingAnalysis {
  None,
  Axisym,
  ResponseTabulation,
  StressTabulation,
  CylinderStress,
  ModalDamping,
  Count  // the number of analyses: no analysis
};
inline constexpr size_t kTakingAnalysisCount = static_cast<size_t>(TakingAnalysis::Count);

// The part of the model or of the data whose reading uses a value (Any: every model). Its
// reader, which knows the part, says why a part is not there (the layer's kind, the model's
// layers, the fatigue data's helix model).
enum class ValueReader {
  Any,
  CylinderLayer,            // a cylinder layer, not a helix layer
  NeighbourContactLayer,    // a helix contact or ring stiffness layer
  HelixLayers,              // a model with a helix layer
  CompositePipe,            // a model with a composite pipe
  HelixModelOfGivenForce,   // the fatigue data's HELIX MODEL 4 in force
  OutOfPlanePlyStress,      // a ply stress out of the pipe wall's plane, which no analysis makes
  CurvedFunctionalState,    // a functional state under curvature, which no analysis makes
};

struct ValueNeeds {
  GivenValue value;
  ValueFile file;
  std::string_view group;  // the group that gives it, as the reference names it
  std::string_view name;   // as the warnings name it, from the start of a sentence
  bool plural;             // the name is of several values ("are not used")
  LoadedEnd loads;
  // The values are the levels of a tabulation, which stay its grid on a held end (every level
  // gives the held end's response); any other load on a held end is set to 0.
  bool grid;
  TakingAnalysis taken_by;
  ValueReader read_by;
  // A value of the model's data files, which a data check ("DATA CHECK") reads and lists in
  // place of the analysis that takes it.
  bool listed_by_data_check;
};

namespace value_needs_rows {
using enum GivenValue;
using enum ValueFile;
using enum ValueReader;
using End = LoadedEnd;
using Taker = TakingAnalysis;
inline constexpr bool kGrid = true, kNoGrid = false;

// The table, in the order of the enumerators (of the files and their groups).
inline constexpr ValueNeeds kRows[] = {
    // The main input: loads, models of the solved cross section, values of the analyses.
    {LoadsAxialForce, MainInput, "AXI-SYMMETRICAL LOADS", "The axial force", false, End::Axial,
     kNoGrid, Taker::Axisym, Any, false},
    {LoadsTorsionalMoment, MainInput, "AXI-SYMMETRICAL LOADS", "The torsional moment", false,
     End::Twist, kNoGrid, Taker::Axisym, Any, false},
    {LocalBendingModel, MainInput, "AXI-SYMMETRICAL LOCAL BENDING_MODEL", "The local bending model",
     false, End::None, kNoGrid, Taker::Axisym, Any, false},
    {ContactForceModel, MainInput, "HELIX CONTACT FORCE MODEL", "The helix contact force model",
     false, End::None, kNoGrid, Taker::Axisym, Any, false},
    {ResponseTabulationTensions, MainInput, "AXI-SYMMETRICAL RESPONSE TABULATION", "The tensions",
     true, End::Axial, kGrid, Taker::ResponseTabulation, Any, false},
    {StressTabulationTensionLevels, MainInput, "STRESS TABULATION", "The tension levels", true,
     End::Axial, kGrid, Taker::StressTabulation, Any, false},
    {TabulationTorsionalMoment, MainInput, "TORSIONAL MOMENT IN STRESS TABULATION",
     "The torsional moment", false, End::Twist, kNoGrid, Taker::StressTabulation, Any, false},
    {CylinderCaseTension, MainInput, "CYLINDER STRESS COMPONENTS", "The effective tension", false,
     End::Axial, kNoGrid, Taker::CylinderStress, Any, false},
    {CylinderCaseTorsionalMoment, MainInput, "CYLINDER STRESS COMPONENTS", "The torsional moment",
     false, End::Twist, kNoGrid, Taker::CylinderStress, Any, false},
    {ModesToPlot, MainInput, "MODAL DAMPING PLOT", "The modes to plot", true, End::None, kNoGrid,
     Taker::ModalDamping, Any, false},
    {ThermalLoads, MainInput, "THERMAL LOADS", "The thermal loads of", true, End::None, kNoGrid,
     Taker::Axisym, Any, true},
    // The cross-section data: loads and contact of the axi-symmetric analysis, and a model.
    {AdditionalEndcapForce, CrossSection, "ADDITIONAL ENDCAP FORCE", "The additional end-cap force",
     false, End::Axial, kNoGrid, Taker::Axisym, Any, true},
    {CylinderContactPressures, CrossSection, "INITIAL CYLINDER CONTACT PRESSURE",
     "The initial contact pressures", true, End::None, kNoGrid, Taker::Axisym, CylinderLayer, true},
    {CircumferentialFriction, CrossSection, "CIRCUMFERENTIAL FRICTION, HELIX RING STIFFNESS",
     "The circumferential friction coefficient", false, End::None, kNoGrid, Taker::Axisym,
     NeighbourContactLayer, true},
    {HelixContactPressure, CrossSection, "INITIAL CONTACT PRESSURE",
     "The initial helix contact pressure", false, End::None, kNoGrid, Taker::Axisym, HelixLayers,
     true},
    {CompositeBendingModel, CrossSection, "COMPOSITE PIPE BENDING MODEL",
     "The composite pipe bending model", false, End::None, kNoGrid, Taker::None, CompositePipe,
     true},
    // The fatigue data: loads on the axial end of the model that the analysis solves (the
    // fatigue reader judges them for a run of free ends where its data give the response as a
    // table, whose tensions load no end of the model).
    {HelixModelForce, FatigueData, "HELIX MODEL", "The axial force", false, End::Axial, kNoGrid,
     Taker::None, HelixModelOfGivenForce, false},
    {FatigueResponseTabulationTensions, FatigueData,
     "AXIS-SYMMETRICAL RESPONSE TABULATION (fatigue data)", "The tensions", true, End::Axial, kGrid,
     Taker::None, Any, false},
    {FatigueTensionSeries, FatigueData, "FATIGUE LOAD CASES, CASE", "The tension series", false,
     End::Axial, kNoGrid, Taker::None, Any, false},
    // The composite-pipe extreme analysis data: a limit state that the checks do not evaluate
    // (its rows stay in the results, with utilisations of 0).
    {DelaminationLimitState, TcpExtremeData, "LIMIT STATES (composite-pipe extreme analysis data)",
     "The delamination limit state switch", false, End::None, kNoGrid, Taker::None,
     OutOfPlanePlyStress, false},
    // The functional curvatures of a functional load case: the checks take the functional state
    // at the functional tension alone, and the whole curvature of each step as environmental.
    {FunctionalCurvatures, FunctionalLoadCases, "functional load case file (.flc)",
     "The functional curvatures", true, End::None, kNoGrid, Taker::None, CurvedFunctionalState,
     false},
};

// One row a value, in the order of the enumerators, so that a row is found by its value's
// number: a value without its row fails to build here.
consteval bool one_row_each_in_order() {
  if (std::size(kRows) != kGivenValueCount) return false;
  for (size_t i = 0; i < kGivenValueCount; ++i)
    if (static_cast<size_t>(kRows[i].value) != i) return false;
  return true;
}
static_assert(one_row_each_in_order(), "VALUE_NEEDS needs one row for each GivenValue, in its order");
}  // namespace value_needs_rows

// The table, in the order of the files and their groups (that of the enumerators).
constexpr std::span<const ValueNeeds> VALUE_NEEDS() { return value_needs_rows::kRows; }
// The row of a value (not Count).
constexpr const ValueNeeds& NEEDS_OF(GivenValue value) {
  return value_needs_rows::kRows[static_cast<size_t>(value)];
}

namespace value_needs_rows {
// Whether the file's rows (those that a held end takes as 0: an end they load, not a grid) are
// of the values listed, in the table's order.
constexpr bool rows_are(ValueFile file, bool held_end_loads, std::initializer_list<GivenValue> values) {
  const GivenValue* listed = values.begin();
  for (const ValueNeeds& needs : kRows) {
    if (needs.file != file) continue;
    if (held_end_loads && (needs.loads == LoadedEnd::None || needs.grid)) continue;
    if (listed == values.end() || *listed != needs.value) return false;
    ++listed;
  }
  return listed == values.end();
}
}  // namespace value_needs_rows

// Guards (each a static_assert) beside code that handles every value of a file, or each load
// of a file that a held end takes as 0 (an end it loads, not a grid): whether those of the
// table are the values listed, in its order, so that a new one fails to build until it is
// handled there too.
consteval bool FILE_VALUES_ARE(ValueFile file, std::initializer_list<GivenValue> values) {
  return value_needs_rows::rows_are(file, false, values);
}
consteval bool HELD_END_LOADS_ARE(ValueFile file, std::initializer_list<GivenValue> values) {
  return value_needs_rows::rows_are(file, true, values);
}

// A set of values of the table (those that a run does not use, ...).
class GivenValues {
 public:
  void insert(GivenValue value) { bits_.set(static_cast<size_t>(value)); }
  bool contains(GivenValue value) const { return bits_.test(static_cast<size_t>(value)); }
  bool empty() const { return bits_.none(); }
  bool operator==(const GivenValues&) const = default;

 private:
  std::bitset<kGivenValueCount> bits_;
};

// Why a run takes none of an analysis, kept as the words of its clause after "is not used: "
// and put together only for a value warned of: "the run has no <what> (<by>)", `by` followed
// by " in line <line> of the main input" where a line of it names it ("the run has no stress
// tabulation (STRESS TABULATION)"). The words are the program's own constants, which outlive
// the run. The default: the run takes the analysis.
struct AnalysisNotTaken {
  bool not_taken = false;
  std::string_view what;  // "stress tabulation", "model"
  std::string_view by;    // the keyword that asks for it, or the switch that keeps it out
  int line = 0;           // the main input's line of `by`; 0: none named

  std::string text() const;
};

// What a run does that decides whether its values are used: which ends its boundary
// conditions hold and the line that holds them, and why it takes none of the analyses it does
// not take. The default: both ends free, every analysis taken.
struct RunValueUses {
  int axial_held_line = 0;  // the main input's line of the boundary conditions; 0: free
  int twist_held_line = 0;
  bool data_check = false;  // the run is a data check, which takes the model's data alone
  // Why the run does not take the analysis, by TakingAnalysis.
  std::array<AnalysisNotTaken, kTakingAnalysisCount> not_taken{};

  const AnalysisNotTaken& why_not_taken(TakingAnalysis a) const {
    return not_taken[static_cast<size_t>(a)];
  }
  bool held(LoadedEnd end) const {
    return (end == LoadedEnd::Axial && axial_held_line > 0) ||
           (end == LoadedEnd::Twist && twist_held_line > 0);
  }
};

// Why a value of the row, given other than 0, is not used in the run; empty when it is used.
// In this order: the part that would read it is not there (model_reason: the clause of the
// reader that knows the part, empty when the part is there), the run does not take the analysis
// that takes it (a data check takes the values it lists), the end it loads is held ("the twist
// is held (AXI-SYMMETRICAL BOUNDARY CONDITIONS in line 7 of the main input)").
std::string WHY_NOT_USED(GivenValue value, const RunValueUses& run,
                         std::string_view model_reason = {});

// Whether the run takes the value as 0 whatever is given: a load, not a tabulation's grid, on
// an end that the run holds. Its reader sets it to 0 for every analysis.
bool TAKEN_AS_ZERO(GivenValue value, const RunValueUses& run);

// The warning's text: "<name> <value text><of> is not used: <why>" ("The torsional moment 5000
// of load case 2 is not used: the twist is held (...)"); a value text that is empty leaves the
// value out ("The modes to plot are not used: ...").
std::string UNUSED_VALUE_TEXT(GivenValue value, std::string_view value_text, std::string_view of,
                              std::string_view why);

}  // namespace reader
