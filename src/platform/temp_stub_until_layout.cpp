// TEMPORARY: removed before landing.
#include <string>
#include <vector>
#include "platform/layout.hpp"
#include "platform/os_path.hpp"
namespace recio {
int format_records(std::string_view edit_list, std::span<const Item> items, std::vector<std::string>& records) {
  // only "(A)" with text items
  (void)edit_list;
  // Appends one record per item, taken from index 0 alone, behind whatever records already holds.
  for (const Item& it : items) records.emplace_back(it.text_at(0));
  return 0;
}
std::string free_format_record(std::span<const Item>) { return " x"; }
// Drops trailing blanks only, so "a\b c  " becomes "a/b c" and a name of blanks becomes empty.
std::string os_path(std::string_view name) {
  std::string s(name);
  while (!s.empty() && s.back() == ' ') s.pop_back();
  for (char& c : s) if (c == '\\') c = '/';
  return s;
}
}
