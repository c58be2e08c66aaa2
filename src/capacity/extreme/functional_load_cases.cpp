/*
 * Reads named functional load cases from a ".flc" file, each a pair of an identifier line and a
 * line of four numbers, and checks that the load cases of the extreme data can be matched to them.
 * READ_TCP_FUNCTIONAL_LOAD_CASES first runs READ_FUNCTIONAL_LOAD_CASES, which fills the
 * identifier, value and line lists in step, so that one index serves all three. It then looks up
 * every load case through FIND_FUNCTIONAL_LOAD_CASE, the search that also detects duplicates
 * during the read. Errors go to the listing unit and come back as READ_FAILED, after which the
 * lists may hold only part of the file.
 */
#include "capacity/extreme/functional_load_cases.hpp"

#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "framework/add_folder_path.hpp"
#include "framework/reader/input_file.hpp"
#include "framework/reader/value_uses.hpp"
#include "framework/settings/unit_numbers.hpp"
#include "framework/text_search.hpp"
#include "framework/value_place.hpp"
#include "platform/fixed_text.hpp"
#include "platform/units.hpp"

namespace {

constexpr size_t kIdentifierWidth = 80;

// "END", the file's one keyword, which ends its pairs.
bool is_end(std::string_view upper_line) { return upper_line == "END"; }

// The functional curvatures of a data line other than 0, which no check uses: the functional
// state of the checks is that of the functional effective tension alone, and each step's
// curvature series gives the whole curvature. Warned of at the line, as the table of what
// values need decides.
void warn_of_unused_curvatures(reader::InputFile& in, std::string_view identifier,
                               const std::array<float, 4>& v) {
  // One curvature other than 0 is enough for the warning, which then shows both: 0 and 0.02 are
  // reported together. The comparison is exact, so even 1e-12 is reported, while -0.0 counts as 0.
  if (v[2] == 0.0f && v[3] == 0.0f) return;
  using reader::GivenValue;
  const std::string why = reader::WHY_NOT_USED(
      GivenValue::FunctionalCurvatures, reader::RunValueUses{},
      "the composite-pipe checks take the functional state at the functional effective tension "
      "alone, and the curvature series of each load case give the whole curvature");
  in.warn_unused_value("** Warning in routine TCP_EXTREME_ANALYSIS **", in.line_number(),
                       reader::UNUSED_VALUE_TEXT(GivenValue::FunctionalCurvatures,
                                                 reader::value_text(v[2]) + " and " + reader::value_text(v[3]),
                                                 " of " + std::string(identifier), why));
}

void write_error(int listing_unit, std::string_view detail) {
  recio::write(listing_unit, "(/,5X,A,/,5X,A)", "** Error in routine TCP_EXTREME_ANALYSIS **", detail);
}

}  // namespace

// Trailing blanks go before the extension is added, since a blank-padded "riser   " would
// otherwise give "riser   .flc". The result is padded again, so users of the name trim it before
// opening or printing it.
std::string functional_load_cases_file(std::string_view generic_name) {
  std::string name = reader::padded_file_name(std::string(recio::trim_right(generic_name)) + ".flc");
  ADD_FOLDER_PATH(name);
  return name;
}

int READ_FUNCTIONAL_LOAD_CASES(const std::string& generic_name, int listing_unit,
                               FunctionalLoadCases& cases,
                               reader::InputFile::KeywordTest main_input_keywords) {
  // Pairs left from an earlier read would otherwise be met as duplicates of the ones read now.
  cases = FunctionalLoadCases{};
  const std::string name = functional_load_cases_file(generic_name);
  reader::InputFile in(FUNCTIONAL_LOAD_CASES_UNIT, recio::trim_right(name), reader::MessageUnits{listing_unit, -1, false},
                       kIdentifierWidth);
  in.set_keywords(is_end, main_input_keywords);
  in.set_warning_heading("** Warning in routine TCP_EXTREME_ANALYSIS **");
  if (in.open() != 0) {
    const std::vector<std::string> why = in.open_failure_detail();
    in.close();
    write_error(listing_unit, "Open error of functional load case file");
    recio::write(listing_unit, "(/,A)", recio::trim_right(generic_name));
    recio::write(listing_unit, "(5X,A)", in.file_name_text());
    for (const std::string& line : why) recio::write(listing_unit, "(5X,A)", line);
    return reader::READ_FAILED;
  }
  std::vector<int> lines;  // the identifier line of each pair
  try {
    for (;;) {
      in.next();
      // END has to be tested before the keyword check below, which would refuse it as a keyword
      // standing in place of an identifier.
      if (in.is("END")) {
        in.warn_lines_after_end();
        break;
      }
      in.check_not_keyword("the identifier of a functional load case or END");
      // The extreme data's load cases name it.
      reader::check_name_characters(recio::trim_right(in.kept()), "the identifier of a functional load case");
      // A copy, because the identifier is still needed after in.next() has moved on to the data
      // line.
      const std::string identifier(recio::trim_right(in.kept()));
      // One definition a load case: a second one would never be used.
      if (const int first = FIND_FUNCTIONAL_LOAD_CASE(cases, identifier); first != 0)
        throw reader::ReadError{0, {"The functional load case " + identifier + " is defined twice: lines " +
                                    std::to_string(lines[static_cast<size_t>(first - 1)]) + " and " +
                                    std::to_string(in.line_number())}};
      // Taken before in.next(), while the line number is still that of the identifier. Entry k
      // belongs to identifier k, which the duplicate message relies on.
      lines.push_back(in.line_number());
      in.next();
      std::array<float, 4> v{};
      in.values({"vertical coordinate", "functional effective tension",
                 "functional curvature about y", "functional curvature about z"},
                v[0], v[1], v[2], v[3]);
      // Called before the next line is read, because the warning takes its line number from the
      // reader's current position.
      warn_of_unused_curvatures(in, identifier, v);
      // The three lists grow only once all four values have been read, so a data line that fails
      // adds nothing to any of them.
      cases.identifiers.push_back(identifier);
      cases.values.push_back(v);
      cases.lines.push_back(in.line_number());
    }
  } catch (const reader::ReadError& e) {
    // A short data line, a value that is not finite, or the end of the file before "END":
    // the file and its line, and what the read says of it.
    in.close();
    write_error(listing_unit, "Error reading functional load case file");
    // The reader is asked for its name, line number and error detail after it has been closed.
    recio::write(listing_unit, "(5X,'File name.....: ',A,/,5X,'Read error in line ',I5)", in.name(),
                 in.line_number());
    for (const std::string& line : in.error_detail(e)) recio::write(listing_unit, "(5X,A)", line);
    return reader::READ_FAILED;
  }
  in.close();
  // Reached with no pairs when END is the first line read.
  if (cases.identifiers.empty()) {
    write_error(listing_unit, "Empty functional load case file");
    recio::write(listing_unit, "(5X,A)", in.file_name_text());
    return reader::READ_FAILED;
  }
  return in.read_status();
}

// Load cases are checked in order and the first failure ends the check, so one call reports at
// most one of them. Pairs that no load case names are accepted, and their tension is not tested
// against the factor.
int READ_TCP_FUNCTIONAL_LOAD_CASES(const std::string& generic_name, const ExtremeInputData& data,
                                   FunctionalLoadCases& cases, int listing_unit,
                                   reader::InputFile::KeywordTest main_input_keywords,
                                   float tension_factor, std::string_view tension_factor_place) {
  // Refused here, as a blank name would make the read look for a file called just ".flc".
  if (recio::len_trim(generic_name) == 0) {
    write_error(listing_unit, "No functional load file specified");
    return reader::READ_FAILED;
  }
  const int status =
      READ_FUNCTIONAL_LOAD_CASES(generic_name, listing_unit, cases, main_input_keywords);
  // Only a negative status stops here. A warning status is kept and returned at the end if all
  // load cases pass.
  if (status < 0) return status;
  for (int i = 1; i <= data.NCASE; ++i) {
    const std::string& id = data.FUNCTIONAL_IDS[static_cast<size_t>(i - 1)];
    if (const int m = FIND_FUNCTIONAL_LOAD_CASE(cases, id); m != 0) {
      // The factorisation takes the tension times the tension conversion factor as a REAL.
      const size_t k = static_cast<size_t>(m - 1);
      const float tension = cases.values[k][1];
      // Two finite numbers can still overflow in single precision: 1e30 times 1e10 exceeds the
      // largest float, about 3.4e38, and becomes infinite. A finite product moves on to the next
      // load case, and what follows in this branch is the error report.
      if (std::isfinite(tension_factor * tension)) continue;
      write_error(listing_unit, "Error reading functional load case file");
      recio::write(listing_unit, "(5X,'File name.....: ',A,/,5X,'Read error in line ',I5)",
                   recio::trim_right(functional_load_cases_file(generic_name)), cases.lines[k]);
      recio::write(listing_unit, "(5X,A)",
                   "The functional effective tension " + reader::value_text(tension) +
                       " times the tension conversion factor " + reader::value_text(tension_factor) +
                       (tension_factor_place.empty() ? std::string() : " of " + std::string(tension_factor_place)) +
                       " is not a finite number");
      return reader::READ_FAILED;
    }
    // Reached only when no pair matched, since the branch above either continues or returns.
    write_error(listing_unit, "Unidentified functional load case : " + std::string(recio::trim_right(id)));
    recio::write(listing_unit, "(5X,'Load case.....: ',I0,/,5X,A)", i,
                 "The functional load case file " +
                     std::string(recio::trim_right(functional_load_cases_file(generic_name))) +
                     " has no such identifier");
    const size_t c = static_cast<size_t>(i - 1);
    // Entry 3 holds the line of the functional identifier. The place is printed only if the load
    // case has line entries, that line is positive and the data file's name is known.
    if (c < data.CASE_LINES.size() && data.CASE_LINES[c][3] > 0 && !data.DATA_FILE.empty())
      recio::write(listing_unit, "(5X,'Named in......: ',A)",
                   ValuePlace{data.DATA_FILE, data.CASE_LINES[c][3]}.text());
    return reader::READ_FAILED;
  }
  return status;
}

// The index counts from 1 so that 0 can mean not found. With identifiers A and B, B gives 2 and
// its values stand at values[1], so callers test for 0 before subtracting 1.
int FIND_FUNCTIONAL_LOAD_CASE(const FunctionalLoadCases& cases, const std::string& identifier) {
  int index = 0;
  FIND_IN_LIST(cases.identifiers.data(), static_cast<int>(cases.identifiers.size()), identifier, index);
  return index;
}
