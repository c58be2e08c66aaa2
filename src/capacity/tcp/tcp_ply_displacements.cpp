/*
 * Solves the composite pipe's response to a series of effective tensions and turns the results
 * from solutions per time step into records per ply. The build step collects the ply displacements
 * of the steps in memory, either from the tabulated solution or through a temporary response file,
 * and then writes one record for each ply. Reading takes its record length from the sizes stored
 * by the build, so the build has to come first. The displacement file stays open on its unit from
 * the build until the object is destroyed.
 */
#include "capacity/tcp/tcp_ply_displacements.hpp"

#include <algorithm>
#include <span>
#include <vector>

#include "axisym/adistab.hpp"
#include "axisym/axsyresp_file.hpp"
#include "axisym/axsyresp_ip_file.hpp"
#include "axisym/axsyresp_records.hpp"
#include "data/axisym/axisym_model.hpp"
#include "data/capacity/tcp_extreme_parameters.hpp"
#include "data/model/model_scalars.hpp"
#include "framework/add_folder_path.hpp"
#include "framework/analysis_failure.hpp"
#include "framework/settings/run_settings.hpp"
#include "framework/settings/unit_numbers.hpp"
#include "platform/fixed_text.hpp"
#include "platform/io_status.hpp"
#include "platform/stop_request.hpp"
#include "platform/units.hpp"

namespace {

std::string in_folder(std::string_view name) {
  std::string full(name);
  ADD_FOLDER_PATH(full);
  return std::string(recio::trim_right(full));
}

// Status Replace discards a file left from an earlier load case, whose record length can differ
// with the number of time steps.
recio::OpenOptions replaced_direct(int recl_words) {
  recio::OpenOptions o;
  o.status = recio::FileStatus::Replace;
  o.form = recio::FileForm::Unformatted;
  o.access = recio::FileAccess::Direct;
  o.recl_words = recl_words;
  o.buffered = true;
  return o;
}

// "axisymmetrical_response.dat" for the time of the solves; deleted when it goes.
class ResponseFile {
 public:
  // Runs on a throw as well, so a failed solve or read leaves no response file behind.
  ~ResponseFile() { recio::close_unit(TCP_AXSYRESP_UNIT, true); }
  void open() {
    name_ = in_folder(AXSYRESP_DAF);
    const AxisymModel& am = AXISYM_MODEL;
    const ModelScalars& ms = MODEL_SCALARS;
    if (recio::open_unit(TCP_AXSYRESP_UNIT, name_,
                         replaced_direct(AXSYRESP_RECL(am.NDOF, ms.nlay, ms.RING_LAYER_FLAG))) != recio::kOk)
      TCP_WORKING_FILE_FAILURE("Open error of working file", name_);
  }
  const std::string& name() const { return name_; }

 private:
  std::string name_;
};

}  // namespace

// The detail and the file name become two separate lines of the failure.
void TCP_WORKING_FILE_FAILURE(std::string_view detail, std::string_view file) {
  throw AnalysisFailure{{std::string(detail), std::string(file)}};
}

// The unit number is a constant shared by every object of the class, so only one series may be
// alive at a time.
PlyDisplacementSeries::~PlyDisplacementSeries() { recio::close_unit(TCP_PLY_DISPLACEMENT_UNIT, true); }

void PlyDisplacementSeries::build(int n, const float* t, int first, int nply, int nldof, int listing_unit) {
  // Kept for read, which derives the record length from them.
  n_ = n;
  nldof_ = nldof;
  name_ = in_folder(TCP_PLY_DISPLACEMENT_DAF);
  const size_t per_ply = static_cast<size_t>(nldof) * static_cast<size_t>(n);
  // The record has room for twice the series; only its first half is used.
  if (recio::open_unit(TCP_PLY_DISPLACEMENT_UNIT, name_,
                       replaced_direct(RECL_FACTOR * 2 * static_cast<int>(per_ply))) != recio::kOk)
    TCP_WORKING_FILE_FAILURE("Open error of working file", name_);
  const AxisymModel& am = AXISYM_MODEL;
  const TcpExtremeParameters& p = TCP_EXTREME_PARAMETERS;
  std::vector<double> tension(t, t + n);
  std::vector<double> x(static_cast<size_t>(am.NDOF));
  std::vector<float> d;  // ply k from (k-1) per_ply
  // With 4 degrees of freedom and 100 steps a ply takes 400 values, so step 3 of ply 2 starts at
  // 400 + 2 x 4 = 408.
  recio::assign_checking_stops(d, per_ply * static_cast<size_t>(nply), 0.0f);
  // The ply degrees of freedom of solution x as step `step` of the series.
  const auto take = [&](int step) {
    // LAYDOF numbers the degrees of freedom from 1, hence the 1 taken off for x. Each call
    // overwrites nothing but its own step's slots, while x is reused for the next solution.
    for (int k = 1; k <= nply; ++k) {
      float* dk = d.data() + static_cast<size_t>(k - 1) * per_ply + static_cast<size_t>(step - 1) * nldof;
      for (int j = 1; j <= nldof; ++j)
        dk[j - 1] = static_cast<float>(x[static_cast<size_t>(am.LAYDOF(j, first + k - 1) - 1)]);
    }
  };

  if (p.AXISYM_RESPONSE_METHOD == AXISYM_RESPONSE_TABULATION) {
    recio::for_each_checking_stops(1, n + 1, [&](int step) {
      ADISTAB_INTERP(tension[static_cast<size_t>(step - 1)], x.data());
      take(step);
    });
  } else {
    // Lives for this branch only: the steps have to be copied out of the file before the block
    // ends and deletes it.
    ResponseFile response;
    response.open();
    int irec = 0;
    int ierr = 0;
    if (p.AXISYM_RESPONSE_METHOD == AXISYM_RESPONSE_INTERPOLATION) {
      AXSYRESP_IP_FILE(p.INTERPOLATION_LEVELS, n, tension.data(), TCP_AXSYRESP_UNIT, irec, ierr, listing_unit);
    } else {
      AXSYRESP_FILE(n, tension.data(), TCP_AXSYRESP_UNIT, irec, ierr, listing_unit);
    }
    if (ierr != 0) throw AnalysisFailure{};
    const AxsyrespRecordLayout layout = AXSYRESP_RECORD_LAYOUT();
    std::vector<double> rcf(static_cast<size_t>(layout.k)), buffer;
    // Record numbers in the response file are the step numbers, so the order of the tensions
    // carries over to the series.
    for (int step = 1; step <= n; ++step) {
      if (READ_AXSYRESP_RECORD(TCP_AXSYRESP_UNIT, step, layout, rcf.data(), x.data(), buffer) != 0)
        TCP_WORKING_FILE_FAILURE("Read error of working file", response.name());
      take(step);
    }
  }
  // Written after the last step because a ply's record spans all steps, whereas each solution
  // covers all plies at one step.
  for (int k = 1; k <= nply; ++k) {
    const std::span<const float> record(d.data() + static_cast<size_t>(k - 1) * per_ply, per_ply);
    if (recio::write_direct(TCP_PLY_DISPLACEMENT_UNIT, k, record) != recio::kOk)
      TCP_WORKING_FILE_FAILURE("Write error of working file", name_);
  }
}

// The caller provides room for nldof x n values at d, with the sizes given to build.
void PlyDisplacementSeries::read(int k, float* d) const {
  const size_t per_ply = static_cast<size_t>(nldof_) * static_cast<size_t>(n_);
  if (recio::read_direct(TCP_PLY_DISPLACEMENT_UNIT, k, std::span<float>(d, per_ply)) != recio::kOk)
    TCP_WORKING_FILE_FAILURE("Read error of working file", name_);
}
