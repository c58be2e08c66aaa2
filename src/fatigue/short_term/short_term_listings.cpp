// Layouts of the short-term processing's listing blocks, distribution listing and screen rows.
#include "fatigue/short_term/short_term_listings.hpp"

#include <span>
#include <string>

#include "framework/number_texts.hpp"
#include "numerics/kit/angles.hpp"

namespace {

// Two empty lines, the title, its underline and an empty line.
void heading(ListingUnit& out, std::string_view title, std::string_view underline) {
  // Title and underline arrive as separate texts, so each caller supplies an underline of matching
  // length; nothing here measures the title.
  out.write(R"f((/,/,5X,A,/,5X,A,/))f", title, underline);
}

// Shared by the stress block and the cycle block, so both print the four figures in the same
// layout; the cycle means have their own shorter form.
void statistics_lines(ListingUnit& out, const SeriesStatistics& s) {
  // The adjacent raw strings join into one edit list, whose outer parentheses open in the first
  // piece and close in the last. The delimiter f lets the list contain quotes and parentheses of
  // its own.
  out.write(R"f((5X,'Mean value....................: ',G12.6,/,)f"
            R"f(5X,'Standard deviation............: ',G12.6,/,)f"
            R"f(5X,'Min value.....................: ',G12.6,/,)f"
            R"f(5X,'Max value.....................: ',G12.6))f",
            s.mean, s.sd, s.min, s.max);
}

// Serves both the main listing and the distribution listing, so a change of layout here shows in
// both.
void cycle_statistics(ListingUnit& out, const SeriesStatistics& s, int ncyc, float period) {
  heading(out, "Nominal cycle statistics ", "------------------------");
  statistics_lines(out, s);
  // The count goes out as text through A without a width, so its printed length is set by
  // full_int_text and not by the edit list.
  out.write(R"f((5X,'Number of cycles..............: ',A,/,)f"
            R"f(5X,'Mean cycle period.............: ',G12.6))f",
            full_int_text(ncyc, 5), period);
}

}  // namespace

void PRINT_STRESS_STATISTICS(ListingUnit& out, const SeriesStatistics& s) {
  heading(out, "Nominal fatigue stress statistics ", "---------------------------------");
  statistics_lines(out, s);
}

// Printed in place of the period, cycle and damage blocks. Either cause can lead here, so all the
// deciding figures are shown: a criterion of 0.5 against a deviation of 0.3 gives zero damage even
// when the count reads 12.
void PRINT_ZERO_DAMAGE(ListingUnit& out, float criterion, float sd, int ncyc) {
  out.write(R"f((/,5X,'Zero Fatigue damage (no calculation performed)',/,/,)f"
            R"f(5X,'Specified zero stress criterion (St.Dev): ',G12.6,/,)f"
            R"f(5X,'Stress timeseries standard deviation....: ',G12.6,/,)f"
            R"f(5X,'Number of cycles........................: ',A,/))f",
            criterion, sd, full_int_text(ncyc, 6));
}

void PRINT_PEAK_PERIODS(ListingUnit& out, const PeakPeriods& p) {
  // The ratio is formed here, periods tz 8 and tc 6 giving 0.75. There is no guard against a zero
  // tz; ST_FPROS checks the same quotient for finiteness before it calls.
  out.write(R"f((5X,'Mean up-crossing period, Tz ..: ',G12.6,/,)f"
            R"f(5X,'Mean local peak period Tc ....: ',G12.6,/,)f"
            R"f(5X,'Irregularity factor Tc/Tz ....: ',G12.6))f",
            p.tz, p.tc, p.tc / p.tz);
}

// The statistics are computed here from the series, one row at a time. The two bending series are
// not read when bending_rows is false.
void PRINT_COMPONENT_STATISTICS(ListingUnit& out, int nt, const float* total,
                                const float* bending, const float* friction,
                                const float* axial, const float* axial_bending,
                                bool bending_rows) {
  heading(out, "Nominal fatigue stress component statistics ",
          "-------------------------------------------");
  // Each heading cell has the width of the value cell below it, A12 over G12.6 after the same 2X,
  // so the widths here and in the row edit list must change together.
  out.write(R"f((5X,2X,A20,4(2X,A12)))f", "Stress component    ", "    mean    ", "  standard  ",
            "   minimun  ", "   maximum  ");
  out.write(R"f((5X,2X,A20,4(2X,A12)))f", " ", "    value   ", "  deviation ", "   value    ",
            "   value    ");
  out.write(R"f((/))f");
  // Takes a name padded to 20 characters, the full width of its A20 field, which keeps the names
  // left-aligned.
  const auto row = [&](std::string_view name, const float* x) {
    const SeriesStatistics s = SERIES_STATISTICS(x, nt);
    out.write(R"f((5X,2X,A20,4(2X,G12.6)))f", name, s.mean, s.sd, s.min, s.max);
  };
  row("Total stress        ", total);
  if (bending_rows) row("Bending stress      ", bending);
  row("Friction stress     ", friction);
  row("Axi - tensile stress", axial);
  if (bending_rows) row("Axi - bending stress", axial_bending);
}

void PRINT_CYCLE_STATISTICS(ListingUnit& out, const SeriesStatistics& s, int ncyc, float period) {
  cycle_statistics(out, s, ncyc, period);
}

// Takes the full statistics but prints just the mean and the deviation; min and max are ignored.
void PRINT_CYCLE_MEAN_STATISTICS(ListingUnit& out, const SeriesStatistics& s) {
  heading(out, "Nominal cycle mean statistics ", "-----------------------------");
  out.write(R"f((5X,'Mean value....................: ',G12.6,/,)f"
            R"f(5X,'Standard deviation............: ',G12.6))f",
            s.mean, s.sd);
}

void PRINT_DAMAGE_ASSESSMENT(ListingUnit& out, float life) {
  heading(out, "Fatigue damage assessment (SCF included) ",
          "----------------------------------------");
  out.write(R"f((/,5X,'Fatigue life estimate (RFC)...: ',G12.6))f", life);
}

void PRINT_CLASS_LIMIT_WARNING(ListingUnit& out) {
  out.write(R"f((/,5X,'** Warning in ST_FPROS **',/,)f"
            R"f(5X,'Maximum stress range outside defined class limits',/))f");
}

// Needs one more limit than there are classes, and a cycles and a damage entry in the listing for
// each class.
void PRINT_DISTRIBUTION_BLOCK(ListingUnit& out, const DistributionBlock& b,
                              const RangeDistribution& d, const DistributionListing& l) {
  out.write(R"f((/,/,5X,'=============================',/,)f"
            R"f(5X,'Case number......: ',A,/,)f"
            R"f(5X,'Hot-spot number..: ',A,/,)f"
            R"f(5X,'Location number..: ',A,/,)f"
            R"f(5X,'=============================',/))f",
            full_int_text(b.icase, 4), full_int_text(b.ihot, 4), full_int_text(b.ipos, 4));
  cycle_statistics(out, b.cycles, b.ncyc, b.period);
  out.write(R"f((/,/,/,5X,4(2X,A12)))f", "Lower class ", "Upper class ", "Number of ",
            "Damage      ");
  if (b.scf_limits) {
    out.write(R"f((5X,4(2X,A12)))f", "limit (scf) ", "limit (scf) ", "cycles    ", "(scf incl.)");
  } else {
    out.write(R"f((5X,4(2X,A12)))f", "limit (nom) ", "limit (nom) ", "cycles    ", "(scf incl.)");
  }
  out.write(R"f((/))f");
  // Scales just the printed limits: with sf 1.5, a class from 10 to 20 prints as 15 to 30, or
  // unchanged for nominal limits. The damage column is headed as including the SCF in both cases.
  const float factor = b.scf_limits ? b.sf : 1.0f;
  // Class j lies between limits j and j + 1, so three classes read limits 0 to 3.
  for (size_t j = 0; j < d.counts.size(); ++j) {
    out.write(R"f((10X,G12.6,2X,G12.6,2X,A,2X,G12.6))f", d.limits[j] * factor,
              d.limits[j + 1] * factor, full_int_text(l.cycles[j], 10), l.damage[j]);
  }
  // The first two figures come from the class table, the last from the individual cycles, so the
  // two lives can differ through the grouping into classes.
  out.write(R"f((/,5X,'Total fatigue damage (from cycle distribution).. : ',G12.6,/,)f"
            R"f(5X,'Fatigue life  (from cycle distribution)......... : ',G12.6,/,)f"
            R"f(5X,'Fatigue life  (all individual cycles ).......... : ',G12.6,/))f",
            l.total, l.life, b.life);
}

// Called at the first hot-spot of each position, so the rows that follow belong to this case and
// angle. The angle is turned from radians to degrees for printing.
void PRINT_PROGRESS_HEAD(ListingUnit& out, int icase, float position_angle) {
  out.write(R"f((/,/,5X,'Case number......................: ',A,/,)f"
            R"f(5X,'Helix element location (deg).....: ',F9.3,/,/,/))f",
            full_int_text(icase, 3), RAD_TO_DEG_R(position_angle));
  PRINT_HOTSPOT_TABLE_HEADINGS(out, false);
  out.write(R"f((A))f", "");
}

// The screen leaves out the position column, since its head already gives the angle. Both forms
// keep the same first five columns, so one row layout fits under either.
void PRINT_HOTSPOT_TABLE_HEADINGS(ListingUnit& out, bool position_column) {
  if (position_column) {
    out.write(R"f((3X,6(2X,A10)))f", "Hot spot  ", "Stress    ", "Stress    ", "Stress    ",
              "Fatigue   ", "Helix loc.");
    out.write(R"f((3X,6(2X,A10)))f", "number    ", "Tz        ", "Tc        ", "s.dev     ",
              "life      ", "(deg)     ");
  } else {
    out.write(R"f((3X,5(2X,A10)))f", "Hot spot  ", "Stress    ", "Stress    ", "Stress    ",
              "Fatigue   ");
    out.write(R"f((3X,5(2X,A10)))f", "number    ", "Tz        ", "Tc        ", "s.dev     ",
              "life      ");
  }
}

void PRINT_HOTSPOT_ROW(ListingUnit& out, int ihot, float tz, float tc, float sd, float life) {
  // The number takes 5 + 3 + 7 = 15 columns, the same as the heading's 3X, 2X and A10; the four
  // reals then repeat the heading's 2X and ten-wide cells. I3 has room for numbers up to 999.
  out.write(R"f((5X,I3,7X,4(2X,G10.4)))f", ihot, tz, tc, sd, life);
}
