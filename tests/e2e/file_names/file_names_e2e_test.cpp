// File names used whole: names of 201 to 255 bytes (Greek letters take two bytes each) from
// the command line, the main input and the data files are found and read, never cut to a
// field width; a name the system refuses as too long is an error that names it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "../../support/file_text.hpp"
#include "../../support/gallery_files.hpp"
#include "../../support/quelta_program.hpp"
#include "../../support/result_interface_run_block.hpp"
#include "../../support/scratch_folder.hpp"

namespace {

namespace fs = std::filesystem;

// "α" repeated in front of the text, so that the result has `bytes` bytes (an odd remainder
// takes one 'x').
std::string greek_name(const std::string& text, size_t bytes) {
  std::string name;
  size_t room = bytes - text.size();
  if (room % 2 == 1) {
    name = "x";
    --room;
  }
  for (size_t i = 0; i < room / 2; ++i) name = "α" + name;
  return name + text;
}

bool word_char(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// The text with every whole-word occurrence of `from` replaced by `to`.
std::string replace_word(const std::string& text, const std::string& from, const std::string& to) {
  std::string out;
  size_t at = 0;
  for (size_t p = text.find(from); p != std::string::npos; p = text.find(from, p + from.size())) {
    const size_t end = p + from.size();
    if ((p > 0 && word_char(text[p - 1])) || (end < text.size() && word_char(text[end]))) continue;
    out += text.substr(at, p - at) + to;
    at = end;
  }
  return out + text.substr(at);
}

struct NamedRun {
  int exit_status = -1;
  std::string errors;
  fs::path folder;
  std::map<std::string, std::string> long_stems;  // stem of every file -> its long stem
};

// A gallery run made in a folder, every file of it (the main input too) under a long name
// when `long_names`: a data file's name takes 230 to 255 bytes, a global response store's
// stem 201 to 238 (its condition's files add up to 17 bytes to it), and the inputs name them
// so.
NamedRun run_gallery(const GalleryRun& g, const fs::path& folder, bool long_names) {
  for (const auto& [name, text] : gallery_entry_files(g.entry)) write_file(folder / name, text);
  fs::remove(folder / "global_response_series.txt");
  NamedRun run;
  run.folder = folder;
  std::string main_input = g.main_input;
  if (long_names) {
    std::set<std::string> stores;
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(folder)) files.push_back(e.path());
    for (const fs::path& f : files)
      if (f.extension() == ".key") stores.insert(f.stem().string());
    size_t k = 0;
    for (const fs::path& f : files) {
      const std::string stem = f.stem().string();
      if (run.long_stems.count(stem) != 0) continue;
      ++k;
      run.long_stems[stem] = stores.count(stem) != 0
                                 ? greek_name(stem, 201 + (k * 7) % 38)
                                 : greek_name(stem, 230 + (k * 5) % 22);
    }
    for (const fs::path& f : files) {
      const std::string ext = f.extension().string();
      if (ext != ".ts" && ext != ".key") {
        std::string text = file_text(f);
        for (const auto& [stem, long_stem] : run.long_stems) text = replace_word(text, stem, long_stem);
        write_file(f, text);
      }
      fs::rename(f, folder / (run.long_stems.at(f.stem().string()) + ext));
    }
    main_input = run.long_stems.at(fs::path(g.main_input).stem().string()) + ".inp";
  }
  const QueltaRun r = run_quelta(folder, {"-b", main_input});
  run.exit_status = r.exit_status;
  run.errors = r.errors;
  return run;
}

// The execution status block at the end of the log.
std::string execution_status(const fs::path& folder) {
  const std::string log = file_text(folder / "quelta.log");
  const size_t p = log.find("Quelta execution status");
  return p == std::string::npos ? "" : log.substr(p);
}

// The runs of the gallery that read each kind of named file: the cross-section model with its
// thermal loads, a bending time series, the fatigue data, SN curves and conditions with their
// global response stores, a histogram, a model's capacity curve file, the extreme and TCP
// extreme data with their capacity curves and functional load cases, and the eigenmodes.
const std::set<std::string> kRunsWithNamedFiles = {
    "flexible_pipe_thermal.inp", "flexible_pipe_ts_bending.inp", "riser_fatigue.inp",
    "riser_histogram_fatigue.inp", "umbilical_tabulation.inp", "composite_pipe_extreme.inp",
    "riser_extreme.inp", "riser_damping.inp"};

TEST(FileNames, GalleryRunsReadTheirFilesUnderNamesOf201To255Bytes) {
  size_t runs = 0;
  for (const GalleryRun& g : gallery_runs()) {
    if (kRunsWithNamedFiles.count(g.main_input) == 0) continue;
    SCOPED_TRACE(g.main_input);
    ++runs;
    ScratchFolder short_folder("short"), long_folder("long");
    const NamedRun plain = run_gallery(g, short_folder.path(), false);
    const NamedRun named = run_gallery(g, long_folder.path(), true);
    ASSERT_EQ(plain.exit_status, 0) << plain.errors;
    EXPECT_EQ(named.exit_status, 0) << named.errors;
    EXPECT_EQ(named.errors, "");
    EXPECT_EQ(execution_status(long_folder.path()), execution_status(short_folder.path()));
    // The results: the first block names the main input, by its name.
    EXPECT_EQ(without_run_block(file_text(long_folder.path() / "Quelta_result_interface.txt")),
              without_run_block(file_text(short_folder.path() / "Quelta_result_interface.txt")));
    // The result files named after a store hold what they hold under the short name.
    for (const auto& e : fs::directory_iterator(short_folder.path())) {
      const std::string name = e.path().filename().string();
      if (!name.ends_with(".sfd") && !name.ends_with("_cycles.dis")) continue;
      std::string long_name = name;
      for (const auto& [stem, long_stem] : named.long_stems)
        if (name.starts_with(stem + ".") || name.starts_with(stem + "_cycles"))
          long_name = long_stem + name.substr(stem.size());
      EXPECT_EQ(file_text(long_folder.path() / long_name), file_text(e.path())) << name;
    }
  }
  EXPECT_EQ(runs, kRunsWithNamedFiles.size());
}

std::map<std::string, std::string> entry_files(const std::string& entry) {
  std::map<std::string, std::string> files;
  for (const auto& [name, text] : gallery_entry_files(gallery_folder() / entry)) files[name] = text;
  return files;
}

const char* const kAxisymRun =
    "AXI-SYMMETRICAL BOUNDARY CONDITIONS\n0 1\nAXI-SYMMETRICAL LOADS\n1.0E6 0.0\n"
    "AXIS-SYMMETRICAL ANALYSIS\nEND\n";

// The user's case: beside the model under a name of 220 bytes lies another model named by
// its first 200 bytes. The run reads the model it names: its results are those of that model
// under a short name, not those of the other. The same for a main input that holds the model.
TEST(FileNames, AModelNamedBeyond200BytesIsReadAndNotTheFileOfItsFirst200Bytes) {
  const std::map<std::string, std::string> pipe = entry_files("flexible_pipe");
  const std::map<std::string, std::string> umbilical = entry_files("umbilical");
  const std::string name = greek_name("_flexible_pipe.csd", 220);
  const std::string decoy = name.substr(0, 200);
  ASSERT_EQ(decoy, std::string(greek_name("", 200)));

  ScratchFolder named("named"), plain("plain"), other("other"), inside("inside");
  write_file(named.path() / name, pipe.at("flexible_pipe.csd"));
  write_file(named.path() / decoy, umbilical.at("umbilical.csd"));
  write_file(named.path() / "main.inp", "CROSS SECTION DATA\n" + name + "\n" + kAxisymRun);
  // The model in the main input itself (a blank name line: its reader opens the main input
  // again by its name), which is named by 230 bytes; the decoy holds the other model.
  const auto model_inside = [](const std::string& model) {
    std::string groups;
    for (const std::string& line : text_lines(model))
      if (line != "END") groups += line + "\n";
    return "CROSS SECTION DATA\n\n" + groups + kAxisymRun;
  };
  const std::string main_input = greek_name(".inp", 230);
  write_file(inside.path() / main_input, model_inside(pipe.at("flexible_pipe.csd")));
  write_file(inside.path() / main_input.substr(0, 200), model_inside(umbilical.at("umbilical.csd")));
  write_file(plain.path() / "model.csd", pipe.at("flexible_pipe.csd"));
  write_file(plain.path() / "main.inp", std::string("CROSS SECTION DATA\nmodel.csd\n") + kAxisymRun);
  write_file(other.path() / "model.csd", umbilical.at("umbilical.csd"));
  write_file(other.path() / "main.inp", std::string("CROSS SECTION DATA\nmodel.csd\n") + kAxisymRun);
  for (const ScratchFolder* f : {&named, &plain, &other, &inside}) {
    const QueltaRun r = run_quelta(f->path(), {"-b", f == &inside ? main_input : "main.inp"});
    ASSERT_EQ(r.exit_status, 0) << f->path() << r.errors;
  }
  const auto results_in = [](const ScratchFolder& f) {
    return without_run_block(file_text(f.path() / "Quelta_result_interface.txt"));
  };
  const std::string results = results_in(plain);
  EXPECT_NE(results, results_in(other));
  EXPECT_EQ(results_in(named), results);
  EXPECT_EQ(results_in(inside), results);
  // The main input of 230 bytes is named whole.
  EXPECT_TRUE(file_text(inside.path() / "Quelta_result_interface.txt")
                  .starts_with(result_interface_run_block(
                      main_input, built_program_build(), log_run_date_and_time(file_text(inside.path() / "quelta.log")))));
}

// A name that the system would refuse as too long is an error that names it, never a cut: on
// standard error for the command line and the prompt, with nothing read or written; in the
// read-error block of the file and line that give it otherwise.
struct TooLongCase {
  const char* what;
  std::vector<std::string> arguments;
  std::string keyboard;                         // for a run that asks for its input's name
  std::map<std::string, std::string> files;     // the input files of the run
  std::string errors;                           // the run's standard error
  std::vector<std::string> log_block;           // lines of the log, in this order
};

TEST(FileNames, ANamePartBeyond255BytesIsAnErrorNamingIt) {
  const std::map<std::string, std::string> pipe = entry_files("flexible_pipe");
  const std::string name256 = greek_name(".inp", 256);
  const std::string name300 = greek_name("", 300);
  const std::string condition = greek_name("", 240);
  const std::string main_refused = "quelta: the main input file name " + name256 +
                                   " is too long: a part of it has 256 bytes, more than the 255 "
                                   "that the system allows\n";
  const std::string ended = "quelta: the run ended with an error, see quelta.log\n";
  std::map<std::string, std::string> fatigue = pipe;
  fatigue["riser_conditions.inp"] = replace_word(pipe.at("riser_conditions.inp"), "hs2_tp8", condition);

  const std::vector<TooLongCase> cases = {
      {"the main input on the command line", {"-b", name256}, "", {}, main_refused, {}},
      {"the main input at the prompt", {}, name256 + "\n", {}, main_refused, {}},
      {"the cross-section model in the main input",
       {"-b", "main.inp"}, "", {{"main.inp", "CROSS SECTION DATA\n" + name300 + "\nEND\n"}}, ended,
       {"     ** Error in program QUELTA **", "     File name.....: main.inp",
        "     Read error in line     2 on input file",
        "     The file name " + name300 + " is too long: a part of it has 300 bytes, more than "
        "the 255 that the system allows"}},
      {"the FOLDER in the main input",
       {"-b", "main.inp"}, "", {{"main.inp", "** data\nFOLDER\ndata/" + name300 + "\nEND\n"}}, ended,
       {"     ** Error in program QUELTA **", "     Read error in line     3 on input file",
        "     The file name data/" + name300 + " is too long: a part of it has 300 bytes, more "
        "than the 255 that the system allows"}},
      {"a condition whose result files would pass the limit",
       {"-b", "riser_fatigue.inp"}, "", fatigue, ended,
       {"     ** Error in routine READ_FATIGUE_CONDITIONS **",
        "     File name.....: riser_conditions.inp",
        "     Read error in line     7 on input file",
        "     The file name " + condition + " is too long: with the ending _fatigue_life.lis that "
        "the run adds to it, a part of it has 257 bytes, more than the 255 that the system allows"}},
  };
  for (const TooLongCase& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchFolder folder("too_long");
    for (const auto& [name, text] : c.files) write_file(folder.path() / name, text);
    const QueltaRun r = run_quelta(folder.path(), c.arguments, c.arguments.empty() ? c.keyboard.c_str() : nullptr);
    EXPECT_EQ(r.exit_status, 1);
    EXPECT_EQ(r.errors, c.errors);
    if (c.arguments.size() == 2 && c.arguments[1] == name256) {
      EXPECT_FALSE(fs::exists(folder.path() / "quelta.log")) << "a refused run wrote its log";
    }
    std::vector<std::string> log = file_lines(folder.path() / "quelta.log");
    for (std::string& line : log) line.erase(line.find_last_not_of(' ') + 1);
    size_t from = 0;
    for (const std::string& line : c.log_block) {
      const auto it = std::find(log.begin() + static_cast<std::ptrdiff_t>(from), log.end(), line);
      EXPECT_NE(it, log.end()) << "missing or out of order in the log: " << line;
      if (it != log.end()) from = static_cast<size_t>(it - log.begin()) + 1;
    }
  }
}

}  // namespace
