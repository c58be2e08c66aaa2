/*
 * Writes a capacity curve as commented text and reads it back line by line, checking each value as
 * it arrives and building the polar form once the rows are in. Both public readers go through
 * read_curve and differ only in the CurveTwin they hand it, which sets the tension of the polar
 * form and the texts of the messages. The writer and the reader share one layout (two counts, the
 * usage factors, then rows of two tensions and the curvatures), so a change to one needs the same
 * change in the other. The rounding of a curve in memory goes through the writer's number form, so
 * that it matches what a read of the file gives.
 */
#include "capacity/curves/capacity_curve_file.hpp"

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "capacity/curves/capacity_curve_print.hpp"
#include "capacity/curves/capacity_curve_rules.hpp"
#include "data/capacity/capacity_curve_data.hpp"
#include "data/capacity/polar_capacity_curve.hpp"
#include "framework/plot_legend_fields.hpp"
#include "framework/reader/field_check.hpp"
#include "framework/reader/input_file.hpp"
#include "framework/settings/unit_numbers.hpp"
#include "platform/array1.hpp"
#include "platform/fixed_text.hpp"
#include "platform/io_status.hpp"
#include "platform/layout.hpp"
#include "platform/list_input.hpp"
#include "platform/units.hpp"

namespace {

// What the two readers do apart.
struct CurveTwin {
  // The tension the curve is taken over. The stress tabulation writes the cross-section curve
  // with the true tension of its levels, which is negative below the end cap of an outside
  // pressure: only the element curve, whose polar form is over the true tension, refuses a
  // negative one.
  PolarTension polar_tension;
  // Selects which of the two tensions PRINT_CAPACITY_CURVE shows; it has to agree with
  // polar_tension and with the text in representation.
  int print_option;
  const char* representation;
  const char* heading;
  const char* warning_heading;
  const char* tail;
};

// The widest line of the writer's formats, 27 blanks and 20 fields of 12 columns, takes 267
// columns and stays within this.
constexpr size_t kLineWidth = 400;

// The form of every number of the file.
constexpr std::string_view kNumberForm = "(G10.4)";

// The value as the file's form writes it and a read of the file gives it back.
double as_filed(double v) {
  // G10.4 keeps four significant digits, so 0.123456 is written as 0.1235 and comes back as that
  // number. It must stay the same edit descriptor as in WRITE_CAPACITY_CURVE_FILE, or the curve in
  // memory and the one in the file would differ.
  const std::string text = recio::internal_write(kNumberForm, v);
  double filed = v;
  recio::read_list(text, filed);
  return filed;
}

// The next data line as a count of 2 to `most`.
int read_count(reader::InputFile& in, int most, std::string_view what) {
  // The count is checked here, before the caller sizes its arrays and loops by it.
  in.next();
  int count = 0;
  in.values({what}, count);
  check_curve_count(count, most, what);
  return count;
}

// After the last row: comment lines and blank lines alone.
void check_end_after_rows(reader::InputFile& in, int nt) {
  // The loop ends at the end of the file or by a throw. With a count of 3 tension levels, a fourth
  // row is refused here instead of being dropped unnoticed.
  for (;;) {
    const int line = in.next_status(true);
    if (line == reader::LINE_END_OF_FILE) return;
    // A line that could not be read is reported with the reader's own text for it and with 0 in
    // place of a line number.
    if (line != reader::LINE_READ) throw reader::ReadError{0, {reader::InputFile::failed_line_text()}};
    if (!in.whole().empty()) refuse_row_beyond_count(nt);
  }
}

// The curve as the reader prints it after a read with print switch 1.
void print_curve(const CurveTwin& twin, std::string_view file_name, const CapacityCurveData& c,
                 int listing_unit) {
  PRINT_CURVE_FILE_HEAD(file_name, twin.representation, listing_unit);
  PRINT_CAPACITY_CURVE(c.ALLOWABLE_CURVATURE.data(), c.NT, c.NUF, c.USAGE_FACTORS.data(),
                       c.EFFECTIVE_TENSION.data(), c.TRUE_TENSION.data(), twin.print_option,
                       listing_unit);
  // The polar form has one usage level more than the curve has usage factors, hence NUF + 1.
  PRINT_POLAR_CAPACITY_CURVE(c.POLAR_RADIUS.data(), c.NPOL, c.NUF + 1, c.POLAR_USAGE_LEVELS.data(),
                             c.POLAR_ANGLES.data(), listing_unit);
  PRINT_NORMALISATION_FACTORS(c.TNORM, c.CNORM, listing_unit);
}

// Opens the file, reads and checks it in the order of its lines, and hands the collected arrays to
// SET_CAPACITY_CURVE. A broken rule arrives as a ReadError from whichever helper found it, and the
// one handler below writes the message, so the checks belong inside the try block.
void read_curve(const CurveTwin& twin, CapacityCurveData& curve, std::string_view file_name,
                int print_switch, int listing_unit,
                reader::InputFile::KeywordTest main_input_keywords, int& status,
                std::string_view usage_factors_shown = {}) {
  // The curve is emptied and the status set to failed before anything can go wrong; the early
  // returns below rely on both.
  curve = CapacityCurveData{};
  status = reader::READ_FAILED;
  reader::InputFile in(CAPACITY_CURVE_READ_UNIT, recio::trim_right(file_name),
                       reader::MessageUnits{listing_unit, -1, false}, kLineWidth);
  // The file has no keywords of its own; the main input's are never read as its values.
  in.set_keywords(nullptr, main_input_keywords);
  in.set_warning_heading(twin.warning_heading);
  if (in.open() != recio::kOk) {
    in.write_open_error(twin.heading, reader::READ_FAILED);
    in.close();
    return;
  }
  try {
    // The rules of capacity_curve_rules.hpp, each checked at the line it concerns.
    const int nt = read_count(in, kMaxCurveTensionLevels, "number of tension levels");
    const int nuf = read_count(in, kMaxCurveUsageFactors, "number of usage factors");
    std::vector<double> uf(static_cast<size_t>(nuf), 0.0);
    in.next();
    in.values({"usage factor"}, std::span<double>(uf));
    // The plot and result interface files hold the curve as 4-byte reals.
    in.check_real_range(uf);
    check_usage_factors(uf);
    // Only the cross-section reader passes this text on; for an element curve it stays empty and
    // the check is skipped.
    if (!usage_factors_shown.empty())
      for (const double factor : uf)
        reader::check_field_value(factor, kUsageFactorField, "usage factor", usage_factors_shown);
    std::vector<double> effective(static_cast<size_t>(nt), 0.0);
    std::vector<double> true_tension(static_cast<size_t>(nt), 0.0);
    recio::Mat1<double> curvature(nt, nuf);
    // One row holds the two tensions and then the curvatures. With 3 usage factors it has 5
    // entries, and curvature(i, 1) comes from row[2], which is why the copy below uses index j +
    // 1.
    std::vector<double> row(static_cast<size_t>(nuf) + 2);
    // Empty while the first row is checked, which has no row before it to be compared with.
    std::vector<double> before;
    // Whether the curves meet is known only after the last row, so the line of each row is kept
    // for the message of refuse_meeting_curves.
    std::vector<int> row_lines;
    double largest_curvature = 0.0;
    for (int i = 1; i <= nt; ++i) {
      in.next();
      row_lines.push_back(in.line_number());
      in.values({"effective tension", "true tension", "allowable curvature at usage factor"},
                row[0], row[1], std::span<double>(row).subspan(2));
      in.check_real_range(row);
      check_curve_row(row, before, twin.polar_tension);
      before = row;
      effective[i - 1] = row[0];
      true_tension[i - 1] = row[1];
      for (int j = 1; j <= nuf; ++j) curvature(i, j) = row[static_cast<size_t>(j) + 1];
      // The row's last curvature, the one at the last usage factor, stands for the row in the
      // extent check after the loop.
      largest_curvature = std::max(largest_curvature, row.back());
    }
    // The extent is judged on the same tension that the polar form is taken over.
    const std::vector<double>& levels =
        twin.polar_tension == PolarTension::Effective ? effective : true_tension;
    check_curve_extent(levels.back(), largest_curvature, twin.polar_tension);
    int polar_status = POLAR_CURVE_OK;
    PolarCurveFault fault;
    SET_CAPACITY_CURVE(curve, nt, nuf, uf.data(), effective.data(), true_tension.data(),
                       curvature.data(), twin.polar_tension, polar_status, &fault);
    if (polar_status != POLAR_CURVE_OK) refuse_meeting_curves(fault, uf, row_lines);
    // The curve is already filled at this point, so a surplus row found here depends on the
    // handler below to empty it again.
    check_end_after_rows(in, nt);
  } catch (const reader::ReadError& e) {
    curve = CapacityCurveData{};
    in.write_read_error(twin.heading, twin.tail, e);
    in.close();
    return;
  }
  in.close();
  if (print_switch == 1) print_curve(twin, file_name, curve, listing_unit);
  // Replaces the failed status set at the start. It is taken from the reader and not set to 0, so
  // that a warning given for a line reaches the caller.
  status = in.read_status();
}

// The initialisers follow the field order of CurveTwin. The last four are all plain texts, so two
// of them swapped would still compile.
const CurveTwin kCrossSectionCurve{PolarTension::Effective, PRINT_EFFECTIVE_TENSION,
                                   "Effective tension on cross section",
                                   "** Error in routine READ_CC_CAPACITY_CURVE_DATAFILE **",
                                   "** Warning in routine READ_CC_CAPACITY_CURVE_DATAFILE **",
                                   " on cross section capacity file"};
const CurveTwin kElementCurve{PolarTension::True, PRINT_TRUE_TENSION,
                              "True tension on helix element",
                              "** Error in routine READ_HE_CAPACITY_CURVE_DATAFILE **",
                              "** Warning in routine READ_HE_CAPACITY_CURVE_DATAFILE **",
                              " on helix element capacity file"};

}  // namespace

void WRITE_CAPACITY_CURVE_FILE(const double* pcurvature, int nt, int nuf, const double* uf,
                               const double* effective, const double* true_tension, int unit,
                               int listing_unit, int& status) {
  status = 0;
  // A curve too small to write returns with status 0, as a written one does.
  if (nt <= 1 || nuf <= 1) return;
  recio::Mat1View<const double> curvature(pcurvature, nt, nuf);
  int code = recio::kOk;
  // Keeps the first code that is not kOk. The writes after a failure are still tried, but their
  // codes do not replace the one that is reported.
  auto put = [&](int c) {
    if (code == recio::kOk) code = c;
  };
  put(recio::write(unit, "('**',/,'** Number of tension levels')"));
  put(recio::write_free(unit, nt));
  put(recio::write(unit, "('** Number of usage factors')"));
  put(recio::write_free(unit, nuf));
  put(recio::write(unit, R"f(('**',/,'**   Capacity curve - allowable curvature',/,'**   ',A,/,'**'))f",
                   std::string(36, '-')));
  put(recio::write(unit, R"f(('**   Effective   True        Usage factor  ',/,'**   tension     tension '))f"));
  // The 27 blanks span the 3 of the row format and its two tension fields of 12 columns, so each
  // usage factor stands above its curvatures.
  put(recio::write(unit, "(27X,20(2X,G10.4))", std::span<const double>(uf, static_cast<size_t>(nuf))));
  put(recio::write(unit, "('**')"));
  std::vector<double> row;
  for (int i = 1; i <= nt; ++i) {
    // The order of the row is the one that read_curve takes apart: effective tension, true
    // tension, then the curvatures by usage factor.
    row.assign({effective[i - 1], true_tension[i - 1]});
    for (int j = 1; j <= nuf; ++j) row.push_back(curvature(i, j));
    put(recio::write(unit, "(3X,20(2X,G10.4))", std::span<const double>(row)));
  }
  if (code != recio::kOk) {
    // A negative listing unit suppresses the message only; the status is -1 either way.
    if (listing_unit >= 0)
      recio::write(listing_unit,
                   R"f((/,5X,'** Error in routine WRITE_CAPACITY_CURVE_FILE **',/,5X,'Write error on capacity curve file',/,5X,'File name.....: ',A,/,5X,'Error code....: ',I5))f",
                   recio::unit_file_name(unit), code);
    status = -1;
  }
}

void round_to_curve_file(double* curvature, int nt, int nuf, double* uf, double* effective,
                         double* true_tension) {
  for (int j = 0; j < nuf; ++j) uf[j] = as_filed(uf[j]);
  for (int i = 0; i < nt; ++i) {
    effective[i] = as_filed(effective[i]);
    true_tension[i] = as_filed(true_tension[i]);
  }
  // A negative count is raised to 0 before the cast, since as a size_t it would become a huge
  // number. The curvatures are rounded as one run of nt times nuf values, so their storage order
  // does not matter here.
  const size_t n = static_cast<size_t>(std::max(nt, 0)) * static_cast<size_t>(std::max(nuf, 0));
  for (size_t k = 0; k < n; ++k) curvature[k] = as_filed(curvature[k]);
}

void READ_CC_CAPACITY_CURVE_DATAFILE(std::string_view file_name, int print_switch, int listing_unit,
                                     int& status, CapacityCurveData& curve,
                                     std::string_view usage_factors_shown,
                                     reader::InputFile::KeywordTest main_input_keywords) {
  read_curve(kCrossSectionCurve, curve, file_name, print_switch, listing_unit, main_input_keywords,
             status, usage_factors_shown);
}

void READ_HE_CAPACITY_CURVE_DATAFILE(std::string_view file_name, int print_switch, int listing_unit,
                                     int& status, CapacityCurveData& curve,
                                     reader::InputFile::KeywordTest main_input_keywords) {
  read_curve(kElementCurve, curve, file_name, print_switch, listing_unit, main_input_keywords,
             status);
}

void PRINT_HE_CAPACITY_CURVE_DATAFILE(std::string_view file_name, const CapacityCurveData& curve,
                                      int listing_unit) {
  // Prints from the curve in memory, so the file is not opened again and its name serves the
  // heading alone.
  print_curve(kElementCurve, file_name, curve, listing_unit);
}
