#pragma once
// Storage of the record buffers of direct-access units. The storage of a closed unit is kept
// for the units opened after it, so that a long run of records costs its memory once in a
// process rather than once per file: on a virtual machine a page of fresh memory costs tens
// of microseconds, as much as writing a few hundred records.
#include <cstddef>

#include "platform/large_block.hpp"

namespace recio {

using RecordStorage = LargeVector<char>;

// Gives storage room for bytes bytes (its size becomes bytes) and keeps its first kept bytes:
// within its own capacity, else in the smallest kept storage that is large enough, else in
// new storage; storage given up is kept for later. Bytes beyond kept hold whatever the
// storage held.
void make_room(RecordStorage& storage, std::size_t kept, std::size_t bytes);

// Keeps the storage of a closed unit for later units (the four largest are kept); storage is
// left empty.
void keep_storage(RecordStorage& storage);

}  // namespace recio
