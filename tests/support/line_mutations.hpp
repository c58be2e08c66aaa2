#pragma once
// One random mutation of the lines of an input file, for the fuzz tests of the readers: a
// line taken out, repeated, swapped or taken from the pool of every seed's lines (keywords
// included), a word replaced by one of the caller's words, the file cut, a character
// changed, or a line made very long.
#include <algorithm>
#include <random>
#include <span>
#include <string>
#include <vector>

inline std::string random_word(std::span<const char* const> words, std::mt19937& rng) {
  return words[std::uniform_int_distribution<size_t>(0, words.size() - 1)(rng)];
}

inline void mutate_lines(std::vector<std::string>& lines, const std::vector<std::string>& pool,
                         std::span<const char* const> words, std::mt19937& rng) {
  if (lines.empty()) {
    lines.push_back(random_word(words, rng));
    return;
  }
  std::uniform_int_distribution<size_t> at(0, lines.size() - 1);
  const size_t i = at(rng);
  switch (std::uniform_int_distribution<int>(0, 7)(rng)) {
    case 0:
      lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(i));
      break;
    case 1:
      lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(i), lines[at(rng)]);
      break;
    case 2:
      std::swap(lines[i], lines[at(rng)]);
      break;
    case 3:
      lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(i),
                   pool[std::uniform_int_distribution<size_t>(0, pool.size() - 1)(rng)]);
      break;
    case 4: {
      std::string& line = lines[i];
      std::vector<size_t> starts;
      for (size_t k = 0; k < line.size(); ++k)
        if (line[k] != ' ' && (k == 0 || line[k - 1] == ' ')) starts.push_back(k);
      if (starts.empty()) {
        line = random_word(words, rng);
        break;
      }
      const size_t s = starts[std::uniform_int_distribution<size_t>(0, starts.size() - 1)(rng)];
      const size_t e = std::min(line.find(' ', s), line.size());
      line.replace(s, e - s, random_word(words, rng));
      break;
    }
    case 5:
      lines.resize(i);
      break;
    case 6:
      if (!lines[i].empty())
        lines[i][std::uniform_int_distribution<size_t>(0, lines[i].size() - 1)(rng)] =
            static_cast<char>(std::uniform_int_distribution<int>(32, 126)(rng));
      break;
    default:
      lines[i] += std::string(std::uniform_int_distribution<int>(150, 1200)(rng), '9');
      break;
  }
}
