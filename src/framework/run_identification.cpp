/*
 * Asks the system services for the user, computer, processor and operating system and hands the
 * answers out as fixed-length texts. Each answer is fetched at first use into one shared static
 * object, and later callers read that copy. RUN_IDENTIFICATION builds a second set of 50-character
 * texts from these answers, once, behind its own flag. The message box uses none of this state.
 */
#include "framework/run_identification.hpp"

#include <cstdio>
#include <optional>

#include "framework/framework_units.hpp"
#include "framework/identification_lines.hpp"
#include "framework/run_options.hpp"
#include "platform/fixed_text.hpp"

namespace {

// An absent optional means not asked yet. A failed query is stored as a blank text, so it is not
// asked again.
struct KeptAnswers {
  std::optional<std::string> user;      // 20 characters
  std::optional<std::string> computer;  // 80
  std::optional<std::string> cpu;       // 80
  std::optional<std::string> os;        // 80
  // Guards the four members below, which RUN_IDENTIFICATION fills together.
  bool identified = false;
  std::string installation;  // 50
  std::string cpu50;
  std::string os50;
  bool upper = false;
};

KeptAnswers& kept() {
  static KeptAnswers answers;
  return answers;
}

// A query's answer cut to the count the caller accepts; a failing query answers one blank.
std::string answer_text(const std::optional<std::string>& answer, size_t count) {
  return recio::fixed(answer && !answer->empty() ? *answer : std::string(" "), count);
}

const std::string& user_text() {
  auto& k = kept();
  if (!k.user) k.user = answer_text(sys::services().user_name(), 20);
  return *k.user;
}

const std::string& computer_text() {
  auto& k = kept();
  if (!k.computer) k.computer = answer_text(sys::services().computer_name(50), 80);
  return *k.computer;
}

const std::string& cpu_text() {
  auto& k = kept();
  if (!k.cpu) k.cpu = answer_text(std::to_string(sys::services().processor_type()), 80);
  return *k.cpu;
}

const std::string& os_text() {
  auto& k = kept();
  if (!k.os) {
    const std::optional<sys::OsVersion> version = sys::services().os_version();
    k.os = answer_text(version ? std::optional<std::string>(os_version_text(*version))
                               : std::nullopt,
                       80);
  }
  return *k.os;
}

}  // namespace

// The low byte is the major number, the next byte the minor and the upper 16 bits the build:
// 0x0A280105 without a family name gives "Win NT 5.1 [2600]".
std::string os_version_text(const sys::OsVersion& version) {
  const uint32_t v = version.value;
  const unsigned major = v & 0xFFu;
  const unsigned minor = (v >> 8) & 0xFFu;
  unsigned build = v >> 16;
  std::string family = version.family;
  if (family.empty()) {
    if ((v & 0x80000000u) == 0) {
      family = "Win NT";
    } else {
      // The top bit marks a system other than NT, so it is taken out of the build number:
      // 0xC0000004 gives "Win 95 4.0 [16384]".
      build &= 0x7FFFu;
      family = major > 3 ? "Win 95" : "Win32s";
    }
  }
  char text[96];
  std::snprintf(text, sizeof text, "%s %u.%u [%u]", family.c_str(), major, minor, build);
  return text;
}

void USER_NAME(std::string& text) { recio::assign_fixed(text, user_text()); }
void ACCOUNT_NAME(std::string& text) { text.assign(text.size(), ' '); }
void COMPUTER_NAME(std::string& text) { recio::assign_fixed(text, computer_text()); }
void CPU_TYPE(std::string& text) { recio::assign_fixed(text, cpu_text()); }
void OS_VERSION(std::string& text) { recio::assign_fixed(text, os_text()); }

bool UPPER_CASE_OUTPUT() {
  // Starts blank, so a lookup that leaves the line alone answers false.
  std::string line(15, ' ');
  int n = 0;
  IDENTS_LOOKUP("GET", "LETTER-CASE", &line, 1, n);
  return recio::same_text(line, "UPPER");
}

void USER_IDENTIFICATION(std::string& user, std::string& account, bool& batch) {
  USER_NAME(user);
  ACCOUNT_NAME(account);
  batch = IS_BATCH_RUN();
}

void RUN_IDENTIFICATION(std::string& installation, std::string& cpu, std::string& os,
                        bool& upper) {
  auto& k = kept();
  if (!k.identified) {
    k.installation.assign(50, ' ');
    int n = 0;
    IDENTS_LOOKUP("GET", "INSTALLATION", &k.installation, 1, n);
    const int length = TRIMMED_LENGTH(k.installation);
    // Needs room for a separating blank and at least one character of the computer name. With
    // length 10, index 10 stays blank and up to 39 characters follow from index 11; with length 49
    // nothing is added.
    if (length + 2 <= 50) {
      const std::string computer = computer_text();
      k.installation.replace(static_cast<size_t>(length) + 1, std::string::npos,
                             computer.substr(0, 50 - static_cast<size_t>(length) - 1));
    }
    k.cpu50 = recio::fixed(cpu_text(), 50);
    k.os50 = recio::fixed(os_text(), 50);
    k.upper = UPPER_CASE_OUTPUT();
    // Set last, so an exception in a step above leaves the next call to build the texts again.
    k.identified = true;
  }
  recio::assign_fixed(installation, k.installation);
  recio::assign_fixed(cpu, k.cpu50);
  recio::assign_fixed(os, k.os50);
  upper = k.upper;
}

void MESSAGE_BOX(int type, std::string_view text) {
  size_t n = text.size();
  // Trailing white space and NULs are dropped before the line end is added; a text of nothing else
  // becomes a bare line end.
  while (n > 0 && (text[n - 1] == ' ' || text[n - 1] == '\0' || text[n - 1] == '\t' ||
                   text[n - 1] == '\n' || text[n - 1] == '\r' || text[n - 1] == '\f' ||
                   text[n - 1] == '\v'))
    --n;
  const std::string message = std::string(text.substr(0, n)) + "\r\n";
  auto& services = sys::services();
  switch (type) {
    case 100: services.message_box("Information", message, sys::BoxIcon::Information); break;
    case 101: services.message_box("Warning", message, sys::BoxIcon::Warning); break;
    case 102:
      services.tone(440, 100);
      services.message_box("Error", message, sys::BoxIcon::Error);
      break;
    case 110: services.message_box("Help", message, sys::BoxIcon::Question); break;
    // An unlisted type still gets the error icon, but no tone.
    default: services.message_box("", message, sys::BoxIcon::Error); break;
  }
}

void reset_run_identification() { kept() = KeptAnswers{}; }
