/*
 * Matches texts by leaving outer blanks out of the comparison instead of building padded copies.
 * Positions are handed back 1-based, which leaves 0 free to mean that nothing was found.
 */
#include "framework/text_search.hpp"

namespace {

std::string_view trimmed_text(std::string_view text) {
  const size_t last = text.find_last_not_of(' ');
  return last == std::string_view::npos ? std::string_view() : text.substr(0, last + 1);
}

}  // namespace

void FIND_IN_LIST(const std::string* list, int n, std::string_view text, int& index) {
  index = 0;
  const std::string_view wanted = trimmed_text(text);
  for (int i = 0; i < n; ++i) {
    // The element must begin with the trimmed text and hold only blanks after it.
    const std::string_view element = list[i];
    // This length test must come first, since the next one indexes the element at the last
    // character of the wanted text.
    if (element.size() < wanted.size()) continue;
    // Identifiers of a list mostly differ in their last characters: test that one first.
    if (!wanted.empty() && element[wanted.size() - 1] != wanted.back()) continue;
    if (element.compare(0, wanted.size(), wanted) != 0) continue;
    // For wanted "AB", the element "AB  " passes and "ABC" does not. An element of exactly the
    // wanted length has nothing left to search and passes.
    if (element.find_first_not_of(' ', wanted.size()) != std::string_view::npos) continue;
    index = i + 1;
    return;
  }
}

void NONBLANK_EXTENT(std::string_view text, int& first, int& last) {
  const size_t f = text.find_first_not_of(' ');
  if (f == std::string_view::npos) {
    first = last = 0;
    return;
  }
  first = static_cast<int>(f) + 1;
  last = static_cast<int>(text.find_last_not_of(' ')) + 1;
}

int INDEX_TRIMMED(std::string_view text, std::string_view pattern) {
  const size_t f = pattern.find_first_not_of(' ');
  if (f == std::string_view::npos) return text.find_first_not_of(' ') == std::string_view::npos ? 1 : 0;
  // For " A B " f is 1 and the last non-blank is at 3, so the core is the 3 characters "A B".
  const std::string_view core = pattern.substr(f, pattern.find_last_not_of(' ') - f + 1);
  const size_t at = text.find(core);
  return at == std::string_view::npos ? 0 : static_cast<int>(at) + 1;
}
