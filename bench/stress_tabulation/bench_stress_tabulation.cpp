// The stress tabulation (STRESS_TABULATION) of the riser of examples/flexible_pipe at 21
// tensions to 2000 kN, 21 curvatures to 1 1/m and 2000 helix positions, with capacity curves
// at 67 % and 100 %, once without and once with "RESULT DATABASE" (about 5 * 10^5 records of
// 84 bytes); the two run alternately, five times each, and the medians of wall-clock and of
// the thread's processor seconds and their ratios are printed (goal: at most 1.5).
//
// Checks, each failing the benchmark (exit 1):
// - both tabulations end with status 0 or 1, and the database changes nothing else: the
//   listing, "cross_section_capacity_curve.dat", "capacity_curve.plo" and the interface file
//   are byte for byte those of the run without it;
// - "result_database.db" holds record 1 (record length max(4, NT, NCURV), number of records,
//   NT, NCURV) and exactly that number of whole records; records 2 and 3 are the tension and
//   curvature levels in single precision;
// - "result_database.key" names every record after the first, one line each, and holds the
//   "_sa" record of every tension level and helix position of every helix component that its
//   header lists, in the order of the levels and positions.
//
// --self-check runs on 5 tensions, 5 curvatures and 20 positions, then shows that the checks
// refuse a database short of its last record and a key file short of a line (make test runs it).
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../analysed_example.hpp"
#include "capacity/capacity_analyses.hpp"
#include "capacity/tabulation/helix_stress_tabulation.hpp"
#include "framework/settings/interface_units.hpp"
#include "framework/settings/run_settings.hpp"
#include "platform/units.hpp"

namespace {

constexpr int kLog = 16, kListing = 17, kInterface = 61;
const char* const kOutputs[] = {"bench_listing.txt", "cross_section_capacity_curve.dat",
                                "capacity_curve.plo", "bench_interface.txt"};

struct Grid {
  int nt, ncurv, npos;
  std::vector<double> tensions, curvatures;
  Grid(int nt_, int ncurv_, int npos_) : nt(nt_), ncurv(ncurv_), npos(npos_) {
    for (int i = 0; i < nt; ++i) tensions.push_back(2.0e6 * i / (nt - 1));
    for (int i = 0; i < ncurv; ++i) curvatures.push_back(1.0 * i / (ncurv - 1));
  }
};

std::string file_bytes(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

double thread_seconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

struct Times {
  double wall = -1.0, cpu = -1.0;
};

// One tabulation, its listing and interface file in fresh files; its times, or -1 when the
// status is an error.
Times tabulate(const Grid& g, bool database) {
  RESULT_DATABASE_SWITCH = database ? 1 : 0;
  RESULT_INTERFACE_UNIT = kInterface;
  recio::open_unit(kListing, kOutputs[0], {.status = recio::FileStatus::Replace});
  recio::open_unit(kInterface, kOutputs[3], {.status = recio::FileStatus::Replace});
  const std::vector<double> uf = {0.67, 1.0};
  int status = -1;
  const auto start = std::chrono::steady_clock::now();
  const double cpu = thread_seconds();
  // The riser's components have no capacity-curve file: the step's read keeps no curve.
  const ComponentCapacityCurves no_curves;
  STRESS_TABULATION(g.tensions.data(), g.curvatures.data(), g.nt, g.ncurv, g.npos, 2, uf.data(),
                    0, 0.0, &no_curves, "", "", "", kListing, status);
  recio::close_unit(kListing);
  recio::close_unit(kInterface);
  if (status != 0 && status != 1) return {};
  return {std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
          thread_seconds() - cpu};
}

int32_t word(const std::string& bytes, size_t at) {
  int32_t v = 0;
  std::memcpy(&v, bytes.data() + 4 * at, 4);
  return v;
}
float real(const std::string& bytes, size_t at) {
  float v = 0;
  std::memcpy(&v, bytes.data() + 4 * at, 4);
  return v;
}

// The database files against the grid; "" when they hold what they should, else the miss.
std::string database_miss(const Grid& g) {
  const std::string db = file_bytes("result_database.db");
  const int length = std::max({4, g.nt, g.ncurv});
  if (db.size() < 16u || word(db, 0) != length || word(db, 2) != g.nt || word(db, 3) != g.ncurv)
    return "record 1 of the database";
  const int records = word(db, 1);
  if (records < 3 || db.size() != 4u * static_cast<size_t>(length) * static_cast<size_t>(records))
    return "the database does not hold the " + std::to_string(records) + " records of record 1";
  for (int i = 0; i < g.nt; ++i)
    if (real(db, static_cast<size_t>(length + i)) != static_cast<float>(g.tensions[static_cast<size_t>(i)]))
      return "record 2 (tension levels)";
  for (int i = 0; i < g.ncurv; ++i)
    if (real(db, static_cast<size_t>(2 * length + i)) != static_cast<float>(g.curvatures[static_cast<size_t>(i)]))
      return "record 3 (curvature levels)";
  std::ifstream key("result_database.key");
  std::string line;
  std::vector<std::string> names;
  std::vector<std::string> components;  // "layer<l>_ihcomp<c>" of the header
  std::string layer;
  while (std::getline(key, line)) {
    if (line.rfind("'Layer no:", 0) == 0) {
      layer = std::to_string(std::stoi(line.substr(10, 4)));
    } else if (line.find("ihcomp :") != std::string::npos) {
      components.push_back("layer" + layer + "_ihcomp" +
                           std::to_string(std::stoi(line.substr(line.find("ihcomp :") + 8, 4))));
    } else if (line.rfind("'", 0) != 0) {
      names.push_back(line);
    }
  }
  if (names.size() != static_cast<size_t>(records - 1))
    return "the key file names " + std::to_string(names.size()) + " records, not " +
           std::to_string(records - 1);
  if (components.empty()) return "the key file lists no helix component";
  for (const std::string& c : components) {
    size_t at = 0;
    for (int it = 1; it <= g.nt; ++it)
      for (int ipos = 1; ipos <= g.npos; ++ipos) {
        const std::string want = c + "_it" + std::to_string(it) + "_ipos" + std::to_string(ipos) + "_sa";
        while (at < names.size() && names[at] != want) ++at;
        if (at == names.size()) return "the key file has no record " + want + " in its place";
      }
  }
  return "";
}

struct Result {
  bool ok = true;
  Times without, with;
};

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// Tabulates runs times each way, alternating; checks the files of the last pair.
Result bench(const Grid& g, int runs) {
  Result r;
  auto fail = [&](const std::string& what) {
    if (r.ok) std::printf("CHECK FAILED: %s\n", what.c_str());
    r.ok = false;
  };
  if (!analysed_example("flexible_pipe", kLog, "bench_stress_tabulation.log")) {
    fail("the riser could not be read and solved");
    return r;
  }
  std::vector<double> without, with, without_cpu, with_cpu;
  std::vector<std::string> plain;
  for (int k = 0; k < runs && r.ok; ++k) {
    const Times a = tabulate(g, false);
    plain.clear();
    for (const char* f : kOutputs) plain.push_back(file_bytes(f));
    const Times b = tabulate(g, true);
    if (a.wall < 0.0 || b.wall < 0.0) fail("a tabulation ended with an error");
    without.push_back(a.wall);
    without_cpu.push_back(a.cpu);
    with.push_back(b.wall);
    with_cpu.push_back(b.cpu);
  }
  if (!r.ok) return r;
  for (size_t i = 0; i < plain.size(); ++i)
    if (file_bytes(kOutputs[i]) != plain[i])
      fail(std::string(kOutputs[i]) + " differs with the result database");
  if (const std::string miss = database_miss(g); !miss.empty()) fail(miss);
  r.without = {median(without), median(without_cpu)};
  r.with = {median(with), median(with_cpu)};
  return r;
}

void remove_files() {
  for (const char* f : kOutputs) std::filesystem::remove(f);
  for (const char* f : {"result_database.db", "result_database.key", "bench_stress_tabulation.log"})
    std::filesystem::remove(f);
}

int self_check() {
  const Grid g(5, 5, 20);
  if (!bench(g, 1).ok) return 1;
  // A database short of its last record, then a key file short of its last line.
  const std::string db = file_bytes("result_database.db"), key = file_bytes("result_database.key");
  std::ofstream("result_database.db", std::ios::binary) << db.substr(0, db.size() - 4 * 5);
  const bool short_db = database_miss(g).empty();
  std::ofstream("result_database.db", std::ios::binary) << db;
  std::ofstream("result_database.key", std::ios::binary)
      << key.substr(0, key.rfind('\n', key.size() - 2) + 1);
  const bool short_key = database_miss(g).empty();
  remove_files();
  if (short_db || short_key) {
    std::printf("CHECK FAILED: the self-check's checks did not refuse what they should\n");
    return 1;
  }
  std::printf("stress tabulation: self-check passed\n");
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "--self-check") == 0) return self_check();
  const Grid g(21, 21, 2000);
  const Result r = bench(g, 5);
  remove_files();
  if (!r.ok) return 1;
  std::printf("stress tabulation, 21 x 21 levels, 2000 helix positions (median of 5)\n");
  std::printf("                                wall s  processor s\n");
  std::printf("  without the result database %8.3f %8.3f\n", r.without.wall, r.without.cpu);
  std::printf("  with the result database    %8.3f %8.3f\n", r.with.wall, r.with.cpu);
  std::printf("  ratio                       %8.2f %8.2f\n", r.with.wall / r.without.wall,
              r.with.cpu / r.without.cpu);
  return 0;
}
