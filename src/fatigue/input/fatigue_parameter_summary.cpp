// PRINT_FATIGUE_PARAMETERS: the fatigue parameter summary of the listing.
#include "fatigue/input/fatigue_parameter_summary.hpp"

#include <string>
#include <string_view>

#include "data/axisym/aretab_table.hpp"
#include "data/fatigue/fatigue_input_data.hpp"
#include "data/fatigue/sn_curve_data.hpp"
#include "data/model/helix_component_data.hpp"
#include "data/model/helix_layer_data.hpp"
#include "fatigue/sn/sn_curve_listing.hpp"
#include "numerics/kit/angles.hpp"
#include "platform/fixed_text.hpp"
#include "platform/units.hpp"

namespace {

// Two empty lines, the title, a rule of dashes (dashes more than the title has characters)
// and an empty line.
void heading(int unit, std::string_view title, size_t dashes = 0) {
  // A count of 0 takes the title's own length, so "Fatigue analysis parameters" gets a rule of 27
  // dashes. Title and rule both start after five blanks.
  recio::write(unit, "(//,5X,A,/,5X,A,/)", title,
               std::string(dashes > 0 ? dashes : title.size(), '-'));
}

// Writes a line that holds one blank, used to set off sections and to separate column headings
// from their rows.
void summary_blank_line(int unit) { recio::write(unit, "(A)", " "); }

// A label of the summary followed by a text.
void text_line(int unit, std::string_view label, std::string_view text) {
  // Callers pad their labels with dots to 42 characters, the width that the labels inside the
  // formats also have, so the values start in column 48. A label of another width would break that
  // column.
  recio::write(unit, "(5X,A,A)", label, text);
}

// A stress method above 0 wins over the cylinder switch, so the cylinder is listed only when no
// stress method is set. With neither, the section is left out, heading included.
void print_element(int unit, const FatigueInputData& f) {
  if (f.STRESS_METHOD > 0) {
    heading(unit, "Helix element for fatigue analysis");
    recio::write(unit, "(5X,'Helix layer number......................: ',I3)", f.LAYER);
    text_line(unit, "Helix element identifier................: ",
              FATIGUE_COMPONENT_IDENTIFIER(f.LAYER, f.iht));
  } else if (f.CYLINDER_SWITCH > 0) {
    heading(unit, "Cylinder element for fatigue analysis");
    recio::write(unit, "(5X,'Cylinder layer number...................: ',I3)", f.LAYER);
  }
}

void print_storage(int unit, const FatigueInputData& f) {
  heading(unit, "Fatigue stress output and storage");
  // Codes other than 1 and 2 are listed as no storage, which covers the reader's default of 0.
  text_line(unit, "Fatigue stress file storage.............: ",
            f.STRESS_EXPORT == 1   ? "Yes"
            : f.STRESS_EXPORT == 2 ? "Extended storage"
                                   : "No storage");
  // This switch is on at 2, not at 1: the reader's default of 1 prints "No".
  text_line(unit, "Stress component statistics.............: ",
            f.COMPONENT_STATISTICS == 2 ? "Yes" : "No");
  if (f.HELIX_RESPONSE_EXPORT == 1) {
    text_line(unit, "Helix response file storage.............: ", "Yes");
    text_line(unit, "Helix response file identifier..........: ",
              recio::trim_right(f.HELIX_RESPONSE_NAME));
    recio::write(unit, "(5X,'Helix element surface area .............: ',G12.4)",
                 f.HELIX_SURFACE_AREA);
  } else {
    text_line(unit, "Helix response file storage.............: ", "No");
  }
  if (f.CYCLE_DISTRIBUTION == 1) {
    text_line(unit, "Storage of cycle distribution...........: ", "Yes");
    recio::write(unit, "(5X,'Number of classes.......................: ',I4)", f.NCLASS);
    // The classes are bounded by NCLASS + 1 limits, so the upper limit of the last class is at
    // index NCLASS: 10 classes read CLASS_LIMITS[10]. A negative count becomes a huge size_t and
    // fails the size test below instead of indexing the array.
    const size_t last = static_cast<size_t>(f.NCLASS);
    if (f.CLASS_LIMIT_MODE == 1 && last < f.CLASS_LIMITS.size()) {
      recio::write(unit, "(5X,'Upper class limit.......................: ',G12.4)",
                   f.CLASS_LIMITS[last]);
    } else {
      text_line(unit, "Upper class limit.......................: ", "Largest cycle");
    }
  } else {
    text_line(unit, "Storage of cycle distribution...........: ", "No");
  }
}

// Gives the listing text of a counting method code, or null for a code without a text.
// READ_CYCLE_COUNTING_METHOD stores only 1, 2, 3 and 10, so a code added there needs a case here
// to be listed.
const char* counting_method(int method) {
  switch (method) {
    case 1: return "RFC, Downing & Soice, method 1";
    case 2: return "RFC, Downing & Soice, method 2";
    case 3: return "RFC, Amzallag";
    case 10: return "Narrow band cycle counting";
    default: return nullptr;
  }
}

void print_analysis_parameters(int unit, const FatigueInputData& f) {
  heading(unit, "Fatigue analysis parameters");
  recio::write(unit, "(5X,'Fatigue accumulation time...............: ',G14.8)",
               f.ACCUMULATION_TIME);
  recio::write(unit, "(5X,'Time window , lower value...............: ',G14.8)",
               f.TIME_WINDOW_START);
  recio::write(unit, "(5X,'Time window, upper values...............: ',G14.8)",
               f.TIME_WINDOW_END);
  // A code without a text leaves out the whole line, since a null pointer must not reach the
  // string_view of text_line.
  if (const char* method = counting_method(f.CYCLE_COUNTING_METHOD))
    text_line(unit, "Cycle counting method...................: ", method);
  // One format writes five lines. The values are matched to the labels by position alone, so
  // labels and arguments have to be reordered together.
  recio::write(unit,
               "(5X,'Zero stress criterion...................: ',G12.6,/,"
               "5X,'Stress scaling factor ..................: ',G12.6,/,"
               "5X,'Tension scaling factor .................: ',G12.6,/,"
               "5X,'Curvature scaling factor ...............: ',G12.6,/,"
               "5X,'Thickness ref scaling factor............: ',G12.6)",
               f.ZERO_STRESS_CRITERION, f.STRESS_SCALING, f.TENSION_SCALING, f.CURVATURE_SCALING,
               f.THICKNESS_REF_SCALING);
}

void print_filtering(int unit, const FatigueInputData& f) {
  // Keeps the index into kinds within 0 to 2, and leaves out the section when no filter is chosen
  // (type 0).
  if (f.FILTER_TYPE < 1 || f.FILTER_TYPE > 3) return;
  heading(unit, "Stress time series filtering");
  const char* kinds[] = {"Low pass", "High pass", "Band pass"};
  recio::write(unit, "(/,5X,'Stress filtering........................: ',A)",
               kinds[f.FILTER_TYPE - 1]);
  // The label is shared by all filter types, so a band pass filter gives two lines with the same
  // label.
  const auto period = [&](float value) {
    recio::write(unit, "(5X,'Filtering period........................: ',G12.6)", value);
  };
  // The band pass filter has its own pair of periods, and READ_BAND_PASS_FILTER accepts them only
  // with the shorter first. The low and high pass filters share FILTER_PERIOD.
  if (f.FILTER_TYPE == 3) {
    period(f.BAND_PERIODS[0]);
    period(f.BAND_PERIODS[1]);
  } else {
    period(f.FILTER_PERIOD);
  }
}

// Called for the helix model only. A model of 0 is listed as not included, a negative one prints
// nothing, and every positive one is listed as stick/slip with its contact force model.
void print_helix_friction(int unit, const FatigueInputData& f) {
  if (f.FRICTION_STRESS_MODEL == 0) {
    text_line(unit, "Friction stress model...................: ", "Not included");
    return;
  }
  if (f.FRICTION_STRESS_MODEL < 0) return;
  text_line(unit, "Friction stress model...................: ", "Stick/slip model");
  // The options come from READ_HELIX_MODEL: helix model 4 stores option 1 and its axial force,
  // model 3 stores option 2, and model 2 stores option 0, which falls to the text for the
  // instantaneous force.
  if (f.CONTACT_FORCE_OPTION == 1) {
    text_line(unit, "Contact force model.....................: ",
              "Constant, user specified axial force");
    recio::write(unit, "(5X,'Specified axial force...................: ',G12.6)",
                 f.SPECIFIED_AXIAL_FORCE);
  } else {
    text_line(unit, "Contact force model.....................: ",
              f.CONTACT_FORCE_OPTION == 2 ? "Constant, maximum axial force"
                                          : "Updated, instantaneous axial force");
  }
}

void print_methodology(int unit, const FatigueInputData& f) {
  heading(unit, "Stress calculation methodology");
  constexpr std::string_view method_label = "Stress calculation method...............: ";
  if (f.STRESS_METHOD == 1) {
    text_line(unit, method_label, "Helix model");
    print_helix_friction(unit, f);
  } else if (f.STRESS_METHOD == 2) {
    // Method 2 is set by both the equivalent tube and the full slip keyword, and this switch tells
    // them apart. An equivalent tube model read with a blank line, "ZERO" or a range not above 0
    // has the switch at 0 and is therefore listed as full slip.
    if (f.EQUIV_TUBE_FRICTION == 0) {
      text_line(unit, method_label, "Full slip tube model");
    } else {
      text_line(unit, method_label, "Equivalent tube model");
      recio::write(unit, "(5X,'Friction stress range...................: ',G12.6)",
                   f.FRICTION_STRESS_RANGE);
    }
  } else if (f.STRESS_METHOD == 3) {
    // The cylinder test comes last, so it is reached only when the stress method is none of 1, 2
    // and 3.
    text_line(unit, method_label, "Full stick tube model");
  } else if (f.CYLINDER_SWITCH == 1) {
    text_line(unit, method_label, "Cylinder,axis-symmetrical and bending");
  }
  text_line(unit, "Removal of equal stresses...............: ",
            f.REMOVE_EQUAL_STRESSES == 1 ? "Applied" : "Not applied");
  text_line(unit, "Mean crossing truncation................: ",
            f.MEAN_CROSSING_TRUNCATION == 1 ? "Applied" : "Not applied");
  // The correction lines end the section, so returning here skips nothing else.
  if (f.MEAN_STRESS_SWITCH != 1) {
    text_line(unit, "Mean stress correction..................: ", "Correction not specified");
    return;
  }
  text_line(unit, "Mean stress correction..................: ", "Corretion specified");
  // The listing is Latin-1: the o with a stroke is the single byte 0xF8.
  const char* methods[] = {"No corretion", "Goodman method", "Gerber method", "S\xF8" "derberg method"};
  // The range test keeps the index within the four names. The literal of the last name is split
  // after \xF8 because a hex escape takes in all hex digits that follow, and the "de" of the name
  // would become part of it.
  if (f.MEAN_STRESS_METHOD >= 0 && f.MEAN_STRESS_METHOD <= 3)
    text_line(unit, "Mean stress correction method...........: ", methods[f.MEAN_STRESS_METHOD]);
  // All three methods keep their strength in MEAN_STRESS_REFERENCE, and the method decides whether
  // it is labelled SMTS or SMYS. Method 0 uses no strength and prints none.
  if (f.MEAN_STRESS_METHOD == 1 || f.MEAN_STRESS_METHOD == 2) {
    recio::write(unit, "(5X,'SMTS for mean stress correction.........: ',G10.4)",
                 f.MEAN_STRESS_REFERENCE);
  } else if (f.MEAN_STRESS_METHOD == 3) {
    recio::write(unit, "(5X,'SMYS for mean stress correction.........: ',G10.4)",
                 f.MEAN_STRESS_REFERENCE);
  }
}

void print_curve_and_factors(int unit, const FatigueInputData& f) {
  // Without a valid curve the stress correction factors below are left out too, since they are
  // printed in the same function.
  if (f.ISNCURVE < 1 || f.ISNCURVE > SN_CURVE_DATA.SN_CURVE_COUNT) return;
  // ISNCURVE counts from 1 and the columns of SN_CURVE_DATA from 0, so curve 3 is at index 2. The
  // call of run_sn_curve below takes the number from 1.
  const size_t c = static_cast<size_t>(f.ISNCURVE - 1);
  const SnCurveData& sn = SN_CURVE_DATA;
  PRINT_SN_CURVE(run_sn_curve(f.ISNCURVE), sn.SN_CURVE_ID[c], unit);
  const float tref = sn.SN_THICKNESS_TREF[c];
  const float k = sn.SN_THICKNESS_EXPONENT[c];
  // This is the reference thickness as the curve data hold it. The second Tref line further down
  // is scaled: 25 with a factor of 0.001 is listed here as 25 and there as 0.025.
  recio::write(unit,
               "(5X,'Thickness correction reference, Tref ...: ',G12.6,/,"
               "5X,'Thickness correction exponent, k .......: ',G12.6)",
               tref, k);
  heading(unit, "Stress calculation parameters");
  recio::write(unit, "(/,5X,'Stress consentration factor, SCF .......: ',G12.6)", f.SCF);
  if (sn.SN_THICKNESS_SWITCH[c] == 1) {
    const float reference = f.THICKNESS_REF_SCALING * tref;
    recio::write(unit,
                 "(5X,'Thickness correction reference, Tref ...: ',G12.6,/,"
                 "5X,'Thickness correction exponent, k .......: ',G12.6,/,"
                 "5X,'Thickness correction factor, TCF .......: ',G12.6)",
                 reference, k, f.TCF);
  } else {
    text_line(unit, "Thickness correction....................: ", "Not applied");
  }
  // The product is taken for both branches above: an SCF of 1.5 and a TCF of 1.2 give 1.8.
  const float sf = f.SCF * f.TCF;
  recio::write(unit, "(5X,'Resulting stress correction factor SF ..: ',G12.6)", sf);
}

// Specification 1 lists an axial stress ratio that 2 does not have. Any other value, such as the
// default 0, prints nothing.
void print_helix_stress_input(int unit, const FatigueInputData& f) {
  if (f.HELIX_STRESS_SPEC == 1) {
    heading(unit, "Helix fatigue stress specification");
    recio::write(unit,
                 "(5X,'Axial stress/tension ratio..............: ',G12.6,/,"
                 "5X,'Bending stress diameter.................: ',G12.6,/,"
                 "5X,'Modulus of elasticity. .................: ',G12.6)",
                 f.AXIAL_STRESS_RATIO, f.BENDING_DIAMETER, f.ELASTIC_MODULUS);
  } else if (f.HELIX_STRESS_SPEC == 2) {
    heading(unit, "Helix fatigue stress specification");
    recio::write(unit,
                 "(5X,'Bending stress diameter.................: ',G12.6,/,"
                 "5X,'Modulus of elasticity...................: ',G12.6)",
                 f.BENDING_DIAMETER, f.ELASTIC_MODULUS);
  }
}

void print_positions(int unit, const FatigueInputData& f) {
  // The rule is given as 47 dashes, one more than the title has characters.
  heading(unit, "Helix positions for fatigue damage calculation", 47);
  recio::write(unit, "(3X,2(2X,A10))", "Position  ", "Position");
  recio::write(unit, "(3X,2(2X,A10))", "number    ", "  (deg) ");
  summary_blank_line(unit);
  // Positions are numbered from 1 and stop at kMaxHelixPositions even if NHEPOS is larger. The
  // angles are kept in radians and listed in degrees, so pi/2 appears as 90.
  for (int i = 1; i <= f.NHEPOS && i <= kMaxHelixPositions; ++i)
    recio::write(unit, "(5X,I3,7X,2X,G10.4)", i,
                 RAD_TO_DEG_R(f.hepos[static_cast<size_t>(i - 1)]));
}

void print_tabulated_response(int unit) {
  const AretabTable& t = ARETAB_TABLE;
  heading(unit, "Tabulated axis-symmetrical response");
  recio::write(unit, "(3X,4(2X,A12))", "Effective   ", "Friction", "Stress from ", "Stress from ");
  recio::write(unit, "(3X,4(2X,A12))", "axial force ", "force   ", "axial stiff.", "bending stiff.");
  summary_blank_line(unit);
  // The size test also stops a count larger than the table. Only TENSION is tested, so the other
  // three columns must be as long, as READ_TABULATED_RESPONSE makes them by adding to all four for
  // each line. That reader stores bending stress per unit X3, so 120 given at X3 = 0.02 is listed
  // as 6000.
  for (size_t i = 0; i < static_cast<size_t>(t.NTAB) && i < t.TENSION.size(); ++i)
    recio::write(unit, "(3X,4(2X,G12.6))", t.TENSION[i], t.AFRIC[i], t.ASTRESS[i], t.BSTRESS[i]);
}

}  // namespace

void PRINT_FATIGUE_PARAMETERS(int listing_unit) {
  if (listing_unit < 0) return;
  // The values come from the global data, not from the record that the keyword readers fill, so a
  // read has to be taken over into it before this call.
  const FatigueInputData& f = FATIGUE_INPUT_DATA;
  summary_blank_line(listing_unit);
  print_element(listing_unit, f);
  print_storage(listing_unit, f);
  print_analysis_parameters(listing_unit, f);
  print_filtering(listing_unit, f);
  summary_blank_line(listing_unit);
  print_methodology(listing_unit, f);
  print_curve_and_factors(listing_unit, f);
  // The stress specification and the positions belong to the helix model and are left out for the
  // tube models 2 and 3.
  if (f.STRESS_METHOD == 1) {
    print_helix_stress_input(listing_unit, f);
    print_positions(listing_unit, f);
  }
  // A single point is no table to interpolate in, so at least 2 are needed. All helix element
  // methods list it, but a cylinder does not.
  if (f.STRESS_METHOD > 0 && ARETAB_TABLE.NTAB > 1) print_tabulated_response(listing_unit);
}

std::string FATIGUE_COMPONENT_IDENTIFIER(int layer, int iht) {
  std::string id;
  // Both numbers are checked before the lookup, which takes them in the opposite order to this
  // function: type first, then layer.
  if (layer >= 1 && layer <= MAX_LAYERS && iht >= 1 && iht <= MAX_COMPONENT_TYPES) {
    const int k = HELIX_LAYER_DATA.component(iht, layer);
    // Components are numbered from 1. A lookup result outside the range leaves the text empty, and
    // the return turns that into one blank.
    if (k >= 1 && k <= MAX_HELIX_COMPONENTS)
      id = recio::trim_right(HELIX_COMPONENT_DATA.identifier(k));
  }
  return id.empty() ? " " : id;
}

void PRINT_FATIGUE_HOTSPOTS(int unit) {
  if (unit < 0) return;
  const FatigueInputData& f = FATIGUE_INPUT_DATA;
  recio::write(unit, "(//,5X,'Hotspots for fatigue damage calculation',/,5X,39('-'),/)");
  recio::write(unit, "(3X,3(2X,A10))", "Hotspot   ", "Hotspot   ", "Hotspot   ");
  recio::write(unit, "(3X,3(2X,A10))", "number    ", "X2-coord  ", "X3-coord  ");
  recio::write(unit, "(A)", " ");
  // Hotspots are numbered from 1 while x2 and x3 are indexed from 0. With NHOT at 0 only the
  // headings appear. The row format puts the coordinates in columns 18 to 27 and 30 to 39, under
  // their headings.
  for (int i = 1; i <= f.NHOT; ++i)
    recio::write(unit, "(5X,I3,7X,2(2X,G10.4))", i, f.x2[static_cast<size_t>(i - 1)],
                 f.x3[static_cast<size_t>(i - 1)]);
}
