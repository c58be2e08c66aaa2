// Names of the fatigue results, built from their numbers.
#include "fatigue/files/result_identifiers.hpp"

#include <string_view>

#include "data/fatigue/fatigue_input_data.hpp"
#include "framework/number_texts.hpp"
#include "framework/padded_copy.hpp"

namespace {

// Keeps just the first length characters that INT_TO_TEXT reports, so anything after them in text
// stays out of the identifier.
std::string digits(int value) {
  std::string text;
  int length;
  INT_TO_TEXT(value, text, length);
  return text.substr(0, static_cast<size_t>(length));
}

// The blanks go in first, so nothing of the caller's former identifier remains behind a shorter
// name.
void set_identifier(std::string& identifier, std::string_view text) {
  identifier.assign(kFatigueIdLength, ' ');
  copy_padded(identifier, text);
}

}  // namespace

void FATIGUE_RESULT_IDENTIFIER(int layer, int component, int icase, int location, int hotspot,
                               std::string& identifier) {
  FATIGUE_RESULT_IDENTIFIER(FATIGUE_INPUT_DATA, layer, component, icase, location, hotspot,
                            identifier);
}

void FATIGUE_RESULT_IDENTIFIER(const FatigueInputData& f, int layer, int component, int icase,
                               int location, int hotspot, std::string& identifier) {
  std::string text = "case" + digits(icase) + "_layer" + digits(layer);
  // The cylinder test comes first: with CYLINDER_SWITCH on, even STRESS_METHOD 1 gives case 3,
  // layer 2, hotspot 1 as "case3_layer2_hotspot1", and component and location are ignored.
  if (f.CYLINDER_SWITCH > 0 || f.STRESS_METHOD == 0) {
    // A cylinder layer: no component, no position.
  } else if (f.STRESS_METHOD == 1) {
    text += "_component" + digits(component) + "_location" + digits(location);
  } else {
    text += "_component" + digits(component);
  }
  set_identifier(identifier, text + "_hotspot" + digits(hotspot));
}

void HOTSPOT_RESULT_IDENTIFIER(int layer, int component, int location, int hotspot,
                               std::string& identifier) {
  // Outside STRESS_METHOD 1 the location is replaced by 0 rather than left out, so locations 1 and
  // 4 give the same identifier. The method is read from the global data, with no overload for
  // another element.
  const int p = FATIGUE_INPUT_DATA.STRESS_METHOD == 1 ? location : 0;
  set_identifier(identifier, "layer" + digits(layer) + "_component" + digits(component) +
                                 "_location" + digits(p) + "_hotspot" + digits(hotspot));
}
