/*
 * Brings the run framework up and down around a program's work. The start takes the two units from
 * SETGET_UNITS, opens the log and the input, writes the front page and stores the installation
 * text as a setting. The end asks for the same units again and closes them, so the unit numbers
 * must not be changed in between.
 */
#include "framework/framework_run.hpp"

#include <string>
#include <vector>

#include "framework/file_opening.hpp"
#include "framework/framework_units.hpp"
#include "framework/front_page.hpp"
#include "framework/identification_lines.hpp"
#include "framework/message_log.hpp"
#include "framework/named_settings.hpp"
#include "framework/run_identification.hpp"
#include "framework/run_options.hpp"
#include "platform/fixed_text.hpp"

void RUN_EVENT_HOOK(std::string_view, std::string_view, std::string_view) {}

void FRAMEWORK_START(std::string_view name, std::string_view title, std::string_view version,
                     std::string_view implupd, std::string_view notes, std::string_view reldate,
                     std::string_view pageformat, const FrontPageRun& run, bool& status) {
  int inunit = 0;
  int prunit = 0;
  SETGET_UNITS(2, inunit, prunit);
  std::string program_name(name);
  FRAMEWORK_PROGRAM_NAME("PUT", program_name);
  // The log has to be open before WRITE_FRONT_PAGE sends the page to its unit.
  OPEN_MESSAGE_LOG(name, prunit);
  OPEN_FRAMEWORK_INPUT(name, inunit);
  WRITE_FRONT_PAGE(prunit, name, title, version, implupd, notes, reldate, pageformat, run);

  std::vector<std::string> lines(40, std::string(132, ' '));
  int n = 0;
  IDENTS_LOOKUP("GET", "INSTALLATION", lines.data(), 40, n);
  std::string installation = recio::fixed(lines[0], 80);
  for (int i = 2; i <= n; ++i) {
    const int length = TRIMMED_LENGTH(installation);
    // A further line needs a separating blank and room for one character. With length 78 the text
    // starts at index 79 and one character fits; with 79 the line is skipped.
    if (length + 2 > 80) continue;
    installation.replace(static_cast<size_t>(length) + 1, std::string::npos,
                         lines[static_cast<size_t>(i - 1)].substr(0, 80 - static_cast<size_t>(length) - 1));
  }
  // An installation text that is just a comma is not stored.
  if (!recio::same_text(installation, ",")) PUTGET_SETTING("PUT", "INSTALLATION", installation);

  RUN_EVENT_HOOK("START", name, version);
  status = true;
}

void FRAMEWORK_END(std::string_view name) {
  RUN_EVENT_HOOK("STOP", name, "");
  int inunit = 0;
  int prunit = 0;
  SETGET_UNITS(2, inunit, prunit);
  int iostat = 0;
  CLOSE_UNIT(prunit, iostat);
  std::string inpfile(80, ' ');
  PUTGET_SETTING("GET", "INPFILE", inpfile);
  if (recio::len_trim(inpfile) > 0) CLOSE_UNIT(inunit, iostat);
}

void reset_framework_state() {
  reset_framework_units();
  reset_named_settings();
  set_identification_lines({});
  reset_run_options();
  reset_run_identification();
  reset_message_log();
}
