/*
 * Reads the eigenmode file in the fixed order open, header, levels, mode once per mode, end,
 * handing the values to the caller and throwing reader::ReadError on contents it cannot use. Data
 * lines are counted on the way. After an error, error_of_counts compares that count with the
 * header's to tell a shifted file from a fault on a single line, and write_read_error prints the
 * result.
 */
#include "bending/modal_damping/eigenmode_file.hpp"

#include <climits>
#include <utility>

#include "framework/settings/unit_numbers.hpp"
#include "platform/fixed_text.hpp"
#include "platform/units.hpp"

// in_ is built from name_, so name_ must stay declared before it in the class: members are
// initialised in declaration order.
EigenmodeFile::EigenmodeFile(std::string_view name, int listing_unit,
                             reader::InputFile::KeywordTest main_input_keywords)
    : name_(recio::trim_right(name)),
      listing_unit_(listing_unit),
      in_(EIGENMODE_UNIT, name_, reader::MessageUnits{listing_unit, -1, false}) {
  // The file has no keywords of its own; the main input's are never read as its values.
  in_.set_keywords(nullptr, main_input_keywords);
  in_.set_warning_heading("** Warning in routine MODAL_DAMPING **");
}

EigenmodeFile::~EigenmodeFile() {
  // Closes only what open has opened; after a failed open there is nothing to close.
  if (open_) in_.close();
}

bool EigenmodeFile::open() {
  if (in_.open() == 0) {
    open_ = true;
    return true;
  }
  if (listing_unit_ >= 0) {
    recio::write(listing_unit_,
                 R"f((/,5X,'** Error in routine MODAL_DAMPING **',/,/,5X,'Open error of eignemode file :',A))f",
                 name_);
    for (const std::string& why : in_.open_failure_detail()) recio::write(listing_unit_, "(5X,A)", why);
  }
  return false;
}

// A line with data sets the blank count back to 0, so only blanks at the very end remain in it.
// Data, blank, blank gives 3 lines and 2 trailing blanks; a further data line makes that 4 and 0.
void EigenmodeFile::count_line() {
  ++data_lines_;
  trailing_blanks_ = in_.whole().empty() ? trailing_blanks_ + 1 : 0;
}

void EigenmodeFile::next() {
  in_.next();
  count_line();
}

EigenmodeHeader EigenmodeFile::header() {
  EigenmodeHeader h;
  next();
  in_.values({"number of modes", "number of levels", "grid flag", "mode form"}, h.NMODE,
             h.NLEVEL, h.EQUIDISTANT_FLAG, h.MODE_FORM);
  reader::check_bound(h.NMODE >= 1, "number of modes", h.NMODE, "1 or more");
  // Three records per mode in the working file, numbered as INTEGERs.
  if (h.NMODE > INT_MAX / 3) fail("Too many modes");
  reader::check_bound(h.NLEVEL >= 2, "number of levels", h.NLEVEL, "2 or more");
  if (h.MODE_FORM != 1 && h.MODE_FORM != 3) h.MODE_FORM = 1;
  // Stored only after the checks above have passed. A fault in the header itself therefore leaves
  // header_line_ at 0, and error_of_counts returns that error unchanged.
  header_ = h;
  header_line_ = in_.line_number();
  return h;
}

void EigenmodeFile::levels(int nlevel, std::vector<float>& coord, std::vector<float>& tension,
                           std::vector<int>& lines) {
  coord.clear();
  tension.clear();
  lines.clear();
  for (int i = 0; i < nlevel; ++i) {
    float x = 0.0f;
    float t = 0.0f;
    next();
    in_.values({"level coordinate", "effective tension"}, x, t);
    // The negated comparison refuses a NaN as well as equal coordinates (10 after 10), and i > 0
    // keeps back() off the empty vector.
    if (i > 0 && !(x > coord.back()))
      fail("The level coordinates must increase; " + reader::value_text(x) + " follows " +
           reader::value_text(coord.back()));
    coord.push_back(x);
    tension.push_back(t);
    // Kept so that a fault found later in a level can be reported on its own line through fail_at.
    lines.push_back(in_.line_number());
  }
}

// shape needs room for nlevel values, and slope and curvature as well when mode_form is 3.
void EigenmodeFile::mode(int nlevel, int mode_form, float& period, float* shape, float* slope,
                         float* curvature) {
  next();
  in_.values({"eigen period"}, period);
  reader::check_bound(period > 0.0f, "eigen period", period, "above 0");
  for (int i = 0; i < nlevel; ++i) {
    next();
    if (mode_form == 3) {
      in_.values({"shape value", "slope", "curvature"}, shape[i], slope[i], curvature[i]);
    } else {
      in_.values({"shape value"}, shape[i]);
    }
  }
}

void EigenmodeFile::end(const EigenmodeHeader& h) {
  // Blank lines may follow the last mode; a data line there is one the header does not count.
  for (;;) {
    // The end of the file is the good outcome here, so it is taken as a status to test.
    const int line = in_.next_status(true);
    if (line == reader::LINE_END_OF_FILE) return;
    if (line != reader::LINE_READ) fail(reader::InputFile::failed_line_text());
    count_line();
    if (!in_.whole().empty())
      fail("The first line gives " + std::to_string(h.NMODE) +
           (h.NMODE == 1 ? " mode" : " modes") + " of " + std::to_string(h.NLEVEL) +
           " levels; the file goes on beyond them");
  }
}

// Reads the rest of the file to count it, so no values can be read afterwards.
reader::ReadError EigenmodeFile::error_of_counts(const reader::ReadError& error) {
  // A value that cannot be read is at fault on its own line wherever it stands.
  if (header_line_ == 0 || (!error.detail.empty() && error.detail.front().starts_with("The value ")))
    return error;
  // The line and its notes are taken before the loop below, which moves in_ on to other lines.
  const int error_line = in_.line_of(error);
  // With the notes of its line, which the count reads past.
  const reader::ReadError at_line{error.room, in_.error_detail(error), error_line};
  int line = reader::LINE_READ;
  while ((line = in_.next_status(true)) == reader::LINE_READ) count_line();
  const int64_t given = data_lines_ - trailing_blanks_;
  const int64_t levels = header_.NLEVEL;
  // One header line, the level lines, then a period line and the level values per mode: 2 modes of
  // 3 levels ask for 1 + 3 + 2 x 4 = 12. The product is taken in 64 bits because it can exceed an
  // int.
  const int64_t asked = 1 + levels + int64_t{header_.NMODE} * (1 + levels);
  // The error stays that of its own line where the file could not be counted or its lines fit.
  if (line != reader::LINE_END_OF_FILE || given == asked) return at_line;
  const std::string modes = std::to_string(header_.NMODE) + (header_.NMODE == 1 ? " mode" : " modes");
  reader::ReadError counts{
      0,
      {"The counts of this line, " + modes + " of " + std::to_string(levels) + " levels, ask for " +
           std::to_string(asked) + " data lines with it",
       "(1 + " + std::to_string(levels) + " level lines + " + std::to_string(header_.NMODE) +
           " x (1 + " + std::to_string(levels) + ") mode lines); the file has " + std::to_string(given) +
           ", so a level or shape",
       "line too many or too few puts every line after it in the wrong place. At line " +
           std::to_string(error_line) + ":"},
      header_line_};
  // The error first met follows the counts, indented below the "At line" text.
  for (const std::string& line : at_line.detail) counts.detail.push_back("  " + line);
  // An error without details would leave "At line" with nothing after it.
  if (at_line.detail.empty()) counts.detail.push_back("  the line cannot be read, or the file ends there");
  return counts;
}

// No line is given, so the error counts as one of the line being read.
void EigenmodeFile::fail(std::string explanation) const {
  throw reader::ReadError{0, {std::move(explanation)}};
}

void EigenmodeFile::fail_at(int line, std::string explanation) const {
  throw reader::ReadError{0, {std::move(explanation)}, line};
}

void EigenmodeFile::write_read_error(const reader::ReadError& error) const {
  // A negative unit means no listing, and the error is then not written at all.
  if (listing_unit_ < 0) return;
  recio::write(listing_unit_,
               R"f((/,5X,'** Error in routine MODAL_DAMPING **',/,/,5X,'Read error from eignemode file',/,5X,'File name....:',A,/,5X,'Line number..:',I6))f",
               name_, in_.line_of(error));
  for (const std::string& line : in_.error_detail(error)) recio::write(listing_unit_, "(5X,A)", line);
}

