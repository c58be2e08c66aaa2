/*
 * Takes words off the front of a line without changing its length: the first word is blanked and
 * the rest moved to column 1, so the line itself records how far the reading has come.
 * SPLIT_WORDS, NEXT_WORD and DROP_FIRST_WORD share this step and consume the caller's line. Blanks
 * alone separate words here; a comma is part of its word.
 */
#include "framework/line_words.hpp"

#include <algorithm>

#include "framework/padded_copy.hpp"

namespace {

bool is_blank(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }

// Length of the first word of a left-adjusted, non-blank line.
size_t first_word_length(const std::string& line) {
  const size_t blank = line.find(' ');
  return blank == std::string::npos ? line.size() : blank;
}

// Blanks the first word of a left-adjusted, non-blank line and left-adjusts the rest.
void take_first_word(std::string& line, size_t n) {
  std::fill_n(line.begin(), n, ' ');
  left_adjust(line);
}

}  // namespace

void left_adjust(std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == 0 || first == std::string::npos) return;
  // Source and target overlap; copying forward works because the target lies before the source.
  std::copy(text.begin() + static_cast<std::ptrdiff_t>(first), text.end(), text.begin());
  std::fill(text.end() - static_cast<std::ptrdiff_t>(first), text.end(), ' ');
}

void UPCASE(std::string& text, int n) {
  // A count of zero or less changes nothing, and one beyond the text stops at its end.
  const size_t count = n <= 0 ? 0 : std::min(static_cast<size_t>(n), text.size());
  for (size_t i = 0; i < count; ++i) {
    if (text[i] >= 'a' && text[i] <= 'z') text[i] = static_cast<char>(text[i] - 'a' + 'A');
  }
}

void SPLIT_WORDS(std::string& line, std::string* words, int max_words, int& n_words) {
  n_words = 0;
  left_adjust(line);
  // When the array is full first, the words not taken stay in the line, left-adjusted: "A B C"
  // with room for two leaves "C".
  while (!is_blank(line) && n_words < max_words) {
    const size_t n = first_word_length(line);
    copy_padded(words[n_words], std::string_view(line).substr(0, n));
    ++n_words;
    take_first_word(line, n);
  }
}

void NEXT_WORD(std::string& line, std::string& word) {
  // Blanked before the test, so a used-up line yields a blank word and not the previous one.
  std::fill(word.begin(), word.end(), ' ');
  if (is_blank(line)) return;
  left_adjust(line);
  const size_t n = first_word_length(line);
  copy_padded(word, std::string_view(line).substr(0, n));
  take_first_word(line, n);
}

void DROP_FIRST_WORD(std::string& line) {
  if (is_blank(line)) return;
  left_adjust(line);
  take_first_word(line, first_word_length(line));
}
