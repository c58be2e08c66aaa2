// The storage of record buffers: it grows keeping its records, and the storage a closed unit
// gives up serves the units after it instead of fresh memory.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/record_storage.hpp"

namespace {

using recio::RecordStorage;

TEST(RecordStorage, GrowingKeepsTheRecordsWritten) {
  RecordStorage s;
  recio::make_room(s, 0, 64);
  std::memcpy(s.data(), "records!", 8);
  recio::make_room(s, 8, 1 << 20);
  EXPECT_EQ(s.size(), size_t{1} << 20);
  EXPECT_EQ(std::memcmp(s.data(), "records!", 8), 0);
  // Room within the capacity keeps the storage.
  const char* at = s.data();
  recio::make_room(s, 8, 100);
  EXPECT_EQ(s.data(), at);
  recio::keep_storage(s);
  EXPECT_EQ(s.capacity(), 0u);
}

TEST(RecordStorage, AKeptStorageServesTheNextUnitThatFitsInIt) {
  // The storages kept are the process's: those of the units that earlier tests closed are
  // taken out first (each room asked for takes one, at most four are kept) and freed.
  for (int i = 0; i < 4; ++i) {
    RecordStorage earlier;
    recio::make_room(earlier, 0, 1);
  }
  // Four storages of 1 to 4 MiB are kept; a fifth, smaller one given up after them is not.
  RecordStorage small;
  recio::make_room(small, 0, 1000);
  const char* small_at = small.data();
  const char* kept[4];
  for (size_t mib = 1; mib <= 4; ++mib) {
    RecordStorage s;
    recio::make_room(s, 0, mib << 20);
    kept[mib - 1] = s.data();
    recio::keep_storage(s);
  }
  recio::keep_storage(small);
  // A unit needing 1.5 MiB gets the smallest kept storage large enough, the 2 MiB one; a
  // unit needing 1 KiB then gets the 1 MiB one (the small storage was not kept).
  RecordStorage a, b;
  recio::make_room(a, 0, 3 << 19);
  EXPECT_EQ(a.data(), kept[1]);
  recio::make_room(b, 0, 1024);
  EXPECT_EQ(b.data(), kept[0]);
  EXPECT_NE(b.data(), small_at);
  for (RecordStorage* s : {&a, &b}) recio::keep_storage(*s);
}

}  // namespace
