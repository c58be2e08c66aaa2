#pragma once
// Runtime interpreter of Fortran edit lists for output: I, F, E, G, A, Aw, nX, /,
// quoted literals, repeat counts, groups, reversion and the early stop at the first
// data descriptor without an item. Each edit list is parsed once and cached.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/item.hpp"

namespace recio {

// Formats the items by the edit list into whole records (without line ends).
// Returns 0, or kFormatSyntax / kInfiniteFormatLoop / kTypeMismatch.
int format_records(std::string_view edit_list, std::span<const Item> items,
                   std::vector<std::string>& records);

// Forgets every parsed edit list (for tests).
void reset_layout_cache();

// One record of list-directed (free-format) output: a leading blank, INTEGER as I11 after a
// blank, REAL with 9 and DOUBLE with 17 significant digits, texts as they stand.
std::string free_format_record(std::span<const Item> items);

// Internal write: the first record that the edit list produces from the items.
template <class... A>
std::string internal_write(std::string_view edit_list, const A&... a) {
  const Item items[] = {Item(a)..., Item(int32_t{0})};
  std::vector<std::string> records;
  format_records(edit_list, std::span<const Item>(items, sizeof...(A)), records);
  return records.empty() ? std::string() : records.front();
}

// Internal write into a fixed-length text: the record cut or blank-padded to text's length.
template <class... A>
int internal_write_into(std::string& text, std::string_view edit_list, const A&... a) {
  const Item items[] = {Item(a)..., Item(int32_t{0})};
  std::vector<std::string> records;
  const int status = format_records(edit_list, std::span<const Item>(items, sizeof...(A)), records);
  std::string first = records.empty() ? std::string() : records.front();
  first.resize(text.size(), ' ');
  text = first;
  return status;
}

template <class... A>
std::string free_format_text(const A&... a) {
  const Item items[] = {Item(a)..., Item(int32_t{0})};
  return free_format_record(std::span<const Item>(items, sizeof...(A)));
}

}  // namespace recio
