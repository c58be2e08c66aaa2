/*
 * Keeps one process-wide table of blank-padded lines and answers keyword queries by scanning it
 * from the top. set_identification_lines replaces the table, and IDENTS_LOOKUP compares a prepared
 * key with the start of each line. For "GET" it leaves the cutting into words to LINE_WORD, which
 * works on one line alone and can also write a word. Results go into the caller's array, whose
 * entries are blanked first, so that a blank entry means nothing was found until the end turns it
 * into the mark.
 */
#include "framework/identification_lines.hpp"

#include <algorithm>

#include "framework/framework_units.hpp"
#include "platform/fixed_text.hpp"

namespace {

constexpr size_t kLineLength = 70;
constexpr size_t kMaxLines = 2000;
constexpr size_t kKeyLength = 50;

// The static is built on first use, and every caller gets the same vector by reference, so a
// replaced table is seen by the next lookup.
std::vector<std::string>& table() {
  static std::vector<std::string> lines;
  return lines;
}

size_t blank_from(const std::string& text, size_t pos) {
  const size_t found = text.find(' ', pos);
  return found == std::string::npos ? text.size() : found;
}

}  // namespace

// Words are counted by the gaps before them: in "KEY A B" word 1 is "A", and in a continuation
// line " C" it is "C", since the leading blank stands where a keyword would end.
void LINE_WORD(std::string_view op, std::string& line, int n, std::string& word) {
  const bool put = recio::same_text(op, "PUT");
  if (n < 1) {
    if (put)
      recio::assign_fixed(line, word);
    else
      recio::assign_fixed(word, std::string_view(line).substr(0, blank_from(line, 0)));
    return;
  }
  size_t pos = 0;  // first column of the current word, 0-based
  for (int k = 1; k <= n; ++k) {
    const size_t blank = line.find(' ', pos);
    // No blank is left, so the line is full to its end; WORD and LINE both stay as they were.
    if (blank == std::string::npos) return;
    const size_t next = line.find_first_not_of(' ', blank);
    if (next == std::string::npos) {
      // Word k is missing, and so are the words up to N.
      if (!put) {
        recio::assign_fixed(word, "");
        return;
      }
      // Placeholders beyond the end of the line would be cut off anyway.
      std::string tail;
      // Each absent word before N gets a comma to hold its place: putting "C" as word 3 of a
      // padded "KEY A" gives "KEY A , C".
      for (int missing = k; missing < n && blank + 1 + tail.size() < line.size(); ++missing)
        tail += ", ";
      tail += recio::trim_right(word);
      std::string rebuilt = line.substr(0, blank + 1) + tail;
      recio::assign_fixed(line, rebuilt);
      return;
    }
    pos = next;
  }
  if (put) {
    // Only the text before word N is kept, so the words after it go along with the old one.
    std::string rebuilt = line.substr(0, pos) + std::string(recio::trim_right(word));
    recio::assign_fixed(line, rebuilt);
  } else {
    recio::assign_fixed(word, std::string_view(line).substr(pos, blank_from(line, pos) - pos));
  }
}

void IDENTS_LOOKUP(std::string_view op, std::string_view key, std::string* lines, int maxlines,
                   int& nlines) {
  const std::string_view key50 = key.substr(0, std::min(key.size(), kKeyLength));
  const int l = TRIMMED_LENGTH(key50);
  nlines = 0;
  for (int i = 0; i < maxlines; ++i) lines[i].assign(lines[i].size(), ' ');

  const bool idents = recio::same_text(op, "IDENTS");
  const bool tail = recio::same_text(op, "GET-TAIL");
  // The search key, with room for the colon of "GET-TAIL" after a key of 50 characters.
  std::string k = recio::fixed(key50, kKeyLength + 1);
  if (tail) k[static_cast<size_t>(l)] = ':';
  // The compared length decides how strict the match is: "IDENTS" takes the bare key as a prefix,
  // so "PU" finds "PUMP"; the others include the blank or colon after it, so "PU" does not.
  const size_t m = static_cast<size_t>(idents ? l : l + 1);

  const auto& all = table();
  for (size_t t = 0; t < all.size(); ++t) {
    const std::string& line = all[t];
    if (line.compare(0, m, k, 0, m) != 0) continue;
    if (tail) {
      const size_t colon = line.find(':');
      if (colon == std::string::npos || colon + 1 >= line.size()) continue;
      std::string_view rest = std::string_view(line).substr(colon + 1);
      // Text directly after the colon counts as one word ("KEY:abc def" gives "abc"), while a
      // blank there takes the whole rest with its blanks.
      if (rest[0] != ' ') {
        const size_t blank = rest.find(' ');
        rest = blank == std::string_view::npos ? std::string_view() : rest.substr(0, blank);
      }
      if (maxlines >= 1) {
        recio::assign_fixed(lines[0], rest);
        nlines = 1;
      }
      break;
    }
    if (idents) {
      // With the array full, further matches change nothing.
      if (nlines >= maxlines) continue;
      const size_t blank = line.find(' ');
      const size_t end = blank == std::string::npos ? line.size() : blank + 1;
      recio::assign_fixed(lines[nlines], std::string_view(line).substr(0, end));
      ++nlines;
      continue;
    }
    // "GET": the words after the keyword, then those of the continuation lines.
    size_t current = t;
    while (true) {
      std::string copy = all[current];
      // Words are appended after the entries filled so far: with "KEY A B" and then " C", the
      // first pass fills two entries and the second starts at the third with word 1.
      for (int i = nlines; i < maxlines; ++i) LINE_WORD("GET", copy, i - nlines + 1, lines[i]);
      nlines = 0;
      // The count is the last entry that is not blank, found from the end; it is where the next
      // continuation line goes on.
      for (int i = maxlines; i >= 1; --i)
        if (recio::len_trim(lines[i - 1]) > 0) {
          nlines = i;
          break;
        }
      ++current;
      if (current >= all.size() || all[current].empty() || all[current][0] != ' ') break;
    }
    // Only the first line with the keyword is used; a later one with the same keyword is not
    // reached.
    break;
  }
  // These marks are not counted in NLINES.
  for (int i = 0; i < maxlines; ++i)
    if (recio::len_trim(lines[i]) == 0) recio::assign_fixed(lines[i], ",");
}

void set_identification_lines(const std::vector<std::string>& lines) {
  auto& all = table();
  all.clear();
  // Padding to one length lets the lookup compare key and line by column; lines beyond the limit
  // are dropped without a message.
  for (size_t i = 0; i < lines.size() && i < kMaxLines; ++i)
    all.push_back(recio::fixed(lines[i], kLineLength));
}
