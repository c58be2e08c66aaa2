// 100 series of 10^6 steps read by identifier from a time-series store of 10^5 identifiers.
// "prepare" writes store.key and store.ts: only the time axis and the 100 wanted records are
// written, so the series file is sparse (about 400 MB on disk for an apparent 400 GB);
// "clean" removes both. A run reads the key list as the analyses do (count, rewind, read),
// opens the series file, reads the time axis and the 100 series, and prints
// "<seconds> <check sum> <seconds of the 100 lookups and reads>".
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "framework/input_lines.hpp"
#include "numerics/records/exdaf_open.hpp"
#include "numerics/records/record_transfer.hpp"
#include "numerics/store/series_by_identifier.hpp"
#include "platform/units.hpp"

namespace {

constexpr int kIdentifiers = 100000;
constexpr int kSteps = 1000000;
constexpr int kWanted = 100;
constexpr int kKeyUnit = 81;
constexpr int kSeriesUnit = 82;
const char* const kKey = "store.key";
const char* const kSeries = "store.ts";

std::string identifier(int k) { return "LC" + std::to_string(k % 977) + "_node" + std::to_string(k) + "_te"; }

// The wanted identifiers, spread over the whole list (time axis is identifier 1).
int wanted_position(int i) { return 2 + i * (kIdentifiers - 2) / (kWanted - 1); }

// Whether this file system keeps unwritten parts of a file as holes: one byte written
// 64 MiB into a probe file must not take 64 MiB of disk.
bool holes_supported() {
  const char* const probe = "sparse_probe.tmp";
  const int fd = ::open(probe, O_CREAT | O_TRUNC | O_WRONLY, 0644);
  if (fd < 0) return false;
  struct stat st {};
  const bool ok = ::pwrite(fd, "x", 1, 64L << 20) == 1 && ::fstat(fd, &st) == 0 &&
                  st.st_blocks * 512LL < (8LL << 20);
  ::close(fd);
  std::remove(probe);
  return ok;
}

int prepare() {
  // The series file is about 400 GB large on paper; refuse to make it where that would be
  // real disk space.
  if (!holes_supported()) {
    std::fprintf(stderr, "this file system has no sparse files; the store benchmark is skipped\n");
    return 1;
  }
  std::FILE* key = std::fopen(kKey, "wb");
  if (key == nullptr) return 1;
  std::fprintf(key, "** global response, %d identifiers\r\ntime\r\n", kIdentifiers);
  for (int k = 2; k <= kIdentifiers; ++k) std::fprintf(key, "%s\r\n", identifier(k).c_str());
  std::fprintf(key, "END\r\n");
  std::fclose(key);

  std::remove(kSeries);
  recio::OpenOptions replace;
  replace.status = recio::FileStatus::Replace;
  replace.form = recio::FileForm::Unformatted;
  replace.access = recio::FileAccess::Direct;
  replace.recl_words = kSteps;
  if (recio::open_unit(kSeriesUnit, kSeries, replace) != 0) return 1;
  std::vector<float> values(kSteps);
  int status = 0;
  const int32_t head[2] = {kSteps, kIdentifiers + 1};
  recio::write_direct(kSeriesUnit, 1, std::span<const int32_t>(head, 2));
  for (int j = 0; j < kSteps; ++j) values[static_cast<size_t>(j)] = 0.01f * static_cast<float>(j);
  WRAREC(2, kSeriesUnit, values.data(), kSteps, 0, status);
  for (int i = 0; i < kWanted && status == 0; ++i) {
    const int k = wanted_position(i);
    for (int j = 0; j < kSteps; ++j) values[static_cast<size_t>(j)] = static_cast<float>(k) + static_cast<float>(j % 7);
    WRAREC(k + 1, kSeriesUnit, values.data(), kSteps, 0, status);
  }
  recio::close_unit(kSeriesUnit);
  // Refuse to leave a file that really takes the space of its apparent size.
  struct stat st {};
  if (status != 0 || ::stat(kSeries, &st) != 0 || st.st_blocks * 512LL > 2000LL * 1000 * 1000) {
    std::fprintf(stderr, "store.ts is not sparse here; removed\n");
    std::remove(kSeries);
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "prepare") == 0) return prepare();
  if (argc > 1 && std::strcmp(argv[1], "clean") == 0) {
    std::remove(kKey);
    std::remove(kSeries);
    return 0;
  }
  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  recio::OpenOptions old;
  old.status = recio::FileStatus::Old;
  if (recio::open_unit(kKeyUnit, kKey, old) != 0) return 1;
  int nid = 0;
  int lines = 0;
  int status = 0;
  NATLIN(kKeyUnit, nid, lines, 6, status);
  recio::rewind_unit(kKeyUnit);
  std::vector<std::string> ids(static_cast<size_t>(nid), std::string(80, ' '));
  RATLIN(kKeyUnit, ids.data(), nid, nid, lines, 6, status);
  recio::close_unit(kKeyUnit);
  if (status != 0 || nid != kIdentifiers) return 1;

  int nt = 0;
  OPEN_EXDAF2(kSeries, kSeriesUnit, nt, 6, status);
  if (status != 0 || nt != kSteps) return 1;
  std::vector<float> time(static_cast<size_t>(nt));
  std::vector<float> series(static_cast<size_t>(nt));
  RRAREC(2, kSeriesUnit, time.data(), nt, 6, status);
  double check = time.back();
  const auto reads = Clock::now();
  for (int i = 0; i < kWanted && status == 0; ++i) {
    const int k = wanted_position(i);
    ZRTSDAF(ids.data(), nid, identifier(k), nt, kSeriesUnit, series.data(), status, 6);
    check += series.front() + series.back();
  }
  const auto end = Clock::now();
  recio::close_unit(kSeriesUnit);
  if (status != 0) return 1;
  std::printf("%.3f %.1f %.3f\n", std::chrono::duration<double>(end - start).count(), check,
              std::chrono::duration<double>(end - reads).count());
  return 0;
}
