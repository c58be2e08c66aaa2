// Key files of many names in the layouts that other tools write (spreadsheets, Windows and old
// Mac editors, scripts that pad columns), each read in a child process of its own by the key
// list (READ_KEY_LIST, as an analysis reads a condition's key file) and by the line reader
// (RECOLIN, the record reading under every input file):
// - names: every read gives the names the file was written with (their count, a check sum of
//   them in order, and the lines counted up to the end line);
// - memory: what the key list's read touches beyond the file's own text (which the list
//   keeps) is at most kMemoryGoal times what it touches beyond the text of the LF file of the
//   same names, and at most kBytesPerName a name in any layout;
// - instructions (callgrind, where valgrind is installed, counting the calls of READ_KEY_LIST or
//   RECOLIN alone): four times the names take at most kLinearGoal times the instructions, so
//   that no layout is read in more than linear time.
// Then a file of `time`, 3 names and as many blank lines as the layouts' names (each a blank
// identifier, which names a series of its own but nothing anyone asks for), read by the key list:
// - names: the names and blank identifiers read, as above;
// - memory: the address space that the read maps beyond the file's text (what a limit of the
//   process's address space bounds) is at most kBlankLineBytes a line, the places of the lines
//   that the list keeps and no index for lines that hold no name;
// - instructions: four times the blank lines take at most kLinearGoal times the instructions.
// Times are not measured: the host decides them. A failed check prints "CHECK FAILED" and the
// program exits 1.
//
// The layouts, each with names of 8 and of 40 bytes and `time` first: LF (the reference), a
// one-character second line, 64 comment lines first, CR LF, lone CR, no last line end (nor an
// END line), names padded with blanks to 80 columns (`time` not).
//
// --self-check does the same at 20,000 names, then shows that the checks refuse a file with
// one name changed, a reader that searches the rest of the text for each line's LF (on the
// lone-CR file of 8,000 names, where valgrind is installed) and figures beyond the goals, an
// index sized for the blank lines among them (make test runs it).
//
// Usage: bench_key_layouts [--self-check]
//        bench_key_layouts read keys|lines|rest-search <file>   (the child that reads a file)
#include <algorithm>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "../instruction_counts.hpp"
#include "../resident_memory.hpp"
#include "file_text.hpp"
#include "framework/input_line_buffer.hpp"
#include "framework/input_lines.hpp"
#include "numerics/store/key_list.hpp"
#include "platform/fixed_text.hpp"
#include "platform/io_status.hpp"
#include "platform/kept_heap_memory.hpp"
#include "platform/units.hpp"
#include "quelta_process.hpp"

namespace {

namespace fs = std::filesystem;

constexpr double kMemoryGoal = 1.5;
constexpr double kBytesPerName = 128.0;
constexpr double kLinearGoal = 4.4;  // for four times the names: linear, with a tenth to spare
// The places of a line that the list keeps (6 bytes: where it starts, its length), half as much
// again beside them.
constexpr double kBlankLineBytes = 9.0;
// The address space that a read maps whatever its file: the heap's top padding (4 MiB, as the
// program's main sets it) and the 2 MiB boundaries of large blocks.
constexpr double kAddressSlack = 8.0 * (1 << 20);
// Page rounding (huge pages of 2 MiB) and the process's own buffers, beside the goals.
constexpr double kMemorySlack = 4.0 * (1 << 20);
constexpr long kFullNames = 1000000;
constexpr long kSelfCheckNames = 20000;
constexpr long kRestSearchNames = 8000;  // the quadratic reader of the self-check
constexpr double kRunLimitSeconds = 3600.0;
constexpr int kKeyUnit = 43;
const fs::path kWork = "bench_key_layouts";

// ---- The child: one read of one file -------------------------------------------------------

// What a read gave: its names and their check sum (FNV-1a over each name and a line feed),
// the lines it counted, the memory it touched (its peak resident memory above the resident
// memory before it) and the address space it mapped (its peak above that before it).
struct ReadResult {
  long names = 0;
  uint64_t digest = 0xcbf29ce484222325ull;
  int lines = 0;
  long long bytes = 0;
  long long address = 0;

  void add(std::string_view name) {
    ++names;
    for (const char c : name) digest = (digest ^ static_cast<unsigned char>(c)) * 0x100000001b3ull;
    digest = (digest ^ '\n') * 0x100000001b3ull;
  }
};

long long touched_since(size_t before) {
  return static_cast<long long>(peak_resident_bytes()) - static_cast<long long>(before);
}

bool open_key(const char* file) {
  recio::OpenOptions old;
  old.status = recio::FileStatus::Old;
  old.action = recio::FileAction::Read;
  return recio::open_unit(kKeyUnit, file, old) == recio::kOk;
}

// The key list's read, as an analysis reads a condition's key file.
bool read_keys(const char* file, ReadResult& r) {
  if (!open_key(file)) return false;
  KeyList list;
  int status = -9;
  const size_t before = resident_bytes();
  const size_t address_before = address_space_bytes();
  READ_KEY_LIST(kKeyUnit, list, r.lines, status);
  r.bytes = touched_since(before);
  r.address = static_cast<long long>(peak_address_space_bytes()) - static_cast<long long>(address_before);
  recio::close_unit(kKeyUnit);
  for (int k = 1; k <= list.size(); ++k) r.add(list(k));
  return status == KEY_LIST_READ;
}

// The line reader, a data line at a call up to "END" or the end of the file, as the table
// readers read a key file.
bool read_lines(const char* file, ReadResult& r) {
  if (!open_key(file)) return false;
  std::string line(80, ' ');
  int status = 0;
  const size_t before = resident_bytes();
  for (;;) {
    RECOLIN(line, r.lines, kKeyUnit, status, -1);
    if (status != 0 || input_line_buffer::is_end_line(line)) break;
    r.add(recio::trim_right(line));
  }
  r.bytes = touched_since(before);
  recio::close_unit(kKeyUnit);
  return status == 0 || status == -2;
}

// The wrong reference of the self-check: each record's end found by a search of the rest of
// the text for an LF, then of the record for a CR. It reads the names of a file without
// comment lines or padding up to "END" (the lone-CR layout), but on lone CRs each search runs
// to the text's end.
[[gnu::noinline]] void records_by_rest_search(std::string_view text, ReadResult& r) {
  while (!text.empty()) {
    const void* lf = std::memchr(text.data(), '\n', text.size());
    const size_t span = lf != nullptr ? static_cast<size_t>(static_cast<const char*>(lf) - text.data()) : text.size();
    const void* cr = std::memchr(text.data(), '\r', span);
    const size_t length = cr != nullptr ? static_cast<size_t>(static_cast<const char*>(cr) - text.data()) : span;
    const std::string_view record = recio::trim_right(text.substr(0, length));
    size_t next = length;
    if (next < text.size()) next += text[next] == '\r' && next + 1 < text.size() && text[next + 1] == '\n' ? 2 : 1;
    text.remove_prefix(next);
    ++r.lines;
    if (record == "END") return;
    r.add(record);
  }
  ++r.lines;  // the read that found the end of the text
}

bool read_by_rest_search(const char* file, ReadResult& r) {
  std::ifstream in(file, std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const size_t before = resident_bytes();
  records_by_rest_search(text, r);
  r.bytes = touched_since(before);
  return static_cast<bool>(in) || in.eof();
}

// The child's run: prints "<names> <check sum> <lines> <bytes touched> <address space mapped>";
// exit status 1 when the read fails.
int child(const std::string& mode, const char* file) {
  recio::keep_freed_heap_memory();  // the heap as the program's main sets it
  ReadResult r;
  bool ok = false;
  if (mode == "keys") ok = read_keys(file, r);
  if (mode == "lines") ok = read_lines(file, r);
  if (mode == "rest-search") ok = read_by_rest_search(file, r);
  std::printf("%ld %" PRIu64 " %d %lld %lld\n", r.names, r.digest, r.lines, r.bytes, r.address);
  return ok ? 0 : 1;
}

// ---- The layouts -----------------------------------------------------------------------------

enum class LineEnd { Lf, CrLf, Cr };

struct Layout {
  const char* what;
  size_t name_bytes;  // 8 or 40
  LineEnd line_end = LineEnd::Lf;
  bool one_character_second_line = false;
  bool comments_first = false;  // 64 comment lines of one character before `time`
  bool no_last_line_end = false;  // nor an END line
  bool padded = false;            // names padded with blanks to 80 columns
  bool reference() const {
    return line_end == LineEnd::Lf && !one_character_second_line && !comments_first && !no_last_line_end &&
           !padded;
  }
};

std::vector<Layout> layouts() {
  std::vector<Layout> rows;
  for (const size_t bytes : {size_t{8}, size_t{40}}) {
    rows.push_back({"LF", bytes});
    rows.push_back({"a one-character second line", bytes, LineEnd::Lf, true});
    rows.push_back({"64 comment lines first", bytes, LineEnd::Lf, false, true});
    rows.push_back({"CR LF", bytes, LineEnd::CrLf});
    rows.push_back({"lone CR", bytes, LineEnd::Cr});
    rows.push_back({"no last line end", bytes, LineEnd::Lf, false, false, true});
    rows.push_back({"padded to 80 columns", bytes, LineEnd::Lf, false, false, false, true});
  }
  return rows;
}

// Name k (from 1) of the given length: a text and the number, seven digits.
std::string name_of(size_t bytes, long k) {
  static const std::string kStem = "riser_hang_off_section_response_at_node";
  char digits[24];
  std::snprintf(digits, sizeof digits, "%07ld", k);
  return kStem.substr(0, bytes - 7) + digits;
}

// The names of the layout's file, in order: `time`, the one-character line, the n names.
std::vector<std::string> names_of(const Layout& layout, long n) {
  std::vector<std::string> names = {"time"};
  if (layout.one_character_second_line) names.push_back("x");
  for (long k = 1; k <= n; ++k) names.push_back(name_of(layout.name_bytes, k));
  return names;
}

// What a read of the layout's file must give (its bytes touched aside).
ReadResult expected_of(const Layout& layout, const std::vector<std::string>& names) {
  ReadResult e;
  for (const std::string& name : names) e.add(name);
  // The lines up to the end line, or up to the read that found the end of the file.
  e.lines = static_cast<int>(names.size()) + (layout.comments_first ? 64 : 0) + 1;
  return e;
}

// Writes the layout's file of the names; its size in bytes.
size_t write_layout(const fs::path& file, const Layout& layout, const std::vector<std::string>& names) {
  const char* const end = layout.line_end == LineEnd::Lf ? "\n" : layout.line_end == LineEnd::CrLf ? "\r\n" : "\r";
  std::string text;
  if (layout.comments_first)
    for (int k = 0; k < 64; ++k) text += std::string("!") + end;
  for (size_t k = 0; k < names.size(); ++k) {
    text += names[k];
    if (layout.padded && k > 0) text.append(80 - names[k].size(), ' ');
    if (!layout.no_last_line_end || k + 1 < names.size()) text += end;
  }
  if (!layout.no_last_line_end) text += std::string("END") + end;
  write_file(file, text);
  return text.size();
}

// ---- The runs of the child -------------------------------------------------------------------

std::string self_program() { return fs::read_symlink("/proc/self/exe").string(); }

// The child's figures from its screen; false (with a message) when it failed.
bool child_result(const fs::path& folder, const std::string& what, ReadResult& r) {
  const std::string screen = file_text(folder / ".screen");
  unsigned long long digest = 0;
  if (std::sscanf(screen.c_str(), "%ld %llu %d %lld %lld", &r.names, &digest, &r.lines, &r.bytes, &r.address) != 5) {
    std::printf("CHECK FAILED: %s: no result (%s)\n", what.c_str(), file_text(folder / ".errors").c_str());
    return false;
  }
  r.digest = digest;
  return true;
}

// A plain read of the file in a child process.
bool child_read(const fs::path& folder, const std::string& mode, const fs::path& file, ReadResult& r) {
  QueltaProcess process(folder, {"read", mode, fs::absolute(file).string()}, ProcessInput::Empty, self_program());
  const FinishedProcess done = process.wait(kRunLimitSeconds);
  if (done.exit_status != 0) {
    std::printf("CHECK FAILED: %s read of %s: exit status %d\n", mode.c_str(), file.c_str(), done.exit_status);
    return false;
  }
  return child_result(folder, mode + " read of " + file.string(), r);
}

// The function whose calls callgrind counts for a reading mode.
const char* counted_function(const std::string& mode) {
  return mode == "keys" ? "READ_KEY_LIST(*" : mode == "lines" ? "RECOLIN(*" : "*records_by_rest_search*";
}

// Instructions of the mode's read of the file, its function's calls alone; -1 when the run
// fails.
long long instructions_of(const fs::path& folder, const std::string& valgrind, const std::string& mode,
                          const fs::path& file) {
  return callgrind_instructions(folder, valgrind, {std::string("--toggle-collect=") + counted_function(mode)},
                                {self_program(), "read", mode, fs::absolute(file).string()},
                                fs::absolute(folder / "callgrind.out"),
                                [](const fs::path&) { return true; }, kRunLimitSeconds);
}

// ---- The checks ------------------------------------------------------------------------------

// Whether a read gave the expected names and lines; a message naming the read when not
// (unless quiet).
bool same_names(const std::string& what, const ReadResult& got, const ReadResult& expected, bool quiet) {
  if (got.names == expected.names && got.digest == expected.digest && got.lines == expected.lines) return true;
  if (!quiet)
    std::printf("CHECK FAILED: %s: %ld names (check sum %016" PRIx64 "), %d lines; expected %ld (%016" PRIx64
                "), %d lines\n",
                what.c_str(), got.names, got.digest, got.lines, expected.names, expected.digest, expected.lines);
  return false;
}

// Whether the key list's memory beyond its text is within the goals against the LF file's
// (names: the names read).
bool memory_within_goals(const std::string& what, double beyond, double reference_beyond, long names, bool quiet) {
  const bool against_lf = beyond <= kMemoryGoal * reference_beyond + kMemorySlack;
  const bool per_name = beyond <= kBytesPerName * static_cast<double>(names) + kMemorySlack;
  if (against_lf && per_name) return true;
  if (!quiet)
    std::printf("CHECK FAILED: %s: %.1f MB beyond its text, %.2f of the LF file's %.1f MB (goal: at most %.1f) "
                "and %.0f bytes a name (goal: at most %.0f)\n",
                what.c_str(), beyond / 1e6, beyond / reference_beyond, reference_beyond / 1e6, kMemoryGoal,
                beyond / static_cast<double>(names), kBytesPerName);
  return false;
}

// Whether four times the names took at most kLinearGoal times the instructions.
bool instructions_linear(const std::string& what, long long quarter, long long full, bool quiet) {
  if (static_cast<double>(full) <= kLinearGoal * static_cast<double>(quarter)) return true;
  if (!quiet)
    std::printf("CHECK FAILED: %s: %lld instructions for four times the names of %lld (x%.2f; goal: at most "
                "x%.1f)\n",
                what.c_str(), full, quarter, static_cast<double>(full) / static_cast<double>(quarter), kLinearGoal);
  return false;
}

// ---- The table -------------------------------------------------------------------------------

struct Row {
  Layout layout = {"", 0};
  size_t file_bytes = 0;
  ReadResult keys, lines;
  long long key_instructions[2] = {0, 0};  // at a quarter of the names and at all
  long long line_instructions[2] = {0, 0};
};

std::string layout_title(const Layout& layout) {
  return layout.what + std::string(", names of ") + std::to_string(layout.name_bytes) + " bytes";
}

// Reads the layout's files (a quarter of the names and all of them): false when a read fails
// or gives other names.
bool measure(const Layout& layout, long n, const std::string& valgrind, Row& row) {
  const fs::path folder = kWork / "run";
  fs::create_directories(folder);
  const fs::path file = kWork / "names.key";
  const std::string title = layout_title(layout);
  bool ok = true;
  for (int size = 0; size < 2 && ok; ++size) {
    const std::vector<std::string> names = names_of(layout, size == 0 ? n / 4 : n);
    const ReadResult expected = expected_of(layout, names);
    row.file_bytes = write_layout(file, layout, names);
    if (size == 1) {
      ok = child_read(folder, "keys", file, row.keys) && same_names(title + ", key list", row.keys, expected, false);
      ok = child_read(folder, "lines", file, row.lines) &&
           same_names(title + ", line reader", row.lines, expected, false) && ok;
    }
    if (ok && !valgrind.empty()) {
      row.key_instructions[size] = instructions_of(folder, valgrind, "keys", file);
      row.line_instructions[size] = instructions_of(folder, valgrind, "lines", file);
      ok = row.key_instructions[size] > 0 && row.line_instructions[size] > 0;
    }
  }
  fs::remove(file);
  return ok;
}

double per_name(long long instructions, long names) {
  return static_cast<double>(instructions) / static_cast<double>(names);
}

// Prints the row and checks its figures against the goals (reference: the LF row of its
// names' length).
bool report(const Row& row, const Row& reference, long n, bool counted) {
  const double beyond = static_cast<double>(row.keys.bytes) - static_cast<double>(row.file_bytes);
  const double reference_beyond = static_cast<double>(reference.keys.bytes) - static_cast<double>(reference.file_bytes);
  std::printf("| %s | %d | %.1f | %.1f | %.1f | %.2f |", row.layout.what, static_cast<int>(row.layout.name_bytes),
              static_cast<double>(row.file_bytes) / 1e6, static_cast<double>(row.keys.bytes) / 1e6, beyond / 1e6,
              beyond / reference_beyond);
  if (counted) {
    for (const long long* counts : {row.key_instructions, row.line_instructions})
      std::printf(" %.1f / %.1f (x%.2f) |", per_name(counts[0], n / 4), per_name(counts[1], n),
                  static_cast<double>(counts[1]) / static_cast<double>(counts[0]));
  }
  std::printf("\n");
  const std::string title = layout_title(row.layout);
  bool ok = memory_within_goals(title, beyond, reference_beyond, row.keys.names, false);
  if (counted) {
    ok = instructions_linear(title + ", key list", row.key_instructions[0], row.key_instructions[1], false) && ok;
    ok = instructions_linear(title + ", line reader", row.line_instructions[0], row.line_instructions[1], false) && ok;
  }
  return ok;
}

// Every layout at n names; false when a check fails.
bool key_layouts(long n) {
  const std::string valgrind = instruction_counter();
  std::printf("key layouts: %ld names a file, `time` first; memory: the key list's read, MB; ", n);
  if (valgrind.empty()) {
    std::printf("instructions not counted: %s\n", no_counter_reason());
  } else {
    std::printf("instructions a name at %ld and %ld names (callgrind: READ_KEY_LIST's and RECOLIN's calls alone)\n",
                n / 4, n);
  }
  std::printf("| layout | name bytes | file | touched | beyond its text | of the LF file's |%s\n",
              valgrind.empty() ? "" : " key list | line reader |");
  bool ok = true;
  Row reference;
  for (const Layout& layout : layouts()) {
    Row row;
    row.layout = layout;
    if (!measure(layout, n, valgrind, row)) {
      ok = false;
      continue;
    }
    if (layout.reference()) reference = row;
    ok = report(row, reference, n, !valgrind.empty()) && ok;
  }
  return ok;
}

// Whether the address space mapped beyond the text is within kBlankLineBytes a line.
bool address_within_goal(const std::string& what, double beyond, long lines, bool quiet) {
  if (beyond <= kBlankLineBytes * static_cast<double>(lines) + kAddressSlack) return true;
  if (!quiet)
    std::printf("CHECK FAILED: %s: %.1f MB of address space beyond its text, %.1f bytes a line (goal: at most "
                "%.0f)\n",
                what.c_str(), beyond / 1e6, beyond / static_cast<double>(lines), kBlankLineBytes);
  return false;
}

// `time`, 3 names and n blank lines (a quarter of them first), read by the key list: the names
// and blank identifiers, the address space beyond the text, and instructions linear in the
// lines; false when a check fails.
bool blank_lines(long n) {
  const std::string valgrind = instruction_counter();
  const fs::path folder = kWork / "run";
  fs::create_directories(folder);
  const fs::path file = kWork / "blank.key";
  const Layout lf = layouts().front();
  bool ok = true;
  long long counts[2] = {0, 0};
  for (int size = 0; size < 2 && ok; ++size) {
    const long blanks = size == 0 ? n / 4 : n;
    std::vector<std::string> names = names_of(lf, 3);
    names.resize(names.size() + static_cast<size_t>(blanks));
    const ReadResult expected = expected_of(lf, names);
    const size_t file_bytes = write_layout(file, lf, names);
    ReadResult got;
    const std::string title = "3 names beside " + std::to_string(blanks) + " blank lines";
    ok = child_read(folder, "keys", file, got) && same_names(title, got, expected, false);
    if (!ok) break;
    const double beyond = static_cast<double>(got.address) - static_cast<double>(file_bytes);
    std::printf("%s: file %.1f MB; the key list's read: %.1f MB touched, %.1f MB of address space beyond its text "
                "(%.1f bytes a line)\n",
                title.c_str(), static_cast<double>(file_bytes) / 1e6, static_cast<double>(got.bytes) / 1e6,
                beyond / 1e6, beyond / static_cast<double>(got.names));
    ok = address_within_goal(title, beyond, got.names, false);
    if (!valgrind.empty()) counts[size] = instructions_of(folder, valgrind, "keys", file);
  }
  if (ok && !valgrind.empty()) {
    std::printf("instructions of the key list's read: %lld and %lld for four times the blank lines (x%.2f)\n",
                counts[0], counts[1], static_cast<double>(counts[1]) / static_cast<double>(counts[0]));
    ok = counts[0] > 0 && instructions_linear("blank lines, key list", counts[0], counts[1], false);
  }
  fs::remove(file);
  return ok;
}

int self_check() {
  bool ok = key_layouts(kSelfCheckNames);
  ok = blank_lines(kSelfCheckNames) && ok;
  const fs::path folder = kWork / "run";
  fs::create_directories(folder);
  const fs::path file = kWork / "spoiled.key";

  // A file with one name changed.
  const Layout lf = layouts().front();
  std::vector<std::string> names = names_of(lf, 1000);
  const ReadResult expected = expected_of(lf, names);
  names[500][3] = '#';
  write_layout(file, lf, names);
  ReadResult spoiled;
  if (!child_read(folder, "keys", file, spoiled) || same_names("spoiled", spoiled, expected, true)) {
    std::printf("CHECK FAILED: a file with one name changed passed\n");
    ok = false;
  }

  // A reader whose every line searches the rest of the text: quadratic on lone CRs.
  const std::string valgrind = instruction_counter();
  if (!valgrind.empty()) {
    const std::vector<Layout> rows = layouts();
    const Layout lone_cr = *std::find_if(rows.begin(), rows.end(), [](const Layout& l) { return l.line_end == LineEnd::Cr; });
    long long counts[2] = {0, 0};
    for (int size = 0; size < 2; ++size) {
      const std::vector<std::string> cr_names = names_of(lone_cr, size == 0 ? kRestSearchNames / 4 : kRestSearchNames);
      write_layout(file, lone_cr, cr_names);
      ReadResult r;
      if (!child_read(folder, "rest-search", file, r) ||
          !same_names("rest search", r, expected_of(lone_cr, cr_names), false))
        ok = false;
      counts[size] = instructions_of(folder, valgrind, "rest-search", file);
    }
    std::printf("a search of the rest of the text for each line's LF, lone CR: %lld and %lld instructions (x%.1f)\n",
                counts[0], counts[1], static_cast<double>(counts[1]) / static_cast<double>(counts[0]));
    if (counts[0] <= 0 || instructions_linear("rest search", counts[0], counts[1], true)) {
      std::printf("CHECK FAILED: a read of quadratic time passed\n");
      ok = false;
    }
  }

  // An index of 2^21 slots of 16 bytes for 10^6 blank lines beside their places.
  if (memory_within_goals("", 1.6e8, 1e8, 10000000, true) || memory_within_goals("", 1.4e9, 1e9, 10000000, true) ||
      instructions_linear("", 1000000, 4500000, true) || address_within_goal("", 3.96e7, 1000004, true)) {
    std::printf("CHECK FAILED: figures beyond the goals passed\n");
    ok = false;
  }
  fs::remove_all(kWork);
  std::printf(ok ? "key layouts self-check passed\n" : "key layouts self-check FAILED\n");
  return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::strcmp(argv[1], "read") == 0) return child(argv[2], argv[3]);
  if (argc == 2 && std::strcmp(argv[1], "--self-check") == 0) return self_check();
  if (argc != 1) {
    std::fprintf(stderr, "usage: bench_key_layouts [--self-check]\n");
    return 2;
  }
  bool ok = key_layouts(kFullNames);
  ok = blank_lines(kFullNames) && ok;
  fs::remove_all(kWork);
  if (!ok) std::printf("key layouts: CHECK FAILED\n");
  return ok ? 0 : 1;
}
