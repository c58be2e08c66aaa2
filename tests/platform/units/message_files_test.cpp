// A file of messages (the log, the standard streams) stays text whatever a message quotes of an
// input line: a NUL shows as a blank, and once a message names a byte that is no UTF-8, every
// such byte as U+FFFD; before that, and in every other file, the bytes are written as they are.
#include <gtest/gtest.h>

#include <string>

#include "platform/io_status.hpp"
#include "platform/units.hpp"

#include "../../support/file_text.hpp"
#include "../../support/scratch_folder.hpp"

namespace {

TEST(MessageFiles, ShowWhatAMessageQuotesAsText) {
  recio::reset_units();
  ScratchFolder folder("message_files");
  const std::string log = folder.file("quelta.log");
  const std::string other = folder.file("listing.txt");
  ASSERT_EQ(recio::open_unit(20, log, {.status = recio::FileStatus::Replace, .messages = true}), recio::kOk);
  ASSERT_EQ(recio::open_unit(21, other, {.status = recio::FileStatus::Replace}), recio::kOk);
  const std::string quoted = std::string("a\0b \xA0 \xC2\xA0 \x96", 10);
  for (const int unit : {20, 21}) {
    recio::write(unit, "(A)", quoted);
    recio::write_line(unit, quoted);
  }
  recio::show_non_utf8_in_messages();
  for (const int unit : {20, 21}) {
    recio::write(unit, "(A)", quoted);
    recio::write_line(unit, quoted);
  }
  recio::close_unit(20);
  recio::close_unit(21);
  const std::string before = std::string("a b \xA0 \xC2\xA0 \x96\n", 11);
  const std::string after = "a b \xEF\xBF\xBD \xC2\xA0 \xEF\xBF\xBD\n";
  EXPECT_EQ(file_text(log), before + before + after + after);
  EXPECT_EQ(file_text(other), quoted + "\n" + quoted + "\n" + quoted + "\n" + quoted + "\n");
  recio::reset_units();
}

}  // namespace
