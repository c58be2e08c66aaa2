// 100 series of 10^6 steps read by identifier from a time-series store of 10^5 identifiers.
// "prepare" writes store.key and store.ts: only the time axis and the 100 wanted records are
// written, so the series file is sparse (about 400 MB on disk for an apparent 400 GB); it
// exits 77 where the file system keeps no holes (the benchmark is then skipped). "clean"
// removes both files. A run reads the key list as the analyses do (one pass, with the index
// of the identifiers it asks for), opens the series file, reads the time axis and the 100
// series by identifier, then reads the same bytes with one read per file region (the key file
// whole, each record whole), and prints "<seconds> <check sum> <seconds of the key list>
// <seconds of the 100 lookups and reads> <seconds of the same bytes with one read each>".
// Every value read is checked against what prepare wrote (series k holds k + (j mod 7) at step j); a wrong one makes it exit 1.
//
// --self-check does all this on a small store, then changes one value in the file and
// shows that the run refuses it (make test runs it).
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "numerics/records/exdaf_open.hpp"
#include "numerics/records/record_transfer.hpp"
#include "numerics/store/key_list.hpp"
#include "numerics/store/series_by_identifier.hpp"
#include "platform/units.hpp"
#include "platform/work_array.hpp"

namespace {

struct Size {
  int identifiers;  // the time axis is identifier 1
  int steps;
  int wanted;
};
constexpr Size kFull = {100000, 1000000, 100};
constexpr Size kSmall = {2000, 1000, 20};
constexpr int kKeyUnit = 81;
constexpr int kSeriesUnit = 82;
const char* const kKey = "store.key";
const char* const kSeries = "store.ts";

std::string identifier(int k) { return "LC" + std::to_string(k % 977) + "_node" + std::to_string(k) + "_te"; }

// The wanted identifiers, spread over the whole list.
int wanted_position(const Size& size, int i) {
  return 2 + i * (size.identifiers - 2) / (size.wanted - 1);
}

float time_value(int j) { return 0.01f * static_cast<float>(j); }
float series_value(int k, int j) { return static_cast<float>(k) + static_cast<float>(j % 7); }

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

// Opens store.ts for writing its records, one series of the size's steps a record.
int open_series_file(recio::FileStatus status, const Size& size) {
  recio::OpenOptions options;
  options.status = status;
  options.form = recio::FileForm::Unformatted;
  options.access = recio::FileAccess::Direct;
  options.recl_words = size.steps;
  return recio::open_unit(kSeriesUnit, kSeries, options);
}

void write_series(int irec, const std::vector<float>& values, int& status) {
  WRAREC(irec, kSeriesUnit, values.data(), static_cast<int>(values.size()), 0, status);
}

int prepare(const Size& size) {
  // The full series file is about 400 GB large on paper; refuse to make it where that would
  // be real disk space.
  const long long apparent = 4LL * size.steps * (size.identifiers + 2);
  if (apparent > (1LL << 30) && !holes_supported()) {
    std::fprintf(stderr, "this file system has no sparse files; the store benchmark is skipped\n");
    return 77;
  }
  std::FILE* key = std::fopen(kKey, "wb");
  if (key == nullptr) return 1;
  std::fprintf(key, "** global response, %d identifiers\r\ntime\r\n", size.identifiers);
  for (int k = 2; k <= size.identifiers; ++k) std::fprintf(key, "%s\r\n", identifier(k).c_str());
  std::fprintf(key, "END\r\n");
  std::fclose(key);

  std::remove(kSeries);
  if (open_series_file(recio::FileStatus::Replace, size) != 0) return 1;
  std::vector<float> values(static_cast<size_t>(size.steps));
  int status = 0;
  const int32_t head[2] = {size.steps, size.identifiers + 1};
  recio::write_direct(kSeriesUnit, 1, std::span<const int32_t>(head, 2));
  for (int j = 0; j < size.steps; ++j) values[static_cast<size_t>(j)] = time_value(j);
  write_series(2, values, status);
  for (int i = 0; i < size.wanted && status == 0; ++i) {
    const int k = wanted_position(size, i);
    for (int j = 0; j < size.steps; ++j) values[static_cast<size_t>(j)] = series_value(k, j);
    write_series(k + 1, values, status);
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

// Changes one value of the third wanted series in the file (self-check).
int spoil(const Size& size) {
  const int k = wanted_position(size, 2);
  std::vector<float> values(static_cast<size_t>(size.steps));
  for (int j = 0; j < size.steps; ++j) values[static_cast<size_t>(j)] = series_value(k, j);
  values[values.size() / 2] += 0.5f;
  if (open_series_file(recio::FileStatus::Old, size) != 0) return 1;
  int status = 0;
  write_series(k + 1, values, status);
  recio::close_unit(kSeriesUnit);
  return status == 0 ? 0 : 1;
}

// The first step whose value differs from the expected one, -1 when all agree.
int first_wrong(const float* values, int steps, float (*expected)(int k, int j), int k) {
  for (int j = 0; j < steps; ++j)
    if (values[j] != expected(k, j)) return j;
  return -1;
}

float time_axis(int, int j) { return time_value(j); }

// The floor of the run's reading: the same bytes with one read per file region, the key
// file whole into a buffer, then the time axis and the wanted records, each whole, into two
// buffers as the run uses them (all from the page cache). Returns its seconds, or -1.
double same_bytes_read(const Size& size, float* time, float* series) {
  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  const int key = ::open(kKey, O_RDONLY);
  const int ts = ::open(kSeries, O_RDONLY);
  struct stat st {};
  bool ok = key >= 0 && ts >= 0 && ::fstat(key, &st) == 0;
  if (ok) {
    const auto text = std::make_unique_for_overwrite<char[]>(static_cast<size_t>(st.st_size));
    ok = ::read(key, text.get(), static_cast<size_t>(st.st_size)) == st.st_size;
    const size_t bytes = 4 * static_cast<size_t>(size.steps);
    auto record = [&](int irec, float* to) {
      return ::pread(ts, to, bytes, static_cast<off_t>(irec - 1) * static_cast<off_t>(bytes)) ==
             static_cast<ssize_t>(bytes);
    };
    ok = ok && record(2, time);
    for (int i = 0; i < size.wanted && ok; ++i) ok = record(wanted_position(size, i) + 1, series);
  }
  if (key >= 0) ::close(key);
  if (ts >= 0) ::close(ts);
  return ok ? std::chrono::duration<double>(Clock::now() - start).count() : -1.0;
}

// One run: returns 0 when every value read is right, 1 otherwise (message on stdout).
int run(const Size& size) {
  using Clock = std::chrono::steady_clock;
  auto seconds = [](Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double>(b - a).count();
  };
  const auto start = Clock::now();
  recio::OpenOptions old;
  old.status = recio::FileStatus::Old;
  if (recio::open_unit(kKeyUnit, kKey, old) != 0) return 1;
  KeyList ids;
  int lines = 0;
  int status = 0;
  // The identifiers asked for are indexed at the read, as an analysis asks for its load cases'.
  std::vector<std::string> asked;
  for (int i = 0; i < size.wanted; ++i) asked.push_back(identifier(wanted_position(size, i)));
  READ_KEY_LIST(kKeyUnit, ids, lines, status, asked);
  recio::close_unit(kKeyUnit);
  if (status != 0 || ids.size() != size.identifiers) {
    std::printf("CHECK FAILED: the key list gave %d identifiers, expected %d\n", ids.size(),
                size.identifiers);
    return 1;
  }
  const auto keyed = Clock::now();

  int nt = 0;
  OPEN_EXDAF2(kSeries, kSeriesUnit, nt, 6, status);
  if (status != 0 || nt != size.steps) return 1;
  // Read buffers are left uninitialised: every value is overwritten by the read.
  // The time axis and the series buffer held as the analyses hold theirs.
  recio::WorkArray<float> time;
  recio::WorkArray<float> series;
  time.room(nt);
  series.room(nt);
  RRAREC(2, kSeriesUnit, time.data(), nt, 6, status);
  const auto reads = Clock::now();
  double read_seconds = 0;
  double check = time.data()[nt - 1];
  int wrong = first_wrong(time.data(), nt, time_axis, 0);
  int wrong_series = wrong >= 0 ? 1 : 0;
  for (int i = 0; i < size.wanted && status == 0 && wrong < 0; ++i) {
    const int k = wanted_position(size, i);
    const auto before = Clock::now();
    ZRTSDAF(ids, identifier(k), nt, kSeriesUnit, series.data(), status, 6);
    read_seconds += seconds(before, Clock::now());
    check += series.data()[0] + series.data()[nt - 1];
    wrong = first_wrong(series.data(), nt, series_value, k);
    if (wrong >= 0) wrong_series = k;
  }
  recio::close_unit(kSeriesUnit);
  if (status != 0) {
    std::printf("CHECK FAILED: a series could not be read\n");
    return 1;
  }
  if (wrong >= 0) {
    std::printf("CHECK FAILED: identifier %d, step %d: wrong value\n", wrong_series, wrong + 1);
    return 1;
  }
  // The same buffers again (their pages touched already, as they are for the run's reads).
  const double floor = same_bytes_read(size, time.data(), series.data());
  if (floor < 0) {
    std::printf("CHECK FAILED: the files could not be read whole\n");
    return 1;
  }
  // The checking of the values read is left out of the times.
  const double all = seconds(start, reads) + read_seconds;
  std::printf("%.3f %.1f %.3f %.3f %.3f\n", all, check, seconds(start, keyed), read_seconds, floor);
  return 0;
}

int self_check() {
  int failures = 0;
  if (prepare(kSmall) != 0 || run(kSmall) != 0) {
    std::printf("CHECK FAILED: the store of %d identifiers was not read back right\n", kSmall.identifiers);
    ++failures;
  }
  std::printf("A spoiled series file follows; the run must refuse it:\n");
  if (spoil(kSmall) != 0 || run(kSmall) == 0) {
    std::printf("CHECK FAILED: a wrong value was accepted\n");
    ++failures;
  }
  std::remove(kKey);
  std::remove(kSeries);
  std::printf(failures == 0 ? "store self-check passed\n" : "store self-check FAILED\n");
  return failures == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "prepare") == 0) return prepare(kFull);
  if (argc > 1 && std::strcmp(argv[1], "--self-check") == 0) return self_check();
  if (argc > 1 && std::strcmp(argv[1], "clean") == 0) {
    std::remove(kKey);
    std::remove(kSeries);
    return 0;
  }
  return run(kFull);
}
