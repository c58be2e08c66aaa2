#include "platform/record_storage.hpp"

#include <algorithm>
#include <cstring>
#include <new>
#include <utility>
#include <vector>

namespace recio {
namespace {

constexpr std::size_t kKeptStorages = 4;

// Never destroyed, so that units closed by the exit handlers can still give their storage.
std::vector<RecordStorage>& kept_storages() {
  static auto* kept = new std::vector<RecordStorage>;
  return *kept;
}

}  // namespace

void make_room(RecordStorage& storage, std::size_t kept, std::size_t bytes) {
  if (bytes <= storage.capacity()) {
    storage.resize(bytes);
    return;
  }
  std::vector<RecordStorage>& spares = kept_storages();
  auto best = spares.end();
  for (auto it = spares.begin(); it != spares.end(); ++it)
    if (it->capacity() >= bytes && (best == spares.end() || it->capacity() < best->capacity())) best = it;
  RecordStorage room;
  if (best != spares.end()) {
    room.swap(*best);
    spares.erase(best);
  } else {
    room.reserve(bytes);
  }
  room.resize(bytes);
  // Copied at once: the container would copy its elements one by one.
  if (kept > 0) std::memcpy(room.data(), storage.data(), std::min(kept, storage.size()));
  storage.swap(room);
  keep_storage(room);
}

void keep_storage(RecordStorage& storage) {
  if (storage.capacity() == 0) return;
  std::vector<RecordStorage>& spares = kept_storages();
  storage.clear();
  if (spares.size() < kKeptStorages) {
    // Without memory for the list, the storage goes.
    try {
      spares.push_back(std::move(storage));
    } catch (const std::bad_alloc&) {
    }
  } else {
    auto smallest = std::min_element(spares.begin(), spares.end(), [](const auto& a, const auto& b) {
      return a.capacity() < b.capacity();
    });
    if (smallest->capacity() < storage.capacity()) std::swap(*smallest, storage);
  }
  storage = RecordStorage{};
}

}  // namespace recio
