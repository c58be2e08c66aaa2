// The stiffness tables of the cross-section bending analysis, and the performance table of
// the manager copy.
#include <string>
#include <string_view>

#include "bending/cross_section_bending/crsben_steps.hpp"
#include "data/model/helix_component_data.hpp"
#include "data/model/layer_data.hpp"
#include "data/model/layer_section_data.hpp"
#include "platform/fixed_text.hpp"
#include "platform/units.hpp"

namespace {

// The three formats share their columns: the text part is 46 characters wide in each (5+6+5+30,
// 6+4+6+30 and 5+41), and each value column takes 19 (5+14 and 5+12+2). Change one and the others
// must follow.
constexpr std::string_view kHeader = "(5X,A6,5X,A30,10(5X,A14))";
constexpr std::string_view kRow = "(6X,I4,6X,A30,10(5X,E12.6,2X))";
// A text shorter than its A field is set to the right, so a 30-character label in A41 gets 11
// blanks in front and starts under the layer names, at 5 + 11 = 16 characters from the margin.
constexpr std::string_view kSum = "(5X,A41,10(5X,E12.6,2X))";

// A header text of the given length: the words, blank-padded on the right.
std::string h(std::string_view words, size_t length) { return recio::fixed(words, length); }
std::string blanks(size_t n) { return std::string(n, ' '); }

void blank_line(int unit) { recio::write_free(unit, " "); }

// Two empty lines, the title and its underline, one empty line.
void title(int unit, std::string_view text, int dashes) {
  recio::write(unit, "(//,5X,A,/,5X,A,/)", text,
               std::string(static_cast<size_t>(dashes), '-'));
}

void analysis_heading(int unit) {
  const std::string rule(53, '-');
  recio::write(unit, "(////,5X,A,/,5X,A,/,5X,A,//)", rule,
               "---- CROSS SECTIONAL BENDING ANALYSIS  --------------", rule);
}

// Lists the layers with a type above 10, numbered by their place among all layers, so the numbers
// may have gaps. The sum comes from the results and is not added up here.
void cylinder_table(const CrsbenResults& r, int unit) {
  title(unit, "Bending stiffness - Cylinder layers", 35);
  // The 31-character text is cut to the 30 of its field, which loses only a padding blank.
  recio::write(unit, kHeader, h("Layer ", 6), h("Layer type", 31), h("Bending", 14));
  recio::write(unit, kHeader, h("number", 7), blanks(30), h("stiffness", 14));
  blank_line(unit);
  for (int ilay = 1; ilay <= r.nlay; ++ilay) {
    if (LAYER_DATA.type(ilay) <= 10) continue;
    recio::write(unit, kRow, ilay, recio::fixed(LAYER_SECTION_DATA.identifier(ilay), 30),
                 r.bstif(ilay));
  }
  blank_line(unit);
  recio::write(unit, kSum, h("Sum of all layers", 30), r.sum_bstif);
}

// One row per helix component, not per layer: a layer with several components appears several
// times under the same number. k counts the components in the results, while r.component(k) is the
// index under which the identifier is stored.
void component_table(const CrsbenResults& r, int unit) {
  title(unit, "Bending stiffness - Vererul components", 38);
  recio::write(unit, kHeader, h("Layer ", 6), h("Helix component", 30), h("Stick bending", 14),
               h("Slip bending", 14), h("Initial slip", 14), h("Full slip", 14), h("Avaliable", 12));
  recio::write(unit, kHeader, h("number", 6), blanks(19), h("stiffness", 14), h("stiffness", 14),
               h("curvature", 14), h("curvature", 14), h("friction", 12));
  blank_line(unit);
  for (int k = 1; k <= r.nhcomp; ++k) {
    recio::write(unit, kRow, r.ilay(k),
                 recio::fixed(HELIX_COMPONENT_DATA.identifier(r.component(k)), 30), r.bstick(k),
                 r.bslip(k), r.cislip(k), r.cfslip(k), r.afric(k));
  }
  blank_line(unit);
  // The stick total is the axial part plus the slip part, as the slip stiffness is present in both
  // states: an axial sum of 90 and a slip sum of 10 print as 100 and 10. Curvatures and friction
  // are not additive and get no sum.
  recio::write(unit, kSum, h("Sum of all components", 30), r.sum_baxial + r.sum_bslip,
               r.sum_bslip);
}

// Both the all-layer table and the relative one start with this header line.
void layer_header(int unit) {
  recio::write(unit, kHeader, h("Layer ", 6), h("Layer description", 30), h("Stick bending", 14),
               h("Slip bending", 14));
}

// Takes both stiffnesses of each layer, cylinder or helix, from CRSBEN_LAYER_STIFFNESS, so the
// rows need no distinction by layer type here. The totals are the stored ones, which
// relative_table also uses as its 100 per cent.
void all_layer_table(const CrsbenResults& r, int unit, bool manager_copy) {
  title(unit, "Bending stiffness - All layers", 30);
  layer_header(unit);
  // The manager copy's last header field shows one blank more in front.
  recio::write(unit, kHeader, h("number", 6), blanks(30), h("stiffness", 14),
               manager_copy ? h(" stiffness", 15) : h("stiffness", 14));
  blank_line(unit);
  for (int ilay = 1; ilay <= r.nlay; ++ilay) {
    double stick = 0.0, slip = 0.0;
    CRSBEN_LAYER_STIFFNESS(r, ilay, stick, slip);
    recio::write(unit, kRow, ilay, recio::fixed(r.description(ilay), 30), stick, slip);
  }
  blank_line(unit);
  recio::write(unit, kSum, h("Sum of all layers", 30), r.full_stick, r.full_slip);
}

// Per cent of a total; 0 where the total is 0 (a cross section of tendon layers only has no
// full-slip stiffness).
double per_cent(double part, double total) { return total == 0.0 ? 0.0 : 100.0 * part / total; }

// Stick and slip shares have different totals: a layer with 25 of a full-stick 200 shows 12.5 in
// the first column, while its slip share is taken of the full-slip stiffness.
void relative_table(const CrsbenResults& r, int unit) {
  title(unit, "Bending stiffness - relative contributions (%)", 46);
  layer_header(unit);
  recio::write(unit, kHeader, blanks(6), blanks(19), h("Stiffness", 14), h("Stiffness", 14));
  blank_line(unit);
  for (int ilay = 1; ilay <= r.nlay; ++ilay) {
    double stick = 0.0, slip = 0.0;
    CRSBEN_LAYER_STIFFNESS(r, ilay, stick, slip);
    recio::write(unit, kRow, ilay, recio::fixed(r.description(ilay), 30),
                 per_cent(stick, r.full_stick), per_cent(slip, r.full_slip));
  }
}

void properties(const CrsbenResults& r, int unit) {
  title(unit, "Cross-sectional bending stiffness properties ", 44);
  const std::string_view line = "(5X,A,E12.6)";
  recio::write(unit, line, "Helix bending stiffness, Axial, Stick..........: ", r.sum_baxial);
  recio::write(unit, line, "Helix bending stiffness, bending,Stick and slip: ", r.sum_bslip);
  recio::write(unit, line, "Cylinder layer bending stiffness ..............: ", r.sum_bstif);
  recio::write(unit, line, "Full stick cross-sectional bending stiffness...: ", r.full_stick);
  recio::write(unit, line, "Full slip cross-sectional bending stiffness....: ", r.full_slip);
}

// Needs the curve from CRSBEN_PERFORMANCE, which makes 100 points per helix component: 3
// components give 300 rows, and none leave just the heading.
void performance_table(const CrsbenResults& r, int unit) {
  title(unit, "Cross-sectional bending performance", 35);
  recio::write(unit, "(3X,10(2X,A12))", h(" Curvature ", 11), h("bend stiffness", 14));
  blank_line(unit);
  for (int i = 1; i <= r.npts; ++i)
    recio::write(unit, "(3X,10(2X,E12.6))", r.curvature(i), r.stiffness(i));
}

}  // namespace

// Writes the tables in a fixed order. It only reads the results, so CROSS_SECTION_BENDING can call
// it once for the listing and again for the manager copy, which also gets the performance table.
void CRSBEN_LISTING(const CrsbenResults& r, int unit, bool manager_copy) {
  analysis_heading(unit);
  cylinder_table(r, unit);
  component_table(r, unit);
  all_layer_table(r, unit, manager_copy);
  relative_table(r, unit);
  properties(r, unit);
  if (manager_copy) performance_table(r, unit);
}
