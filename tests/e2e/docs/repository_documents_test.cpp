// The README and the documents beside it stay true to the repository: every link reaches its
// file and heading, every make command names a target of the Makefile, the lists of
// benchmarks, fuzz targets and gallery runs name what exists and miss none, and the log
// excerpt of the walkthrough is what the demo run writes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../../support/file_text.hpp"
#include "../../support/markdown_text.hpp"
#include "../../support/quelta_program.hpp"
#include "../../support/scratch_folder.hpp"

namespace {

namespace fs = std::filesystem;

const fs::path kSourceDir = QUELTA_SOURCE_DIR;

// Gathers the README, the developers' guide and the markdown files directly in docs/; the iterator
// does not descend into subfolders, so a document placed deeper is not checked. The order of the
// docs/ entries is unspecified, and the tests do not depend on it.
std::vector<fs::path> markdown_documents() {
  std::vector<fs::path> documents = {kSourceDir / "README.md", kSourceDir / "DEVELOPERS.md"};
  for (const auto& entry : fs::directory_iterator(kSourceDir / "docs"))
    if (entry.path().extension() == ".md") documents.push_back(entry.path());
  return documents;
}

// The lines of a markdown text outside its fenced blocks.
std::vector<std::string> prose_lines(const std::string& text) {
  // The fence lines themselves are dropped along with what they enclose, so a "#" or a link in an
  // example is not taken for a heading or a link of the document. Code blocks made by indentation
  // stay in the result: the make command test and the log excerpt test read them from here.
  std::vector<std::string> lines;
  bool fenced = false;
  for (const std::string& line : text_lines(text)) {
    if (line.starts_with("```")) {
      fenced = !fenced;
      continue;
    }
    if (!fenced) lines.push_back(line);
  }
  return lines;
}

// The anchor a heading gets: lower case, punctuation dropped, blanks turned into hyphens.
std::string heading_anchor(const std::string& heading) {
  std::string anchor;
  // For example "Run `make test` (quick)" becomes "run-make-test-quick". Blanks are not merged: "A
  // / B" loses the slash and keeps both blanks, giving "a--b".
  for (const char c : heading) {
    // std::isalnum and std::tolower are undefined for negative values, which a plain char can hold
    // for the bytes of a UTF-8 letter.
    const auto u = static_cast<unsigned char>(c);
    if (std::isalnum(u) || c == '-' || c == '_') anchor += static_cast<char>(std::tolower(u));
    else if (c == ' ') anchor += '-';
  }
  return anchor;
}

std::set<std::string> heading_anchors(const fs::path& document) {
  std::set<std::string> anchors;
  for (const std::string& line : prose_lines(file_text(document))) {
    if (!line.starts_with("#")) continue;
    // A heading needs a blank after its run of "#": a line of "#" alone gives npos, and "#word"
    // stops at a letter, so neither adds an anchor.
    const size_t start = line.find_first_not_of('#');
    if (start == std::string::npos || line[start] != ' ') continue;
    anchors.insert(heading_anchor(line.substr(start + 1)));
  }
  return anchors;
}

// The lines of the section under a "## " heading, up to the next heading of that level.
std::vector<std::string> section_lines(const fs::path& document, const std::string& heading) {
  std::vector<std::string> section;
  bool inside = false;
  for (const std::string& line : prose_lines(file_text(document))) {
    // Deeper headings such as "### Notes" do not start with "## " and so stay in the section as
    // ordinary lines. The result is empty when no heading equals the given text exactly.
    if (line.starts_with("## ")) inside = line == "## " + heading;
    else if (inside) section.push_back(line);
  }
  return section;
}

// The names quoted as code in the first cell of the rows of a section's tables, with the
// second cell beside each.
std::map<std::string, std::string> first_column_names(const std::vector<std::string>& section) {
  std::map<std::string, std::string> names;
  const std::regex quoted("`([^`]+)`");
  for (const std::string& line : section) {
    const std::vector<std::string> cells = row_cells(line);
    if (cells.size() < 2) continue;
    // A cell that quotes several names gives each of them the row's second cell, and a name met
    // again in a later row takes that row's cell. Header and separator rows quote nothing and add
    // no entry.
    for (std::sregex_iterator m(cells[0].begin(), cells[0].end(), quoted), end; m != end; ++m)
      names[(*m)[1]] = cells[1];
  }
  return names;
}

std::string trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  // Returning here keeps substr from being called with npos, which would throw, on an empty or
  // all-blank line.
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

TEST(RepositoryDocuments, EveryLinkReachesItsFileAndHeading) {
  // Captures what stands between "](" and ")" when it holds no blank. The search goes line by
  // line, so a link must have its "](target)" on one line.
  const std::regex link(R"(\]\(([^)\s]+)\))");
  for (const fs::path& document : markdown_documents()) {
    const std::vector<std::string> lines = prose_lines(file_text(document));
    ASSERT_FALSE(lines.empty()) << document;
    for (size_t i = 0; i < lines.size(); ++i) {
      for (std::sregex_iterator m(lines[i].begin(), lines[i].end(), link), end; m != end; ++m) {
        const std::string target = (*m)[1];
        if (target.starts_with("http:") || target.starts_with("https:")) continue;
        // "guide.md#setup" splits into the file "guide.md", looked up beside the linking document,
        // and the heading "setup". "#setup" leaves the file empty and means the document itself.
        // Without a "#", substr up to npos keeps the whole target.
        const size_t hash = target.find('#');
        const std::string file = target.substr(0, hash);
        const fs::path linked = file.empty() ? document : document.parent_path() / file;
        EXPECT_TRUE(fs::exists(linked)) << document.filename() << " links " << target;
        // EXPECT_TRUE lets the test go on after a missing file, so existence is asked again before
        // its headings are read.
        if (hash == std::string::npos || !fs::exists(linked)) continue;
        EXPECT_TRUE(heading_anchors(linked).contains(target.substr(hash + 1)))
            << document.filename() << " links " << target << ", a heading that is not there";
      }
    }
  }
}

TEST(RepositoryDocuments, EveryMakeCommandIsATargetOfTheMakefile) {
  std::set<std::string> targets;
  // Each target is a word after a blank; ".PHONY:" itself starts the line and is not matched. The
  // targets are those written on the .PHONY line itself.
  const std::regex phony_word(R"(\s([\w-]+))");
  for (const std::string& line : file_lines(kSourceDir / "Makefile")) {
    if (!line.starts_with(".PHONY:")) continue;
    for (std::sregex_iterator m(line.begin(), line.end(), phony_word), end; m != end; ++m)
      targets.insert((*m)[1]);
  }
  ASSERT_TRUE(targets.contains("demo") && targets.contains("test")) << "no .PHONY line read";

  // Commands stand in code: spans quoted as code, and the indented lines of code blocks.
  const std::regex code_span("`([^`]+)`");
  // "make" must start the code or follow a blank, so "cmake" does not count. The word after it
  // must begin with a lower-case letter, which leaves out options such as "-j4" and variables such
  // as "CXX=g++". Of "make test demo" only "test" is captured.
  const std::regex command(R"((?:^|\s)make\s+([a-z][\w-]*))");
  int commands = 0;
  for (const fs::path& document : markdown_documents()) {
    for (const std::string& line : prose_lines(file_text(document))) {
      std::vector<std::string> codes;
      if (line.starts_with("    ")) codes.push_back(line);
      for (std::sregex_iterator m(line.begin(), line.end(), code_span), end; m != end; ++m)
        codes.push_back((*m)[1]);
      for (const std::string& code : codes) {
        for (std::sregex_iterator m(code.begin(), code.end(), command), end; m != end; ++m) {
          ++commands;
          EXPECT_TRUE(targets.contains((*m)[1]))
              << document.filename() << ": \"make " << (*m)[1] << "\" is no Makefile target";
        }
      }
    }
  }
  // Guards against a pattern that matches nothing, with which the loop above would pass without
  // checking a command.
  EXPECT_GE(commands, 5);
}

TEST(RepositoryDocuments, PerformanceNamesEveryBenchmarkThatExists) {
  std::set<std::string> programs;
  for (const auto& entry : fs::recursive_directory_iterator(kSourceDir / "bench")) {
    const std::string stem = entry.path().stem().string();
    if (entry.path().extension() == ".cpp" && stem.starts_with("bench_")) programs.insert(stem);
  }
  ASSERT_GE(programs.size(), 10u);

  const std::string performance = file_text(kSourceDir / "docs" / "performance.md");
  // The check runs both ways: here from the sources to the document, below from the document to
  // the sources. The enclosing backquotes keep a name from being found inside a longer one.
  for (const std::string& program : programs)
    EXPECT_NE(performance.find("`" + program + "`"), std::string::npos)
        << program << " is not described in docs/performance.md";
  const std::regex named(R"(`(bench_[a-z_]+)`)");
  for (std::sregex_iterator m(performance.begin(), performance.end(), named), end; m != end; ++m)
    EXPECT_TRUE(programs.contains((*m)[1])) << "docs/performance.md names " << (*m)[1]
                                            << ", which has no source in bench/";
}

TEST(RepositoryDocuments, FuzzingNamesEveryFuzzTargetThatExists) {
  std::set<std::string> tests;
  // The pattern is run over the whole file text, not line by line, so "\s*" also finds a test name
  // that was wrapped onto the next line.
  const std::regex declared(R"(TEST\(ReaderFuzz,\s*(\w+)\))");
  for (const auto& entry : fs::directory_iterator(kSourceDir / "tests" / "fuzz")) {
    if (entry.path().extension() != ".cpp") continue;
    const std::string text = file_text(entry.path());
    for (std::sregex_iterator m(text.begin(), text.end(), declared), end; m != end; ++m)
      tests.insert((*m)[1]);
  }
  ASSERT_GE(tests.size(), 10u);

  std::set<std::string> described;
  for (const auto& [name, reads] : first_column_names(
           section_lines(kSourceDir / "docs" / "fuzzing.md", "Targets")))
    described.insert(name);
  // Comparing the sets catches both a test without a table row and a row without a test.
  EXPECT_EQ(described, tests) << "the targets table of docs/fuzzing.md and the ReaderFuzz tests";
}

TEST(RepositoryDocuments, ReadmeGalleryNamesEveryRunOfTheGallery) {
  std::map<std::string, std::string> runs;  // run name -> folder of its entry
  for (const std::string& line : file_lines(kSourceDir / "examples" / "gallery.txt")) {
    if (line.starts_with("**") || trimmed(line).empty()) continue;
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    ASSERT_EQ(words.size(), 2u) << line;
    // The second word's file stem is the run's name: "pipe run_a.inp" gives run "run_a" in folder
    // "pipe".
    runs[fs::path(words[1]).stem().string()] = words[0];
  }
  ASSERT_GE(runs.size(), 10u);

  std::map<std::string, std::string> described;
  // Strips the first and last character, the backquotes around the folder, so that the cell
  // compares equal to the bare word in gallery.txt.
  for (const auto& [run, folder] : first_column_names(
           section_lines(kSourceDir / "README.md", "The gallery")))
    described[run] = folder.size() > 2 ? folder.substr(1, folder.size() - 2) : folder;
  EXPECT_EQ(described, runs) << "the gallery table of README.md and examples/gallery.txt";
}

// The walkthrough quotes the demo's log: its lines, in their order, blanks at either end
// aside; a quoted line that ends in "..." is the start of the log's line, and a line "..."
// stands for lines left out.
TEST(RepositoryDocuments, ReadmeLogExcerptIsWhatTheDemoRunWrites) {
  std::vector<std::string> excerpt;
  for (const std::string& line : prose_lines(file_text(kSourceDir / "README.md"))) {
    // The excerpt begins at the first line naming the effective axial force and ends before the
    // first line not indented by four blanks, so an empty line closes it too.
    if (!excerpt.empty() && !line.starts_with("    ")) break;
    if (!excerpt.empty() || line.find("Effective axial force (Te)") != std::string::npos)
      excerpt.push_back(trimmed(line));
  }
  ASSERT_GE(excerpt.size(), 10u) << "no log excerpt in README.md";

  const fs::path example = kSourceDir / "examples" / "flexible_pipe";
  ScratchFolder folder("readme_excerpt");
  for (const char* name : {"flexible_pipe.inp", "flexible_pipe.csd"})
    fs::copy_file(example / name, folder.path() / name);
  ASSERT_EQ(run_quelta(folder.path(), {"-b", "flexible_pipe.inp"}).exit_status, 0);
  std::vector<std::string> log = file_lines(folder.path() / "quelta.log");
  std::transform(log.begin(), log.end(), log.begin(), trimmed);

  // The search for each quoted line starts after the match of the one before, which enforces the
  // order. Log lines in between are passed over whether or not a "..." stands there.
  auto from = log.begin();
  for (const std::string& quoted : excerpt) {
    if (quoted == "...") continue;
    const bool start_only = quoted.ends_with("...");
    // Trimming again drops blanks left before the dots: "Main results ..." is sought as a line
    // that starts with "Main results".
    const std::string text = start_only ? trimmed(quoted.substr(0, quoted.size() - 3)) : quoted;
    const auto found = std::find_if(from, log.end(), [&](const std::string& line) {
      return start_only ? line.starts_with(text) : line == text;
    });
    // This has to be an ASSERT: after a failed search, found + 1 would step past the end of the
    // log.
    ASSERT_TRUE(found != log.end()) << "README.md quotes \"" << quoted
                                << "\", which the log does not hold after the line before";
    from = found + 1;
  }
}

}  // namespace
