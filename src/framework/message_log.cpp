/*
 * Opens the run's message log and its optional input file under names taken from the named
 * settings, turns I/O status codes into texts, and holds keyed message lines until they are
 * fetched, printed or cleared. A failed open goes to open_failed, which words the reason with the
 * help of IO_ERROR_TEXT and ends the run, so callers of the two open functions get no status back.
 * The log name and the message lines share one state object that lasts for the run. A setting has
 * an effect only when it is stored before the open that reads it.
 */
#include "framework/message_log.hpp"

#include <algorithm>
#include <vector>

#include "framework/failure_notice.hpp"
#include "framework/file_opening.hpp"
#include "framework/framework_units.hpp"
#include "framework/named_settings.hpp"
#include "framework/run_identification.hpp"
#include "framework/run_options.hpp"
#include "platform/fixed_text.hpp"
#include "platform/layout.hpp"
#include "platform/units.hpp"

namespace {

struct IoErrorEntry {
  int code;
  const char* message;
};

// Searched from the top by IO_ERROR_TEXT, so the order of the codes is free as long as no code
// stands twice. A code without an entry, such as 58, gets the operating system text instead.
constexpr IoErrorEntry kIoErrors[] = {
    {21, "DUPLICATE FILE SPECIFICATIONS"},
    {22, "INPUT RECORD TOO LONG"},
    {23, "BACKSPACE ERROR"},
    {24, "END-OF-FILE DURING READ"},
    {25, "RECORD NUMBER OUTSIDE RANGE"},
    {26, "OPEN OR DEFINE FILE REQUIRED"},
    {27, "TOO MANY RECORDS IN I/O STATEMEMT"},
    {28, "CLOSE ERROR"},
    {29, "FILE NOT FOUND"},
    {30, "OPEN FAILURE"},
    {31, "MIXED FILE ACCESS MODE"},
    {32, "INVALID LOGICAL UNIT NUMBER"},
    {33, "ENDFILE ERROR"},
    {34, "UNIT ALREADY OPEN"},
    {35, "SEGMENTED RECORD FORMAT ERROR"},
    {36, "ATTEMPT TO ACCESS NON-EXISTENT RECORD"},
    {37, "INCONSISTENT RECORD LENGTH"},
    {38, "ERROR DURING WRITE"},
    {39, "ERROR DURING READ"},
    {40, "RECURSIVE I/O OPERATION"},
    {41, "INSUFFICIENT VIRTUAL MEMORY"},
    {42, "NO SUCH DEVICE"},
    {43, "FILE NAME SPECIFICATION ERROR"},
    {44, "INCONSISTENT RECORD TYPE"},
    {45, "KEYWORD VALUE ERROR IN OPEN STATEMENT"},
    {46, "INCONSISTENT OPEN/CLOSE PARAMETERS"},
    {47, "WRITE TO READONLY FILE"},
    {48, "INVALID ARGUMENT TO RUN-TIME LIBRARY"},
    {49, "INVALID KEY SPECIFICATION"},
    {50, "INCONSISTENT KEY CHANGE OR DUPLICATE KEY"},
    {51, "INCONSISTENT FILE ORGANIZATION"},
    {52, "SPECIFIED RECORD LOCKED"},
    {53, "NO CURRENT RECORD"},
    {54, "REWRITE ERROR"},
    {55, "DELETE ERROR"},
    {56, "UNLOCK ERROR"},
    {57, "FIND ERROR"},
    {59, "LIST-DIRECTED I/O SYNTAX ERROR"},
    {60, "INFINITE FORMAT LOOP"},
    {61, "FORMAT/VARIABLE-TYPE MISMATCH"},
    {62, "SYNTAX ERROR IN FORMAT"},
    {63, "OUTPUT CONVERSION ERROR"},
    {64, "INPUT CONVERSION ERROR"},
    {66, "OUTPUT STATEMENT OVERFLOWS RECORD"},
    {67, "INPUT STATEMENT REQUIRES TOO MUCH DATA"},
    {68, "VARIABLE FORMAT EXPRESSION VALUE ERROR"},
    {600, "ACCESS NOT ALLOWED"},
    {601, "FILE ALREADY EXISTS"},
    {602, "FILE NOT FOUND"},
    {603, "TOO MANY OPEN FILES"},
    {605, "ILLEGAL STRUCTURE FOR UNFORMATTED FILE"},
    {607, "FILE READ-ONLY OR LOCKED AGAINST WRITING"},
    {608, "NO SPACE LEFT ON DEVICE"},
    {612, "FILE NOT OPEN FOR READING OR FILE LOCKED"},
    {613, "END OF FILE ENCOUNTERED"},
    {616, "INVALID NUMBER IN INPUT"},
};

constexpr size_t kBufferEntries = 120;
constexpr size_t kMessageKeyLength = 8;
constexpr size_t kTextLength = 132;

// Both members are stored blank-padded, the key to 8 characters and the text to 132, so keys
// compare at one length and PRINT has to trim the text again.
struct BufferEntry {
  std::string key;
  std::string text;
};

struct MessageLogState {
  // The 90 blanks set the length to which assign_fixed cuts or pads a name.
  std::string log_name = std::string(90, ' ');
  std::vector<BufferEntry> buffer;
};

MessageLogState& log_state() {
  static MessageLogState s;
  return s;
}

// An open that the run cannot do without failed: say so and end the run. Outside a batch
// run the two message boxes tell the user; in a batch run one line on stderr does, with the
// system's reason. what: "create the message log" or "open the file".
[[noreturn]] void open_failed(std::string_view what, const std::string& name, int unit, int iostat) {
  const std::string heading = "Error opening " + name;
  std::string text(90, ' ');
  IO_ERROR_TEXT(iostat, text);
  if (!IS_BATCH_RUN()) {
    MESSAGE_BOX(102, heading);
    MESSAGE_BOX(102, text);
  } else {
    // The system's own reason comes first; without one the status text serves, less its padding: "
    // 29:FILE NOT FOUND" becomes "29:FILE NOT FOUND".
    std::string reason = recio::open_failure_reason(unit);
    if (reason.empty()) {
      std::string_view code = recio::trim_right(text);
      // In a blank text the search gives npos, which min turns into the size, since remove_prefix
      // must not take more than the view holds.
      code.remove_prefix(std::min(code.find_first_not_of(' '), code.size()));
      reason = code;
    }
    write_failure_notice_without_log("cannot " + std::string(what) + " " +
                                     std::string(recio::trim_right(name)) + " (" + reason + ")");
  }
  EXIT_RUN(1);
}

bool key_selects(std::string_view key, const BufferEntry& entry) {
  return recio::len_trim(key) == 0 || recio::same_text(entry.key, key);
}

}  // namespace

void OPEN_MESSAGE_LOG(std::string_view name, int unit) {
  int iostat = 0;
  std::string outname(90, ' ');
  PUTGET_SETTING("GET", "OUTNAME", outname);
  std::string& log_name = log_state().log_name;
  if (recio::len_trim(outname) == 0) {
    OPEN_FORMATTED(unit, "", name, ".MLG", "NEW", iostat);
    FILE_NAME_FROM_PARTS("", name, ".MLG", log_name);
  } else if (recio::same_text(outname, "NOOPEN")) {
    return;
  } else {
    // Returns before log_name is set, so the recorded name stays as it was; the same holds for
    // "NOOPEN".
    if (recio::file_is_open(recio::trim_right(outname))) return;
    OPEN_FORMATTED(unit, "", outname, "", "NEW", iostat);
    recio::assign_fixed(log_name, outname);
  }
  // Checked only after log_name is filled, because the failure message quotes it.
  if (iostat != 0) open_failed("create the message log", log_name, unit, iostat);
}

// A blank INPNAME, which is also what a setting never stored gives, means a run without this file.
// Settings hold 90 characters, so the rest of the 256 stays blank.
void OPEN_FRAMEWORK_INPUT(std::string_view, int unit) {
  int iostat = 0;
  std::string inpname(256, ' ');
  PUTGET_SETTING("GET", "INPNAME", inpname);
  if (recio::len_trim(inpname) == 0) return;
  OPEN_FILE(unit, "", inpname, "", "READ", "FORMATTED", iostat);
  if (iostat != 0) open_failed("open the file", inpname, unit, iostat);
}

void IO_ERROR_TEXT(int iostat, std::string& text) {
  text.assign(text.size(), ' ');
  // The six-character text serves twice: it is compared with each entry's code and then begins the
  // result.
  const std::string code = recio::internal_write("(I6)", iostat);
  for (const auto& entry : kIoErrors) {
    if (recio::internal_write("(I6)", entry.code) == code) {
      recio::assign_fixed(text, code + ":" + entry.message);
      return;
    }
  }
  recio::assign_fixed(text, "OPERATING SYSTEM MESSAGE NO.:");
  // The heading has 29 characters, so the code lands after one blank, in columns 31 to 36. Six
  // characters replace six, which keeps the length; a text shorter than 36 goes without the code.
  if (text.size() > 35) text.replace(30, 6, code);
}

// Entries keep the order in which they were appended. Keys count by their first 8 characters, so
// "PIPEWALL1" and "PIPEWALL2" select the same entries. Only GET writes nout, and an unknown
// operation does no more than set status to 0.
void MESSAGE_BUFFER(std::string_view op, std::string_view key, std::string* lines, int n,
                    int& nout, int& status) {
  status = 0;
  std::string operation = recio::fixed(op.substr(0, std::min<size_t>(op.size(), 10)), 10);
  UPCASE_TEXT(operation, 10);
  const std::string key8 = recio::fixed(key.substr(0, std::min(key.size(), kMessageKeyLength)), kMessageKeyLength);
  auto& buffer = log_state().buffer;
  if (recio::same_text(operation, "CLEAR")) {
    std::erase_if(buffer, [&](const BufferEntry& e) { return key_selects(key8, e); });
  } else if (recio::same_text(operation, "APPEND")) {
    for (int i = 0; i < n; ++i) {
      // Lines stored before the buffer fills stay in it: with 118 entries held, appending five
      // lines stores two, drops three and gives -1.
      if (buffer.size() >= kBufferEntries) {
        status = -1;
        break;
      }
      buffer.push_back({key8, recio::fixed(lines[i], kTextLength)});
    }
  } else if (recio::same_text(operation, "GET")) {
    nout = 0;
    for (const auto& entry : buffer) {
      if (!key_selects(key8, entry)) continue;
      // Tested only once a further entry matches, so exactly n matches still give status 0; with
      // more, the first n are returned.
      if (nout >= n) {
        status = -1;
        nout = n;
        break;
      }
      recio::assign_fixed(lines[nout], entry.text);
      ++nout;
    }
  } else if (recio::same_text(operation, "PRINT")) {
    int inunit = 0;
    int prunit = 0;
    SETGET_UNITS(2, inunit, prunit);
    for (const auto& entry : buffer) {
      if (!key_selects(key8, entry)) continue;
      // At least one character is kept, so a blank entry is written as one blank.
      const size_t length = std::max<size_t>(recio::len_trim(entry.text), 1);
      recio::write(prunit, "(1X,A)", std::string_view(entry.text).substr(0, length));
    }
  }
}

const std::string& message_log_name() { return log_state().log_name; }

// Assigns over the existing state, so a reference obtained from message_log_name stays valid and
// then reads blank.
void reset_message_log() { log_state() = MessageLogState{}; }
