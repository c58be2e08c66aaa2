// Keywords of the fatigue data file that choose what the fatigue analysis stores and prints.
#include <array>
#include <string>

#include "data/fatigue/fatigue_input_data.hpp"
#include "fatigue/input/fatigue_input_reading.hpp"
#include "numerics/kit/grids.hpp"
#include "platform/fixed_text.hpp"

namespace {
FatigueInputData& output_data() { return fatigue_data_being_read(); }
}  // namespace

// A name line, accepted and not used.
void READ_GENERIC_OUTPUT_FILE(FatigueInputReading& r) {
  r.in.next();
  r.in.check_not_keyword("a file name (not used)");
}

void READ_STRESS_EXPORT(FatigueInputReading&) { output_data().STRESS_EXPORT = 1; }

void READ_DEBUG_STRESS_EXPORT(FatigueInputReading&) { output_data().STRESS_EXPORT = 2; }

void READ_COMPONENT_STATISTICS(FatigueInputReading&) { output_data().COMPONENT_STATISTICS = 2; }

// The export name, then "STRUCTURAL" (or a lone backslash) for the component's own external
// surface area, or the area to divide the exported response by, not 0. A blank or empty area
// line, or an area below 0, also stands for the component's area.
void READ_HELIX_RESPONSE_EXPORT(FatigueInputReading& r) {
  FatigueInputData& f = output_data();
  f.HELIX_RESPONSE_EXPORT = 1;
  r.in.next();
  // The name is part of the export files' names: kept whole, padded to its field.
  const std::string name(recio::trim_right(r.in.name_line()));
  f.HELIX_RESPONSE_NAME = name.empty() ? std::string("helix_response") : name;
  const size_t field = static_cast<size_t>(kFatigueIdLength);
  if (f.HELIX_RESPONSE_NAME.size() < field) f.HELIX_RESPONSE_NAME.resize(field, ' ');
  r.in.next();
  const std::string area_line = r.in.upper();
  float area = fatigue_defaults::kStructuralSurfaceArea;
  if (!area_line.empty() && area_line != "STRUCTURAL" && area_line != "\\") {
    r.in.values({"helix element surface area"}, area);
    reader::check_bound(area != 0.0f, "helix element surface area", area,
                        "other than 0 (below 0: STRUCTURAL)");
  }
  f.HELIX_SURFACE_AREA = area;
}

// The number of classes (1 to 1000) and, after it, the largest class limit; without a
// positive one the limits follow the largest cycle of each series. Where the run accumulates
// the distributions of conditions, fixed classes are 3 or more: the accumulation of fixed
// classes takes no fewer.
void READ_CYCLE_DISTRIBUTION(FatigueInputReading& r) {
  FatigueInputData& f = output_data();
  r.in.next();
  int n = 0;
  // Left out, the largest class limit is none: the limits follow the series.
  float maximum = -1.0f;
  r.in.values_or_defaults(1, {"number of classes", "largest class limit"}, n, maximum);
  reader::check_bound(n >= 1 && n <= kMaxCycleClasses, "number of classes", n,
                      "1 to " + std::to_string(kMaxCycleClasses));
  if (maximum > 0.0f && n < 3 && !r.run.accumulated_conditions.empty())
    throw reader::ReadError{
        0,
        {"The number of classes must be 3 or more up to a largest class limit: the run accumulates",
         "the cycle distributions of the conditions of " + r.run.accumulated_conditions +
             "; the line gives " + std::to_string(n)}};
  f.NCLASS = n;
  f.CLASS_LIMITS.assign(static_cast<size_t>(n) + 1, 0.0f);
  if (maximum > 0.0f) {
    EQUIDISTANT_GRID_R(0.0f, maximum, n + 1, f.CLASS_LIMITS.data());
    f.CLASS_LIMIT_MODE = 1;
    f.class_limits_place = r.in.place();
  } else {
    f.CLASS_LIMIT_MODE = 2;
  }
  f.CYCLE_DISTRIBUTION = 1;
}

void READ_PRINT_CYCLE_DISTRIBUTION(FatigueInputReading&) { output_data().PRINT_CYCLE_DISTRIBUTION = 1; }

void READ_SORTED_RESULT_SUMMARY(FatigueInputReading&) { output_data().SORTED_SUMMARY = 1; }

void READ_NOMINAL_STRESS_CLASSES(FatigueInputReading&) { output_data().SCF_CLASSES = 0; }

// The number of selections (0 or more), then per selection a line of case, position and
// hot-spot number; a selection that names no result makes no plot. The list grows as its lines
// are read, so a count that the file does not hold ends in a read error at the end of the
// file, not in an allocation of that size.
void READ_DEBUG_PLOT_FILE(FatigueInputReading& r) {
  FatigueInputData& f = output_data();
  r.in.next();
  int n = 0;
  r.in.values({"number of selections"}, n);
  reader::check_bound(n >= 0, "number of selections", n, "0 or more");
  f.NDEBUG_PLOT = n;
  f.DEBUG_PLOT_LIST.clear();
  for (int i = 1; i <= n; ++i) {
    r.in.next();
    std::array<float, 3> selection{};
    r.in.values({"case number", "position number", "hot-spot number"}, selection[0],
                selection[1], selection[2]);
    f.DEBUG_PLOT_LIST.insert(f.DEBUG_PLOT_LIST.end(), selection.begin(), selection.end());
  }
}
