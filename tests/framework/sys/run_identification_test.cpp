/*
 * Checks how a run describes itself: user, computer, processor, operating system, installation and
 * letter case, and also the message boxes. The fixture tests put a fake in place of the system
 * services, set its answers and then call the routines, which fill strings of the caller's width
 * and pad them with blanks. The user name is kept after the first query, so a test must set the
 * fake before it asks, and the framework state is reset around each fixture test. The conversions
 * of version and machine texts are called directly, and the real Linux services are held only to
 * what holds on the running system.
 */
#include <gtest/gtest.h>

#include <string>

#include "../../support/fake_system_services.hpp"
#include "framework/framework_run.hpp"
#include "framework/identification_lines.hpp"
#include "framework/named_settings.hpp"
#include "framework/run_identification.hpp"
#include "framework/sys/linux_services.hpp"

namespace {

struct RunIdentification : ::testing::Test {
  FakeSystemServices fake;
  // Declared after the fake it refers to, so it is built later and destroyed earlier.
  UseFake use{fake};
  void SetUp() override { reset_framework_state(); }
  void TearDown() override { reset_framework_state(); }

  struct Identity {
    std::string installation, cpu, os;
    // Starts as true so that the expected false must have been written by the call.
    bool upper = true;
  };
  static Identity identify() {
    // The question marks show any position that the routine fails to fill or blank out.
    Identity id{std::string(25, '?'), std::string(25, '?'), std::string(25, '?')};
    RUN_IDENTIFICATION(id.installation, id.cpu, id.os, id.upper);
    return id;
  }
};

// For a text of blanks the search gives npos, and npos + 1 wraps to 0, so the result is empty.
std::string trimmed(const std::string& s) { return s.substr(0, s.find_last_not_of(' ') + 1); }

// The low byte is the major version, the next byte the minor one, and the build starts at bit 16.
// With an empty family the top bit selects Win 95, or Win32s for major version 3, and is left out
// of the build: 0xFFFFFFFF gives build 32767, not 65535.
TEST(OsVersionText, WindowsValuesAndOtherFamilies) {
  const struct {
    const char* family;
    uint32_t value;
    const char* text;
  } cases[] = {
      {"", 6u | (1u << 8) | (7601u << 16), "Win NT 6.1 [7601]"},
      {"", 0x80000004u | (10u << 8) | (1998u << 16), "Win 95 4.10 [1998]"},
      {"", 0x80000003u | (11u << 8) | (0x7001u << 16), "Win32s 3.11 [28673]"},
      {"", 0xFFFFFFFFu, "Win 95 255.255 [32767]"},
      {"", 0u, "Win NT 0.0 [0]"},
      {"Linux", 6u | (1u << 8) | (55u << 16), "Linux 6.1 [55]"},
  };
  for (const auto& c : cases) EXPECT_EQ(os_version_text({c.family, c.value}), c.text);
}

// The first three numbers of a release are packed as major, minor and build; a missing one counts
// as 0, and so does a text without numbers. A build too large is held at 0x7FFF, which keeps the
// top bit clear: 99999 becomes 32767, where masking would have given 1695.
TEST(LinuxAnswers, ProcessorTypesAndKernelReleases) {
  EXPECT_EQ(sys::processor_type_of_machine("x86_64"), 8664);
  EXPECT_EQ(sys::processor_type_of_machine("i686"), 586);
  EXPECT_EQ(sys::processor_type_of_machine("i386"), 386);
  EXPECT_EQ(sys::processor_type_of_machine("ia64"), 2200);
  EXPECT_EQ(sys::processor_type_of_machine("aarch64"), 0);
  EXPECT_EQ(sys::version_value_of_release("6.1.0-18-amd64"), 6u | (1u << 8));
  EXPECT_EQ(sys::version_value_of_release("5.15.167.4-microsoft"), 5u | (15u << 8) | (167u << 16));
  EXPECT_EQ(sys::version_value_of_release("4.19"), 4u | (19u << 8));
  EXPECT_EQ(sys::version_value_of_release("3.2.99999"), 3u | (2u << 8) | (0x7FFFu << 16));
  EXPECT_EQ(sys::version_value_of_release("weird"), 0u);
}

TEST(LinuxAnswers, TheRunningSystemAnswers) {
  sys::LinuxServices linux_services;
  const auto version = linux_services.os_version();
  ASSERT_TRUE(version.has_value());
  EXPECT_EQ(version->family, "Linux");
  EXPECT_GT(version->value & 0xFFu, 0u);
  EXPECT_EQ(linux_services.clock_date().size(), 8u);
  EXPECT_EQ(linux_services.clock_time().size(), 10u);
  EXPECT_TRUE(linux_services.user_name().has_value());
  EXPECT_FALSE(linux_services.computer_name(1).has_value()) << "no name fits one character";
}

// The user name is cut to 20 characters even in a string of 25, which leaves five blanks. The
// second name given to the fake must not appear, since the first answer is kept.
TEST_F(RunIdentification, AnswersAreTakenOnceAndCut) {
  fake.user = "a_user_name_of_more_than_twenty";
  std::string user(25, '?'), account(20, '?');
  bool batch = true;
  USER_IDENTIFICATION(user, account, batch);
  EXPECT_EQ(user, "a_user_name_of_more_     ");
  EXPECT_EQ(account, std::string(20, ' '));
  EXPECT_FALSE(batch);
  fake.user = "changed";
  std::string again(20, ' ');
  USER_NAME(again);
  EXPECT_EQ(trimmed(again), "a_user_name_of_more_");

  const Identity id = identify();
  // Without an INSTALLATION line a comma stands before the computer name.
  EXPECT_EQ(trimmed(id.installation), ", bench-01");
  EXPECT_EQ(trimmed(id.cpu), "586");
  EXPECT_EQ(trimmed(id.os), "Win NT 6.1 [7601]");
  EXPECT_FALSE(id.upper);
}

TEST_F(RunIdentification, FailingQueriesGiveBlankAnswers) {
  fake.user.reset();
  fake.computer.reset();
  fake.version.reset();
  std::string user(20, '?');
  USER_NAME(user);
  EXPECT_EQ(user, std::string(20, ' '));
  const Identity id = identify();
  EXPECT_EQ(trimmed(id.installation), ",");
  EXPECT_EQ(trimmed(id.os), "");
}

// Unlike a long user name, a long computer name is dropped whole and not cut.
TEST_F(RunIdentification, AComputerNameTooLongForTheBufferIsBlank) {
  fake.computer = std::string(50, 'c');
  EXPECT_EQ(trimmed(identify().installation), ",");
}

TEST_F(RunIdentification, InstallationAndLetterCaseFromTheIdentificationLines) {
  set_identification_lines({"INSTALLATION NORTH", "LETTER-CASE UPPER"});
  const Identity id = identify();
  EXPECT_EQ(trimmed(id.installation), "NORTH bench-01");
  EXPECT_TRUE(id.upper);
  EXPECT_TRUE(UPPER_CASE_OUTPUT());
}

// The 49 characters and the separating blank fill the 50 positions, so nothing of the computer
// name is written.
TEST_F(RunIdentification, AnInstallationOf49CharactersLeavesNoRoomForTheComputer) {
  set_identification_lines({"INSTALLATION " + std::string(49, 'i')});
  std::string installation(50, '?'), cpu(5, ' '), os(5, ' ');
  bool upper = false;
  RUN_IDENTIFICATION(installation, cpu, os, upper);
  EXPECT_EQ(installation, std::string(49, 'i') + " ");
}

// The number selects caption and icon, and 102 also sounds a tone before its box, so four calls
// leave five events. Trailing blanks, tabs and NULs are cut before the line end is added; the
// explicit length 7 keeps the NUL inside the test string.
TEST_F(RunIdentification, MessageBoxCaptionsAndTone) {
  MESSAGE_BOX(100, "info  ");
  MESSAGE_BOX(102, std::string("bad\t \0 ", 7));
  MESSAGE_BOX(105, "other");
  MESSAGE_BOX(110, "   ");
  ASSERT_EQ(fake.events.size(), 5u);
  EXPECT_EQ(fake.events[0], "box Information|info\r\n|0");
  EXPECT_EQ(fake.events[1], "tone 440 100");
  EXPECT_EQ(fake.events[2], "box Error|bad\r\n|2");
  EXPECT_EQ(fake.events[3], "box |other\r\n|2");
  EXPECT_EQ(fake.events[4], "box Help|\r\n|3");
}

// The carriage return is dropped, and an empty caption leaves out the colon as well.
TEST(LinuxMessageBox, WritesOneLineToStderr) {
  sys::LinuxServices linux_services;
  ::testing::internal::CaptureStderr();
  linux_services.message_box("Error", "Error opening X.MLG\r\n", sys::BoxIcon::Error);
  linux_services.message_box("", "plain\r\n", sys::BoxIcon::Error);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Error: Error opening X.MLG\nplain\n");
}

}  // namespace
