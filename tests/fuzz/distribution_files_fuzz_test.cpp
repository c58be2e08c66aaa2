// The stress-range distribution files (".dis") through the block reader that the runs read
// them with, on mutated files larger than its first block: the read of a condition taken from
// an earlier run (against the fatigue data and the condition's damage) and the accumulation of
// two conditions' distributions (fixed classes, and automatic ones) end with the files read or
// refused with their message; what they take as read is finite, and the memory they hold stays
// within a small multiple of the files.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "../support/fuzz_campaign.hpp"
#include "../support/heap_peak.hpp"
#include "../support/scratch_folder.hpp"
#include "../support/unit_capture.hpp"
#include "data/fatigue/fatigue_input_data.hpp"
#include "data/reset_run_state.hpp"
#include "fatigue/files/dis_file.hpp"
#include "fatigue/files/file_check_sums.hpp"
#include "fatigue/long_term/distribution_accumulation.hpp"
#include "fatigue/long_term/earlier_condition_files.hpp"
#include "numerics/kit/grids.hpp"
#include "platform/units.hpp"

namespace {

constexpr int kLog = 16;
constexpr int kWriteUnit = 96;
constexpr int kClasses = 50;
// 3000 results of 50 classes: 1.2 MB, so that the reads go past the reader's first block.
constexpr int kResults = 3000;
constexpr float kScf = 1.15f;
const std::vector<std::string> kConditions = {"sea", "swell"};
// The file that names the class limit mode of an input (1 fixed, 2 automatic).
constexpr const char* kModeFile = "class_limit_mode.txt";

std::string dis_name(const std::string& condition) { return condition + "_cycles.dis"; }

std::vector<float> fixed_limits() {
  std::vector<float> limits(kClasses + 1);
  for (int j = 0; j <= kClasses; ++j) limits[static_cast<size_t>(j)] = 8.0f * static_cast<float>(j);
  return limits;
}

FatigueInputData fatigue_data(int mode) {
  FatigueInputData f;
  f.SCF = kScf;
  f.TCF = 1.0f;
  f.CYCLE_DISTRIBUTION = 1;
  f.NCLASS = kClasses;
  f.CLASS_LIMIT_MODE = mode;
  if (mode == 1) f.CLASS_LIMITS = fixed_limits();
  return f;
}

std::vector<std::string> identifiers() {
  std::vector<std::string> ids;
  for (int k = 1; k <= kResults; ++k) ids.push_back("case1_result" + std::to_string(k));
  return ids;
}

// A condition's damage (damage rate, largest stress range) and its distributions as its run
// writes them: of every seven results one holds no data and one no cycles; the others have
// their largest range in their highest class with cycles (fixed classes), or at the top of
// their own classes (automatic ones).
struct Condition {
  ConditionDamage damage;
  CycleDistributions cycles;
};

Condition condition(int mode) {
  Condition c;
  c.damage.nvalues = 2;
  c.cycles.nclas = kClasses;
  c.cycles.records = 2 * kResults + 1;
  const size_t n = kClasses;
  const std::vector<float> fixed = fixed_limits();
  for (int k = 0; k < kResults; ++k) {
    std::vector<float> limits = fixed, counts(n, 0.0f);
    float rate = 0.0f, largest = 0.0f;
    if (k % 7 == 0) {
      counts[0] = -1.0f;
    } else if (k % 7 != 1) {
      const int top = 1 + (13 * k) % kClasses;
      largest = (fixed[static_cast<size_t>(top - 1)] + 2.0f) * kScf;
      rate = 1.0e-9f * static_cast<float>(k);
      if (mode == 1) {
        for (int j = 0; j < top; ++j) counts[static_cast<size_t>(j)] = 1000.0f / static_cast<float>(1 + j);
      } else {
        EQUIDISTANT_GRID_R(0.0f, largest / kScf, kClasses + 1, limits.data());
        for (size_t j = 0; j < n; ++j) counts[j] = 1000.0f / static_cast<float>(1 + j);
      }
    }
    c.damage.values.insert(c.damage.values.end(), {rate, largest});
    c.cycles.limits.insert(c.cycles.limits.end(), limits.begin(), limits.end());
    c.cycles.counts.insert(c.cycles.counts.end(), counts.begin(), counts.end());
  }
  return c;
}

// The file of the distributions, as the short-term processing writes it.
std::string dis_file(const CycleDistributions& cycles) {
  ScratchFolder folder("dis_seed");
  const std::string name = folder.file("seed.dis");
  EXPECT_EQ(CREATE_DIS_FILE(kWriteUnit, name, kClasses, kResults), 0);
  for (int k = 1; k <= kResults; ++k)
    EXPECT_EQ(WRITE_DISTRIBUTION(kWriteUnit, k, kClasses, cycles.limits_of(k), cycles.counts_of(k)), 0);
  EXPECT_EQ(recio::close_unit(kWriteUnit), 0);
  return file_text(name);
}

// Each file of an input holds a condition's distributions as the seed made them but for the
// mutations: mostly those of any binary file, else one that falls about the end of the reader's
// first block, where its second read begins.
void mutate_distributions(fuzz::Input& input, fuzz::Mutator& m) {
  std::string& bytes = input[1 + m.below(kConditions.size())].bytes;
  if (!m.one_in(3)) {
    bytes = m.bytes(bytes);
    return;
  }
  const size_t block = static_cast<size_t>(kDisReadBytes);
  const size_t at = 4 * ((block - 512 + m.below(1024)) / 4);
  if (m.one_in(3)) {
    bytes.resize(std::min(bytes.size(), at + m.below(4)));
  } else if (at + 4 <= bytes.size()) {
    static const uint32_t kWords[] = {0u, 0x7F800000u, 0x7FC00000u, 0xFF800000u, 0xC2C80000u, 0x7F7FFFFFu};
    std::memcpy(bytes.data() + at, &kWords[m.below(std::size(kWords))], 4);
  }
}

// What is wrong with distributions read as good: another size than the data's, or a value that
// is not a finite number.
std::string kept_verdict(const CycleDistributions& cycles) {
  const size_t n = kClasses;
  if (cycles.nclas != kClasses || cycles.limits.size() != (n + 1) * kResults || cycles.counts.size() != n * kResults)
    return "distributions of another size read as good";
  for (const recio::LargeVector<float>* values : {&cycles.limits, &cycles.counts})
    for (const float v : *values)
      if (!std::isfinite(v)) return "distributions that are not finite, read as good";
  return "";
}

// The accumulated file read back whole: what is wrong with it after an accumulation that
// ended well.
std::string accumulated_verdict(int classes) {
  DisFileReader reader(kWriteUnit);
  if (reader.open("accumulated.dis") != DIS_READ_OK) return "the accumulated file cannot be read back";
  if (reader.distributions() != kResults || (classes > 0 && reader.nclas() != classes))
    return "the accumulated file has " + std::to_string(reader.distributions()) + " distributions of " +
           std::to_string(reader.nclas()) + " classes";
  std::vector<float> limits(static_cast<size_t>(reader.nclas()) + 1), counts(static_cast<size_t>(reader.nclas()));
  for (int k = 1; k <= kResults; ++k) {
    if (reader.read(k, limits.data(), counts.data()) != DIS_READ_OK)
      return "distribution " + std::to_string(k) + " of the accumulated file cannot be read back";
    for (const std::vector<float>* values : {&limits, &counts})
      for (const float v : *values)
        if (!std::isfinite(v)) return "the accumulated file holds a value that is not finite";
  }
  return "";
}

TEST(ReaderFuzz, DistributionFiles) {
  std::map<int, Condition> made;
  std::map<int, TraceLine> traced;  // the FILES line of each seed's files
  fuzz::Target t;
  t.name = "distribution_files";
  for (const int mode : {1, 2}) {
    made[mode] = condition(mode);
    traced[mode] = DISTRIBUTION_FILE_TRACE_LINE(made[mode].cycles);
    const std::string dis = dis_file(made[mode].cycles);
    ASSERT_GT(dis.size(), static_cast<size_t>(kDisReadBytes));
    t.seeds.push_back({{kModeFile, std::to_string(mode) + "\n"}, {dis_name("sea"), dis}, {dis_name("swell"), dis}});
  }
  t.mutate = mutate_distributions;
  const std::vector<std::string> ids = identifiers();
  int inputs = 0;
  t.check = [&](const fuzz::Input& input) -> std::string {
    reset_run_state();
    const int mode = input.front().bytes.starts_with("1") ? 1 : 2;
    const FatigueInputData f = fatigue_data(mode);
    const Condition& seed = made[mode];
    int64_t file_bytes = 0;
    for (const fuzz::File& file : input) file_bytes += static_cast<int64_t>(file.bytes.size());
    const HeapPeak memory;
    ++inputs;
    // Each file as the read of a condition taken from an earlier run takes it: every other input
    // with the check of its trace's check sum (a file other than the seed's is refused after its
    // distributions are read), the others without (on to the comparison with the damage).
    const std::vector<ConditionTrace::Line> files = {{1, TRACE_LINE_TEXT(traced[mode])}};
    for (const std::string& name : kConditions) {
      UntracedFileCheck untraced;
      if (inputs % 2 == 0)
        untraced = [&](const TraceLine& held) {
          return UNTRACED_FILE_REFUSAL(name, dis_name(name), name + "_trace.txt", files, held);
        };
      CycleDistributions cycles;
      const std::vector<std::string> failure =
          READ_CONDITION_DISTRIBUTIONS(dis_name(name), name + ".sfd", seed.damage, ids, f, untraced, cycles);
      if (failure.empty()) {
        if (std::string v = kept_verdict(cycles); !v.empty()) return v + " from " + dis_name(name);
      } else if (failure.front().empty()) {
        return "a refusal of " + dis_name(name) + " without its reason";
      }
    }
    // The accumulation of the two conditions from their files.
    UnitCapture log(kLog, fuzz::kListingFile);
    const float weights[] = {0.7f, 0.3f};
    const std::string fnames[] = {"sea_cycles", "swell_cycles"};
    const int classes = mode == 1 || inputs % 3 != 0 ? kClasses : 0;
    int ierr = 99;
    if (mode == 1)
      SDACC1B(2, weights, fnames, "accumulated.dis", kResults, ierr, kLog);
    else
      SDACC2B(2, weights, fnames, "accumulated.dis", classes, kResults, ierr, kLog);
    log.close();
    const std::string routine = mode == 1 ? "SDACC1B" : "SDACC2B";
    if (ierr != 0 && ierr != -1) return routine + " status " + std::to_string(ierr);
    if (std::string v = fuzz::reader_verdict(ierr, log.text()); !v.empty()) return routine + ": " + v + "\n" + log.text();
    if (ierr == 0) {
      if (std::string v = accumulated_verdict(classes); !v.empty()) return routine + ": " + v;
    }
    // The arrays of the reads and the accumulation hold the files' values a few times over.
    const int64_t bound = 4 * file_bytes + (int64_t{32} << 20);
    if (memory.bytes() > bound)
      return "the reads held " + std::to_string(memory.bytes()) + " bytes of memory at once for files of " +
             std::to_string(file_bytes) + " bytes";
    return "";
  };
  fuzz::run_campaign(t);
}

}  // namespace
