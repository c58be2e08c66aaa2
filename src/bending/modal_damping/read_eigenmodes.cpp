// READ_EIGENMODES: the read of the modal damping step before the run's analyses: the eigenmode
// file read onto the grid, then the plotted modes against the file's.
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "bending/bending_analyses.hpp"
#include "bending/modal_damping/eigenmode_data.hpp"
#include "bending/modal_damping/eigenmode_file.hpp"
#include "bending/modal_damping/modal_energy.hpp"
#include "bending/modal_damping/modal_grid.hpp"
#include "data/bending/modal_damping_input.hpp"
#include "framework/add_folder_path.hpp"
#include "framework/read_status_texts.hpp"
#include "framework/reader/input_file.hpp"
#include "framework/reader/main_input_check.hpp"
#include "platform/fixed_text.hpp"
#include "platform/stop_request.hpp"

ModeLevels EigenmodeData::levels(int k) const {
  const size_t at = static_cast<size_t>(k - 1) * level_coord.size();
  const bool form3 = header.MODE_FORM == 3;
  return {level_coord.data(), shape.data() + at, form3 ? slope.data() + at : nullptr,
          form3 ? curvature.data() + at : nullptr, header.NLEVEL};
}

namespace {

// The grid's length coordinates and effective tensions are interpolated between the levels:
// one that is not a finite number (from a level's value near the range of the reals) is a
// read error of the line of the level behind it, of the two whose segment holds the grid
// point the one with the value farthest from 1.
void check_grid(EigenmodeFile& file, const EigenmodeData& data, const std::vector<int>& level_lines) {
  const ModalGrid& grid = data.grid;
  const std::vector<float>& coord = data.level_coord;
  for (int j = 0; j < grid.n; ++j) {
    const float c = grid.coord[static_cast<size_t>(j)];
    const float t = grid.tension[static_cast<size_t>(j)];
    if (std::isfinite(c) && std::isfinite(t)) continue;
    size_t i = 0;
    while (i + 2 < coord.size() && coord[i + 1] <= c) ++i;
    const auto decades = [&](size_t k) {
      double most = 0.0;
      for (const float v : {coord[k], data.level_tension[k]})
        if (v != 0.0f) most = std::max(most, std::fabs(std::log10(std::fabs(static_cast<double>(v)))));
      return most;
    };
    const size_t behind = decades(i + 1) > decades(i) ? i + 1 : i;
    const std::string point = "grid point " + std::to_string(j + 1) + " (length coordinate " +
                              reader::value_text(c) + ")";
    file.fail_at(level_lines[behind],
                 std::string(std::isfinite(c) ? "The effective tension at " + point
                                              : "The length coordinate of grid point " + std::to_string(j + 1)) +
                     ", between the levels of lines " + std::to_string(level_lines[i]) + " and " +
                     std::to_string(level_lines[i + 1]) + ", is not a finite number");
  }
}

// The slip curvature at a grid point interpolated from the main input's table that is not a
// finite number (a table value near the range of the reals, tensions too close to divide by)
// is a read error of the main input's line of the table value behind it, the tensions' or the
// slip curvatures', of the two entries whose segment holds the grid point the one farthest
// from 1. Returns 0, or the negative status of that read.
int slip_curvatures_not_finite(const ModalGrid& grid, const ModalDampingInput& in,
                               std::string_view main_input_name, DataReads& reads) {
  for (int j = 0; j < grid.n; ++j) {
    if (std::isfinite(grid.slip_curvature[static_cast<size_t>(j)])) continue;
    const float t = grid.tension[static_cast<size_t>(j)];
    const auto& tension = in.TAB_TENSION;
    // The segment of the table that the tension lies in (or continues), as the interpolation's.
    int i = 0;
    const bool decreasing = in.NTAB > 1 && tension[1] < tension[0];
    while (i + 2 < in.NTAB && (decreasing ? tension[i + 1] >= t : tension[i + 1] <= t)) ++i;
    double most = -1.0;
    int line = in.tension_place.line;
    for (int k = i; k <= std::min(i + 1, in.NTAB - 1); ++k)
      for (const auto& [v, l] : {std::pair{tension[k], in.tension_place.line},
                                 std::pair{in.TAB_SLIP_CURVATURE[k], in.slip_curvature_place.line}}) {
        const double decades = v == 0.0f ? 0.0 : std::fabs(std::log10(std::fabs(static_cast<double>(v))));
        if (decades > most) {
          most = decades;
          line = l;
        }
      }
    return CHECK_MAIN_INPUT_GROUP(
        reads, main_input_name, line,
        "The slip curvature at grid point " + std::to_string(j + 1) + " (effective tension " +
            reader::value_text(t) + "), interpolated in the table of MODAL DAMPING, is not a finite number");
  }
  return 0;
}

// Reads the file into data: the header, the levels and the grid over them, and every mode,
// each checked on the grid. Returns 0, 1 after the warning of a line, or -1 after the
// open-error or read-error block.
int read_modes(std::string_view file_name, int listing_unit, const ModalDampingInput& in,
               reader::InputFile::KeywordTest main_input_keywords, EigenmodeData& data) {
  EigenmodeFile file(file_name, listing_unit, main_input_keywords);
  if (!file.open()) return -1;
  try {
    const EigenmodeHeader h = data.header = file.header();
    const int nlevel = h.NLEVEL;
    // The levels serve as the grid only when the file allows it and no grid is asked for.
    data.equidistant = !(h.EQUIDISTANT_FLAG == 1 && in.NPOINT <= 1);
    ModalGrid& grid = data.grid;
    grid.n = in.NPOINT > 1 ? in.NPOINT : nlevel;
    std::vector<int> level_lines;
    file.levels(nlevel, data.level_coord, data.level_tension, level_lines);
    // A large grid is gigabytes long: its filling answers a stop request.
    recio::assign_checking_stops(grid.coord, static_cast<size_t>(grid.n), 0.0f);
    recio::assign_checking_stops(grid.tension, grid.coord.size(), 0.0f);
    MODAL_GRID(data.level_coord.data(), data.level_tension.data(), nlevel, data.equidistant,
               grid.n, grid.coord.data(), grid.tension.data());
    check_grid(file, data, level_lines);
    // The slip curvature at each grid point, from the main input's table by the tension.
    recio::assign_checking_stops(grid.slip_curvature, grid.coord.size(), 0.0f);
    GRID_SLIP_CURVATURES(in.TAB_TENSION.data(), in.TAB_SLIP_CURVATURE.data(), in.NTAB,
                         grid.tension.data(), grid.n, grid.slip_curvature.data());

    // One mode on the grid at a time, for the check of its shape.
    std::vector<float> spline_y2(data.level_coord.size());
    std::vector<float> shape, slope, curvature;
    for (std::vector<float>* series : {&shape, &slope, &curvature})
      recio::assign_checking_stops(*series, grid.coord.size(), 0.0f);
    const size_t per_mode = data.level_coord.size();
    const bool form3 = h.MODE_FORM == 3;
    // The modes grow as the file holds them (not by the header's count).
    for (int k = 1; k <= h.NMODE; ++k) {
      const size_t at = data.shape.size();
      data.shape.resize(at + per_mode);
      if (form3) {
        data.slope.resize(at + per_mode);
        data.curvature.resize(at + per_mode);
      }
      float period = 0.0f;
      file.mode(nlevel, h.MODE_FORM, period, data.shape.data() + at,
                form3 ? data.slope.data() + at : nullptr,
                form3 ? data.curvature.data() + at : nullptr);
      data.periods.push_back(period);
      const float largest = MODE_ON_GRID(data.levels(k), h.MODE_FORM, data.equidistant,
                                         grid.coord.data(), grid.n, spline_y2.data(),
                                         shape.data(), slope.data(), curvature.data());
      if (largest == 0.0f)
        file.fail("The shape of mode " + std::to_string(k) + " is zero at every grid point");
    }
    file.end(h);
  } catch (const reader::ReadError& e) {
    file.write_read_error(file.error_of_counts(e));
    return -1;
  }
  return file.read_status();
}

}  // namespace

void READ_EIGENMODES(std::string_view eigenmode_file, const ModalDampingInput& in,
                     std::string_view main_input_name, DataReads& reads,
                     Kept<EigenmodeData>& kept, reader::InputFile::KeywordTest main_input_keywords) {
  std::string name = reader::padded_file_name(eigenmode_file);
  ADD_FOLDER_PATH(name);
  EigenmodeData& data = kept.make();
  const std::string_view file_name = recio::trim_right(name);
  if (reads.read(read_texts::kEigenmodes, [&](int listing_unit) {
        return read_modes(file_name, listing_unit, in, main_input_keywords, data);
      }) < 0)
    return;
  if (slip_curvatures_not_finite(data.grid, in, main_input_name, reads) < 0) return;
  // A plotted mode must be one of the file's.
  const int nmode = data.header.NMODE;
  for (int k = 0; k < in.NPLOT_MODES; ++k) {
    const int mode = in.PLOT_MODES[static_cast<size_t>(k)];
    if (mode <= nmode) continue;
    CHECK_MAIN_INPUT_GROUP(reads, main_input_name, in.plot_place.line,
                           "MODAL DAMPING PLOT asks for mode " + std::to_string(mode) +
                               "; the eigenmode file " + std::string(file_name) + " has " +
                               std::to_string(nmode) + (nmode == 1 ? " mode" : " modes"));
    return;
  }
}
