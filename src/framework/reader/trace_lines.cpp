#include "framework/reader/trace_lines.hpp"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "framework/reader/input_file.hpp"

namespace {

// The words of a text, split at blanks and tabs.
std::vector<std::string_view> trace_words(std::string_view text) {
  std::vector<std::string_view> words;
  size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    const size_t start = i;
    while (i < text.size() && text[i] != ' ' && text[i] != '\t') ++i;
    if (i > start) words.push_back(text.substr(start, i - start));
  }
  return words;
}

std::string trace_value_text(const TraceValue& value) {
  return std::visit(
      [](const auto& v) -> std::string {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::string>) {
          std::string text = v;
          std::replace(text.begin(), text.end(), '\t', ' ');
          text.erase(text.find_last_not_of(' ') + 1);
          return text;
        } else {
          return reader::value_text(v);
        }
      },
      value);
}

// Whether the word, read whole as a number of the type of v, is v.
template <class T>
bool trace_number_is(std::string_view word, T v) {
  T read{};
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), read);
  return error == std::errc() && end == word.data() + word.size() && read == v;
}

}  // namespace

std::string TRACE_LINE_TEXT(const TraceLine& line) {
  std::string text = line.quantity + " =";
  for (const TraceValue& v : line.values)
    if (const std::string value = trace_value_text(v); !value.empty()) text += " " + value;
  return text;
}

bool IS_LINE_OF(std::string_view text, std::string_view quantity) {
  if (!text.starts_with(quantity)) return false;
  const std::string_view rest = text.substr(quantity.size());
  return rest == " =" || rest.starts_with(" = ");
}

bool TRACE_VALUES_MATCH(const std::vector<TraceValue>& held, std::string_view text) {
  const std::vector<std::string_view> words = trace_words(text);
  size_t w = 0;
  for (const TraceValue& value : held) {
    if (const auto* t = std::get_if<std::string>(&value)) {
      for (const std::string_view word : trace_words(*t))
        if (w >= words.size() || words[w++] != word) return false;
      continue;
    }
    if (w >= words.size()) return false;
    const std::string_view word = words[w++];
    const bool same = std::visit(
        [&](const auto& v) {
          using T = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<T, std::string>) {
            return false;
          } else {
            return trace_number_is(word, v);
          }
        },
        value);
    if (!same) return false;
  }
  return w == words.size();
}

TraceCheckSum& TraceCheckSum::add(const void* data, size_t n) {
  const auto* b = static_cast<const unsigned char*>(data);
  for (size_t i = 0; i < n; ++i) {
    h_ ^= b[i];
    h_ *= 0x100000001b3ULL;
  }
  return *this;
}

TraceCheckSum& TraceCheckSum::add(std::string_view text) {
  add(static_cast<int>(text.size()));
  return add(text.data(), text.size());
}

std::string TraceCheckSum::text() const {
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", h_);
  return hex;
}
