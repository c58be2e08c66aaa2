// States per second of the axi-symmetric response file, the road by which the bending,
// extreme and fatigue analyses get the response of long load histories:
//  - AXSYRESP_FILE (one solve per state, the factorisation of an active contact set reused)
//    for 10^4 and 10^5 states of the flexible riser of examples/flexible_pipe and of the
//    umbilical of examples/umbilical (a contact layer: records with the ring part), on a
//    fatigue-like tension history (contacts unchanged) and on one from compression to high
//    tension (contacts opening and closing); beside it the same states with QL every state;
//  - AXSYRESP_IP_FILE with 10 and 50 tabulation points for 10^5 and 10^6 states, beside the
//    plain writing of as many records.
// Checks: every 997th record and the last are read back and compared with the solve of that
// state by itself (AXSYRESP): to 1e-12 of the response's scale for AXSYRESP_FILE, to 1e-9
// for AXSYRESP_IP_FILE (the history keeps the contacts, so the response is linear in the
// tension); the file holds exactly the states' records. A failed writer or a miss fails the
// benchmark (exit 1). Median of three runs, with the spread.
//
// --self-check runs each case on 2000 states, then shows that the check refuses records
// compared with the solves of tensions off by 1e-6 (make test runs it).
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "../analysed_example.hpp"
#include "axisym/axi_contact_forces.hpp"
#include "axisym/axi_response_miss.hpp"
#include "axisym/axi_series_solve.hpp"
#include "axisym/axi_solve.hpp"
#include "axisym/axisym_analyses.hpp"
#include "axisym/axsyresp.hpp"
#include "axisym/axsyresp_file.hpp"
#include "axisym/axsyresp_ip_file.hpp"
#include "axisym/axsyresp_records.hpp"
#include "data/axisym/axisym_model.hpp"
#include "data/model/model_scalars.hpp"
#include "platform/units.hpp"

namespace {

constexpr int kLogUnit = 16;
constexpr int kFileUnit = 50;
constexpr double kTwoPi = 6.283185307179586;

// Tension histories: a fatigue-like one about 1000 kN (the contacts stay as they are), and
// one from compression to high tension (contacts open and close).
std::vector<double> history(int n, bool crossing) {
  std::vector<double> t(static_cast<size_t>(n));
  for (int k = 0; k < n; ++k) {
    const double slow = std::sin(kTwoPi * k / 97.3), fast = std::sin(kTwoPi * k / 13.1);
    t[static_cast<size_t>(k)] = crossing ? 1.0e6 + 1.5e6 * slow + 1.0e5 * fast
                                         : 1.0e6 + 4.0e5 * slow + 1.0e5 * fast;
  }
  return t;
}

bool open_file() {
  const AxisymModel& am = AXISYM_MODEL;
  const int recl = AXSYRESP_RECL(am.NDOF, MODEL_SCALARS.nlay, MODEL_SCALARS.RING_LAYER_FLAG);
  return recio::open_unit(kFileUnit, AXSYRESP_DAF,
                          {.status = recio::FileStatus::Replace, .form = recio::FileForm::Unformatted,
                           .access = recio::FileAccess::Direct, .recl_words = recl,
                           .buffered = true}) == 0;
}

// The record of one state solved by itself: AXSYRESP with the model's own torsional load,
// the load vector of AXSYRESP_FILE.
std::vector<double> solved_record(double fa) {
  const AxisymModel& am = AXISYM_MODEL;
  const AxsyrespRecordLayout layout = AXSYRESP_RECORD_LAYOUT();
  std::vector<double> rcf(static_cast<size_t>(std::max(MODEL_SCALARS.nlay, 1)), 0.0);
  std::vector<double> x(static_cast<size_t>(am.NDOF)), hcf(rcf.size());
  int ierr = 0;
  AXSYRESP(fa, am.QP(am.ITDOF), x.data(), rcf.data(), hcf.data(), ierr, kLogUnit);
  std::vector<double> rec(rcf.begin(), rcf.begin() + layout.k);
  rec.insert(rec.end(), x.begin(), x.end());
  rec.insert(rec.end(), hcf.begin(), hcf.begin() + layout.ring);
  return rec;
}

// Largest miss of the sampled records (every 997th and the last) against the solves of the
// tensions times (1 + skew); infinity when the file does not hold exactly t.size() records.
double sampled_miss(const std::vector<double>& t, double skew) {
  const AxsyrespRecordLayout layout = AXSYRESP_RECORD_LAYOUT();
  const size_t n = t.size();
  const size_t bytes = static_cast<size_t>(layout.values()) * 8u;
  recio::flush_unit(kFileUnit);
  if (std::filesystem::file_size(AXSYRESP_DAF) != n * bytes) return INFINITY;
  std::vector<size_t> sample;
  for (size_t k = 0; k < n; k += 997) sample.push_back(k);
  if (sample.back() != n - 1) sample.push_back(n - 1);
  std::vector<double> rec(static_cast<size_t>(layout.values()));
  double worst = 0.0;
  for (const size_t k : sample) {
    if (recio::read_direct(kFileUnit, static_cast<int>(k) + 1, std::span<double>(rec)) != 0) return INFINITY;
    const std::vector<double> ref = solved_record(t[k] * (1.0 + skew));
    worst = std::max(worst, AXI_RESPONSE_MISS(layout.k, layout.values(), rec.data(), ref.data()));
  }
  return worst;
}

enum class Writer { File, FileByQl, Interpolated, PlainRecords };

// The states of t through one writer; false when the writer reports a failure.
bool write(Writer w, const std::vector<double>& t, int points) {
  const int n = static_cast<int>(t.size());
  int irec = 0, ierr = 0;
  switch (w) {
    case Writer::File:
      AXSYRESP_FILE(n, t.data(), kFileUnit, irec, ierr, kLogUnit);
      break;
    case Writer::Interpolated:
      AXSYRESP_IP_FILE(points, n, t.data(), kFileUnit, irec, ierr, kLogUnit);
      break;
    case Writer::FileByQl: {  // the same states with QL every state, as the writer did before
      const AxisymModel& am = AXISYM_MODEL;
      const AxsyrespRecordLayout layout = AXSYRESP_RECORD_LAYOUT();
      std::vector<double> q(static_cast<size_t>(am.NDOF)), x(q.size()), buffer;
      std::vector<double> rcf(static_cast<size_t>(layout.k), 0.0), hcf(static_cast<size_t>(MODEL_SCALARS.nlay));
      AxiSeriesSolve by_ql(false);
      for (int k = 0; k < n; ++k) {
        AXI_TOTAL_LOAD(true, t[static_cast<size_t>(k)], am.QP(am.ITDOF), q.data());
        if (by_ql.solve(q.data(), x.data(), kLogUnit) != 0) return false;
        AXI_CONTACT_FORCES(x.data(), by_ql.multipliers(), rcf.data(), hcf.data());
        if (WRITE_AXSYRESP_RECORD(kFileUnit, k + 1, layout, rcf.data(), x.data(), hcf.data(), buffer) != 0)
          return false;
      }
      break;
    }
    case Writer::PlainRecords: {  // as many records, made beforehand
      const std::vector<double> rec = solved_record(t[0]);
      const AxsyrespRecordLayout layout = AXSYRESP_RECORD_LAYOUT();
      for (int k = 1; k <= n; ++k)
        if (WRITE_AXSYRESP_RECORD(kFileUnit, k, layout, rec.data()) != 0) return false;
      break;
    }
  }
  return ierr == 0;
}

struct Case {
  const char* example;
  Writer writer;
  bool crossing;
  int states, points;
  double allowed;  // largest miss of the sampled records (0: not checked)
};

const char* writer_name(Writer w) {
  switch (w) {
    case Writer::File: return "AXSYRESP_FILE";
    case Writer::FileByQl: return "  QL every state";
    case Writer::Interpolated: return "AXSYRESP_IP_FILE";
    case Writer::PlainRecords: return "  plain records";
  }
  return "";
}

// Runs a case `runs` times; prints its line; false on a failure or a miss.
bool run_case(const Case& c, int states, int runs, double skew, bool print) {
  if (!analysed_example(c.example, kLogUnit, "bench_axsyresp.log")) {
    std::printf("CHECK FAILED: %s: the model was not solved\n", c.example);
    return false;
  }
  const std::vector<double> t = history(states, c.crossing);
  std::vector<double> seconds;
  double miss = 0.0;
  for (int r = 0; r < runs; ++r) {
    if (!open_file()) {
      std::printf("CHECK FAILED: cannot open %s\n", std::string(AXSYRESP_DAF).c_str());
      return false;
    }
    const auto start = std::chrono::steady_clock::now();
    // The records are in the file once the unit's buffer is written out: that counts too.
    const bool written = write(c.writer, t, c.points) && recio::flush_unit(kFileUnit) == 0;
    seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    if (!written) {
      std::printf("CHECK FAILED: %s %s: the writer failed\n", c.example, writer_name(c.writer));
      recio::close_unit(kFileUnit, true);
      return false;
    }
    if (c.allowed > 0.0) miss = std::max(miss, sampled_miss(t, skew));
    recio::close_unit(kFileUnit, true);
  }
  std::sort(seconds.begin(), seconds.end());
  const double median = seconds[seconds.size() / 2];
  if (print) {
    char points[16] = "";
    if (c.writer == Writer::Interpolated) std::snprintf(points, sizeof points, "%d", c.points);
    std::printf("%-14s %-18s %-9s %8d %5s %12.0f %10.0f-%-10.0f %8.2f %10.1e\n", c.example,
                writer_name(c.writer), c.crossing ? "crossing" : "fatigue", states, points,
                states / median, states / seconds.back(), states / seconds.front(),
                1e6 * median / states, miss);
  }
  if (miss > c.allowed) {
    std::printf("CHECK FAILED: %s %s: sampled records miss the solved states by %.2e (allowed %.0e)\n",
                c.example, writer_name(c.writer), miss, c.allowed);
    return false;
  }
  return true;
}

std::vector<Case> cases() {
  std::vector<Case> all;
  for (const char* example : {"flexible_pipe", "umbilical"}) {
    for (const int n : {10000, 100000}) {
      all.push_back({example, Writer::File, false, n, 0, 1e-12});
      all.push_back({example, Writer::FileByQl, false, n, 0, 1e-12});
    }
    all.push_back({example, Writer::File, true, 100000, 0, 1e-12});
    all.push_back({example, Writer::FileByQl, true, 100000, 0, 1e-12});
  }
  for (const char* example : {"flexible_pipe", "umbilical"}) {
    for (const int n : {100000, 1000000}) {
      for (const int points : {10, 50}) all.push_back({example, Writer::Interpolated, false, n, points, 1e-9});
      all.push_back({example, Writer::PlainRecords, false, n, 0, 0.0});
    }
  }
  return all;
}

int self_check() {
  bool ok = true;
  for (const Case& c : cases()) ok = run_case(c, 2000, 1, 0.0, false) && ok;
  std::printf("Records compared with the solves of tensions off by 1e-6 follow; the check must refuse them:\n");
  const Case wrong[] = {{"flexible_pipe", Writer::File, false, 0, 0, 1e-12},
                        {"umbilical", Writer::Interpolated, false, 0, 10, 1e-9}};
  for (const Case& c : wrong) {
    if (run_case(c, 2000, 1, 1e-6, false)) {
      std::printf("CHECK FAILED: records of other tensions were accepted (%s)\n", writer_name(c.writer));
      ok = false;
    }
  }
  std::printf(ok ? "Response file self-check passed\n" : "Response file self-check FAILED\n");
  return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "--self-check") == 0) return self_check();
  bool ok = true;
  std::printf("Axi-symmetric response file: states per second, median of 3 runs (slowest-fastest)\n");
  std::printf("%-14s %-18s %-9s %8s %5s %12s %21s %8s %10s\n", "model", "writer", "history", "states",
              "NP", "states/s", "spread", "us/state", "max miss");
  for (const Case& c : cases()) ok = run_case(c, c.states, 3, 0.0, true) && ok;
  if (!ok) std::printf("AXSYRESP files: CHECK FAILED\n");
  return ok ? 0 : 1;
}
