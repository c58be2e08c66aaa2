// The traces of the fatigue conditions ("<name>_trace.txt"), seeded with those that the
// gallery's fatigue runs write: mutated, each is read and compared with the lines of the run
// that wrote it, and the check ends with its status and the lines that go with it (none for a
// trace that passes, the reason for one that warns or is refused). And the combining run of the
// riser's fatigue, which takes a sea state's damage from the files of an earlier task (its
// trace, its damage file and its distribution file, one of them mutated), run by the program.
#include <gtest/gtest.h>

#include <charconv>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "../support/finished_gallery_run.hpp"
#include "../support/fuzz_campaign.hpp"
#include "../support/fuzz_program.hpp"
#include "../support/scratch_folder.hpp"
#include "../support/split_fatigue_runs.hpp"
#include "data/reset_run_state.hpp"
#include "fatigue/files/condition_trace.hpp"
#include "fatigue/files/trace_comparison.hpp"
#include "fatigue/long_term/earlier_condition_files.hpp"
#include "framework/reader/input_file.hpp"
#include "framework/settings/unit_numbers.hpp"

namespace {

namespace fs = std::filesystem;

constexpr const char* kTraceEnding = "_trace.txt";

// A value of a trace's line as this run would hold it: a whole number, another number, or a
// word of a text.
TraceValue trace_value(const std::string& word) {
  const char* end = word.data() + word.size();
  int i = 0;
  if (const auto [at, error] = std::from_chars(word.data(), end, i); error == std::errc() && at == end) return i;
  double d = 0.0;
  if (const auto [at, error] = std::from_chars(word.data(), end, d); error == std::errc() && at == end) return d;
  return word;
}

// The line of a trace as the run that wrote it holds it: its quantity (before the last " = "),
// its values word by word, or, where those would be written otherwise, its values' text as one.
TraceLine held_line(const std::string& text) {
  TraceLine line;
  const size_t at = text.rfind(" = ");
  line.quantity = text.ends_with(" =") ? text.substr(0, text.size() - 2) : text.substr(0, at);
  line.check_sum = line.quantity.find("check sum") != std::string::npos;
  if (at == std::string::npos || text.ends_with(" =")) return line;
  const std::string values = text.substr(at + 3);
  for (size_t from = 0; from < values.size();) {
    const size_t blank = std::min(values.find(' ', from), values.size());
    line.values.push_back(trace_value(values.substr(from, blank - from)));
    from = blank + 1;
  }
  if (TRACE_LINE_TEXT(line) != text) line.values = {values};
  return line;
}

// A seed trace's condition and the lines of the run that wrote it.
struct WrittenTrace {
  std::string condition;
  std::vector<TraceLine> files;
  HeldTraceLines data{std::vector<TraceLine>{}};
};

WrittenTrace written_trace(const std::string& condition, const std::string& text) {
  WrittenTrace w;
  w.condition = condition;
  std::vector<TraceLine> data;
  std::vector<TraceLine>* lines = nullptr;
  for (const std::string& line : text_lines(text)) {
    if (line == "FILES") {
      lines = &w.files;
    } else if (line == "DATA") {
      lines = &data;
    } else if (line == "END") {
      lines = nullptr;
    } else if (lines != nullptr) {
      lines->push_back(held_line(line));
    }
  }
  w.data = HeldTraceLines(data);
  return w;
}

// Whether the trace's read finds lines after its END (which it warns of apart from the check's
// lines).
bool lines_after_end(const std::string& file) {
  ConditionTrace trace;
  READ_CONDITION_TRACE(CONDITION_FILE_UNIT, file, trace);
  return trace.lines_after_end;
}

TEST(ReaderFuzz, ConditionTraces) {
  std::map<std::string, WrittenTrace> written;  // by the trace's file name
  fuzz::Target t;
  t.name = "condition_traces";
  for (const char* main_input : {"riser_fatigue.inp", "riser_histogram_fatigue.inp"}) {
    ScratchFolder folder("trace_seeds");
    const fs::path run = finished_run(folder, gallery("flexible_pipe", main_input));
    for (const fs::directory_entry& e : fs::directory_iterator(run)) {
      const std::string name = e.path().filename().string();
      if (!name.ends_with(kTraceEnding)) continue;
      const std::string text = file_text(e.path());
      written.emplace(name, written_trace(name.substr(0, name.size() - std::string(kTraceEnding).size()), text));
      t.seeds.push_back({{name, text}});
    }
  }
  ASSERT_GE(t.seeds.size(), 2u);
  t.text.words = {"PROGRAM", "FORMAT", "CONDITION", "STATUS", "NORMAL", "WARNING", "FILES", "DATA", "END",
                  "0",       "1",      "2",         "3",      "hs1_tp6", "Cycle_Class1", " = ", "="};
  int inputs = 0;
  t.check = [&](const fuzz::Input& input) -> std::string {
    reset_run_state();
    const std::string& file = input.front().name;
    const WrittenTrace& w = written.at(file);
    const TraceCheck check = CHECK_CONDITION_TRACE(w.condition, file, ++inputs % 2 == 0, w.data);
    if (check.status != reader::READ_OK && check.status != reader::READ_WARNING &&
        check.status != reader::READ_FAILED)
      return "status " + std::to_string(check.status);
    // A warning says why: in its lines, or in the block of the lines after the trace's END that
    // the trace's read writes itself.
    if ((check.status == reader::READ_OK) != check.lines.empty() &&
        !(check.status == reader::READ_WARNING && lines_after_end(file)))
      return "status " + std::to_string(check.status) + " with " + std::to_string(check.lines.size()) + " lines";
    if (check.status == reader::READ_FAILED || !check.files_traced) return "";
    // The files as their run wrote them are the trace's own wherever its FILES lines are theirs.
    for (const TraceLine& held : w.files) {
      const std::vector<std::string> refusal =
          UNTRACED_FILE_REFUSAL(w.condition, "file", file, check.files, held);
      bool traced = false;
      for (const ConditionTrace::Line& line : check.files) traced = traced || line.text == TRACE_LINE_TEXT(held);
      if (traced && !refusal.empty()) return "its own file refused: " + refusal.front();
    }
    return "";
  };
  fuzz::run_campaign(t);
}

TEST(ReaderFuzz, CombiningRun) {
  namespace sf = split_fatigue;
  ScratchFolder task("combining_seed");
  ASSERT_EQ(sf::run_task(task.path(), sf::riser_data()).exit_status, 0) << file_text(task.path() / "quelta.log");
  fuzz::Input input;
  for (const std::string& name : sf::condition_files()) input.push_back({name, file_text(task.path() / name)});
  sf::DataFiles data = sf::riser_data();
  data[sf::kConditionsFile] = sf::kRead + data[sf::kConditionsFile];
  for (const auto& [name, text] : data) input.push_back({name, text});

  fuzz::Target t;
  t.name = "combining_run";
  t.seeds = {input};
  // The condition's damage file, distribution file or trace, mutated.
  fuzz::TextOptions text;
  text.path_safe = true;
  text.words = {"PROGRAM", "FORMAT", "CONDITION", "STATUS", "NORMAL", "WARNING", "FILES", "DATA", "END",
                "hs5_tp12"};
  for (const fuzz::File& f : input)
    if (f.name.ends_with(kTraceEnding) || f.name.ends_with(".sfd"))
      for (const std::string& line : fuzz::Mutator::split_lines(f.bytes)) text.donor_lines.push_back(line);
  t.mutate = [text](fuzz::Input& in, fuzz::Mutator& m) {
    fuzz::File& f = in[m.below(3)];
    f.bytes = f.name.ends_with(".dis") ? m.bytes(f.bytes) : m.text(f.bytes, text);
  };
  t.check = [](const fuzz::Input&) { return fuzz::run_program(sf::kMainInput); };
  fuzz::run_campaign(t);
}

}  // namespace
