/*
 * Stores and reads settings by key through PUTGET_SETTING, whose last argument carries the value
 * in or out and whose length sets how much a read returns. The settings are global, so each test
 * starts and ends with a reset.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/framework_run.hpp"
#include "framework/named_settings.hpp"

namespace {

struct NamedSettings : ::testing::Test {
  void SetUp() override { reset_framework_state(); }
  void TearDown() override { reset_framework_state(); }
  static std::string get(const std::string& key, size_t length = 90) {
    std::string value(length, '?');
    PUTGET_SETTING("GET", key, value);
    return value;
  }
  static void put(const std::string& key, std::string value) {
    PUTGET_SETTING("PUT", key, value);
  }
};

TEST_F(NamedSettings, AKeyNeverStoredReadsBlank) {
  EXPECT_EQ(get("BATCH", 10), std::string(10, ' '));
}

// The 95-character value loses its last five in a buffer of 90, while ON is padded with two blanks
// to fill 4.
TEST_F(NamedSettings, PutReplacesAndGetCutsOrPads) {
  put("BATCH", "OFF");
  put("BATCH", "ON");
  EXPECT_EQ(get("BATCH", 4), "ON  ");
  put("LONG", std::string(85, 'a') + "bcdefghij");
  EXPECT_EQ(get("LONG"), std::string(85, 'a') + "bcdef");
  EXPECT_EQ(get("LONG", 10), std::string(10, 'a'));
  EXPECT_EQ(get("LONG  ", 3), "aaa") << "trailing blanks of a key do not matter";
}

TEST_F(NamedSettings, KeysAreCaseSensitiveAndOperationsUpperCaseOnly) {
  put("BATCH", "ON");
  EXPECT_EQ(get("batch", 2), "  ");
  std::string value = "X";
  PUTGET_SETTING("put", "OTHER", value);
  EXPECT_EQ(get("OTHER", 2), "  ");
  std::string untouched = "keep";
  PUTGET_SETTING("get", "BATCH", untouched);
  EXPECT_EQ(untouched, "keep");
}

// The table is full at 100 keys. A new key is then dropped silently and reads blank, but a put to
// a key already there needs no new place.
TEST_F(NamedSettings, The101stKeyIsDroppedButExistingKeysStillChange) {
  for (int i = 1; i <= 100; ++i) put("KEY" + std::to_string(i), "V" + std::to_string(i));
  put("KEY101", "NEW");
  EXPECT_EQ(get("KEY101", 3), "   ");
  put("KEY50", "CHANGED");
  EXPECT_EQ(get("KEY50", 7), "CHANGED");
  EXPECT_EQ(get("KEY100", 4), "V100");
}

}  // namespace
