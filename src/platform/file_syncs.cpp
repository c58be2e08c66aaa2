#include "platform/file_syncs.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <new>
#include <system_error>
#include <thread>
#include <vector>

namespace recio {
namespace {

// A batch gets one thread for each this many files, the calling thread among them, so that a
// batch of fewer files is synced one file after the other where it is: a thread costs about
// what the syncs of a dozen small files cost (its stack, its start, its wait for a processor
// on a busy machine), and a run's status line seldom has more files to sync than that.
constexpr size_t kFilesPerSyncThread = 16;
// At most this many syncs run at once. A sync waits on the disk, not the processor: syncs that
// wait together share their journal commits and cache flushes, and beyond this many the
// threads cost more than they save (docs/performance.md, "Durability of the record").
constexpr size_t kSyncsAtOnce = 8;

// One sync, retried when a signal interrupts it: 0, or the system's error number.
int data_sync(int fd) {
  int rc;
  do rc = ::fdatasync(fd);
  while (rc != 0 && errno == EINTR);
  return rc == 0 ? 0 : errno;
}

}  // namespace

int sync_file_batch(std::span<const int> fds, int& error_number) {
  error_number = 0;
  if (fds.empty()) return -1;
  // The writeback of every file starts at once, so that the syncs below mostly wait for
  // writes already under way; a file system without it just syncs.
  if (fds.size() > 1)
    for (const int fd : fds) (void)::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
  const size_t at_once = std::clamp<size_t>(fds.size() / kFilesPerSyncThread, 1, kSyncsAtOnce);
  std::vector<int> errors;
  try {
    if (at_once > 1) errors.assign(fds.size(), 0);
  } catch (const std::bad_alloc&) {
  }
  // One thread, or no memory for the threads' list of errors: one file after the other, here.
  if (errors.empty()) {
    int first = -1;
    for (size_t k = 0; k < fds.size(); ++k) {
      if (const int e = data_sync(fds[k]); e != 0 && first < 0) {
        error_number = e;
        first = static_cast<int>(k);
      }
    }
    return first;
  }
  std::atomic<size_t> next{0};
  const auto work = [&] {
    for (size_t k = next++; k < fds.size(); k = next++) errors[k] = data_sync(fds[k]);
  };
  {
    std::vector<std::jthread> helpers;
    try {
      helpers.reserve(at_once - 1);
      for (size_t t = 1; t < at_once; ++t) helpers.emplace_back(work);
    } catch (const std::system_error&) {
      // No thread to be had: the syncs left run here.
    } catch (const std::bad_alloc&) {
      // Nor memory for one.
    }
    work();
  }
  for (size_t k = 0; k < fds.size(); ++k) {
    if (errors[k] != 0) {
      error_number = errors[k];
      return static_cast<int>(k);
    }
  }
  return -1;
}

int sync_folder(int fd) {
  int rc;
  do rc = ::fsync(fd);
  while (rc != 0 && errno == EINTR);
  return rc == 0 ? 0 : errno;
}

}  // namespace recio
