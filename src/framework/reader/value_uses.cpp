#include "framework/reader/value_uses.hpp"

#include <algorithm>

namespace reader {

namespace {

using enum GivenValue;
using enum ValueReader;
using ValueEnd = LoadedEnd;
using Taker = TakingAnalysis;

constexpr ValueNeeds kValueNeeds[] = {
    // The main input.
    {LoadsAxialForce, "AXI-SYMMETRICAL LOADS", "The axial force", false, ValueEnd::Axial, Taker::Axisym, Any},
    {LoadsTorsionalMoment, "AXI-SYMMETRICAL LOADS", "The torsional moment", false, ValueEnd::Twist, Taker::Axisym,
     Any},
    // The models of the solved cross section.
    {LocalBendingModel, "AXI-SYMMETRICAL LOCAL BENDING_MODEL", "The local bending model", false,
     ValueEnd::None, Taker::Axisym, Any},
    {ContactForceModel, "HELIX CONTACT FORCE MODEL", "The helix contact force model", false,
     ValueEnd::None, Taker::Axisym, Any},
    {ResponseTabulationTensions, "AXI-SYMMETRICAL RESPONSE TABULATION", "The tensions", true,
     ValueEnd::Axial, Taker::ResponseTabulation, Any},
    {StressTabulationTensionLevels, "STRESS TABULATION", "The tension levels", true, ValueEnd::Axial,
     Taker::StressTabulation, Any},
    {TabulationTorsionalMoment, "TORSIONAL MOMENT IN STRESS TABULATION", "The torsional moment",
     false, ValueEnd::Twist, Taker::StressTabulation, Any},
    {CylinderCaseTension, "CYLINDER STRESS COMPONENTS", "The effective tension", false, ValueEnd::Axial,
     Taker::CylinderStress, Any},
    {CylinderCaseTorsionalMoment, "CYLINDER STRESS COMPONENTS", "The torsional moment", false,
     ValueEnd::Twist, Taker::CylinderStress, Any},
    {ModesToPlot, "MODAL DAMPING PLOT", "The modes to plot", true, ValueEnd::None, Taker::ModalDamping, Any},
    {ThermalLoads, "THERMAL LOADS", "The thermal loads of", true, ValueEnd::None, Taker::Axisym, Any},
    // The cross-section data: loads and contact of the axi-symmetric analysis.
    {AdditionalEndcapForce, "ADDITIONAL ENDCAP FORCE", "The additional end-cap force", false,
     ValueEnd::Axial, Taker::Axisym, Any},
    {CylinderContactPressures, "INITIAL CYLINDER CONTACT PRESSURE", "The initial contact pressures",
     true, ValueEnd::None, Taker::Axisym, CylinderLayer},
    {CircumferentialFriction, "CIRCUMFERENTIAL FRICTION, HELIX RING STIFFNESS", "The circumferential friction coefficient",
     false, ValueEnd::None, Taker::Axisym, NeighbourContactLayer},
    {HelixContactPressure, "INITIAL CONTACT PRESSURE",
     "The initial helix contact pressure", false, ValueEnd::None, Taker::Axisym, HelixLayers},
    {CompositeBendingModel, "COMPOSITE PIPE BENDING MODEL", "The composite pipe bending model",
     false, ValueEnd::None, Taker::None, CompositePipe},
    // The fatigue data.
    {HelixModelForce, "HELIX MODEL", "The axial force", false, ValueEnd::None, Taker::None,
     HelixModelOfGivenForce},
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
  if (needs.taken_by != Taker::None && !run.why_not_taken(needs.taken_by).empty())
    return run.why_not_taken(needs.taken_by);
  if (run.held(needs.loads))
    return held_end_text(needs.loads,
                         needs.loads == ValueEnd::Axial ? run.axial_held_line : run.twist_held_line);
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
