// The modal damping analysis: damping that stick/slip friction between the layers adds to
// the vibration modes of a slender structure, per mode against the vibration amplitude.
#include <algorithm>
#include <new>
#include <string>
#include <vector>

#include "bending/bending_analyses.hpp"
#include "bending/modal_damping/eigenmode_data.hpp"
#include "bending/modal_damping/modal_damping_files.hpp"
#include "bending/modal_damping/modal_damping_layouts.hpp"
#include "bending/modal_damping/modal_energy.hpp"
#include "bending/modal_damping/modal_grid.hpp"
#include "bending/modal_damping/modal_results_check.hpp"
#include "bending/modal_damping/temp_modes_file.hpp"
#include "data/bending/modal_damping_input.hpp"
#include "data/model/value_behind.hpp"
#include "framework/analysis_failure.hpp"
#include "framework/settings/unit_numbers.hpp"
#include "platform/memory_reserve.hpp"
#include "platform/stop_request.hpp"
#include "platform/unit_closer.hpp"
#include "platform/units.hpp"

namespace {

constexpr const char* kModalDampingHeading = "** Error in routine MODAL_DAMPING **";

// A failure of the analysis other than a read error of the eigenmode file: its message line
// after an empty line.
[[noreturn]] void fail_modal_damping(std::string text) {
  throw AnalysisFailure{{"", std::move(text)}};
}

// n zero values: a series of the grid or of the amplitudes, which a large count makes
// gigabytes long, so that its filling answers a stop request.
std::vector<float> zero_series(size_t n) {
  std::vector<float> series;
  recio::assign_checking_stops(series, n, 0.0f);
  return series;
}

// One mode at the grid points.
struct GridMode {
  explicit GridMode(int n)
      : shape(zero_series(static_cast<size_t>(n))), slope(zero_series(shape.size())),
        curvature(zero_series(shape.size())) {}
  std::vector<float> shape;
  std::vector<float> slope;
  std::vector<float> curvature;
};

// Quantity q of mode k on the grid, each value a finite number.
void read_back(const TempModesFile& temp, const ModalGrid& grid, int k, ModeQuantity q,
               std::vector<float>& values) {
  if (temp.read(k, q, values.data()) != 0)
    fail_modal_damping("Read error of working file : " + std::string(TEMP_MODES_DAF));
  const char* quantity = q == ModeQuantity::Shape   ? "shape of the mode"
                         : q == ModeQuantity::Slope ? "slope of the mode"
                                                    : "curvature of the mode";
  CHECK_GRID_VALUES(values.data(), grid.n, grid.coord.data(), k, quantity);
}

void read_back(const TempModesFile& temp, const ModalGrid& grid, int k, GridMode& mode) {
  read_back(temp, grid, k, ModeQuantity::Shape, mode.shape);
  read_back(temp, grid, k, ModeQuantity::Curvature, mode.curvature);
  read_back(temp, grid, k, ModeQuantity::Slope, mode.slope);
}

// listing: "modes.lis" or "modal_damping.lis", else a plot file.
void open_output(int unit, std::string_view name, bool listing) {
  if (recio::open_unit(unit, name, {.listing = listing}) != 0)
    fail_modal_damping("Open error of file : " + std::string(name));
}

// Every mode of the file on the grid, one at a time, into the working file.
void modes_to_working_file(const EigenmodeData& data, TempModesFile& temp) {
  const ModalGrid& grid = data.grid;
  if (temp.open(grid.n) != 0)
    fail_modal_damping("Open error of working file : " + std::string(TEMP_MODES_DAF));
  std::vector<float> spline_y2(data.level_coord.size());
  GridMode mode(grid.n);
  for (int k = 1; k <= data.mode_count(); ++k) {
    MODE_ON_GRID(data.levels(k), data.header.MODE_FORM, data.equidistant, grid.coord.data(),
                 grid.n, spline_y2.data(), mode.shape.data(), mode.slope.data(),
                 mode.curvature.data());
    if (temp.write_mode(k, mode.shape.data(), mode.curvature.data(), mode.slope.data()) != 0)
      fail_modal_damping("Write error of working file : " + std::string(TEMP_MODES_DAF));
  }
}

// The three plot files of the modes, one block per mode each.
void write_mode_plot_files(const TempModesFile& temp, const ModalGrid& grid, int nmode) {
  struct PlotFile {
    std::string_view name;
    ModeQuantity quantity;
    const char* label;
  };
  const PlotFile files[] = {{kModeShapePlotFile, ModeQuantity::Shape, MODE_SHAPE_LABEL},
                            {kModeCurvaturePlotFile, ModeQuantity::Curvature, MODE_CURVATURE_LABEL},
                            {kModeSlopePlotFile, ModeQuantity::Slope, MODE_SLOPE_LABEL}};
  std::vector<float> values = zero_series(static_cast<size_t>(grid.n));
  for (const PlotFile& f : files) {
    open_output(MODAL_PLOT_UNIT, f.name, false);
    for (int k = 1; k <= nmode; ++k) {
      read_back(temp, grid, k, f.quantity, values);
      WRITE_MODE_PLOT_BLOCK(MODAL_PLOT_UNIT, k, grid.coord.data(), values.data(), grid.n, f.label);
    }
    recio::close_unit(MODAL_PLOT_UNIT);
  }
}

void write_modes_listing(const TempModesFile& temp, const ModalGrid& grid,
                         const std::vector<float>& periods) {
  open_output(MODAL_LISTING_UNIT, kModesListing, true);
  GridMode mode(grid.n);
  for (int k = 1; k <= static_cast<int>(periods.size()); ++k) {
    read_back(temp, grid, k, mode);
    WRITE_MODE_TABLE(MODAL_LISTING_UNIT, k, periods[static_cast<size_t>(k - 1)], grid.coord.data(),
                     mode.shape.data(), mode.slope.data(), mode.curvature.data(), grid.n);
  }
  recio::close_unit(MODAL_LISTING_UNIT);
}

// The plotted mode numbers that the file has, in their order.
std::vector<int> modes_to_plot(const ModalDampingInput& in, int nmode) {
  const int listed = std::clamp(in.NPLOT_MODES, 0, MODAL_DAMPING_PLOT_SIZE);
  std::vector<int> kept;
  for (int p = 0; p < listed; ++p) {
    const int m = in.PLOT_MODES[static_cast<size_t>(p)];
    if (m >= 1 && m <= nmode) kept.push_back(m);
  }
  return kept;
}

// The amplitudes, and their ratios to the diameter as the files show them, each a finite
// number.
void check_amplitudes(const std::vector<float>& amplitude, int namp, float diameter) {
  CHECK_AMPLITUDE_VALUES(amplitude.data(), namp, 1, 0, "amplitude of the vibration");
  std::vector<float> ratio(amplitude.begin(), amplitude.begin() + namp);
  for (float& r : ratio) r /= diameter;
  CHECK_AMPLITUDE_VALUES(ratio.data(), namp, 1, 0, "ratio of the amplitude to the diameter");
}

// The damping ratios of mode k (as a fraction and in percent of critical) and its energies at
// every amplitude, each a finite number.
void check_damping(int k, int namp, const std::vector<float>& ratio,
                   const std::vector<float>& energy) {
  CHECK_AMPLITUDE_VALUES(ratio.data(), namp, 1, k, "damping ratio of the mode");
  std::vector<float> percent(ratio.begin(), ratio.begin() + namp);
  for (float& p : percent) p *= 100.0f;  // as the plot shows it
  CHECK_AMPLITUDE_VALUES(percent.data(), namp, 1, k,
                         "damping ratio of the mode in percent of critical");
  CHECK_AMPLITUDE_VALUES(energy.data(), namp, 3, k, "hysteresis dissipation of the mode");
  CHECK_AMPLITUDE_VALUES(energy.data() + 1, namp, 3, k, "tension potential energy of the mode");
  CHECK_AMPLITUDE_VALUES(energy.data() + 2, namp, 3, k, "bending potential energy of the mode");
}

// "modal_damping.lis" and "modal_damping.plo": the damping of every mode against the
// amplitude, and the shape, slope and curvature blocks of the plotted modes.
void write_damping_files(const TempModesFile& temp, const ModalGrid& grid,
                         const std::vector<float>& periods, const ModalDampingInput& in,
                         const std::vector<int>& plotted) {
  const int np = static_cast<int>(plotted.size());
  const int namp = in.NAMP;
  std::vector<float> amplitude = zero_series(static_cast<size_t>(namp));
  std::vector<float> ratio = zero_series(amplitude.size());
  std::vector<float> energy = zero_series(3 * amplitude.size());
  MODAL_AMPLITUDES(namp, in.AD_MAX, in.DIAMETER, amplitude.data());
  check_amplitudes(amplitude, namp, in.DIAMETER);

  open_output(MODAL_LISTING_UNIT, kModalDampingListing, true);
  WRITE_DAMPING_LISTING_HEAD(MODAL_LISTING_UNIT, grid.tension.data(), grid.slip_curvature.data(),
                             grid.n);
  if (np > 0) {
    open_output(MODAL_PLOT_UNIT, kModalDampingPlotFile, false);
    WRITE_DAMPING_PLOT_HEAD(MODAL_PLOT_UNIT, np);
  }
  GridMode mode(grid.n);
  const int nmode = static_cast<int>(periods.size());
  for (int k = 1; k <= nmode; ++k) {
    read_back(temp, grid, k, mode);
    const int without_energy = MODAL_ENERGY_SUMS(
        mode.slope.data(), mode.curvature.data(), grid.tension.data(), in.EI_STICK, in.EI_SLIP,
        grid.slip_curvature.data(), grid.n, namp, amplitude.data(), ratio.data(), energy.data());
    // No energy at an amplitude: the numbers left it out (an amplitude below their precision),
    // a value of the input, which the failure names.
    if (without_energy > 0)
      throw AnalysisFailure::of_value({"", "Mode " + std::to_string(k) + " has no potential energy at amplitude " +
                                               std::to_string(without_energy) + ": its damping ratio is undefined"});
    check_damping(k, namp, ratio, energy);
    const float period = periods[static_cast<size_t>(k - 1)];
    WRITE_DAMPING_LISTING_MODE(MODAL_LISTING_UNIT, k, period, namp, amplitude.data(), in.DIAMETER,
                               ratio.data(), energy.data());
    for (int p = 0; p < np; ++p) {
      if (plotted[static_cast<size_t>(p)] == k)
        WRITE_DAMPING_CURVE(MODAL_PLOT_UNIT, namp, amplitude.data(), in.DIAMETER, ratio.data());
    }
  }
  if (np > 0) {
    WRITE_DAMPING_PLOT_TEXTS(MODAL_PLOT_UNIT, np, plotted.data());
    const std::pair<ModeQuantity, const char*> blocks[] = {
        {ModeQuantity::Shape, MODE_SHAPE_LABEL},
        {ModeQuantity::Slope, MODE_SLOPE_LABEL},
        {ModeQuantity::Curvature, MODE_CURVATURE_LABEL}};
    std::vector<float> values = zero_series(static_cast<size_t>(grid.n));
    for (const auto& [quantity, label] : blocks) {
      for (int p = 0; p < np; ++p) {
        const int m = plotted[static_cast<size_t>(p)];
        read_back(temp, grid, m, quantity, values);
        WRITE_MODE_PLOT_BLOCK(MODAL_PLOT_UNIT, m, grid.coord.data(), values.data(), grid.n, label);
      }
    }
  }
  recio::close_unit(MODAL_PLOT_UNIT);
  recio::close_unit(MODAL_LISTING_UNIT);
}

void run_modal_damping(const ModalDampingInput& in, EigenmodeData& data) {
  // Every unit of the analysis is closed on every path; the working file goes with it.
  const recio::UnitCloser plot_unit(MODAL_PLOT_UNIT);
  const recio::UnitCloser modal_listing(MODAL_LISTING_UNIT);
  TempModesFile temp;
  modes_to_working_file(data, temp);
  ModalGrid& grid = data.grid;
  const std::vector<float>& periods = data.periods;
  const int nmode = data.mode_count();
  // The grid's coordinates, tensions and slip curvatures are finite numbers: its read made
  // them and refused any other.

  if (in.MODES_PLOT_FLAG == 1) write_mode_plot_files(temp, grid, nmode);
  if (in.MODES_LIST_FLAG == 1) write_modes_listing(temp, grid, periods);
  const std::vector<int> plotted = modes_to_plot(in, nmode);

  write_damping_files(temp, grid, periods, in, plotted);
}

}  // namespace

void MODAL_DAMPING(const ModalDampingInput& input, EigenmodeData* modes, int listing_unit,
                   int& status, std::span<const InputValue> values) {
  try {
    if (modes == nullptr) fail_modal_damping("The eigenmode file has not been read");
    run_modal_damping(input, *modes);
  } catch (AnalysisFailure& failure) {
    // The damping is made of the modes and the analysis's own values, none of the model.
    NAME_VALUE_BEHIND(failure, values, {.of_the_model = false});
    REPORT_ANALYSIS_FAILURE(listing_unit, kModalDampingHeading, failure, status);
    return;
  } catch (const std::bad_alloc&) {
    recio::note_memory_refusal();
    REPORT_ANALYSIS_FAILURE(listing_unit, kModalDampingHeading,
                            AnalysisFailure{{"", "Array allocation error"}}, status);
    return;
  }
  status = ANALYSIS_OK;
}
