// READ_EIGENMODES: the read of the modal damping step before the run's analyses: the data of
// "MODAL DAMPING" that the analysis cannot use, then the eigenmode file read onto the grid.
#include <string>
#include <vector>

#include "bending/bending_analyses.hpp"
#include "bending/modal_damping/eigenmode_data.hpp"
#include "bending/modal_damping/eigenmode_file.hpp"
#include "bending/modal_damping/modal_grid.hpp"
#include "data/bending/modal_damping_input.hpp"
#include "framework/add_folder_path.hpp"
#include "framework/analysis_failure.hpp"
#include "framework/read_status_texts.hpp"
#include "framework/reader/input_file.hpp"
#include "platform/fixed_text.hpp"
#include "platform/stop_request.hpp"

ModeLevels EigenmodeData::levels(int k) const {
  const size_t at = static_cast<size_t>(k - 1) * level_coord.size();
  const bool form3 = header.MODE_FORM == 3;
  return {level_coord.data(), shape.data() + at, form3 ? slope.data() + at : nullptr,
          form3 ? curvature.data() + at : nullptr, header.NLEVEL};
}

namespace {

// The data of "MODAL DAMPING" that would make the analysis divide by zero or interpolate in
// a table that is not one: the reason, or empty.
std::string unusable_input(const ModalDampingInput& in) {
  if (in.NTAB < 1) return "MODAL DAMPING: the slip curvature table has no points";
  const float* t = in.TAB_TENSION.data();
  bool ascending = true;
  bool descending = true;
  for (int i = 1; i < in.NTAB; ++i) {
    ascending = ascending && t[i] > t[i - 1];
    descending = descending && t[i] < t[i - 1];
  }
  if (!ascending && !descending)
    return "MODAL DAMPING: the tensions of the slip curvature table are not monotone";
  if (in.NAMP < 0) return "MODAL DAMPING: the number of amplitudes is negative";
  if (in.NAMP > 0 && in.DIAMETER == 0.0f) return "MODAL DAMPING: the diameter is zero";
  if (in.NAMP > 0 && in.AD_MAX == 0.0f)
    return "MODAL DAMPING: the largest amplitude to diameter ratio is zero";
  return {};
}

// Reads the file into data: the header, the levels and the grid over them, and every mode,
// each checked on the grid. Returns 0, or -1 after the open-error or read-error block.
int read_modes(std::string_view file_name, int listing_unit, const ModalDampingInput& in,
               EigenmodeData& data) {
  EigenmodeFile file(file_name, listing_unit);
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
  } catch (const reader::ReadError& e) {
    file.write_read_error(e);
    return -1;
  }
  return 0;
}

}  // namespace

void READ_EIGENMODES(std::string_view eigenmode_file, DataReads& reads, Kept<EigenmodeData>& kept) {
  const ModalDampingInput& in = MODAL_DAMPING_INPUT;
  // Data that the analysis cannot use are an error of the main input's group; data that it
  // can use need no line in the status summary.
  if (const std::string reason = unusable_input(in); !reason.empty()) {
    reads.read(read_texts::kAnalysisData, [&](int listing_unit) {
      int status = reader::READ_OK;
      REPORT_ANALYSIS_FAILURE(listing_unit, "** Error in routine MODAL_DAMPING **",
                              AnalysisFailure{{"", reason}}, status);
      return status;
    });
    return;
  }
  std::string name = reader::padded_file_name(eigenmode_file);
  ADD_FOLDER_PATH(name);
  EigenmodeData& data = kept.make();
  reads.read(read_texts::kEigenmodes, [&](int listing_unit) {
    return read_modes(recio::trim_right(name), listing_unit, in, data);
  });
}
