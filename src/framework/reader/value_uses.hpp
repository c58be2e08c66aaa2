#pragma once
// What each value of the inputs needs to be used, in one table for every file and group that
// gives one: the end of the cross section it loads (an end that the axi-symmetric boundary
// conditions hold takes no load), the analysis that takes it, and the part of the model or of
// the data whose reading uses it. A value other than 0 given where one of its needs is not met
// is given for nothing: its reader warns of it at its line (InputFile::warn_unused_value, which
// makes the read's status READ_WARNING) with the reason that WHY_NOT_USED gives, and the run is
// the one it would be without the value (a load on a held end is set to 0, whatever group gives
// it). The readers: the main input's (main/unused_main_input_values.hpp), the cross section's
// (model/cross_section/unused_values.hpp) and the fatigue data's (its completion after "END").
// docs/input-reference.md states each case beside its value.
#include <array>
#include <span>
#include <string>
#include <string_view>

namespace reader {

// The values whose use the run decides, one a row of VALUE_NEEDS().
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
};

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
};
inline constexpr int kTakingAnalysisCount = 6;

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
};

struct ValueNeeds {
  GivenValue value;
  std::string_view group;  // the group that gives it, as the reference names it
  std::string_view name;   // as the warnings name it, from the start of a sentence
  bool plural;             // the name is of several values ("are not used")
  LoadedEnd loads;
  TakingAnalysis taken_by;
  ValueReader read_by;
  // A value of the model's data files, which a data check ("DATA CHECK") reads and lists in
  // place of the analysis that takes it.
  bool listed_by_data_check;
};

// The table, in the order of the files and their groups.
std::span<const ValueNeeds> VALUE_NEEDS();
const ValueNeeds& NEEDS_OF(GivenValue value);

// What a run does that decides whether its values are used: which ends its boundary
// conditions hold and the line that holds them, and why it takes none of the analyses it does
// not take. The default: both ends free, every analysis taken.
struct RunValueUses {
  int axial_held_line = 0;  // the main input's line of the boundary conditions; 0: free
  int twist_held_line = 0;
  bool data_check = false;  // the run is a data check, which takes the model's data alone
  // Why the run does not take the analysis (by TakingAnalysis; empty: it takes it), a clause
  // after "is not used: " ("the run has no stress tabulation (STRESS TABULATION)").
  std::array<std::string, kTakingAnalysisCount> not_taken{};

  const std::string& why_not_taken(TakingAnalysis a) const {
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

// The warning's text: "<name> <value text><of> is not used: <why>" ("The torsional moment 5000
// of load case 2 is not used: the twist is held (...)"); a value text that is empty leaves the
// value out ("The modes to plot are not used: ...").
std::string UNUSED_VALUE_TEXT(GivenValue value, std::string_view value_text, std::string_view of,
                              std::string_view why);

}  // namespace reader
