/*
 * Makes each read at once, keeping its status and captured messages for a later report.
 */
#include "main/listed_reads.hpp"

#include <algorithm>

#include "framework/message_capture.hpp"
#include "framework/settings/unit_numbers.hpp"
#include "main/step_output_check.hpp"

int ListedReads::read(std::string_view status_text,
                      const std::function<int(int listing_unit)>& read_file) {
  StepOutputCheck output;
  MessageCapture messages(READ_MESSAGES_UNIT);
  int status = read_file(messages.unit());
  // Must precede the push_back: the check can still turn status into a failure.
  output.check(messages.unit(), status);
  reads_.push_back({std::string(status_text), status, messages.take()});
  return status;
}

bool ListedReads::failed() const {
  // A positive status is a warning, not a failure; without reads this is false.
  return std::any_of(reads_.begin(), reads_.end(), [](const Read& r) { return r.status < 0; });
}
