// READ_EIGENMODES: the read of the modal damping step before the run's analyses: the eigenmode
// file read onto the grid, then the plotted modes against the file's.
#include <string>
#include <vector>

#include "bending/bending_analyses.hpp"
#include "bending/modal_damping/eigenmode_data.hpp"
#include "bending/modal_damping/eigenmode_file.hpp"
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
    file.levels(nlevel, data.level_coord, data.level_tension);
    // A large grid is gigabytes long: its filling answers a stop request.
    recio::assign_checking_stops(grid.coord, static_cast<size_t>(grid.n), 0.0f);
    recio::assign_checking_stops(grid.tension, grid.coord.size(), 0.0f);
    MODAL_GRID(data.level_coord.data(), data.level_tension.data(), nlevel, data.equidistant,
               grid.n, grid.coord.data(), grid.tension.data());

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
  // A plotted mode must be one of the file's.
  const int nmode = data.header.NMODE;
  for (int k = 0; k < in.NPLOT_MODES; ++k) {
    const int mode = in.PLOT_MODES[static_cast<size_t>(k)];
    if (mode <= nmode) continue;
    CHECK_MAIN_INPUT_GROUP(reads, main_input_name, in.PLOT_LINE,
                           "MODAL DAMPING PLOT asks for mode " + std::to_string(mode) +
                               "; the eigenmode file " + std::string(file_name) + " has " +
                               std::to_string(nmode) + (nmode == 1 ? " mode" : " modes"));
    return;
  }
}
