// Reading the SN library file into a set of SN curves (SN_CURVE_DATA for the run's analyses).
#include "fatigue/sn/sn_library_reader.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "fatigue/fatigue_analyses.hpp"
#include "fatigue/files/fatigue_file_names.hpp"
#include "fatigue/sn/sn_curve_listing.hpp"
#include "framework/add_folder_path.hpp"
#include "framework/padded_copy.hpp"
#include "framework/reader/main_input_lines.hpp"
#include "numerics/kit/finite_values.hpp"
#include "platform/fixed_text.hpp"
#include "platform/layout.hpp"
#include "platform/units.hpp"

namespace {

using reader::InputFile;
using reader::ReadError;

// A curve being read; it joins the curves only when its group is complete.
struct LibraryCurve {
  std::string id = std::string(kSnCurveIdLength, ' ');
  int nseg = 0;
  std::array<float, kSnTableValues> table{};
  int cutoff = 0;
  int thickness = 0;
  float tref = 0.0f;
  float exponent = 0.0f;
  int values_line = 0;  // the line of its values
};

// The group keywords of the library: a bi-linear curve and a general curve of segments.
constexpr std::string_view kCapacityData = "FATIGUE CAPACITY DATA";
constexpr std::string_view kGeneralCurve = "GENERAL SN FATIGUE CURVE";
constexpr std::string_view kCurveKeywords[] = {kCapacityData, kGeneralCurve};

bool is_curve_keyword(std::string_view keyword) {
  for (std::string_view k : kCurveKeywords)
    if (recio::same_text(keyword, k)) return true;
  return false;
}

// Whether a line (upper-cased, without trailing blanks) is a keyword of the library: no
// identifier or value of a curve is read from it.
bool is_library_keyword(std::string_view line) { return line == "END" || is_curve_keyword(line); }

constexpr std::string_view kLibraryWarningHeading = "** Warning in READ_SN_LIBRARY **";

// A pair that ends a general curve in a cut-off: more than 1.0E12 cycles or a slope of 1 or
// less.
bool is_cutoff_marker(float m, float n) { return n > 1.0e12f || m <= 1.0f; }

// The thickness line: a reference thickness above 0 and an exponent, 0 or more, or "0 0" for
// no correction; an exponent of 0 needs no correction either.
void read_thickness(InputFile& in, LibraryCurve& c) {
  float tref = 0.0f, k = 0.0f;
  in.next();
  in.values({"reference thickness", "thickness exponent"}, tref, k);
  reader::check_bound(tref >= 0.0f, "reference thickness", tref, "0 or more");
  reader::check_bound(k >= 0.0f, "thickness exponent", k, "0 or more");
  if (tref == 0.0f && k > 0.0f)
    throw ReadError{0, {"The reference thickness must be above 0 for a thickness exponent above "
                        "0 (0 0 for no correction); the line gives 0 and " +
                        reader::value_text(k)}};
  if (tref == 0.0f || k == 0.0f) {
    c.thickness = 0;
    c.tref = 1.0f;
    c.exponent = 0.0f;
  } else {
    c.thickness = 1;
    c.tref = tref;
    c.exponent = k;
  }
}

// Whether the intercept a of every segment is above 0.
bool positive_intercepts(const LibraryCurve& c) {
  for (int k = 1; k <= c.nseg; ++k)
    if (!(c.table[static_cast<size_t>(3 * k - 3)] > 0.0f)) return false;
  return true;
}

// Values that are finite may still give a segment beyond the range of a REAL, or an intercept
// a = 10**log(a) that underflows to 0 (its logarithm, which the listing shows, is then no
// number): an error of the line of the curve's values.
void check_segments(const LibraryCurve& c) {
  if (!all_finite(c.table.data(), kSnTableValues) || !positive_intercepts(c))
    throw ReadError{0, {"The curve's segments give values beyond the range of a real number"}};
}

void set_segment(LibraryCurve& c, int k, float a, float m, float s) {
  c.table[static_cast<size_t>(3 * k - 3)] = a;
  c.table[static_cast<size_t>(3 * k - 2)] = m;
  c.table[static_cast<size_t>(3 * k - 1)] = s;
}

// "FATIGUE CAPACITY DATA": log10 a1, m1 (above 0), the cycles N at the change of slope (0 for
// a linear curve, else above 0) and m2 (0 for a cut-off at N, else above 0): a linear curve, a
// linear curve cut off at N or a bi-linear one.
void read_capacity_data(InputFile& in, LibraryCurve& c) {
  float log_a1 = 0.0f, m1 = 0.0f, n = 0.0f, m2 = 0.0f;
  in.next();
  in.values({"log10 a1", "slope m1", "cycles N at the change of slope", "slope m2"}, log_a1, m1,
            n, m2);
  c.values_line = in.line_number();
  reader::check_bound(m1 > 0.0f, "slope m1", m1, "above 0");
  reader::check_bound(n >= 0.0f, "cycles N at the change of slope", n,
                      "0 (a linear curve) or above");
  reader::check_bound(m2 >= 0.0f, "slope m2", m2, "0 (a cut-off) or above");
  const float a1 = std::pow(10.0f, log_a1);
  if (n <= 1.0e-6f) {
    c.nseg = 1;
    set_segment(c, 1, a1, m1, 0.0f);
  } else {
    // The range at N cycles on the first segment, from log10 of the a1 just computed.
    const float sn = std::pow(10.0f, (std::log10(a1) - std::log10(n)) / m1);
    set_segment(c, 1, a1, m1, sn);
    if (m2 <= 1.0e-6f) {
      c.nseg = 1;
      c.cutoff = 1;
    } else {
      c.nseg = 2;
      set_segment(c, 2, a1 * std::pow(sn, m2 - m1), m2, 0.0f);
    }
  }
  check_segments(c);
  read_thickness(in, c);
}

// The line of a general curve: log10 a1, then the slope and the cycles of each segment, every
// value needed and none beyond them (a pair beyond the count of segments would be lost). The
// names of a value left out follow the count of segments.
void read_curve_values(InputFile& in, std::vector<float>& v) {
  const auto name = [](size_t k) {
    if (k == 0) return std::string("log10 a1");
    const std::string segment = std::to_string((k + 1) / 2);
    return k % 2 == 1 ? "slope of segment " + segment : "cycles where segment " + segment + " ends";
  };
  in.check_not_blank(name(0));
  in.check_not_keyword("log10 a1 and the slope and cycles of each segment");
  // A value beyond the pairs would be lost: the count of segments and the line disagree.
  std::vector<float> probe(v.size() + 1);
  if (InputFile::reads_as_values(in.whole(), std::span<float>(probe)))
    throw ReadError{0, {"The line gives more values than log10 a1 and the " +
                        std::to_string(v.size() / 2) + " pairs of the segments"}};
  // A value the line leaves out stays NaN, which no value read can be.
  std::fill(v.begin(), v.end(), std::numeric_limits<float>::quiet_NaN());
  in.values_or_defaults(0, {"value"}, std::span<float>(v));
  const auto left_out = std::find_if(v.begin(), v.end(), [](float x) { return std::isnan(x); });
  if (left_out == v.end()) return;
  const auto given = std::count_if(v.begin(), v.end(), [](float x) { return !std::isnan(x); });
  const std::string missing = name(static_cast<size_t>(left_out - v.begin()));
  if (std::string reason = InputFile::empty_cell_reason(in.whole(), static_cast<size_t>(left_out - v.begin()),
                                                        missing);
      !reason.empty())
    throw ReadError{0, {std::move(reason)}};
  reader::check_value_count(static_cast<size_t>(given), v.size(), missing);
  throw ReadError{0, {"The line leaves out value " + std::to_string(left_out - v.begin() + 1) +
                      ": the " + missing + " is missing"}};
}

// "GENERAL SN FATIGUE CURVE": the number of segments, then log10 a1 and per segment its slope
// and the cycles where it ends, above 0 and increasing; only the last pair may be a cut-off
// marker, and the cycles of the last of several segments, whose limit is never used, may be 0.
void read_general_curve(InputFile& in, LibraryCurve& c) {
  int n = 0;
  in.next();
  in.values({"number of segments"}, n);
  if (n < 1 || n > kMaxSnSegments) {
    throw ReadError{0, {recio::internal_write(
                            R"f(('GENERAL SN FATIGUE CURVE,Input error, KSN=',I5))f", n),
                        "The number of segments must be 1 to " + std::to_string(kMaxSnSegments) +
                            "; the line gives " + std::to_string(n)}};
  }
  std::vector<float> v(static_cast<size_t>(2 * n + 1), 0.0f);
  in.next();
  read_curve_values(in, v);
  c.values_line = in.line_number();
  c.nseg = n;
  float a = std::pow(10.0f, v[0]);
  float cycles_before = 0.0f;
  for (int i = 1; i <= n; ++i) {
    const float m = v[static_cast<size_t>(2 * i - 1)];
    const float cycles = v[static_cast<size_t>(2 * i)];
    if (i >= 2) {
      const float m_before = c.table[static_cast<size_t>(3 * i - 5)];
      const float s_before = c.table[static_cast<size_t>(3 * i - 4)];
      a = a * std::pow(s_before, m - m_before);
    }
    float s = 0.0f;
    if (is_cutoff_marker(m, cycles)) {
      if (i < n) throw ReadError{0, {"Only the last pair of a curve may end it in a cut-off"}};
      c.cutoff = 1;
    } else if (cycles <= 0.0f) {
      // No stress range ends a segment at no cycles (log10); only the lower limit of the last
      // of several segments is never used, and it stays 0.
      if (i < n || n == 1)
        throw ReadError{0, {"The cycles where a segment ends must be above 0; the line gives " +
                            reader::value_text(cycles) + " for segment " + std::to_string(i)}};
    } else {
      if (!(cycles > cycles_before))
        throw ReadError{0, {"The cycles where the segments end must increase; " +
                            reader::value_text(cycles) + " follows " +
                            reader::value_text(cycles_before)}};
      s = std::pow(10.0f, (std::log10(a) - std::log10(cycles)) / m);
    }
    cycles_before = cycles;
    set_segment(c, i, a, m, s);
  }
  check_segments(c);
  read_thickness(in, c);
}

void store(const LibraryCurve& c, std::string_view file, SnCurveData& curves) {
  const size_t i = static_cast<size_t>(curves.SN_CURVE_COUNT);
  curves.SN_VALUES_PLACE[i] = {std::string(file), c.values_line};
  curves.SN_CURVE_ID[i] = c.id;
  curves.SN_SEGMENT_COUNT[i] = c.nseg;
  curves.SN_SEGMENT_TABLE[i] = c.table;
  curves.SN_CUTOFF_SWITCH[i] = c.cutoff;
  curves.SN_THICKNESS_SWITCH[i] = c.thickness;
  curves.SN_THICKNESS_TREF[i] = c.tref;
  curves.SN_THICKNESS_EXPONENT[i] = c.exponent;
  ++curves.SN_CURVE_COUNT;
}

}  // namespace

std::vector<std::string_view> SN_LIBRARY_KEYWORDS() {
  return {std::begin(kCurveKeywords), std::end(kCurveKeywords)};
}

void READ_SN_CURVE(InputFile& in, std::string_view keyword, SnCurveData& curves,
                   SnIdentifierLines& identifier_lines, int& status) {
  status = 0;
  if (!is_curve_keyword(keyword)) return;
  const bool capacity = recio::same_text(keyword, kCapacityData);
  const int listing_unit = in.messages().listing;
  try {
    if (curves.SN_CURVE_COUNT >= kMaxSnCurves) {
      throw ReadError{0, {"Maximum number of SN curves exceeded",
                          "Maximum number of SN curves ...........: 100"}};
    }
    LibraryCurve c;
    in.next();
    in.check_not_keyword("the curve identifier");
    // The fatigue data look the curve up by it.
    reader::check_name_characters(recio::trim_right(in.kept()), "the curve identifier");
    copy_padded(c.id, in.kept());
    // One curve a name, as the fatigue data look it up: they would take the first of two.
    const std::string id(recio::trim_right(c.id));
    const int id_line = in.line_number();
    if (const auto earlier = identifier_lines.find(id); earlier != identifier_lines.end())
      throw ReadError{0, {"The SN curve " + id + " is defined twice: lines " +
                          std::to_string(earlier->second) + " and " + std::to_string(id_line)}};
    if (capacity) {
      read_capacity_data(in, c);
    } else {
      read_general_curve(in, c);
    }
    store(c, in.name(), curves);
    identifier_lines.emplace(id, id_line);
  } catch (const ReadError& e) {
    if (listing_unit >= 0) {
      recio::write(listing_unit, R"f((/,5X,'** Error in Routine READ_SN_CURVE **'))f");
      for (const std::string& line : in.error_detail(e)) recio::write(listing_unit, R"f((5X,A))f", line);
    }
    status = -1;
  }
}

void READ_SN_LIBRARY(int input_unit, int listing_unit, int warning_switch, std::string& name,
                     int print_switch, int& status) {
  READ_SN_LIBRARY(input_unit, listing_unit, warning_switch, name, SN_CURVE_DATA, status);
  if (status >= 0 && print_switch == 1 && listing_unit >= 0) PRINT_SN_LIBRARY_SUMMARY(listing_unit);
}

void READ_SN_LIBRARY(int input_unit, int listing_unit, int warning_switch, std::string& name,
                     SnCurveData& curves, int& status,
                     reader::InputFile::KeywordTest main_input_keywords) {
  // A separate library file takes the run's folder; the main input is opened as it was.
  std::string path = name;
  if (warning_switch == 1) ADD_FOLDER_PATH(path);
  InputFile in(input_unit, recio::trim_right(path), reader::MessageUnits{listing_unit, -1, false},
               kSnCurveIdLength);
  auto heading = [&] {
    if (listing_unit >= 0) recio::write(listing_unit, R"f((/,5X,'** Error in READ_SN_LIBRARY **'))f");
  };
  status = 0;
  if (in.open() != 0) {
    heading();
    if (listing_unit >= 0) {
      recio::write(listing_unit, R"f((5X,'Open error of SN library file',/,5X,'File name.....: ',A))f",
                   in.name());
      for (const std::string& why : in.open_failure_detail()) recio::write(listing_unit, R"f((5X,A))f", why);
    }
    status = -1;
    return;
  }
  in.set_warning_heading(kLibraryWarningHeading);
  in.set_keywords(is_library_keyword, main_input_keywords);
  SnIdentifierLines identifier_lines;
  for (;;) {
    int curve_status = 0;
    if (in.next_status() == reader::LINE_READ) {
      std::string keyword = in.upper();
      if (recio::same_text(keyword, "END")) {
        // In the main input file the keyword loop warns of what follows "END".
        if (warning_switch == 1) in.warn_lines_after_end();
        in.close();
        if (in.unknown_line_count() != 0) {
          heading();
          if (listing_unit >= 0)
            recio::write(listing_unit, R"f((5X,A,/,5X,A))f", in.file_name_text(),
                         in.unknown_lines_text());
          status = -1;
        } else {
          if (warning_switch != 1)
            status = reader::MAIN_INPUT_READ_BY(reader::MainInputReader::SnLibrary, in);
          // Lines whose text went beyond their values were warned of as they were read.
          status = std::max(status, in.read_status());
        }
        return;
      }
      if (is_curve_keyword(keyword)) {
        READ_SN_CURVE(in, keyword, curves, identifier_lines, curve_status);
        if (curve_status == 0) continue;
      } else {
        if (warning_switch == 1) {
          in.warn_unknown_group(kLibraryWarningHeading,
                                recio::fixed(keyword, kSnCurveIdLength));
        } else {
          in.pass_over();
        }
        continue;
      }
    }
    // A line that could not be read, the end of the file before "END", or a faulty group.
    in.write_read_error("** Error in READ_SN_LIBRARY **", " on SN library file");
    status = -1;
    return;
  }
}
