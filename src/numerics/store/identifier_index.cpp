#include "numerics/store/identifier_index.hpp"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>

#include "framework/text_search.hpp"
#include "platform/fixed_text.hpp"

namespace {

// Hash of the size and of up to 64 evenly spread elements: tells a list refilled at the same
// address (another key file read into the same buffer) from the one that was indexed.
uint64_t list_sample(const std::string* list, int n) {
  uint64_t h = std::hash<int>{}(n);
  const int step = n > 64 ? n / 64 : 1;
  for (int i = 0; i < n; i += step) {
    h = h * 1099511628211ull ^ std::hash<std::string_view>{}(recio::trim_right(list[i]));
  }
  if (n > 0) h = h * 1099511628211ull ^ std::hash<std::string_view>{}(recio::trim_right(list[n - 1]));
  return h;
}

struct ListIndex {
  const std::string* list = nullptr;
  int n = 0;
  uint64_t sample = 0;
  uint64_t last_use = 0;
  std::unordered_map<std::string, int> first_position;  // trimmed text -> 1-based position

  void build(const std::string* l, int count, uint64_t s) {
    list = l;
    n = count;
    sample = s;
    first_position.clear();
    first_position.reserve(static_cast<size_t>(count > 0 ? count : 0));
    for (int i = 0; i < count; ++i) first_position.emplace(recio::trim_right(l[i]), i + 1);  // first wins
  }
  int find(std::string_view wanted) const {
    const auto it = first_position.find(std::string(wanted));
    return it == first_position.end() ? 0 : it->second;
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
  if (k > 0 && recio::trim_right(list[k - 1]) == wanted) return k;
  // A miss, or a hit that the list no longer holds: scan, and rebuild when the index was stale.
  FIND_IN_LIST(list, n, text, k);
  if (k > 0 || index.find(wanted) > 0) index.build(list, n, list_sample(list, n));
  return k;
}

void reset_identifier_index() { cache() = IndexCache(); }
