#pragma once
// Whole files as a test sees them: their bytes, their lines, and a file written from a text.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

// The bytes of a file; empty when it cannot be read.
inline std::string file_text(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The lines of a text without their '\n' ends; a last line without one counts too.
inline std::vector<std::string> text_lines(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The words of a line that are whole numbers, in order.
inline std::vector<double> numbers_of(const std::string& line) {
  std::vector<double> numbers;
  std::istringstream words(line);
  for (std::string word; words >> word;) {
    char* end = nullptr;
    const double value = std::strtod(word.c_str(), &end);
    if (end != word.c_str() && *end == '\0') numbers.push_back(value);
  }
  return numbers;
}

inline std::vector<std::string> file_lines(const std::filesystem::path& path) {
  return text_lines(file_text(path));
}

// Whether the line is a run's date and time alone, "yyyy.mm.dd hh:mm:ss" after blanks (the
// value line of the result interface's block "QUELTA RUN").
inline bool is_run_date_and_time(std::string_view line) {
  const size_t first = line.find_first_not_of(' ');
  if (first == std::string_view::npos) return false;
  const std::string_view value = line.substr(first);
  constexpr std::string_view form = "dddd.dd.dd dd:dd:dd";
  if (value.size() != form.size()) return false;
  for (size_t i = 0; i < form.size(); ++i)
    if (form[i] == 'd' ? value[i] < '0' || value[i] > '9' : value[i] != form[i]) return false;
  return true;
}

// The text without the lines that hold the run's date or time, or the program's build (the
// log's "Build", the result interface's and the traces' "<program> <version> build <id>", the
// result interface's date and time of the run): banners, listings, logs and interface files of
// two runs compared, of one build or two.
inline std::string without_dates(const std::string& text) {
  std::string kept;
  for (const std::string& line : text_lines(text)) {
    if (line.find("Date") != std::string::npos || line.find("date") != std::string::npos ||
        line.find("run time") != std::string::npos || line.find("CPU time") != std::string::npos ||
        line.find("Build") != std::string::npos || line.find(" build ") != std::string::npos ||
        is_run_date_and_time(line))
      continue;
    kept += line + "\n";
  }
  return kept;
}

// Whether the lines hold these lines one after the other.
inline bool has_block(const std::vector<std::string>& lines,
                      const std::vector<std::string>& block) {
  if (block.empty()) return true;
  for (size_t i = 0; i + block.size() <= lines.size(); ++i) {
    size_t k = 0;
    while (k < block.size() && lines[i + k] == block[k]) ++k;
    if (k == block.size()) return true;
  }
  return false;
}

// Writes the text as the whole file, making its folder first when there is none.
inline void write_file(const std::filesystem::path& path, std::string_view text) {
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}
