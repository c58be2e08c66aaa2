// The sources keep the rules by which every refused allocation reaches the run's handlers as a
// std::bad_alloc, never as an end of the process in the C or C++ library:
// - no `thread_local` object with a destructor (the C library registers its destruction at its
//   first use in a thread, and ends the process when that registration is refused): storage
//   kept per thread is recio::thread_kept, and a `thread_local` is a pointer or a number;
// - no folder iteration of the C++ library (std::filesystem::directory_iterator and its
//   recursive twin end the process in std::terminate when their allocation is refused): a
//   folder is read with the system's calls (platform/folder_names.hpp);
// - the reserve of the error exit is given back in one place (recio::note_memory_refusal, and
//   the program's way out of main).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "source_tree.hpp"

namespace {

// The text without its comments (line comments and block comments), so that a rule named in
// a comment is no breach of it.
std::string without_comments(const std::string& text) {
  std::string code;
  code.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    if (text.compare(i, 2, "//") == 0) {
      i = text.find('\n', i);
      if (i == std::string::npos) break;
    } else if (text.compare(i, 2, "/*") == 0) {
      const size_t end = text.find("*/", i + 2);
      i = end == std::string::npos ? text.size() : end + 2;
    } else {
      code += text[i++];
    }
  }
  return code;
}

// The rules' patterns: a folder iteration of the C++ library; a thread_local declaration (its
// type and name, up to "=", "{" or ";"); a call that gives back the reserve.
const std::regex kFolderIteration(R"(\w*directory_iterator)");
const std::regex kThreadLocal(R"(thread_local\s+[^=;{]*)");
const std::regex kReserveGivenBack(R"(release_memory_reserve\s*\()");

// Whether a thread_local declaration ("thread_local T* kept") is of an object with a
// destructor: of a type other than a pointer or a number.
bool thread_local_with_destructor(const std::string& declaration) {
  static const std::regex trivial(
      R"(thread_local\s+(static\s+)?(const\s+)?(.*\*\s*\w+|(bool|char|int|long|unsigned|short|float|double|(std::)?size_t|(std::)?u?int\d+_t)\s+\w+)\s*)");
  return !std::regex_match(declaration, trivial);
}

// "file: what" of each match of the pattern in the sources' code that `breaks`, but for the
// files allowed.
std::vector<std::string> breaches(const std::regex& pattern, bool (*breaks)(const std::string&) = nullptr,
                                  const std::vector<std::string>& allowed = {}) {
  std::vector<std::string> found;
  for (const auto& [file, text] : layering::source_texts(QUELTA_SOURCE_DIR "/src")) {
    if (std::find(allowed.begin(), allowed.end(), file) != allowed.end()) continue;
    const std::string code = without_comments(text);
    for (auto it = std::sregex_iterator(code.begin(), code.end(), pattern); it != std::sregex_iterator(); ++it)
      if (breaks == nullptr || breaks(it->str())) found.push_back(file + ": " + it->str());
  }
  return found;
}

TEST(MemoryRefusalRules, NoThreadLocalObjectHasADestructor) {
  EXPECT_EQ(breaches(kThreadLocal, thread_local_with_destructor), std::vector<std::string>{});
}

TEST(MemoryRefusalRules, NoFolderIsIteratedByTheCppLibrary) {
  EXPECT_EQ(breaches(kFolderIteration), std::vector<std::string>{});
}

TEST(MemoryRefusalRules, TheReserveIsGivenBackInOnePlace) {
  EXPECT_EQ(breaches(kReserveGivenBack, nullptr,
                     {"platform/memory_reserve.hpp", "platform/memory_reserve.cpp", "main/quelta_main.cpp"}),
            std::vector<std::string>{});
}

// The rules find what they are made for, and pass over what they allow.
TEST(MemoryRefusalRules, TheRulesFindABreach) {
  const auto breach = [](const std::regex& pattern, bool (*breaks)(const std::string&), const std::string& code) {
    const std::string text = without_comments(code);
    std::smatch match;
    return std::regex_search(text, match, pattern) && (breaks == nullptr || breaks(match.str()));
  };
  struct Case {
    const char* code;
    bool thread_local_breach;
    bool folder_breach;
  };
  const Case cases[] = {
      {"thread_local std::vector<std::string> records;", true, false},
      {"static thread_local std::string line = {};", true, false},
      {"thread_local T* kept = nullptr;", false, false},
      {"thread_local bool inside = false;", false, false},
      {"static thread_local const std::size_t count{0};", false, false},
      {"for (auto& e : std::filesystem::directory_iterator(at)) {}", false, true},
      {"fs::recursive_directory_iterator walk(at);", false, true},
      {"// a std::filesystem::directory_iterator ends in std::terminate\nint x;", false, false},
      {"/* thread_local std::string s; */ int y;", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(breach(kThreadLocal, thread_local_with_destructor, c.code), c.thread_local_breach);
    EXPECT_EQ(breach(kFolderIteration, nullptr, c.code), c.folder_breach);
  }
}

}  // namespace
