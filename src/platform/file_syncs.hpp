#pragma once
// Making what the run wrote reach the disk at the cost of its own writes: each file it wrote is
// synced on its own (fdatasync: its data, and what reading it back needs, its size and
// blocks), then each folder whose names it changed (fsync), rather than the whole file system,
// whose other writers' data a run must not wait for. The files of one batch are synced side by
// side, so that the file system commits them together and a batch of many files costs little
// more than one; a batch of a few files is synced in the calling thread, one after the other.
#include <span>

namespace recio {

// Syncs each descriptor's file (the writeback of all of them is started first, then each is
// synced: several at once in a batch of many files, else one after the other in the calling
// thread). Returns -1 when every sync succeeded; otherwise the index of the
// first in the list that failed, with the system's error number in error_number. Only regular
// files may be given.
int sync_file_batch(std::span<const int> fds, int& error_number);

// Syncs a folder open on fd (its names): 0, or the system's error number.
int sync_folder(int fd);

}  // namespace recio
