/*
 * The three reporters pass views of text that already exists to one helper, which hands them to
 * the system's write one by one, so no string has to be joined in memory.
 */
#include "main/refusal_lines.hpp"

#include <unistd.h>

#include <initializer_list>

#include "framework/settings/program_identity.hpp"
#include "platform/fixed_text.hpp"

namespace {

// One line on standard error, in pieces, written without an allocation.
void write_error_pieces(std::initializer_list<std::string_view> pieces) {
  // The result is dropped on purpose: after a failed write the remaining pieces are still tried.
  for (const std::string_view piece : pieces) (void)!::write(STDERR_FILENO, piece.data(), piece.size());
}

}  // namespace

void WRITE_NO_START_LINE() {
  write_error_pieces({"quelta: not enough memory to start the run; this run left the folder as it was\n"});
}

void WRITE_END_WITHOUT_MEMORY_LINE(bool log_open) {
  const std::string_view program = recio::trim_right(PROGRAM_IDENTITY.PROGRAM_NAME);
  // Without a log the last three pieces are empty, empty and the line end, so one list serves both
  // forms.
  write_error_pieces({program, ": ", kNotEnoughMemoryFor, "the end of the run", log_open ? ", see " : "",
                      log_open ? program : "", log_open ? ".log\n" : "\n"});
}

void WRITE_NO_END_IN_ORDER_LINE(bool folder_as_it_was) {
  write_error_pieces({"quelta: not enough memory to end the run in order; ",
                      folder_as_it_was ? "this run left the folder as it was\n" : "its record may be incomplete\n"});
}
