#include "numerics/store/identifier_index.hpp"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/text_search.hpp"
#include "platform/fixed_text.hpp"

namespace {

uint64_t text_hash(std::string_view trimmed) { return std::hash<std::string_view>{}(trimmed); }

// Hash of the size and of up to 64 evenly spread elements: tells a list refilled at the same
// address (another key file read into the same buffer) from the one that was indexed.
uint64_t list_sample(const std::string* list, int n) {
  uint64_t h = std::hash<int>{}(n);
  const int step = n > 64 ? n / 64 : 1;
  for (int i = 0; i < n; i += step) h = h * 1099511628211ull ^ text_hash(recio::trim_right(list[i]));
  if (n > 0) h = h * 1099511628211ull ^ text_hash(recio::trim_right(list[n - 1]));
  return h;
}

// An open-addressing table of list positions, keyed by the trimmed texts of the list itself:
// built in one pass with one allocation (kept for the next build), nothing copied per entry.
struct ListIndex {
  struct Slot {
    uint32_t hash = 0;      // low bits of the text's hash
    int32_t position = 0;   // 1-based position in the list, 0 for an empty slot
  };

  const std::string* list = nullptr;
  int n = 0;
  uint64_t sample = 0;
  uint64_t last_use = 0;
  std::vector<Slot> slots;  // a power of two, at least twice n

  void build(const std::string* l, int count, uint64_t s) {
    list = l;
    n = count;
    sample = s;
    size_t size = 16;
    while (size < 2 * static_cast<size_t>(count)) size *= 2;
    slots.assign(size, Slot{});
    const size_t mask = size - 1;
    for (int i = 0; i < count; ++i) {
      const std::string_view key = recio::trim_right(l[i]);
      const uint64_t h = text_hash(key);
      size_t at = h & mask;
      // The first of equal texts keeps the slot.
      while (slots[at].position != 0 && !holds(slots[at], static_cast<uint32_t>(h), key)) at = (at + 1) & mask;
      if (slots[at].position == 0) slots[at] = {static_cast<uint32_t>(h), i + 1};
    }
  }
  // Position of the trimmed text by the index, verified against the list as it is now; 0 when
  // the index knows no such element.
  int find(std::string_view wanted) const {
    if (slots.empty()) return 0;
    const uint64_t h = text_hash(wanted);
    const size_t mask = slots.size() - 1;
    for (size_t at = h & mask; slots[at].position != 0; at = (at + 1) & mask) {
      if (holds(slots[at], static_cast<uint32_t>(h), wanted)) return slots[at].position;
    }
    return 0;
  }

 private:
  bool holds(const Slot& slot, uint32_t h, std::string_view key) const {
    return slot.hash == h && recio::trim_right(list[slot.position - 1]) == key;
  }
};

// A few lists are kept at once (a store's key list and the identifiers of a distribution file).
struct IndexCache {
  std::array<ListIndex, 4> slots;
  uint64_t clock = 0;

  ListIndex& for_list(const std::string* list, int n) {
    const uint64_t sample = list_sample(list, n);
    ListIndex* oldest = &slots[0];
    for (ListIndex& slot : slots) {
      if (slot.list == list && slot.n == n && slot.sample == sample) {
        slot.last_use = ++clock;
        return slot;
      }
      if (slot.last_use < oldest->last_use) oldest = &slot;
    }
    oldest->build(list, n, sample);
    oldest->last_use = ++clock;
    return *oldest;
  }
};

IndexCache& cache() {
  static IndexCache c;
  return c;
}

}  // namespace

int find_identifier(const std::string* list, int n, std::string_view text) {
  if (n <= 0) return 0;
  const std::string_view wanted = recio::trim_right(text);
  ListIndex& index = cache().for_list(list, n);
  int k = index.find(wanted);
  if (k > 0) return k;
  // A miss: confirm by a scan, and rebuild when the list holds the text after all (stale index).
  FIND_IN_LIST(list, n, text, k);
  if (k > 0) index.build(list, n, list_sample(list, n));
  return k;
}

void index_identifiers(const std::string* list, int n) {
  if (n > 0) cache().for_list(list, n);
}

void reset_identifier_index() { cache() = IndexCache(); }
