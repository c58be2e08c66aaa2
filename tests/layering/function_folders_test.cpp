// A function is declared beside its definition: in a header of the sub-folder whose file
// defines it, or in the entry header of its library (the header of the library's root folder
// that the main program's analysis services include). A declaration in one sub-folder of a
// definition in another makes each folder lean on the other and hides where the code lives.
//
// The scan reads the sources as token streams (comments, texts and preprocessor lines left
// out) and notes, at namespace and class scope, each function a header declares and each
// function a file defines with its body, keyed by its namespaces and classes, its name and
// its number of parameters. Local functions (static or in an unnamed namespace) are none of
// its business.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "source_tree.hpp"

namespace {

namespace fs = std::filesystem;
using layering::first_component;
using layering::folder_of;
using layering::Include;

struct Token {
  std::string text;
  int line;
};

bool is_word_char(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The tokens of a C++ source: words, numbers, "::" and single punctuation characters; a
// text or character literal is one token "\"\"", comments and preprocessor lines (with their
// continuations) are left out.
std::vector<Token> tokens_of(const std::string& s) {
  std::vector<Token> out;
  int line = 1;
  bool line_start = true;  // only blanks since the last line break
  size_t i = 0;
  const auto skip_to = [&](size_t end) {
    for (; i < end && i < s.size(); ++i)
      if (s[i] == '\n') ++line;
  };
  while (i < s.size()) {
    const char c = s[i];
    if (c == '\n') {
      ++line;
      ++i;
      line_start = true;
      continue;
    }
    if (std::isspace(static_cast<unsigned char>(c))) {
      ++i;
      continue;
    }
    if (c == '#' && line_start) {  // a preprocessor line, with its continuations
      while (i < s.size() && !(s[i] == '\n' && s[i - 1] != '\\')) skip_to(i + 1);
      continue;
    }
    line_start = false;
    if (s.compare(i, 2, "//") == 0) {
      const size_t end = s.find('\n', i);
      i = end == std::string::npos ? s.size() : end;
      continue;
    }
    if (s.compare(i, 2, "/*") == 0) {
      const size_t end = s.find("*/", i + 2);
      skip_to(end == std::string::npos ? s.size() : end + 2);
      continue;
    }
    if (is_word_char(c)) {
      size_t end = i;
      const bool number = std::isdigit(static_cast<unsigned char>(c));
      while (end < s.size() &&
             (is_word_char(s[end]) || (number && s[end] == '\'' && end + 1 < s.size() &&
                                       is_word_char(s[end + 1]))))  // a digit separator
        ++end;
      const std::string word = s.substr(i, end - i);
      const bool raw =
          !word.empty() && word.back() == 'R' && end < s.size() && s[end] == '"' &&
          (word == "R" || word == "u8R" || word == "uR" || word == "UR" || word == "LR");
      if (raw) {  // R"delimiter( ... )delimiter"
        const size_t open = s.find('(', end);
        const std::string close = ")" + s.substr(end + 1, open - end - 1) + "\"";
        const size_t stop = s.find(close, open);
        const int at = line;
        skip_to(stop == std::string::npos ? s.size() : stop + close.size());
        out.push_back({"\"\"", at});
        continue;
      }
      out.push_back({word, line});
      i = end;
      continue;
    }
    if (c == '"' || c == '\'') {
      const int at = line;
      size_t end = i + 1;
      while (end < s.size() && s[end] != c && s[end] != '\n') end += s[end] == '\\' ? 2 : 1;
      skip_to(end + 1);
      out.push_back({"\"\"", at});
      continue;
    }
    if (s.compare(i, 2, "::") == 0) {
      out.push_back({"::", line});
      i += 2;
      continue;
    }
    out.push_back({std::string(1, c), line});
    ++i;
  }
  return out;
}

// A function a file declares (a header, without a body) or defines (with its body).
struct FunctionSite {
  std::string key;   // namespaces, classes and name joined by "::", then "/" and the arity
  std::string file;  // relative to src/
  int line;
  bool definition;
};

const std::set<std::string> kNotNames = {
    "if",       "for",      "while",         "switch",   "return", "sizeof", "alignof",
    "decltype", "noexcept", "void",          "int",      "float",  "double", "char",
    "bool",     "long",     "short",         "unsigned", "signed", "auto",   "const",
    "alignas",  "requires", "static_assert", "throw",    "new",    "delete", "operator"};

bool is_word(const std::string& t) { return !t.empty() && is_word_char(t[0]); }

// The function that a statement at namespace or class scope declares or begins to define:
// its (possibly qualified) name and arity, or an empty name when the statement is none.
struct Signature {
  std::string name;
  int arity = 0;
  size_t at = 0;     // the index of the name's first token
  size_t close = 0;  // the index of the parameter list's ')'
};

Signature signature_of(const std::vector<Token>& st, bool class_scope) {
  size_t b = 0;
  while (b < st.size() && st[b].text == "template") {  // template <...>
    int depth = 0;
    for (++b; b < st.size(); ++b) {
      if (st[b].text == "<") ++depth;
      if (st[b].text == ">" && --depth == 0) break;
    }
    ++b;
  }
  if (b >= st.size()) return {};
  const std::string& first = st[b].text;
  if (first == "using" || first == "typedef" || first == "friend" || first == "static_assert" ||
      first == "namespace" || first == "enum")
    return {};
  // The first '(' outside template brackets: it opens the parameter list of a function.
  size_t open = b;
  int angle = 0;
  std::string op;  // an operator's name
  for (; open < st.size(); ++open) {
    const std::string& t = st[open].text;
    if (t == "=" && angle == 0) return {};  // a variable with its initial value
    if (t == "operator") {
      op = "operator";
      size_t k = open + 1;
      if (k + 1 < st.size() && st[k].text == "(" && st[k + 1].text == ")") {
        op += "()";
        k += 2;
      }
      for (; k < st.size() && st[k].text != "("; ++k) op += st[k].text;
      open = k;
      break;
    }
    if (t == "<") ++angle;
    if (t == ">" && angle > 0) --angle;
    if (t == "(" && angle == 0) break;
  }
  if (open >= st.size() || open == b) return {};
  Signature sig;
  size_t start = open;
  if (op.empty()) {
    if (!is_word(st[open - 1].text) || kNotNames.count(st[open - 1].text)) return {};
    start = open - 1;
    sig.name = st[start].text;
    if (start > b && st[start - 1].text == "~") sig.name = "~" + sig.name, --start;
  } else {
    sig.name = op;
    start = open - 1;
    while (start > b && st[start].text != "operator") --start;
  }
  while (start >= b + 2 && st[start - 1].text == "::" && is_word(st[start - 2].text)) {
    sig.name = st[start - 2].text + "::" + sig.name;
    start -= 2;
  }
  // At namespace scope a name without a type before it is a macro, unless it is qualified
  // (a constructor or destructor defined outside its class).
  if (!class_scope && start == b && sig.name.find("::") == std::string::npos) return {};
  if (start > b &&
      (st[start - 1].text == "." || st[start - 1].text == "->" || st[start - 1].text == ","))
    return {};
  int depth = 0, commas = 0;
  bool empty = true;
  size_t k = open;
  for (; k < st.size(); ++k) {
    const std::string& t = st[k].text;
    if (t == "(" || t == "<" || t == "[" || t == "{") ++depth;
    if (t == ")" || t == ">" || t == "]" || t == "}") --depth;
    if (depth == 0) break;
    if (k > open)
      empty = empty && t == "void" && k == open + 1 && k + 1 < st.size() && st[k + 1].text == ")";
    if (t == "," && depth == 1) ++commas;
  }
  if (k >= st.size()) return {};
  sig.arity = empty ? 0 : commas + 1;
  sig.at = start;
  sig.close = k;
  return sig;
}

// The functions a file declares and defines, local ones left out.
std::vector<FunctionSite> function_sites(const std::string& file, const std::string& text) {
  const bool header = file.size() > 4 && file.compare(file.size() - 4, 4, ".hpp") == 0;
  enum class Kind { Namespace, Class, Other };
  struct Scope {
    Kind kind;
    std::string name;  // empty: adds nothing to the key (extern "C", the unnamed namespace)
    bool local;        // within an unnamed namespace
  };
  std::vector<Scope> scopes = {{Kind::Namespace, "", false}};
  std::vector<FunctionSite> sites;
  std::vector<Token> st;  // the statement so far
  int parens = 0;         // open '(' of the statement
  const auto key_of = [&](const Signature& sig) {
    std::string key;
    for (const Scope& s : scopes)
      if (!s.name.empty()) key += s.name + "::";
    return key + sig.name + "/" + std::to_string(sig.arity);
  };
  const auto note = [&](const Signature& sig, bool definition) {
    const bool is_static =
        std::any_of(st.begin(), st.end(), [](const Token& t) { return t.text == "static"; });
    if (scopes.back().local || (is_static && scopes.back().kind == Kind::Namespace)) return;
    sites.push_back({key_of(sig), file, st[sig.at].line, definition});
  };
  for (const Token& tok : tokens_of(text)) {
    const std::string& t = tok.text;
    if (scopes.back().kind == Kind::Other) {
      if (t == "{") scopes.push_back({Kind::Other, "", scopes.back().local});
      if (t == "}") scopes.pop_back();
      continue;
    }
    const bool class_scope = scopes.back().kind == Kind::Class;
    if (parens > 0 || (t != ";" && t != "{" && t != "}" && t != ":")) {
      if (t == "(") ++parens;
      if (t == ")") --parens;
      st.push_back(tok);
      continue;
    }
    if (t == ":") {
      if (class_scope && st.size() == 1 &&
          (st[0].text == "public" || st[0].text == "private" || st[0].text == "protected"))
        st.clear();
      else
        st.push_back(tok);
      continue;
    }
    if (t == ";") {
      const Signature sig = signature_of(st, class_scope);
      // "= 0", "= default" and "= delete" after the parameters declare nothing defined.
      bool assigned = false;
      for (size_t k = sig.close; !sig.name.empty() && k < st.size(); ++k)
        assigned = assigned || st[k].text == "=";
      if (!sig.name.empty() && !assigned && header) note(sig, false);
      st.clear();
      continue;
    }
    if (t == "}") {
      if (scopes.size() > 1) scopes.pop_back();
      st.clear();
      continue;
    }
    // '{': a namespace, a class body, a function body or anything else.
    const bool local = scopes.back().local;
    if (!st.empty() && st[0].text == "namespace") {
      std::string name;
      for (size_t k = 1; k < st.size(); ++k) name += st[k].text;
      scopes.push_back({Kind::Namespace, name, local || name.empty()});
    } else if (!st.empty() && st[0].text == "extern") {
      scopes.push_back({Kind::Namespace, "", local});
    } else if (const Signature sig = signature_of(st, class_scope); !sig.name.empty()) {
      note(sig, true);
      scopes.push_back({Kind::Other, "", local});
    } else {
      std::string name;
      for (size_t k = 0; k + 1 < st.size(); ++k)
        if (st[k].text == "class" || st[k].text == "struct" || st[k].text == "union") {
          name = st[k + 1].text;
          break;
        }
      const bool is_enum = !st.empty() && st[0].text == "enum";
      scopes.push_back({!name.empty() && !is_enum ? Kind::Class : Kind::Other, name, local});
    }
    st.clear();
  }
  return sites;
}

// The declarations in a header of one folder whose definitions lie in another folder of the
// same library, one text each naming both files. Entry headers may declare what any folder
// of their library defines.
std::vector<std::string> misplaced_declarations(const std::vector<FunctionSite>& sites,
                                                const std::set<std::string>& entry_headers) {
  std::map<std::string, std::vector<const FunctionSite*>> definitions;  // library + key
  for (const FunctionSite& s : sites)
    if (s.definition) definitions[first_component(s.file) + " " + s.key].push_back(&s);
  std::vector<std::string> found;
  for (const FunctionSite& s : sites) {
    if (s.definition || entry_headers.count(s.file)) continue;
    const auto d = definitions.find(first_component(s.file) + " " + s.key);
    if (d == definitions.end()) continue;
    const std::string folder = folder_of(s.file);
    bool beside = false;
    for (const FunctionSite* def : d->second) beside = beside || folder_of(def->file) == folder;
    if (beside) continue;
    const FunctionSite& def = *d->second.front();
    const std::string name = s.key.substr(0, s.key.rfind('/'));
    found.push_back(s.file + ":" + std::to_string(s.line) + " declares " + name + ", defined in " +
                    def.file + ":" + std::to_string(def.line) + " (" + folder_of(def.file) + "/)");
  }
  return found;
}

// The entry headers of the libraries: the headers at a library's root that the main
// program's analysis services include.
std::set<std::string> entry_headers(const std::vector<Include>& includes) {
  std::set<std::string> found;
  for (const Include& inc : includes)
    if (inc.file == "main/analysis_services.cpp" && first_component(inc.target) != "main" &&
        folder_of(inc.target).find('/') == std::string::npos)
      found.insert(inc.target);
  return found;
}

std::vector<FunctionSite> sites_of(const std::map<std::string, std::string>& texts) {
  std::vector<FunctionSite> sites;
  for (const auto& [file, text] : texts) {
    std::vector<FunctionSite> more = function_sites(file, text);
    sites.insert(sites.end(), more.begin(), more.end());
  }
  return sites;
}

}  // namespace

TEST(FunctionFolders, EveryFunctionIsDeclaredBesideItsDefinition) {
  const fs::path src = fs::path(QUELTA_SOURCE_DIR) / "src";
  const std::vector<FunctionSite> sites = sites_of(layering::source_texts(src));
  const std::set<std::string> entries = entry_headers(layering::quoted_includes(src));
  ASSERT_FALSE(entries.empty());
  const std::vector<std::string> found = misplaced_declarations(sites, entries);
  std::string listing;
  for (const std::string& v : found) listing += "  " + v + "\n";
  EXPECT_TRUE(found.empty()) << "Declare each in a header of its definition's folder or in the "
                                "entry header of its library:\n"
                             << listing;
}

namespace {

// A header of one sub-folder with the forms the scan must tell apart, and a source of another
// sub-folder that defines some of what it declares.
const std::string kHeader = R"src(#pragma once
#define TWICE(x) \
  ((x) * 2)
// int COMMENTED(int a);
/* void BLOCK(); */
namespace recio {
int write_all(int unit, std::string_view edit_list = "(A)", Options o = {});
template <class T, int N>
T pick(const std::array<T, N>& a, int k) { return a[k]; }
}  // namespace recio
struct Run : Base {
 public:
  explicit Run(int listing_unit);
  ~Run();
  Run(const Run&) = delete;
  void allocate();
  int size() const { return n_; }
  virtual void step(int k) = 0;
  friend bool operator==(const Run&, const Run&);
  std::function<void(int)> hook;
  int n_ = count(3);
 private:
  struct Part { void reset(); };
};
inline constexpr std::string_view kText = R"f(('{', I5))f";
bool operator<(const Run& a,
               const Run& b);
using Callback = void (*)(int);
int HOTSPOTS(Run& run, int icase, int ipos);
void NO_ARGUMENTS(void);
enum class Step { Done, Failed };
)src";

const std::string kSource = R"src(#include "fatigue/short_term/run.hpp"
namespace {
int local_helper(int a) { return a; }
}  // namespace
static int file_helper(int a) { return a; }
Run::Run(int listing_unit) : n_(listing_unit), parts_{1, 2} {
  if (n_ > 0) { n_ = 1; }
}
Run::~Run() = default;
int HOTSPOTS(Run& run, int icase, int ipos) {
  const char* brace = "}";
  const int many[] = {1'000};
  return icase + ipos;
}
namespace recio {
int write_all(int unit, std::string_view edit_list, Options o) { return unit; }
}
MACRO_TEST(a, b) {}
)src";

std::vector<std::string> listed(const std::vector<FunctionSite>& sites) {
  std::vector<std::string> out;
  for (const FunctionSite& s : sites)
    out.push_back(s.key + " " + std::to_string(s.line) + (s.definition ? " defined" : ""));
  return out;
}

}  // namespace

TEST(FunctionFolders, TheScanFindsDeclarationsAndDefinitions) {
  EXPECT_EQ(listed(function_sites("fatigue/short_term/run.hpp", kHeader)),
            (std::vector<std::string>{"recio::write_all/3 7", "recio::pick/2 9 defined",
                                      "Run::Run/1 13", "Run::~Run/0 14", "Run::allocate/0 16",
                                      "Run::size/0 17 defined", "Run::Part::reset/0 23",
                                      "operator</2 26", "HOTSPOTS/3 29", "NO_ARGUMENTS/0 30"}));
  // Local functions and macros are left out; a source declares nothing.
  EXPECT_EQ(listed(function_sites("fatigue/hotspots/run.cpp", kSource)),
            (std::vector<std::string>{"Run::Run/1 6 defined", "HOTSPOTS/3 10 defined",
                                      "recio::write_all/3 16 defined"}));
}

TEST(FunctionFolders, ADeclarationAwayFromItsDefinitionIsNamedWithBothFiles) {
  std::vector<FunctionSite> sites = sites_of({
      {"fatigue/short_term/run.hpp", kHeader},
      {"fatigue/hotspots/run.cpp", kSource},
      // The entry header declares what any folder of its library defines.
      {"fatigue/fatigue_analyses.hpp", "int HELIX_FATIGUE(int a);\n"},
      {"fatigue/short_term/frame.cpp", "int HELIX_FATIGUE(int a) { return a; }\n"},
      // Overloads are told apart by their number of parameters.
      {"bending/kernels/kernels.hpp", "void BSTRESS(int a);\nvoid BSTRESS(int a, int b);\n"},
      {"bending/kernels/bstress.cpp", "void BSTRESS(int a) {}\n"},
      {"bending/helix_bending/bstress.cpp", "void BSTRESS(int a, int b) {}\n"},
      // A definition beside the declaration, and one in another library: no matter.
      {"fatigue/sn/curve.hpp", "float SLOPE(int k);\nfloat FAR(int k);\n"},
      {"fatigue/sn/curve.cpp", "float SLOPE(int k) { return 1.0f; }\n"},
      {"bending/far.cpp", "float FAR(int k) { return 1.0f; }\n"},
  });
  EXPECT_EQ(misplaced_declarations(sites, {"fatigue/fatigue_analyses.hpp"}),
            (std::vector<std::string>{
                "bending/kernels/kernels.hpp:2 declares BSTRESS, defined in "
                "bending/helix_bending/bstress.cpp:1 (bending/helix_bending/)",
                "fatigue/short_term/run.hpp:7 declares recio::write_all, defined in "
                "fatigue/hotspots/run.cpp:16 (fatigue/hotspots/)",
                "fatigue/short_term/run.hpp:13 declares Run::Run, defined in "
                "fatigue/hotspots/run.cpp:6 (fatigue/hotspots/)",
                "fatigue/short_term/run.hpp:29 declares HOTSPOTS, defined in "
                "fatigue/hotspots/run.cpp:10 (fatigue/hotspots/)"}));
}

TEST(FunctionFolders, TheEntryHeadersAreThoseTheAnalysisServicesInclude) {
  const std::vector<Include> includes = {
      {"main/analysis_services.cpp", 1, "main/analysis_services.hpp"},
      {"main/analysis_services.cpp", 3, "bending/bending_analyses.hpp"},
      {"main/analysis_services.cpp", 4, "model/model_readers.hpp"},
      {"main/analysis_services.cpp", 6, "fatigue/short_term/helix_fatigue_run.hpp"},
      {"main/main_program.cpp", 7, "capacity/capacity_analyses.hpp"},
  };
  EXPECT_EQ(entry_headers(includes),
            (std::set<std::string>{"bending/bending_analyses.hpp", "model/model_readers.hpp"}));
}
