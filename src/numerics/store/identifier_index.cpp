#include "numerics/store/identifier_index.hpp"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "framework/text_search.hpp"
#include "numerics/store/position_index.hpp"
#include "platform/fixed_text.hpp"

namespace {

// Hash of the size and of up to 64 evenly spread elements: tells a list refilled at the same
// address (another key file read into the same buffer) from the one that was indexed.
uint64_t list_sample(const std::string* list, int n) {
  uint64_t h = std::hash<int>{}(n);
  const int step = n > 64 ? n / 64 : 1;
  for (int i = 0; i < n; i += step) h = h * 1099511628211ull ^ PositionIndex::hash(recio::trim_right(list[i]));
  if (n > 0) h = h * 1099511628211ull ^ PositionIndex::hash(recio::trim_right(list[n - 1]));
  return h;
}

// The trimmed text of element i of a list of blank-padded texts.
struct TrimmedText {
  const std::string* list;
  std::string_view operator()(int i) const { return recio::trim_right(list[i]); }
};

// The index of one list of blank-padded texts.
struct ListIndex {
  const std::string* list = nullptr;
  int n = 0;
  uint64_t sample = 0;
  uint64_t last_use = 0;
  PositionIndex positions;

  void build(const std::string* l, int count, uint64_t s) {
    list = l;
    n = count;
    sample = s;
    positions.build(count, TrimmedText{l});
  }
  int find(std::string_view wanted) const { return positions.find(wanted, TrimmedText{list}); }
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
