#include "framework/reader/value_uses.hpp"

#include <algorithm>

namespace reader {

namespace {

using enum GivenValue;
using enum ValueReader;
using ValueEnd = LoadedEnd;
using Taker = TakingAnalysis;

constexpr ValueNeeds kValueNeeds[] = {
    // The main input: loads, models of the solved cross section, values of the analyses.
    {LoadsAxialForce, "AXI-SYMMETRICAL LOADS", "The axial force", false, ValueEnd::Axial,
     Taker::Axisym, Any, false},
    {LoadsTorsionalMoment, "AXI-SYMMETRICAL LOADS", "The torsional moment", false, ValueEnd::Twist,
     Taker::Axisym, Any, false},
    {LocalBendingModel, "AXI-SYMMETRICAL LOCAL BENDING_MODEL", "The local bending model", false,
     ValueEnd::None, Taker::Axisym, Any, false},
    {ContactForceModel, "HELIX CONTACT FORCE MODEL", "The helix contact force model", false,
     ValueEnd::None, Taker::Axisym, Any, false},
    {ResponseTabulationTensions, "AXI-SYMMETRICAL RESPONSE TABULATION", "The tensions", true,
     ValueEnd::Axial, Taker::ResponseTabulation, Any, false},
    {StressTabulationTensionLevels, "STRESS TABULATION", "The tension levels", true,
     ValueEnd::Axial, Taker::StressTabulation, Any, false},
    {TabulationTorsionalMoment, "TORSIONAL MOMENT IN STRESS TABULATION", "The torsional moment",
     false, ValueEnd::Twist, Taker::StressTabulation, Any, false},
    {CylinderCaseTension, "CYLINDER STRESS COMPONENTS", "The effective tension", false,
     ValueEnd::Axial, Taker::CylinderStress, Any, false},
    {CylinderCaseTorsionalMoment, "CYLINDER STRESS COMPONENTS", "The torsional moment", false,
     ValueEnd::Twist, Taker::CylinderStress, Any, false},
    {ModesToPlot, "MODAL DAMPING PLOT", "The modes to plot", true, ValueEnd::None,
     Taker::ModalDamping, Any, false},
    {ThermalLoads, "THERMAL LOADS", "The thermal loads of", true, ValueEnd::None, Taker::Axisym,
     Any, true},
    // The cross-section data: loads and contact of the axi-symmetric analysis, and a model.
    {AdditionalEndcapForce, "ADDITIONAL ENDCAP FORCE", "The additional end-cap force", false,
     ValueEnd::Axial, Taker::Axisym, Any, true},
    {CylinderContactPressures, "INITIAL CYLINDER CONTACT PRESSURE",
     "The initial contact pressures", true, ValueEnd::None, Taker::Axisym, CylinderLayer, true},
    {CircumferentialFriction, "CIRCUMFERENTIAL FRICTION, HELIX RING STIFFNESS",
     "The circumferential friction coefficient", false, ValueEnd::None, Taker::Axisym,
     NeighbourContactLayer, true},
    {HelixContactPressure, "INITIAL CONTACT PRESSURE", "The initial helix contact pressure", false,
     ValueEnd::None, Taker::Axisym, HelixLayers, true},
    {CompositeBendingModel, "COMPOSITE PIPE BENDING MODEL", "The composite pipe bending model",
     false, ValueEnd::None, Taker::None, CompositePipe, true},
    // The fatigue data: loads on the axial end of the model that the analysis solves (the
    // fatigue reader judges them for a run of free ends where its data give the response as a
    // table, whose tensions load no end of the model).
    {HelixModelForce, "HELIX MODEL", "The axial force", false, ValueEnd::Axial, Taker::None,
     HelixModelOfGivenForce, false},
    {FatigueResponseTabulationTensions, "AXIS-SYMMETRICAL RESPONSE TABULATION (fatigue data)",
     "The tensions", true, ValueEnd::Axial, Taker::None, Any, false},
    {FatigueTensionSeries, "FATIGUE LOAD CASES, CASE", "The tension series", false,
     ValueEnd::Axial, Taker::None, Any, false},
};

std::string held_end_text(LoadedEnd end, int line) {
  return std::string(end == ValueEnd::Axial ? "the axial end is held" : "the twist is held") +
         " (AXI-SYMMETRICAL BOUNDARY CONDITIONS in line " + std::to_string(line) +
         " of the main input)";
}

}  // namespace

std::span<const ValueNeeds> VALUE_NEEDS() { return kValueNeeds; }

const ValueNeeds& NEEDS_OF(GivenValue value) {
  return *std::find_if(std::begin(kValueNeeds), std::end(kValueNeeds),
                       [&](const ValueNeeds& n) { return n.value == value; });
}

std::string WHY_NOT_USED(GivenValue value, const RunValueUses& run, std::string_view model_reason) {
  const ValueNeeds& needs = NEEDS_OF(value);
  if (!model_reason.empty()) return std::string(model_reason);
  const bool listed = run.data_check && needs.listed_by_data_check;
  if (needs.taken_by != Taker::None && !listed && !run.why_not_taken(needs.taken_by).empty())
    return run.why_not_taken(needs.taken_by);
  if (run.held(needs.loads)) {
    const bool axial = needs.loads == ValueEnd::Axial;
    return held_end_text(needs.loads, axial ? run.axial_held_line : run.twist_held_line);
  }
  return {};
}

std::string UNUSED_VALUE_TEXT(GivenValue value, std::string_view value_text, std::string_view of,
                              std::string_view why) {
  const ValueNeeds& needs = NEEDS_OF(value);
  std::string text(needs.name);
  if (!value_text.empty()) text += " " + std::string(value_text);
  text += std::string(of) + (needs.plural ? " are" : " is") + " not used: " + std::string(why);
  return text;
}

}  // namespace reader
