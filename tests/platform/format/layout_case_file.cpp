/*
 * Turns a text file of format cases into Case objects, then renders them two ways: as the records
 * the recio writers produce, and as Fortran source whose write statements cover the same items.
 * read_case_file comes first, since its vector of cases feeds both our_records and
 * fortran_program. A value's type letter, set during parsing, later selects the field that is read
 * and the Fortran spelling. No state is kept between calls.
 */
#include "layout_case_file.hpp"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <limits>
#include <map>
#include <sstream>

#include "platform/layout.hpp"

namespace layout_cases {
namespace {

bool parse_value(char type, const std::string& token, Value& v) {
  v.type = type;
  const char* s = token.c_str();
  char* end = nullptr;
  errno = 0;
  if (type == 'i') {
    const long long x = std::strtoll(s, &end, 10);
    // strtoll clamps an overflowing number to the ends of long long, which lie outside int32_t, so
    // this range test refuses those too.
    if (x < std::numeric_limits<int32_t>::min() || x > std::numeric_limits<int32_t>::max()) return false;
    v.i = static_cast<int32_t>(x);
  } else if (type == 'r') {
    v.r = std::strtof(s, &end);  // straight to float: no double rounding
  } else {
    v.d = std::strtod(s, &end);
  }
  // The token must be consumed whole: "abc" leaves end at s, and "12x" leaves it at the x.
  return end != s && *end == '\0';
}

// Fortran writes an apostrophe inside a literal as two, so a'b becomes 'a''b'.
std::string quoted(const std::string& s) {
  std::string q = "'";
  for (char c : s) {
    q += c;
    if (c == '\'') q += '\'';
  }
  return q + "'";
}

std::string fortran_value(const Value& v) {
  std::ostringstream o;
  switch (v.type) {
    case 'i':
      // In Fortran the minus is an operator on a positive literal, and 2147483648 does not fit
      // INTEGER(4), so the smallest value is built by subtraction.
      if (v.i == std::numeric_limits<int32_t>::min()) return "(-2147483647_4-1)";
      o << '(' << v.i << "_4)";
      break;
    case 'r': {
      int32_t bits;
      std::memcpy(&bits, &v.r, 4);
      // This case is reached by -0.0, whose sign bit alone is set; 1.0 takes the ordinary path as
      // r4(1065353216_4).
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

}  // namespace

std::vector<Case> read_case_file(const std::string& path, std::string& error) {
  std::vector<Case> cases;
  std::ifstream in(path);
  if (!in) {
    error = path + ": cannot open";
    return cases;
  }
  std::map<std::string, std::vector<std::string>> sets;
  std::string line;
  int n = 0;
  // Captures n by reference, so the message carries the line being read when it is called.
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
        // Cut from the raw line rather than from words, so blanks inside the edit list survive.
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
      // A repeated name appends to its list. A name given no values gets no entry, so using it
      // later fails as unknown.
      words >> name;
      while (words >> w) sets[name].push_back(w);
      continue;
    }
    if (cases.empty()) return fail("values before the first case");
    if (key == "t") {
      // Outermost bars delimit the text: |a|b| yields a|b, || yields an empty text, and a single
      // bar is refused because both searches find it.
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
      // A set is spliced in place: with S holding 5 6, the line "i 1 $S 2" gives 1 5 6 2. Sets are
      // untyped until here, where the line's key decides how they parse, and a $NAME stored inside
      // a set is not expanded.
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
      if (!parse_value(key[0], t, v)) return fail("bad value '" + t + "'");
      cases.back().values.push_back(v);
    }
  }
  return cases;
}

std::vector<std::string> our_records(const Case& c) {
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
  // A nonzero status becomes a last record, so a failure shows up in the output itself.
  if (status != 0) records.push_back("<status " + std::to_string(status) + ">");
  return records;
}

std::string fortran_program(const std::vector<Case>& cases, const std::string& out_name) {
  std::ostringstream f;
  f << "program layout_cases\n  implicit none\n  integer :: u\n"
    << "  open(newunit=u, file=" << quoted(out_name) << ", status='replace', action='write')\n";
  for (const Case& c : cases) {
    f << "  write(u, " << (c.free ? std::string("*") : quoted(c.edit_list)) << ")";
    for (size_t k = 0; k < c.values.size(); ++k) f << (k == 0 ? " " : ", ") << fortran_value(c.values[k]);
    // One write may produce several records, so the marker shows where a case ends.
    f << "\n  write(u, '(A)') " << quoted(kCaseEnd) << "\n";
  }
  f << "  close(u)\ncontains\n"
    << "  real(4) function r4(b)\n    integer(4), intent(in) :: b\n    r4 = transfer(b, r4)\n  end function\n"
    << "  real(8) function d8(b)\n    integer(8), intent(in) :: b\n    d8 = transfer(b, d8)\n  end function\n"
    << "end program\n";
  return f.str();
}

}  // namespace layout_cases
