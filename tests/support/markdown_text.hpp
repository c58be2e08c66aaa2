#pragma once
// The documents of the repository as tests read them: the example files of a markdown text
// (fenced blocks opened by "```example <name>"), the cells of its table rows, the rows of the
// table under a given header, and the tolerance that a figure's digits give.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "file_text.hpp"

// The example files of a text: each fenced block opened by "```example <name>", its lines up
// to the closing fence.
inline std::map<std::string, std::string> markdown_examples(const std::string& text) {
  std::map<std::string, std::string> files;
  const std::vector<std::string> lines = text_lines(text);
  constexpr std::string_view kOpening = "```example ";
  for (size_t i = 0; i < lines.size(); ++i) {
    if (!lines[i].starts_with(kOpening)) continue;
    const std::string name = lines[i].substr(kOpening.size());
    EXPECT_FALSE(files.contains(name)) << "two examples are named " << name;
    std::string body;
    for (++i; i < lines.size() && lines[i] != "```"; ++i) body += lines[i] + "\n";
    EXPECT_LT(i, lines.size()) << "the example " << name << " has no closing fence";
    files[name] = body;
  }
  return files;
}

// Writes every example file of the document into the folder under its name.
inline std::map<std::string, std::string> write_markdown_examples(
    const std::filesystem::path& document, const std::filesystem::path& folder) {
  const std::map<std::string, std::string> examples = markdown_examples(file_text(document));
  for (const auto& [name, text] : examples) write_file(folder / name, text);
  return examples;
}

// The cells of a table row, their blanks trimmed; empty for a line that is no row.
inline std::vector<std::string> row_cells(const std::string& line) {
  std::vector<std::string> cells;
  if (!line.starts_with("|")) return cells;
  size_t start = 1;
  for (size_t bar = line.find('|', start); bar != std::string::npos; bar = line.find('|', start)) {
    std::string cell = line.substr(start, bar - start);
    cell.erase(0, cell.find_first_not_of(' '));
    cell.erase(cell.find_last_not_of(' ') + 1);
    cells.push_back(cell);
    start = bar + 1;
  }
  return cells;
}

// Half a unit of the last digit of a number as a document gives it ("0.5025": 5e-5;
// "0.4355E+09": 5e4): how near a computed value must be to stand for the figure.
inline double last_digit_tolerance(const std::string& figure) {
  const size_t e = std::min(figure.find_first_of("Ee"), figure.size());
  const size_t point = figure.find('.');
  const size_t decimals = point == std::string::npos || point > e ? 0 : e - point - 1;
  const double exponent = e < figure.size() ? std::stod(figure.substr(e + 1)) : 0.0;
  return 0.5 * std::pow(10.0, exponent - static_cast<double>(decimals));
}

// The text with every run of blanks and line ends made one blank, so that the pattern of a
// sentence finds it wherever its lines break.
inline std::string one_line(const std::string& text) {
  std::string joined;
  for (const char c : text) {
    const bool blank = c == ' ' || c == '\n' || c == '\t';
    if (!blank) joined += c;
    else if (!joined.empty() && joined.back() != ' ') joined += ' ';
  }
  return joined;
}

// The body rows (cells) of the first table whose header row begins with the cells of
// `header`; empty when the text has no such table.
inline std::vector<std::vector<std::string>> table_rows(const std::string& text,
                                                        const std::vector<std::string>& header) {
  const std::vector<std::string> lines = text_lines(text);
  for (size_t i = 0; i + 1 < lines.size(); ++i) {
    const std::vector<std::string> cells = row_cells(lines[i]);
    if (cells.size() < header.size() ||
        !std::equal(header.begin(), header.end(), cells.begin()))
      continue;
    std::vector<std::vector<std::string>> rows;
    for (size_t k = i + 2; k < lines.size() && lines[k].starts_with("|"); ++k)
      rows.push_back(row_cells(lines[k]));
    return rows;
  }
  return {};
}
