#pragma once
// The rules of a capacity-curve file, in the order its lines come: the two counts, the usage
// factors, each row of a tension level (against the row before it), the rows against their
// count, and the curve as a whole. Each check throws reader::ReadError whose detail states the
// rule and the value that breaks it; the reader has the line that gave them in hand.
#include <span>
#include <string_view>

#include "data/capacity/polar_capacity_curve.hpp"

// The largest counts a file may give.
inline constexpr int kMaxCurveTensionLevels = 10000;
inline constexpr int kMaxCurveUsageFactors = 100;

// A count of tension levels or usage factors: 2 to `most` (what: "number of tension levels").
void check_curve_count(int count, int most, std::string_view what);

// The usage factors: each above 0 (a factor of 0 makes every utilisation 0), increasing (the
// utilisation is read between the curves in their order).
void check_usage_factors(std::span<const double> uf);

// One row: effective tension, true tension, then the allowable curvature at each usage
// factor; `before` the row of the tension level before it (empty for the first). The curve is
// taken over the tension of `basis` (a cross section's over the effective tension, a helix
// element's over the true tension, which may not be negative there): that tension must
// increase from row to row. Every allowable curvature is 0 or more, and none lies below the
// one of the usage factor before it (each usage factor's curve lies outside the one before).
void check_curve_row(std::span<const double> row, std::span<const double> before,
                     PolarTension basis);

// A line beyond the rows that the count gives (a blank line aside): nt the count.
[[noreturn]] void refuse_row_beyond_count(int nt);

// The curve once its rows are read (the last row, with the largest tension, in hand): its
// largest tension of `basis` and its largest allowable curvature above 0, so that the curve
// has a polar form to scale.
void check_curve_extent(double largest_tension, double largest_curvature, PolarTension basis);

// The polar form could not be built although the rows keep the rules: the curves of two
// usage factors meet. fault: where (PolarCurveFault), uf the usage factors, row_lines the line
// of each row; the error names the usage factors and the lines of the two rows, and is one of
// the first of them (ReadError::line).
[[noreturn]] void refuse_meeting_curves(const PolarCurveFault& fault, std::span<const double> uf,
                                        std::span<const int> row_lines);
