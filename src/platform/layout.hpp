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

// Where formatted records go, for the fields that do not hold their values
// (unheld_fields.hpp).
struct RecordDestination {
  std::string_view file;  // the file as the program named it; empty: a text in memory
  // A listing, which people read: a finite value too wide for its field is written in full,
  // after a blank where it would touch the text before it. Otherwise the field keeps its
  // columns, which a later program may read by position, and its asterisks are noted.
  bool listing = false;
  // When set, a field that does not hold its value is counted here and neither written in
  // full nor noted (fields_hold).
  int* unheld = nullptr;
};

// Formats the items by the edit list into whole records (without line ends).
// Returns 0, or kFormatSyntax / kInfiniteFormatLoop / kTypeMismatch. A field that does not
// hold its value is noted as the destination says (unheld_fields.hpp).
int format_records(std::string_view edit_list, std::span<const Item> items,
                   std::vector<std::string>& records, const RecordDestination& to = {});

// Whether the edit list writes every value of the items as a number in its field: no
// asterisks, no Infinity or NaN. Notes nothing (a check before a write).
bool fields_hold(std::string_view edit_list, std::span<const Item> items);
template <class... A>
bool fields_hold(std::string_view edit_list, const A&... a) {
  const Item items[] = {Item(a)..., Item(int32_t{0})};
  return fields_hold(edit_list, std::span<const Item>(items, sizeof...(A)));
}

// Forgets every parsed edit list (for tests).
void reset_layout_cache();

// One record of list-directed (free-format) output: a leading blank, INTEGER as I11 after a
// blank, REAL with 9 and DOUBLE with 17 significant digits, texts as they stand. An Infinity
// or a NaN is noted (unheld_fields.hpp).
std::string free_format_record(std::span<const Item> items, const RecordDestination& to = {});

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
