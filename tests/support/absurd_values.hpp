#pragma once
// The sweep of absurd but readable values over the gallery. A case is one gallery run with one
// number of one of the text files it reads replaced by a value at the edge of what the program
// reads: 1E38, -1E38, 1E-45 and 0, and a huge count in place of a whole number. Whatever the
// value, a run that ends with NORMAL or WARNING leaves no file with an Infinity, a NaN or a
// field of asterisks, and a run that ends with ERROR says what failed in the words of the
// analysis, not only through the last guard of the program (which names the file and field of
// a value that its file cannot hold, but not the quantity). Each case runs in a copy of the
// folder of its gallery run made once without the change, so that a run that is refused after
// its analyses began shows whether it changed the earlier results.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "ended_before_analyses.hpp"
#include "file_text.hpp"
#include "folder_snapshot.hpp"
#include "fuzz_mutator.hpp"
#include "fuzz_program.hpp"
#include "gallery_files.hpp"
#include "quelta_process.hpp"
#include "quelta_program.hpp"

namespace absurd {

// The values that replace a number, and the count that replaces a whole number too.
inline const std::vector<std::string>& values() {
  static const std::vector<std::string> v = {"1E38", "-1E38", "1E-45", "0"};
  return v;
}
inline constexpr const char* kHugeCount = "1000000";

// The heading of the program's last guard (main/step_output_check.cpp).
inline constexpr const char* kGuardHeading = "** Error: a value that its file cannot hold **";

struct Case {
  size_t run = 0;            // index into gallery_runs()
  std::string file;          // the file changed
  size_t line = 0;           // its line (from 1)
  size_t offset = 0;         // the number's place in the file's text
  std::string number;        // the number as the file gives it
  std::string value;         // what replaces it

  std::string name() const {
    return gallery_runs()[run].main_input + ": " + file + " line " + std::to_string(line) + ", " +
           number + " -> " + value;
  }
};

// Whether the file holds text (no NUL byte).
inline bool is_text(const std::string& bytes) { return bytes.find('\0') == std::string::npos; }

// The files of the entry that the run reads: its main input, and every file whose name a
// file it reads holds, in the order of the entry's files.
inline std::vector<std::string> files_read(const fuzz::Input& files, const std::string& main_input) {
  std::set<std::string> read = {main_input};
  for (bool grew = true; grew;) {
    grew = false;
    for (const fuzz::File& reader : files) {
      if (!read.contains(reader.name) || !is_text(reader.bytes)) continue;
      for (const fuzz::File& f : files)
        if (!read.contains(f.name) && reader.bytes.find(f.name) != std::string::npos) {
          read.insert(f.name);
          grew = true;
        }
    }
  }
  std::vector<std::string> names;
  for (const fuzz::File& f : files)
    if (read.contains(f.name) && is_text(f.bytes)) names.push_back(f.name);
  return names;
}

// A number of a file: its line (from 1), its place in the text and its text.
struct Number {
  size_t line = 0;
  size_t offset = 0;
  std::string text;
};

// The numbers of a text file, in their order. Comment lines (two asterisks or an exclamation
// mark first) are skipped.
inline std::vector<Number> numbers_of(const std::string& text) {
  std::vector<Number> numbers;
  size_t line = 1;
  for (size_t start = 0; start < text.size(); ++line) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string_view l(text.data() + start, end - start);
    const size_t first = l.find_first_not_of(" \t");
    const bool comment = first != std::string_view::npos && (l.substr(first).starts_with("**") || l[first] == '!');
    const auto separator = [](char c) { return c == ' ' || c == ',' || c == '\t' || c == '\r'; };
    for (size_t i = 0; !comment && i < l.size();) {
      while (i < l.size() && separator(l[i])) ++i;
      const size_t s = i;
      while (i < l.size() && !separator(l[i])) ++i;
      const std::string word(l.substr(s, i - s));
      if (!word.empty() && fuzz::is_number(word)) numbers.push_back(Number{line, start + s, word});
    }
    start = end + 1;
  }
  return numbers;
}

// The numbers of a file that the sweep changes: all of them, or in a long table (a time
// series) its first kFirstNumbers (the head with its counts) and kFirstNumbers more spread
// evenly over the rest.
inline constexpr size_t kFirstNumbers = 32;
inline std::vector<Number> swept_numbers(const std::string& text) {
  std::vector<Number> all = numbers_of(text);
  if (all.size() <= 2 * kFirstNumbers) return all;
  std::vector<Number> swept(all.begin(), all.begin() + kFirstNumbers);
  const size_t rest = all.size() - kFirstNumbers;
  for (size_t k = 0; k < kFirstNumbers; ++k) swept.push_back(all[kFirstNumbers + k * rest / kFirstNumbers]);
  return swept;
}

// Every case of the gallery, in a fixed order: run by run, file by file, number by number,
// value by value.
inline std::vector<Case> all_cases() {
  std::vector<Case> cases;
  const std::vector<GalleryRun> runs = gallery_runs();
  for (size_t r = 0; r < runs.size(); ++r) {
    const fuzz::Input files = gallery_entry_files(runs[r].entry);
    for (const std::string& name : files_read(files, runs[r].main_input)) {
      const std::string& text =
          std::find_if(files.begin(), files.end(), [&](const fuzz::File& f) { return f.name == name; })->bytes;
      for (const Number& n : swept_numbers(text)) {
        std::vector<std::string> replacements = values();
        if (n.text.find_first_of(".eEdD") == std::string::npos) replacements.push_back(kHugeCount);
        for (const std::string& v : replacements)
          if (v != n.text) cases.push_back(Case{r, name, n.line, n.offset, n.text, v});
      }
    }
  }
  return cases;
}

// count cases spread evenly over all of them (all when count is larger).
inline std::vector<Case> sample(const std::vector<Case>& all, size_t count) {
  if (count >= all.size()) return all;
  std::vector<Case> picked;
  for (size_t k = 0; k < count; ++k) picked.push_back(all[k * all.size() / count]);
  return picked;
}

// The first field of asterisks in the line, or npos: a run of asterisks between blanks, digits,
// points or signs, in a line that is not a comment or heading (two asterisks first). A single
// asterisk before a point ends a label of a plot file ("Curvature*."); an asterisk beside a
// letter or a bracket is part of a text ("0.5*TDIM", "(C/T)*(R**2/EA)").
inline size_t asterisk_field(std::string_view line) {
  const size_t first = line.find_first_not_of(' ');
  if (first == std::string_view::npos || line.substr(first).starts_with("**")) return std::string_view::npos;
  const auto numeric = [](char c) { return c == ' ' || c == '.' || c == '-' || c == '+' || (c >= '0' && c <= '9'); };
  for (size_t i = line.find('*'); i != std::string_view::npos; i = line.find('*', i)) {
    size_t end = i;
    while (end < line.size() && line[end] == '*') ++end;
    const bool before = i == 0 || numeric(line[i - 1]);
    const bool after = end == line.size() || numeric(line[end]);
    const bool label_end = end - i == 1 && end < line.size() && line[end] == '.';
    if (before && after && !label_end) return i;
    i = end;
  }
  return std::string_view::npos;
}

// Whether the line holds the text of an Infinity or a NaN as a word of its own ("NaN",
// "Infinity", "-Inf"; not "Information").
inline bool not_finite_text(std::string_view line) {
  for (const char* text : {"NaN", "Infinity", "Inf"}) {
    const size_t n = std::strlen(text);
    for (size_t i = line.find(text); i != std::string_view::npos; i = line.find(text, i + 1)) {
      const bool before = i == 0 || line[i - 1] == ' ' || line[i - 1] == '-' || line[i - 1] == '+';
      const bool after = i + n == line.size() || line[i + n] == ' ' || line[i + n] == ',';
      if (before && after) return true;
    }
  }
  return false;
}

// What a file written by a run that ended well must not hold: an Infinity or a NaN (as text,
// or as a 4-byte real of a record file), or a field of asterisks. "" when it holds none.
inline std::string unheld_value_in(const std::string& name, const std::string& bytes) {
  if (!is_text(bytes)) {
    if (!name.ends_with(".ts") && !name.ends_with(".db") && !name.ends_with(".dis")) return "";
    for (size_t k = 0; k + 4 <= bytes.size(); k += 4) {
      float v;
      std::memcpy(&v, bytes.data() + k, 4);
      if (!std::isfinite(v)) return name + ": word " + std::to_string(k / 4) + " is not a finite number";
    }
    return "";
  }
  size_t number = 0;
  for (const std::string& line : fuzz::Mutator::split_lines(bytes)) {
    ++number;
    const auto found = [&](const char* what) {
      return name + " line " + std::to_string(number) + ": " + what + ": " + line.substr(0, 200);
    };
    if (not_finite_text(line)) return found("not a finite number");
    if (asterisk_field(line) != std::string_view::npos) return found("a field of asterisks");
  }
  return "";
}

// The levels of the status lines of the log's execution status ("NORMAL", "WARNING", "ERROR").
inline std::vector<std::string> status_levels(const std::string& log) {
  std::vector<std::string> levels;
  for (const std::string& line : fuzz::Mutator::split_lines(log)) {
    const std::string_view l(line);
    for (const char* level : {"NORMAL", "WARNING", "ERROR"})
      if (l.starts_with(std::string("     ") + level + " ") && l.find(':') != std::string_view::npos)
        levels.push_back(level);
  }
  return levels;
}

// How a case's run ended. Long: a huge count that the run was still working through at its
// processor-time bound (killed then; not a finding, as it runs on count by count).
enum class Ending { Good, Error, Long, Finding };

struct Outcome {
  Ending ending = Ending::Finding;
  std::string finding;  // what is wrong, for a finding
  // For a run that ended with ERROR: whether its analyses had begun (its log does not say that
  // it ended before them), and then whether it left a result of the earlier run changed,
  // removed, or beside a new one; the first line of its first error block.
  bool refused_in_analyses = false;
  bool changed_earlier_results = false;
  std::string error;
  // For a run refused after its analyses began: whether its log's error blocks name the value
  // changed, by its file and its line; the line that names the value behind the error ("" for
  // none), and whether it names no value of that line (another value of the model or input).
  bool names_its_line = false;
  std::string value_behind;
  bool names_another_value = false;
};

inline Outcome outcome(Ending ending, std::string finding) {
  Outcome o;
  o.ending = ending;
  o.finding = std::move(finding);
  return o;
}

// The files of the gallery run made once in a folder of its own, without a change: the folder
// that each of its cases runs in. The record and the message logs aside, what is left after a
// case is compared with them.
inline FolderSnapshot finished_gallery_files(size_t run, const std::filesystem::path& folder) {
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  const GalleryRun r = gallery_runs()[run];
  for (const fuzz::File& f : gallery_entry_files(r.entry)) write_file(folder / f.name, f.bytes);
  run_quelta(folder, {"-b", r.main_input});
  return run_folder_files(folder);
}

// The results of a run folder: its files without its inputs, the record and the message logs.
inline FolderSnapshot run_results(FolderSnapshot files, const std::set<std::string>& inputs) {
  std::erase_if(files, [&](const auto& f) { return inputs.contains(f.first); });
  for (const char* record : {"quelta.log", "Quelta_result_interface.txt", "Quelta_Manager_status.txt",
                             "Quelta_Manager_result_interface.txt", "QUELTA.MLG", "QUELTA.MLG.bak"})
    files.erase(record);
  return files;
}

// The first line of the first error block of a log after its heading.
inline std::string first_error_line(const std::string& log) {
  const size_t heading = log.find("** Error");
  if (heading == std::string::npos) return "";
  size_t from = log.find('\n', heading);
  while (from != std::string::npos && from + 1 < log.size() && log[from + 1] == '\n') ++from;
  if (from == std::string::npos) return "";
  const size_t end = log.find('\n', from + 1);
  std::string line = log.substr(from + 1, end == std::string::npos ? std::string::npos : end - from - 1);
  return line.substr(std::min(line.find_first_not_of(' '), line.size()));
}

// Whether the text names the file and a line of the given number: "line 19 of
// riser_fatigue.fat", "Line number...: 27".
inline bool text_names_line(const std::string& error, const std::string& file, size_t line) {
  if (error.find(file) == std::string::npos) return false;
  const std::string number = std::to_string(line);
  for (size_t at = error.find(number); at != std::string::npos; at = error.find(number, at + 1)) {
    const bool whole = (at == 0 || !std::isdigit(static_cast<unsigned char>(error[at - 1]))) &&
                       (at + number.size() == error.size() ||
                        !std::isdigit(static_cast<unsigned char>(error[at + number.size()])));
    const size_t lower = error.rfind("line", at), upper = error.rfind("Line", at);
    const size_t word = lower == std::string::npos ? upper : upper == std::string::npos ? lower : std::max(lower, upper);
    if (whole && word != std::string::npos && at - word < 24 &&
        error.substr(word, at - word).find_first_of("0123456789\n") == std::string::npos)
      return true;
  }
  return false;
}

// Whether the log's error blocks (from the first error heading to the execution status) name
// the file and a line of the given number.
inline bool error_names_line(const std::string& log, const std::string& file, size_t line) {
  const size_t from = log.find("** Error");
  if (from == std::string::npos) return false;
  return text_names_line(log.substr(from, log.rfind("Quelta execution status") - from), file, line);
}

// The line of the log's error blocks that names the value behind the error ("The value behind
// it: ..." or "The values behind it: ..."), without its indent; "" for none.
inline std::string value_behind_line(const std::string& log) {
  const size_t from = log.find("** Error");
  if (from == std::string::npos) return "";
  for (const char* head : {"The value behind it: ", "The values behind it: "}) {
    const size_t at = log.find(head, from);
    if (at != std::string::npos) return log.substr(at, log.find('\n', at) - at);
  }
  return "";
}

// Makes the case's run in the folder (emptied first and given the files of its gallery run,
// `earlier`, made without the change) and judges it. time_bound: the processor seconds of a
// run with an absurd value; count_bound: of a run with a huge count.
inline Outcome run_case(const Case& c, const std::filesystem::path& folder, const FolderSnapshot& earlier,
                        double time_bound, double count_bound) {
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  const GalleryRun run = gallery_runs()[c.run];
  for (const auto& [name, bytes] : earlier) write_file(folder / name, bytes);
  std::set<std::string> inputs;
  for (const fuzz::File& f : gallery_entry_files(run.entry)) {
    std::string bytes = f.bytes;
    if (f.name == c.file) bytes.replace(c.offset, c.number.size(), c.value);
    write_file(folder / f.name, bytes);
    inputs.insert(f.name);
  }
  QueltaProcess process(folder, {"-b", run.main_input});
  const bool count = c.value == kHugeCount;
  const FinishedProcess finished = process.wait(count ? count_bound : time_bound);
  if (count && finished.timed_out) return outcome(Ending::Long, "");
  const std::string log = file_text(folder / "quelta.log");
  const std::string errors = file_text(folder / ".errors");
  if (std::string v = fuzz::program_verdict(finished, folder, log, errors); !v.empty()) return outcome(Ending::Finding, v);
  const std::vector<std::string> levels = status_levels(log);
  if (std::find(levels.begin(), levels.end(), "ERROR") != levels.end() || finished.exit_status != 0) {
    if (log.find(kGuardHeading) != std::string::npos)
      return outcome(Ending::Finding, "an error that names the file and field, not the quantity:\n" +
                                       log.substr(log.find(kGuardHeading), 600));
    Outcome error = outcome(Ending::Error, "");
    error.refused_in_analyses = log.find(kEndedBeforeAnalysesLog) == std::string::npos;
    error.changed_earlier_results =
        error.refused_in_analyses && run_results(run_folder_files(folder), inputs) != run_results(earlier, inputs);
    error.error = first_error_line(log);
    error.names_its_line = error.refused_in_analyses && error_names_line(log, c.file, c.line);
    if (error.refused_in_analyses) {
      error.value_behind = value_behind_line(log);
      error.names_another_value =
          !error.value_behind.empty() && !text_names_line(error.value_behind, c.file, c.line);
    }
    return error;
  }
  for (const auto& e : std::filesystem::directory_iterator(folder)) {
    const std::string name = e.path().filename().string();
    if (inputs.contains(name) || !e.is_regular_file()) continue;
    if (std::string v = unheld_value_in(name, file_text(e.path())); !v.empty()) return outcome(Ending::Finding, v);
  }
  return outcome(Ending::Good, "");
}

}  // namespace absurd
