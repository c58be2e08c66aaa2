#include "main/report_files.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "framework/failure_notice.hpp"
#include "framework/read_status_texts.hpp"
#include "framework/status_line.hpp"
#include "framework/settings/unit_numbers.hpp"
#include "framework/title_banner.hpp"
#include "framework/settings/interface_units.hpp"
#include "framework/settings/program_identity.hpp"
#include "main/run_files/held_run_files.hpp"
#include "main/stop_program.hpp"
#include "platform/fixed_text.hpp"
#include "platform/layout.hpp"
#include "platform/held_outputs.hpp"
#include "platform/os_path.hpp"
#include "platform/units.hpp"

namespace {

// A report file is written from its start; one that cannot be created ends the run, with
// the message on the screen and in the log (after an empty line, as the log's blocks begin),
// and the system's reason on standard error.
void create_report_file(int unit, std::string_view name) {
  if (recio::open_unit(unit, recio::os_path(name), {.status = recio::FileStatus::Replace}) != 0) {
    recio::write(SCREEN_UNIT, "(1X,'** ERROR : Cannot create the file ',A,' **')", name);
    recio::write(LISTING_UNIT, "(/,1X,'** ERROR : Cannot create the file ',A,' **')", name);
    write_failure_notice("cannot create the file " + std::string(name) + " (" +
                         recio::open_failure_reason(unit) + ")");
    stop_program(1);
  }
}

// The block that begins the result interface file: the program and its build (as the
// fatigue conditions' traces name them), the main input file as the run opened it (or as it
// was given, when it could not be opened; NA before the run has one: a run stopped at its
// prompt), and the run's date and time as the log's banner gives them (NA before the run
// has them).
void write_run_block(int unit, std::string_view given_main_input) {
  recio::write_free(unit, "QUELTA RUN");
  recio::write_free(unit, "** program and build; main input file; run date and time");
  recio::write_free(unit, PROGRAM_VERSION_AND_BUILD());
  std::string main_input(recio::trim_right(given_main_input));
  if (recio::unit_is_open(INPUT_UNIT)) main_input = recio::trim_right(recio::unit_file_name(INPUT_UNIT));
  recio::write_free(unit, main_input.empty() ? std::string("NA") : main_input);
  const std::string_view date = recio::trim_right(PROGRAM_IDENTITY.RUN_DATE);
  recio::write_free(unit, date.empty() ? std::string("NA")
                                       : std::string(date) + " " +
                                             std::string(recio::trim_right(PROGRAM_IDENTITY.RUN_TIME)));
}

// The line that names what earlier runs left under the names of the run's results, the first
// few by name and the rest by their count (a fatigue run may leave hundreds); empty when they
// left nothing there.
std::string earlier_results_text(const std::vector<std::string>& left) {
  constexpr size_t kNamed = 5;
  if (left.empty()) return {};
  std::string text = "What earlier runs left under the names of its outputs stays as it was: ";
  for (size_t k = 0; k < std::min(left.size(), kNamed); ++k) text += (k == 0 ? "" : ", ") + left[k];
  if (const size_t more = left.size() > kNamed ? left.size() - kNamed : 0; more > 0)
    text += " and " + std::to_string(more) + (more == 1 ? " more file" : " more files");
  return text;
}

}  // namespace

void OPEN_RECORD_FILES(std::string_view given_main_input) {
  if (STATUS_UNIT > 0 && !recio::unit_is_open(STATUS_UNIT)) {
    create_report_file(STATUS_UNIT, STATUS_FILE);
    RESET_STATUS_SUMMARY();
  }
  if (RESULT_INTERFACE_UNIT > 0 && recio::unit_is_open(RESULT_INTERFACE_UNIT)) return;
  recio::remove_output_file(RESULT_INTERFACE_FILE);
  recio::remove_output_file(MANAGER_INTERFACE_FILE);
  if (RESULT_INTERFACE_UNIT > 0) {
    create_report_file(RESULT_INTERFACE_UNIT, RESULT_INTERFACE_FILE);
    write_run_block(RESULT_INTERFACE_UNIT, given_main_input);
  }
}

void END_RECORD_WITHOUT_MAIN_INPUT(int listing_unit, std::string_view given_main_input) {
  OPEN_RECORD_FILES(given_main_input);
  STATUS_LINE(-1, STATUS_UNIT, read_texts::kMainInput);
  FAILED_RUN_SUMMARY(listing_unit);
}

void OPEN_RUN_FILES(int plot_unit) {
  create_report_file(plot_unit,
                     std::string(recio::trim_right(PROGRAM_IDENTITY.PROGRAM_NAME)) + ".plo");
  OPEN_RECORD_FILES();
}

void OPEN_INTERFACE_FILES() {
  if (MANAGER_INTERFACE_UNIT > 0) {
    create_report_file(MANAGER_INTERFACE_UNIT, MANAGER_INTERFACE_FILE);
    WRITE_BANNER(MANAGER_INTERFACE_UNIT);
  }
}

namespace {

// The settling of the record by the status summary. Each of its blocks is made whole in memory
// and written in one write, so that a refused allocation leaves a block written whole or not at
// all, and the summary, made again with the reserve's room, writes what it has not written yet.
struct StatusSummary {
  bool begun = false;
  bool read = false;  // the status file's text is in `text`
  bool listed = false;  // the log has its block
  bool interfaced = false;  // the result interface file has its block (or takes none)
  bool ended = false;
  bool error = false;  // a status line of the level ERROR
  std::string text;
};
StatusSummary summary;

// The status file's lines, each without its trailing blanks, through f.
template <class F>
void for_each_status_line(std::string_view text, F f) {
  while (!text.empty()) {
    const size_t end = std::min(text.find('\n'), text.size());
    f(recio::trim_right(text.substr(0, end)));
    text.remove_prefix(std::min(end + 1, text.size()));
  }
}

}  // namespace

void RESET_STATUS_SUMMARY() { summary = StatusSummary{}; }

bool STATUS_SUMMARY_BEGUN() { return summary.begun; }

int SETTLED_EXIT_STATUS() { return summary.error ? 1 : 0; }

void STATUS_SUMMARY(int listing_unit) {
  if (summary.ended || STATUS_UNIT <= 0 || !recio::unit_is_open(STATUS_UNIT)) return;
  summary.begun = true;
  if (!summary.read) {
    recio::read_whole(STATUS_UNIT, summary.text);
    for_each_status_line(summary.text, [](std::string_view line) {
      if (line.starts_with("ERROR")) summary.error = true;
    });
    summary.read = true;
  }
  if (!summary.listed) {
    std::string block = "\n\n     Quelta execution status :\n     ------------------------\n";
    for_each_status_line(summary.text, [&](std::string_view line) { block.append("\n     ").append(line); });
    recio::write_line(listing_unit, block);
    summary.listed = true;
  }
  if (!summary.interfaced) {
    if (RESULT_INTERFACE_UNIT > 0 && recio::unit_is_open(RESULT_INTERFACE_UNIT)) {
      int count = 0;
      for_each_status_line(summary.text, [&](std::string_view) { ++count; });
      std::string block = " QUELTA EXECUTION STATUS\n" + recio::internal_write("(I12)", count);
      for_each_status_line(summary.text, [&](std::string_view line) { block.append("\n").append(line); });
      recio::write_line(RESULT_INTERFACE_UNIT, block);
    }
    summary.interfaced = true;
  }
  if (MANAGER_INTERFACE_UNIT <= 0) recio::close_unit(STATUS_UNIT, /*delete_file=*/true);
  summary.ended = true;
}

void FAILED_RUN_SUMMARY(int listing_unit) {
  if (!EARLIER_RESULTS_CLEARED()) {
    const std::string earlier = earlier_results_text(EARLIER_RESULTS_LEFT());
    recio::write(listing_unit, "(/,5X,A)", "The run ended before its analyses.");
    if (!earlier.empty()) recio::write(listing_unit, "(5X,A)", earlier);
    if (RESULT_INTERFACE_UNIT > 0 && recio::unit_is_open(RESULT_INTERFACE_UNIT)) {
      recio::write_free(RESULT_INTERFACE_UNIT, "RUN ENDED BEFORE ITS ANALYSES");
      recio::write_free(RESULT_INTERFACE_UNIT, earlier.empty() ? 0 : 1);
      if (!earlier.empty()) recio::write(RESULT_INTERFACE_UNIT, "(A)", earlier);
    }
  }
  STATUS_SUMMARY(listing_unit);
}

void report_error_exit(int listing_unit) {
  recio::write(listing_unit, R"f((/,5X,'** Error in program QUELTA **'))f");
  FAILED_RUN_SUMMARY(listing_unit);
}
