/*
 * Keeps the settings in one table for the run, searched from the top by a key padded to 90
 * characters, so trailing blanks in a key do not matter but letter case does.
 */
#include "framework/named_settings.hpp"

#include <vector>

#include "platform/fixed_text.hpp"

namespace {

constexpr size_t kMaxSettings = 100;
constexpr size_t kSettingLength = 90;

struct Setting {
  std::string key;
  std::string value;
};

std::vector<Setting>& settings() {
  static std::vector<Setting> table;
  return table;
}

}  // namespace

void PUTGET_SETTING(std::string_view op, std::string_view key, std::string& value) {
  const bool put = recio::same_text(op, "PUT");
  const bool get = recio::same_text(op, "GET");
  if (!put && !get) return;
  const std::string fixed_key = recio::fixed(key, kSettingLength);
  auto& table = settings();
  Setting* found = nullptr;
  for (auto& setting : table)
    if (setting.key == fixed_key) {
      found = &setting;
      break;
    }
  if (put) {
    if (!found) {
      // Only a new key is turned away; a stored one can still be overwritten when the table is
      // full.
      if (table.size() >= kMaxSettings) return;
      table.push_back({fixed_key, std::string()});
      // Taken after push_back, which may move the entries.
      found = &table.back();
    }
    found->value = recio::fixed(value, kSettingLength);
  } else {
    // The caller's string sets how many characters come back.
    recio::assign_fixed(value, found ? std::string_view(found->value) : std::string_view());
  }
}

void reset_named_settings() { settings().clear(); }
