// Keywords of the fatigue data file that give the load cases: the identifiers of the series
// of each case in the global response files.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "data/fatigue/fatigue_input_data.hpp"
#include "fatigue/input/fatigue_input_reading.hpp"
#include "framework/number_texts.hpp"
#include "framework/padded_copy.hpp"
#include "platform/fixed_text.hpp"
#include "platform/layout.hpp"

namespace {

// An identifier as stored: the text cut or blank-padded to 80 characters.
std::string identifier(std::string_view text) {
  std::string id(kFatigueTextLength, ' ');
  copy_padded(id, text);
  return id;
}

// Makes room for one more case: a case beyond the maximum is a read error of its first line.
void start_case() {
  if (fatigue_data_being_read().NCASE >= kMaxFatigueCases)
    throw reader::ReadError{0, {"Maximum number of fatigue cases exceeded",
                                recio::internal_write("('Maximum : ',I5)", kMaxFatigueCases)}};
}

void add_case(FatigueInputReading& r, std::string y, std::string z, std::string tension,
              std::string pressure, std::array<int, 4> lines) {
  FatigueInputData& f = fatigue_data_being_read();
  f.YCURV_ID.push_back(std::move(y));
  f.ZCURV_ID.push_back(std::move(z));
  f.TENSION_ID.push_back(std::move(tension));
  f.CPRESS_ID.push_back(std::move(pressure));
  r.case_lines.push_back(lines);
  ++f.NCASE;
}

// The current line as the series identifier `what` ("the tension identifier"): a keyword in
// its place is a read error naming it.
std::string line_identifier(FatigueInputReading& r, std::string_view what) {
  r.in.check_not_keyword(what);
  // It is looked for in the conditions' key files.
  reader::check_name_characters(recio::trim_right(r.in.kept()), "the series identifier");
  return identifier(r.in.kept());
}

std::string next_identifier(FatigueInputReading& r, std::string_view what) {
  r.in.next();
  return line_identifier(r, what);
}

constexpr std::string_view kYIdentifier = "the y-curvature identifier of the case";
constexpr std::string_view kZIdentifier = "the z-curvature identifier of the case";
constexpr std::string_view kTensionIdentifier = "the tension identifier of the case";
constexpr std::string_view kPressureIdentifier = "the contact pressure identifier of the case";

// The lines of one case after its Y-curvature line (y_line): Z-curvature and tension, and the
// contact pressure when the file asked for contact pressure loading before the case.
void read_case(FatigueInputReading& r, std::string y, int y_line) {
  std::array<int, 4> lines = {y_line, 0, 0, 0};
  std::string z = next_identifier(r, kZIdentifier);
  lines[1] = r.in.line_number();
  std::string tension = next_identifier(r, kTensionIdentifier);
  lines[2] = r.in.line_number();
  std::string pressure = identifier("");
  if (fatigue_data_being_read().CONTACT_PRESSURE_LOADING == 1) {
    pressure = next_identifier(r, kPressureIdentifier);
    lines[3] = r.in.line_number();
  }
  add_case(r, std::move(y), std::move(z), std::move(tension), std::move(pressure), lines);
}

// Notes the keyword line of the first group of load cases.
void note_case_group(FatigueInputReading& r) {
  if (r.case_group_line > 0) return;
  r.case_group_line = r.in.line_number();
  r.case_group = r.in.upper();
}

}  // namespace

// Cases of three (or four) lines up to "END FATIGUE LOAD CASES".
void READ_FATIGUE_LOAD_CASES(FatigueInputReading& r) {
  note_case_group(r);
  for (;;) {
    r.in.next();
    if (r.in.is("END FATIGUE LOAD CASES")) return;
    start_case();
    read_case(r,
              line_identifier(r, "the y-curvature identifier of a case, or END FATIGUE LOAD CASES"),
              r.in.line_number());
  }
}

// Entries of two lines up to "END LOCAL HELIX FATIGUE LOAD CASES": a line that is not used,
// then "first last"; each c from first to last (none when last is below first) gives the case
// of the series case<c>_hcurv2, case<c>_hcurv3, case<c>_haxf and case<c>_ecpress.
void READ_LOCAL_HELIX_LOAD_CASES(FatigueInputReading& r) {
  note_case_group(r);
  FatigueInputData& f = fatigue_data_being_read();
  f.CONTACT_PRESSURE_LOADING = 1;
  for (;;) {
    r.in.next();
    if (r.in.is("END LOCAL HELIX FATIGUE LOAD CASES")) {
      f.FRICTION_STRESS_MODEL = 2;
      return;
    }
    r.in.check_not_keyword("the line before the case numbers (not used), or END LOCAL HELIX "
                           "FATIGUE LOAD CASES");
    r.in.next();
    int first = 0, last = 0;
    r.in.values({"first case number", "last case number"}, first, last);
    for (int64_t c = first; c <= last; ++c) {
      start_case();
      std::string number(kFatigueTextLength, ' ');
      int length = 0;
      INT_TO_TEXT(static_cast<int>(c), number, length);
      const std::string stem = "case" + number.substr(0, static_cast<size_t>(length));
      const int line = r.in.line_number();
      add_case(r, identifier(stem + "_hcurv2"), identifier(stem + "_hcurv3"),
               identifier(stem + "_haxf"), identifier(stem + "_ecpress"), {line, line, line, line});
    }
  }
}

// One case of three lines, and under contact pressure loading a fourth, the contact pressure
// identifier: a case that lacks it (a blank line or a keyword in its place) is a read error.
void READ_SINGLE_CASE(FatigueInputReading& r) {
  note_case_group(r);
  start_case();
  std::string y = next_identifier(r, kYIdentifier);
  const int y_line = r.in.line_number();
  if (fatigue_data_being_read().CONTACT_PRESSURE_LOADING == 1) {
    std::string z = next_identifier(r, kZIdentifier);
    const int z_line = r.in.line_number();
    std::string tension = next_identifier(r, kTensionIdentifier);
    const int tension_line = r.in.line_number();
    r.in.next();
    if (r.in.whole().empty())
      throw reader::ReadError{0, {"The case lacks its contact pressure identifier"}};
    add_case(r, std::move(y), std::move(z), std::move(tension),
             line_identifier(r, kPressureIdentifier),
             {y_line, z_line, tension_line, r.in.line_number()});
    return;
  }
  read_case(r, std::move(y), y_line);
}
