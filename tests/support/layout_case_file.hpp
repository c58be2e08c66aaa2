#pragma once
// Case files for the differential test of the format interpreter and the free-format writer
// against gfortran. A case file holds, line by line:
//   # a comment, or an empty line
//   set NAME v1 v2 ...          a named list of values, used as $NAME on value lines
//   layout (edit list)          starts a case written through the edit list
//   free                        starts a case written free-format
//   i|r|d v1 v2 ...             INTEGER, REAL or DOUBLE values (inf, -inf, nan, -0 allowed)
//   t |text|                    one text item: everything between the first and last '|'
// The values of a case are its items, in order.
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/item.hpp"
#include "platform/layout.hpp"

#include "file_text.hpp"
#include "gfortran_program.hpp"
#include "scratch_folder.hpp"

namespace layout_cases {

struct Value {
  char type;  // 'i', 'r', 'd' or 't'
  int32_t i = 0;
  float r = 0;
  double d = 0;
  std::string t;
};

struct Case {
  int line = 0;            // line of the case in its file
  bool free = false;       // free-format instead of an edit list
  std::string edit_list;
  std::vector<Value> values;
};

// Items of a case built in a test.
inline Value text_item(std::string t) {
  Value v;
  v.type = 't';
  v.t = std::move(t);
  return v;
}
inline Value int_item(int32_t i) {
  Value v;
  v.type = 'i';
  v.i = i;
  return v;
}
inline Value real_item(float r) {
  Value v;
  v.type = 'r';
  v.r = r;
  return v;
}
inline Value double_item(double d) {
  Value v;
  v.type = 'd';
  v.d = d;
  return v;
}

inline const char* const kCaseEnd = "@@@ end of case @@@";

namespace detail {

inline bool parse_value(char type, const std::string& token, Value& v) {
  v.type = type;
  const char* s = token.c_str();
  char* end = nullptr;
  errno = 0;
  if (type == 'i') {
    const long long x = std::strtoll(s, &end, 10);
    if (x < std::numeric_limits<int32_t>::min() || x > std::numeric_limits<int32_t>::max()) return false;
    v.i = static_cast<int32_t>(x);
  } else if (type == 'r') {
    v.r = std::strtof(s, &end);  // straight to float: no double rounding
  } else {
    v.d = std::strtod(s, &end);
  }
  return end != s && *end == '\0';
}

inline std::string quoted(const std::string& s) {
  std::string q = "'";
  for (char c : s) {
    q += c;
    if (c == '\'') q += '\'';
  }
  return q + "'";
}

inline std::string fortran_value(const Value& v) {
  std::ostringstream o;
  switch (v.type) {
    case 'i':
      if (v.i == std::numeric_limits<int32_t>::min()) return "(-2147483647_4-1)";
      o << '(' << v.i << "_4)";
      break;
    case 'r': {
      int32_t bits;
      std::memcpy(&bits, &v.r, 4);
      if (bits == std::numeric_limits<int32_t>::min()) return "r4(-2147483647_4-1)";
      o << "r4(" << bits << "_4)";
      break;
    }
    case 'd': {
      int64_t bits;
      std::memcpy(&bits, &v.d, 8);
      if (bits == std::numeric_limits<int64_t>::min()) return "d8(-9223372036854775807_8-1)";
      o << "d8(" << bits << "_8)";
      break;
    }
    default:
      return quoted(v.t);
  }
  return o.str();
}

}  // namespace detail

// Reads a case file; on a malformed line sets error to "file:line: what" and returns what
// was read so far.
inline std::vector<Case> read_case_file(const std::string& path, std::string& error) {
  std::vector<Case> cases;
  std::ifstream in(path);
  if (!in) {
    error = path + ": cannot open";
    return cases;
  }
  std::map<std::string, std::vector<std::string>> sets;
  std::string line;
  int n = 0;
  auto fail = [&](const std::string& what) {
    error = path + ":" + std::to_string(n) + ": " + what;
    return cases;
  };
  while (std::getline(in, line)) {
    ++n;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::istringstream words(line);
    std::string key;
    if (!(words >> key) || key[0] == '#') continue;
    if (key == "layout" || key == "free") {
      Case c;
      c.line = n;
      c.free = key == "free";
      if (!c.free) {
        const size_t p = line.find('(');
        if (p == std::string::npos) return fail("layout without an edit list");
        c.edit_list = line.substr(p);
        while (!c.edit_list.empty() && c.edit_list.back() == ' ') c.edit_list.pop_back();
      }
      cases.push_back(c);
      continue;
    }
    if (key == "set") {
      std::string name, w;
      words >> name;
      while (words >> w) sets[name].push_back(w);
      continue;
    }
    if (cases.empty()) return fail("values before the first case");
    if (key == "t") {
      const size_t a = line.find('|');
      const size_t b = line.rfind('|');
      if (a == std::string::npos || b == a) return fail("text not enclosed in |...|");
      Value v;
      v.type = 't';
      v.t = line.substr(a + 1, b - a - 1);
      cases.back().values.push_back(v);
      continue;
    }
    if (key != "i" && key != "r" && key != "d") return fail("unknown line key '" + key + "'");
    std::vector<std::string> tokens;
    std::string w;
    while (words >> w) {
      if (w[0] == '$') {
        const auto it = sets.find(w.substr(1));
        if (it == sets.end()) return fail("unknown set " + w);
        tokens.insert(tokens.end(), it->second.begin(), it->second.end());
      } else {
        tokens.push_back(w);
      }
    }
    for (const std::string& t : tokens) {
      Value v;
      if (!detail::parse_value(key[0], t, v)) return fail("bad value '" + t + "'");
      cases.back().values.push_back(v);
    }
  }
  return cases;
}

// The records this layer writes for a case.
inline std::vector<std::string> our_records(const Case& c) {
  std::vector<recio::Item> items;
  for (const Value& v : c.values) {
    switch (v.type) {
      case 'i': items.emplace_back(v.i); break;
      case 'r': items.emplace_back(v.r); break;
      case 'd': items.emplace_back(v.d); break;
      default: items.emplace_back(v.t); break;
    }
  }
  if (c.free) return {recio::free_format_record(items)};
  std::vector<std::string> records;
  const int status = recio::format_records(c.edit_list, items, records);
  if (status != 0) records.push_back("<status " + std::to_string(status) + ">");
  return records;
}

// A Fortran program that writes every case to the file out_name, each case followed by a
// record holding kCaseEnd. REAL and DOUBLE values are handed over as exact bit patterns.
inline std::string fortran_program(const std::vector<Case>& cases, const std::string& out_name) {
  std::ostringstream f;
  f << "program layout_cases\n  implicit none\n  integer :: u\n"
    << "  open(newunit=u, file=" << detail::quoted(out_name) << ", status='replace', action='write')\n";
  for (const Case& c : cases) {
    f << "  write(u, " << (c.free ? std::string("*") : detail::quoted(c.edit_list)) << ")";
    for (size_t k = 0; k < c.values.size(); ++k) f << (k == 0 ? " " : ", ") << detail::fortran_value(c.values[k]);
    f << "\n  write(u, '(A)') " << detail::quoted(kCaseEnd) << "\n";
  }
  f << "  close(u)\ncontains\n"
    << "  real(4) function r4(b)\n    integer(4), intent(in) :: b\n    r4 = transfer(b, r4)\n  end function\n"
    << "  real(8) function d8(b)\n    integer(8), intent(in) :: b\n    d8 = transfer(b, d8)\n  end function\n"
    << "end program\n";
  return f.str();
}


// Cases built in a test, one write at a time: layout(edit list) or free() starts a case, the
// value calls add its items in order.
class CaseList {
 public:
  CaseList& layout(std::string edit_list) {
    Case c;
    c.edit_list = std::move(edit_list);
    cases_.push_back(std::move(c));
    return *this;
  }
  CaseList& free() {
    Case c;
    c.free = true;
    cases_.push_back(std::move(c));
    return *this;
  }
  CaseList& i(int32_t v) { return add(int_item(v)); }
  CaseList& r(float v) { return add(real_item(v)); }
  CaseList& d(double v) { return add(double_item(v)); }
  CaseList& t(std::string v) { return add(text_item(std::move(v))); }
  // n empty records.
  CaseList& empty(int n) {
    for (int k = 0; k < n; ++k) layout("(A)").t("");
    return *this;
  }
  const std::vector<Case>& cases() const { return cases_; }

 private:
  CaseList& add(Value v) {
    cases_.back().values.push_back(std::move(v));
    return *this;
  }
  std::vector<Case> cases_;
};

// Compiles and runs, in the folder, the Fortran program of the cases: the records gfortran
// writes for each case. On failure sets error and returns nothing.
inline std::vector<std::vector<std::string>> gfortran_records(const std::vector<Case>& cases,
                                                              const std::filesystem::path& dir,
                                                              std::string& error) {
  const GfortranRun run = run_gfortran(dir, "cases", fortran_program(cases, "records.txt"),
                                       "-O0 -ffree-line-length-none -fno-range-check");
  if (!run.ok) {
    error = run.failure;
    return {};
  }
  std::vector<std::vector<std::string>> out(1);
  for (const std::string& line : file_lines(dir / "records.txt")) {
    if (line == kCaseEnd) {
      out.emplace_back();
    } else {
      out.back().push_back(line);
    }
  }
  out.pop_back();
  return out;
}

// Every record gfortran writes for the cases, in order, the cases run together. On failure
// sets error and returns nothing.
inline std::vector<std::string> gfortran_lines(const std::vector<Case>& cases, std::string& error) {
  const ScratchFolder folder("gfortran_cases");
  std::vector<std::string> lines;
  for (const auto& records : gfortran_records(cases, folder.path(), error))
    lines.insert(lines.end(), records.begin(), records.end());
  return lines;
}

// The records gfortran writes for each case list, all rendered by one program.
inline std::vector<std::vector<std::string>> gfortran_lines(const std::vector<CaseList>& lists,
                                                            std::string& error) {
  std::vector<Case> all;
  for (const CaseList& c : lists) all.insert(all.end(), c.cases().begin(), c.cases().end());
  const ScratchFolder folder("gfortran_cases");
  const std::vector<std::vector<std::string>> records = gfortran_records(all, folder.path(), error);
  std::vector<std::vector<std::string>> out;
  size_t next = 0;
  for (const CaseList& c : lists) {
    out.emplace_back();
    for (size_t k = 0; k < c.cases().size() && next < records.size(); ++k, ++next)
      out.back().insert(out.back().end(), records[next].begin(), records[next].end());
  }
  return out;
}

// Empty when the two lists of records are equal; else where they first part, with the record
// of each there.
inline std::string first_difference(const std::vector<std::string>& ours,
                                    const std::vector<std::string>& expected) {
  size_t k = 0;
  while (k < ours.size() && k < expected.size() && ours[k] == expected[k]) ++k;
  if (k == ours.size() && k == expected.size()) return "";
  return "line " + std::to_string(k + 1) + " of " + std::to_string(ours.size()) + " (expected " +
         std::to_string(expected.size()) + ")\n ours    : [" + (k < ours.size() ? ours[k] : "<none>") +
         "]\n expected: [" + (k < expected.size() ? expected[k] : "<none>") + "]";
}

// The records of a case file as gfortran writes them, one after the other; as this program's
// layer writes them when gfortran cannot be run, so that a comparison still guards the
// layout. On failure sets error.
inline std::vector<std::string> rendered_records(const std::string& case_file, std::string& error) {
  const std::vector<Case> cases = read_case_file(case_file, error);
  if (!error.empty()) return {};
  if (have_gfortran()) return gfortran_lines(cases, error);
  std::vector<std::string> lines;
  for (const Case& c : cases)
    for (const std::string& record : our_records(c)) lines.push_back(record);
  return lines;
}

}  // namespace layout_cases
