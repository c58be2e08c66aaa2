#pragma once
// The one way to fail inside an analysis (and inside a reader, for a failure that is not a
// read error of a line). The code that finds the failure throws AnalysisFailure with the
// lines that explain it; the analysis' entry routine catches it, writes the error block with
// REPORT_ANALYSIS_FAILURE and returns its integer status, so no AnalysisFailure leaves an
// entry routine:
//
//   void SOME_ANALYSIS(..., int listing_unit, int& status) {
//     try {
//       run(...);  // e.g. throw AnalysisFailure{{"Open error of plot file", "", name}};
//     } catch (const AnalysisFailure& failure) {
//       REPORT_ANALYSIS_FAILURE(listing_unit, "** Error in routine SOME_ANALYSIS **", failure, status);
//       return;
//     }
//     status = ANALYSIS_OK;
//   }
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Statuses of an analysis' entry routine; the values of reader::READ_OK and
// reader::READ_FAILED, so that a reader reports its other failures the same way.
inline constexpr int ANALYSIS_OK = 0;
inline constexpr int ANALYSIS_FAILED = -1;

// The part of the cross-section model that a quantity belongs to: a layer and, in a helix
// layer, one type of its components (0: the layer with all its types). Layer 0: not known to
// be one layer's; outside(): a quantity that no value of the model makes (a load case's own
// values as a file holds them).
struct ModelPart {
  int layer = 0;
  int helix_type = 0;

  static constexpr ModelPart outside() { return {-1, 0}; }
  bool operator==(const ModelPart&) const = default;
};

struct AnalysisFailure {
  // The lines written after the heading; an empty text is an empty line. None: the heading
  // alone (behind the messages that the routine which failed has written itself).
  std::vector<std::string> detail;
  // The routine that failed has written the whole block, heading included: the entry writes
  // nothing more and only returns its failing status.
  bool reported = false;
  // A quantity that is not a finite number, or lies beyond the range of the file it goes to:
  // the analysis that catches it may add the input value behind it.
  bool of_a_value = false;
  // The detail names the value behind the failure already: nothing is added to it.
  bool value_named = false;
  // The parts of the model whose quantity failed, where the code that found it knows them
  // (one layer's, or an interface's two): the value behind it is sought among their values
  // alone (data/model/value_behind.hpp). None: not known.
  std::vector<ModelPart> parts = {};
  // The factors of the failing quantity, where the code that found it knows the quantity as
  // their product (a bending stress: the modulus, the radius, the curvature): the value behind
  // it is the factor that took the product out of range, the one farthest above 1, named as the
  // input or model value it is. None: not known (the values of its part are searched).
  std::vector<double> factors = {};

  // Adds the line that names the input values behind the failure, each as its name, value and
  // place give it ("the slope 1e+38 of SN curve X in line 11 of riser_sn_curves.lib"): "The
  // value behind it: ..." for one, "The values behind it: ..., ..." for several equally likely;
  // marks the failure value_named. Nothing for none.
  void name_values_behind(std::span<const std::string> values);
  void name_value_behind(const std::string& value) { name_values_behind({&value, 1}); }

  static AnalysisFailure already_reported() { return AnalysisFailure{{}, true}; }
  static AnalysisFailure of_value(std::vector<std::string> lines) { return AnalysisFailure{std::move(lines), false, true}; }
};

// body(), whose failure, where it names no part of the model yet, is taken as a quantity of
// parts (the layer or helix component that the body works on, the two layers of an interface).
template <class Body>
decltype(auto) WITHIN_MODEL_PARTS(std::initializer_list<ModelPart> parts, Body&& body) {
  try {
    return body();
  } catch (AnalysisFailure& failure) {
    if (failure.parts.empty()) failure.parts.assign(parts);
    throw;
  }
}
template <class Body>
decltype(auto) WITHIN_MODEL_PART(ModelPart part, Body&& body) {
  return WITHIN_MODEL_PARTS({part}, std::forward<Body>(body));
}

// body(), whose failure, where it names no factors yet, is taken as a quantity that is the
// product of factors (AnalysisFailure::factors).
template <class Body>
decltype(auto) WITHIN_PRODUCT(std::initializer_list<double> factors, Body&& body) {
  try {
    return body();
  } catch (AnalysisFailure& failure) {
    if (failure.factors.empty()) failure.factors.assign(factors);
    throw;
  }
}

// How the detail lines of a block are placed.
enum class FailureDetailLayout {
  Indented,       // every line after 5 blanks
  FirstIndented,  // the first line after 5 blanks, the others from the first column
};

// The error block of a failure on unit (nothing when unit is below 0 or the failure is
// reported already): an empty line, the heading after 5 blanks (it is written as given,
// "** Error in routine <name> **" or the routine's own spelling), then the detail lines as
// the layout places them. Sets status to ANALYSIS_FAILED in every case.
void REPORT_ANALYSIS_FAILURE(int unit, std::string_view heading, const AnalysisFailure& failure,
                             int& status,
                             FailureDetailLayout layout = FailureDetailLayout::Indented);
