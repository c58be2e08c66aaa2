#pragma once
// Mutations of input files for the fuzz targets: text files (lines dropped, doubled, swapped
// and taken from other files; numbers replaced by huge, negative, zero, not-a-number and
// non-numeric values; long lines; binary bytes; CR-only and CR-LF line ends; cut files) and
// binary record files (bits flipped, words of the header and the records replaced by
// extreme integers and floats, files cut and extended). Every choice comes from one engine,
// so a seed gives the same mutations on every platform the engine is standard on.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

using Lines = std::vector<std::string>;

// What a text mutation may draw on besides the file itself.
struct TextOptions {
  int max_mutations = 6;
  // Lines put between the lines of the file: the lines of every seed of the target, so that
  // keywords of other groups turn up in the wrong places.
  Lines donor_lines;
  // Words of the file's own language (keywords, identifiers, names) that may replace a word.
  std::vector<std::string> words;
  // Never insert '/' or '\\': for inputs of whole-program runs, whose file names must stay
  // inside the run's folder.
  bool path_safe = false;
};

// The values that replace a number: huge, negative, zero, tiny, not a number, and texts that
// are no number at all (list-directed separators and repeat counts among them).
inline const std::vector<std::string>& replacement_values() {
  static const std::vector<std::string> values = {
      "1e38",   "3.5e38",  "1e39",        "1e308",       "-1e308",   "1.8e308",   "1d300",
      "2147483647", "2147483648", "-2147483648", "-2147483649", "99999999999", "4294967296",
      "1000000",    "-1",    "-0.5",   "-1e30",  "-7",     "0",      "0.0",    "-0",    "0e0",
      "1e-45",      "1e-320", "NaN",   "nan",    "-nan",   "Inf",    "-Infinity", "x", "1.2.3",
      "--",         "+",     "1e",     "e5",     "0x10",   "1d",     "**",     "'",      ".",
      "3*",         "2*1.5", "T",      "1,2",    ",",      "",       "1 2 3 4 5 6 7 8 9"};
  return values;
}

// Words that end list-directed input or name folders: only where no file is written.
inline const std::vector<std::string>& path_values() {
  static const std::vector<std::string> values = {"/", "\\", "1/", "a\\b"};
  return values;
}

// Whether the word reads as one number: digits with an optional sign, point and exponent
// (E or D).
inline bool is_number(std::string_view word) {
  if (word.empty()) return false;
  std::string w(word);
  for (char& c : w)
    if (c == 'd' || c == 'D') c = 'e';
  char* end = nullptr;
  std::strtod(w.c_str(), &end);
  return end == w.c_str() + w.size() && w.find_first_of("0123456789") != std::string::npos &&
         w.find_first_of("xXnN") == std::string::npos;
}

class Mutator {
 public:
  explicit Mutator(uint64_t seed) : engine_(seed) {}

  std::mt19937_64& engine() { return engine_; }
  // A number from 0 to n - 1 (0 when n is 0).
  size_t below(size_t n) { return n == 0 ? 0 : static_cast<size_t>(engine_() % n); }
  bool one_in(size_t n) { return below(n) == 0; }
  template <class T>
  const T& pick(const std::vector<T>& items) {
    return items[below(items.size())];
  }

  // A mutated copy of a text file: 1 to max_mutations changes of its lines, then its line
  // ends (mostly "\n"; sometimes CR only, CR-LF, or a missing last end).
  std::string text(const std::string& file, const TextOptions& options) {
    Lines lines = split_lines(file);
    const size_t count = 1 + below(static_cast<size_t>(std::max(options.max_mutations, 1)));
    for (size_t m = 0; m < count; ++m) mutate_lines(lines, options);
    return join_lines(lines);
  }

  // A mutated copy of a binary file of 4-byte words: 1 to 4 changes.
  std::string bytes(const std::string& file) {
    std::string b = file;
    const size_t count = 1 + below(4);
    for (size_t m = 0; m < count; ++m) mutate_bytes(b);
    return b;
  }

  // A value that replaces a number: one of replacement_values(), now and then one of
  // path_values() unless path_safe.
  std::string value(bool path_safe) {
    if (!path_safe && one_in(12)) return pick(path_values());
    return pick(replacement_values());
  }

  static Lines split_lines(const std::string& text) {
    Lines lines;
    size_t start = 0;
    while (start < text.size()) {
      size_t end = text.find('\n', start);
      if (end == std::string::npos) end = text.size();
      lines.push_back(text.substr(start, end - start));
      start = end + 1;
    }
    return lines;
  }

 private:
  std::string join_lines(const Lines& lines) {
    std::string end = "\n";
    const size_t form = below(20);
    if (form == 0) end = "\r";
    if (form == 1) end = "\r\n";
    std::string text;
    for (const std::string& line : lines) {
      text += line;
      text += form == 2 && one_in(3) ? std::string("\r") : end;  // form 2: mixed ends
    }
    if (!text.empty() && one_in(12)) text.pop_back();  // no end after the last line
    return text;
  }

  // The start and length of each blank- or comma-separated word of the line.
  static std::vector<std::pair<size_t, size_t>> word_spans(const std::string& line) {
    std::vector<std::pair<size_t, size_t>> spans;
    size_t i = 0;
    while (i < line.size()) {
      while (i < line.size() && (line[i] == ' ' || line[i] == ',' || line[i] == '\t')) ++i;
      const size_t s = i;
      while (i < line.size() && line[i] != ' ' && line[i] != ',' && line[i] != '\t') ++i;
      if (i > s) spans.emplace_back(s, i - s);
    }
    return spans;
  }

  std::string replacement_word(const TextOptions& options) {
    if (!options.words.empty() && one_in(4)) return pick(options.words);
    return value(options.path_safe);
  }

  // A byte that is no printable character (NUL, controls, bytes above 127).
  char binary_byte(bool path_safe) {
    for (;;) {
      const char c = static_cast<char>(below(256));
      if (path_safe && (c == '/' || c == '\\')) continue;
      return c;
    }
  }

  std::string long_line(bool path_safe) {
    // Mostly somewhat past the 200 characters a reader keeps; now and then past 1 MiB.
    const size_t n = one_in(40) ? (1u << 20) + below(1000) : 150 + below(5000);
    static const char* const kFills[] = {"9", " ", "1.5 ", "ABC ", "x"};
    const std::string fill = kFills[below(std::size(kFills))];
    std::string line;
    while (line.size() < n) line += fill;
    line.resize(n);
    if (one_in(3)) line[below(n)] = binary_byte(path_safe);
    return line;
  }

  void mutate_lines(Lines& lines, const TextOptions& o) {
    if (lines.empty()) {
      lines.push_back(o.donor_lines.empty() ? value(o.path_safe) : pick(o.donor_lines));
      return;
    }
    const auto at = [&] { return below(lines.size()); };
    const auto pos = [&](size_t i) { return lines.begin() + static_cast<std::ptrdiff_t>(i); };
    const size_t i = at();
    std::string& line = lines[i];
    switch (below(12)) {
      case 0:  // a line dropped
        lines.erase(pos(i));
        break;
      case 1: {  // a line doubled
        const std::string copy = line;
        lines.insert(pos(i), copy);
        break;
      }
      case 2:  // two lines swapped
        std::swap(line, lines[at()]);
        break;
      case 3:  // a line of another file (keywords of other groups included)
        if (!o.donor_lines.empty()) lines.insert(pos(i), pick(o.donor_lines));
        break;
      case 4:
      case 5: {  // a number replaced (or any word, when the line has no number)
        const auto spans = word_spans(line);
        if (spans.empty()) {
          line = replacement_word(o);
          break;
        }
        std::vector<std::pair<size_t, size_t>> numbers;
        for (const auto& s : spans)
          if (is_number(std::string_view(line).substr(s.first, s.second))) numbers.push_back(s);
        const auto [s, n] = numbers.empty() ? pick(spans) : pick(numbers);
        line.replace(s, n, numbers.empty() ? replacement_word(o) : value(o.path_safe));
        break;
      }
      case 6:  // a long line, in place of the line or after it
        if (one_in(2))
          line += long_line(o.path_safe);
        else
          lines.insert(pos(i), long_line(o.path_safe));
        break;
      case 7: {  // binary bytes in a line
        const size_t n = 1 + below(8);
        for (size_t k = 0; k < n; ++k)
          line.insert(line.begin() + static_cast<std::ptrdiff_t>(below(line.size() + 1)),
                      binary_byte(o.path_safe));
        break;
      }
      case 8:  // a character changed to a printable one
        if (!line.empty()) {
          char c = static_cast<char>(32 + below(95));
          if (o.path_safe && (c == '/' || c == '\\')) c = '_';
          line[below(line.size())] = c;
        }
        break;
      case 9:  // the file cut: after a line, or inside it
        if (one_in(2)) {
          lines.resize(i);
        } else {
          line.resize(below(line.size() + 1));
          lines.resize(i + 1);
        }
        break;
      case 10:  // a blank line, or a line of blanks
        lines.insert(pos(i), one_in(2) ? std::string() : std::string(1 + below(300), ' '));
        break;
      default:  // a word of the line repeated or removed
      {
        const auto spans = word_spans(line);
        if (spans.empty()) break;
        const auto [s, n] = pick(spans);
        if (one_in(2))
          line.insert(s, line.substr(s, n) + " ");
        else
          line.erase(s, n);
        break;
      }
    }
  }

  void put_word(std::string& b, size_t word, uint32_t value) {
    if (4 * word + 4 <= b.size()) std::memcpy(b.data() + 4 * word, &value, 4);
  }

  void mutate_bytes(std::string& b) {
    static const uint32_t kWords[] = {0u,          1u,          2u,          3u,
                                      0xFFFFFFFFu, 0x7FFFFFFFu, 0x80000000u, 0x7F800000u /*inf*/,
                                      0xFF800000u, 0x7FC00000u /*nan*/, 0x7F7FFFFFu, 0x00000001u,
                                      0x40000000u, 0x0000FFFFu, 0x00010000u, 0xC2C80000u /*-100*/};
    const size_t words = b.size() / 4;
    switch (below(7)) {
      case 0:  // one bit flipped
        if (!b.empty()) b[below(b.size())] ^= static_cast<char>(1u << below(8));
        break;
      case 1:  // a word of the header (the counts) replaced
        put_word(b, below(std::min<size_t>(words, 2)), kWords[below(std::size(kWords))]);
        break;
      case 2:  // a header word made one more or one less
        if (words > 0) {
          const size_t w = below(std::min<size_t>(words, 2));
          uint32_t v = 0;
          std::memcpy(&v, b.data() + 4 * w, 4);
          put_word(b, w, one_in(2) ? v + 1 : v - 1);
        }
        break;
      case 3:  // any word replaced
        if (words > 0) put_word(b, below(words), kWords[below(std::size(kWords))]);
        break;
      case 4:  // the file cut (at a word or anywhere)
        b.resize(one_in(2) ? 4 * below(words + 1) : below(b.size() + 1));
        break;
      case 5:  // bytes added at the end
        b.append(1 + below(64), static_cast<char>(below(256)));
        break;
      default:  // a stretch of bytes overwritten at random
        if (!b.empty()) {
          const size_t s = below(b.size());
          const size_t n = std::min(b.size() - s, 1 + below(16));
          for (size_t k = 0; k < n; ++k) b[s + k] = static_cast<char>(below(256));
        }
        break;
    }
  }

  std::mt19937_64 engine_;
};

}  // namespace fuzz
