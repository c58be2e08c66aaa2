/*
 * Composes a program's front page in memory and then writes it line by line to a unit.
 * WRITE_FRONT_PAGE picks a layout from the page format, lets long_head or short_head draw the
 * banner, name, title and box, and places the remaining blocks below the line that the head
 * returns. Each block starts from where the previous one ended, so a change in height moves what
 * follows. Drawing beyond the page is dropped silently, and the final loop cuts lines to the
 * layout's width.
 */
#include "framework/front_page.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "framework/block_letters.hpp"
#include "framework/dates.hpp"
#include "framework/family_banner.hpp"
#include "framework/framework_units.hpp"
#include "framework/identification_lines.hpp"
#include "framework/run_identification.hpp"
#include "platform/fixed_text.hpp"
#include "platform/units.hpp"

namespace {

constexpr int kPageLines = 70;
constexpr int kPageColumns = 131;

// The page in memory; lines and columns count from 1, and whatever falls outside the page
// is left out.
class Page {
 public:
  Page() : lines_(kPageLines, std::string(kPageColumns, ' ')) {}

  // Clips character by character, so centred text may start left of the page: "ABCD" at column -1
  // shows "CD" from column 1.
  void put(int line, int column, std::string_view text) {
    if (line < 1 || line > kPageLines) return;
    std::string& row = lines_[static_cast<size_t>(line - 1)];
    for (size_t i = 0; i < text.size(); ++i) {
      const long c = column + static_cast<long>(i);
      if (c >= 1 && c <= kPageColumns) row[static_cast<size_t>(c - 1)] = text[i];
    }
  }
  // Both ends are included; a range that ends before it starts draws nothing.
  void fill(int line, int from, int to, char c) {
    if (to >= from) put(line, from, std::string(static_cast<size_t>(to - from + 1), c));
  }
  // Unlike put, this does not check n, which must lie in 1 to kPageLines.
  const std::string& line(int n) const { return lines_[static_cast<size_t>(n - 1)]; }

 private:
  std::vector<std::string> lines_;
};

// The members are set by position in WRITE_FRONT_PAGE, so their order must not change without
// those lists.
struct Layout {
  bool short_family = false;
  bool small_banner = false;
  bool extra_spacing = false;
};

int trimmed(std::string_view text) { return static_cast<int>(recio::len_trim(text)); }

std::string_view part_of(std::string_view text, size_t from, size_t count) {
  // Past the end the result is empty, where substr alone would throw. Titles shorter than 80 or
  // 160 characters rely on this.
  if (from >= text.size()) return {};
  return text.substr(from, std::min(count, text.size() - from));
}

// Head of the long page; returns the next line to use.
int long_head(Page& page, std::string_view name, std::string_view title80) {
  const auto& banner = long_family_banner();
  for (size_t r = 0; r < banner.size(); ++r) page.put(7 + static_cast<int>(r), 32, banner[r]);

  std::string rows[7];
  for (auto& row : rows) row.assign(kPageColumns, ' ');
  int w = 0;
  BLOCK_LETTERS(name, "*", rows, w);
  for (int r = 0; r < 7; ++r)
    page.put(24 + r, 65 - w / 2, std::string_view(rows[r]).substr(0, static_cast<size_t>(w)));

  const int t = trimmed(title80);
  page.put(33, 65 - t / 2, title80.substr(0, static_cast<size_t>(t)));

  // The box leaves a margin around the centred letters. With w = 60 they fill columns 35 to 94,
  // and the box runs from 28 to 102 with sides two asterisks thick.
  int left = 58 - w / 2;
  int right = w - w / 2 + 72;
  // A title wider than the letters sets the box instead: t = 80 with w = 60 gives 111 > 102, so
  // the box becomes 18 to 112.
  if (t - t / 2 + 71 > right) {
    left = 58 - t / 2;
    right = t - t / 2 + 72;
  }
  // Letters 116 or more columns wide leave no room on the left, and the box is left out as a
  // whole.
  if (left > 0) {
    for (int line : {20, 21, 36, 37}) page.fill(line, left, right, '*');
    for (int line = 20; line <= 37; ++line)
      for (int column : {left, left + 1, right - 1, right}) page.put(line, column, "*");
  }
  return 40;
}

// Head of a page of the short family; returns the next line to use.
int short_head(Page& page, const Layout& layout, std::string_view name,
               std::string_view title80) {
  int box_first = 0;
  int next = 0;
  int left = 0;
  int right = 0;
  if (!layout.small_banner) {
    const auto& banner = short_family_banner();
    for (size_t r = 0; r < banner.size(); ++r) page.put(4 + static_cast<int>(r), 7, banner[r]);
    box_first = layout.extra_spacing ? 20 : 16;
    next = layout.extra_spacing ? 22 : 18;
    // Both sides start at the centre, so the name below always widens the box. The small banner
    // starts from fixed sides instead, which a short name and title leave unchanged.
    left = right = 40;
  } else {
    const int banner_line = layout.extra_spacing ? 6 : 5;
    page.put(banner_line, 32, "P  O  R  V  A");
    box_first = 3;
    next = banner_line + (layout.extra_spacing ? 3 : 2);
    left = 28;
    right = 51;
  }
  const int step = layout.small_banner && layout.extra_spacing ? 3 : 2;

  const int n = trimmed(name);
  std::string spaced;
  for (int i = 0; i < n; ++i) {
    spaced += name[static_cast<size_t>(i)];
    spaced += ' ';
  }
  // Each letter takes two columns, so starting n columns left of 40 centres the name: 6 letters
  // start at column 34 and the last one is in 44.
  page.put(next, 40 - n, spaced);
  // With the small banner, 7 letters give 51, which is not beyond right, and the box stays; 8
  // letters give 52 and move it to 27 and 52.
  if (n + 44 > right) {
    left = 35 - n;
    right = n + 44;
  }
  next += step;

  const int t = trimmed(title80);
  page.put(next, 40 - t / 2, title80.substr(0, static_cast<size_t>(t)));
  if (t - t / 2 + 45 > right) {
    left = 35 - t / 2;
    right = t - t / 2 + 45;
  }
  const int box_last = next + step;
  if (left > 0) {
    page.fill(box_first, left, right, '*');
    page.fill(box_last, left, right, '*');
    for (int line = box_first + 1; line < box_last; ++line) {
      page.put(line, left, "*");
      page.put(line, right, "*");
    }
  }
  return box_last + (layout.extra_spacing ? 4 : 2);
}

}  // namespace

void WRITE_FRONT_PAGE(int unit, std::string_view name, std::string_view title,
                      std::string_view version, std::string_view implupd, std::string_view notes,
                      std::string_view reldate, std::string_view pageformat,
                      const FrontPageRun& run) {
  // Leaves before the user, the date or the installation is asked for.
  if (recio::same_text(pageformat, "NONE")) return;
  std::string user(20, ' ');
  std::string account(20, ' ');
  bool batch = false;
  USER_IDENTIFICATION(user, account, batch);

  Layout layout;
  if (recio::same_text(pageformat, "SHORT")) {
    layout = {true, false, false};
  } else if (recio::same_text(pageformat, "SHORT/SMALL")) {
    layout = {true, true, false};
  } else if (recio::same_text(pageformat, "NARROW")) {
    layout = {true, false, true};
  } else if (recio::same_text(pageformat, "NARROW/SMALL")) {
    layout = {true, true, true};
  } else if (recio::same_text(pageformat, "LONG") || recio::same_text(pageformat, "WIDE")) {
    layout = {false, false, true};
  } else {
    // An unrecognised or blank format depends on the run: the long page in batch, the short one
    // otherwise.
    layout = batch ? Layout{false, false, true} : Layout{true, false, false};
  }
  const int centre = layout.short_family ? 40 : 65;
  const int width = layout.short_family ? 79 : kPageColumns;

  Page page;
  if (layout.extra_spacing) page.put(1, 1, "1");
  const std::string_view title80 = part_of(title, 0, 80);
  int next = layout.short_family ? short_head(page, layout, name, title80)
                                 : long_head(page, name, title80);

  // The title is used in slices: characters 1 to 80 in the head, 81 to 160 here, and the rest
  // below the notes.
  const std::string_view title2 = part_of(title, 80, 80);
  if (trimmed(title2) > 0) {
    const int t2 = trimmed(title2);
    page.put(next, centre - t2 / 2, title2.substr(0, static_cast<size_t>(t2)));
    next += layout.short_family && layout.extra_spacing ? 3 : 2;
  }

  // Identification block.
  const int first = next + (layout.extra_spacing ? 4 : 2);
  // The two columns start at 16 and 80 on the long page, and at 3 and 43 on the short one.
  const int c1 = centre - centre / 2 - 17;
  const int c2 = centre + centre / 2 - 17;
  std::string installation(25, ' ');
  std::string cpu(25, ' ');
  std::string os(25, ' ');
  bool upper = false;
  RUN_IDENTIFICATION(installation, cpu, os, upper);
  // TODAY_TEXT needs all 11 characters and would leave a shorter text blank.
  std::string today(11, ' ');
  std::string now(8, ' ');
  TODAY_TEXT(today);
  NOW_TEXT(now);
  const auto joined = [](std::string_view label, std::string_view value) {
    return std::string(label) + std::string(value);
  };
  // The left entry of a line is put before the right one, so on the short page a left value longer
  // than 25 characters is overwritten from column 43.
  page.put(first, c1, joined("Program id   : ", version));
  page.put(first, c2, joined("Computer         : ", cpu));
  page.put(first + 1, c1, joined("Release date : ", reldate));
  page.put(first + 1, c2, joined("Impl. update     : ", implupd));
  page.put(first + 2, c1, joined("Access time  : ", today + " " + now));
  page.put(first + 2, c2, joined("Operating system : ", os));
  if (recio::len_trim(user) > 0) page.put(first + 3, c1, joined("User id      : ", user));
  if (!run.build.empty()) page.put(first + 3, c2, joined("Build            : ", run.build));
  if (recio::len_trim(account) > 0) page.put(first + 4, c1, joined("Account      : ", account));
  page.put(first + 4, c2, joined("Installation     : ", installation));
  int last = first + 4;
  // The main input file on a line of its own, whole: a name longer than the line goes on in
  // the lines below it.
  if (const std::string_view input = recio::trim_right(run.main_input); !input.empty()) {
    const std::string label = "Main input   : ";
    const int column = c1 + static_cast<int>(label.size());
    // On the short page the value starts in column 18 and has 62 columns, so a name of 70
    // characters is split into 62 and 8. The minimum of 1 keeps the loop below advancing.
    const size_t room = static_cast<size_t>(std::max(1, width - column + 1));
    page.put(++last, c1, label);
    for (size_t from = 0; from < input.size(); from += room) {
      // The first piece shares the label's line; later pieces each take a new one.
      if (from > 0) ++last;
      page.put(last, column, input.substr(from, room));
    }
  }

  const int notes_length = trimmed(notes);
  if (notes_length > 0) {
    int line = last + (layout.extra_spacing ? 3 : 2);
    page.put(line, c1, "Special notes for this program version :");
    // Notes are cut every 50 characters without regard to words: 120 characters give lines of 50,
    // 50 and 20.
    for (int from = 0; from < notes_length; from += 50) {
      ++line;
      page.put(line, c1 + 3, part_of(notes.substr(0, static_cast<size_t>(notes_length)),
                                     static_cast<size_t>(from), 50));
    }
    last = line;
  }

  const int spare = last + (layout.extra_spacing ? 3 : 2);
  const std::string_view title3 = part_of(title, 160, title.size());
  if (trimmed(title3) > 0) page.put(spare, c1, title3.substr(0, static_cast<size_t>(trimmed(title3))));

  std::string addresses[5];
  for (auto& address : addresses) address.assign(50, ' ');
  int address_count = 0;
  IDENTS_LOOKUP("GET", "LOCAL-ADDRESSES", addresses, 5, address_count);
  for (int i = 0; i < address_count; ++i) page.put(spare + 1 + i, c1 + 3, addresses[i]);
  // The last address is on spare + address_count, so two more lines follow it. The cap keeps
  // Page::line within the page.
  const int end = std::min(spare + address_count + 2, kPageLines);

  int inunit = 0;
  int prunit = 0;
  SETGET_UNITS(2, inunit, prunit);
  for (int n = 1; n <= end; ++n) {
    const std::string& row = page.line(n);
    // The lower bound writes an empty line as one blank, and the upper bound cuts short pages at
    // column 79.
    const size_t length = std::clamp<size_t>(recio::len_trim(row), 1, static_cast<size_t>(width));
    std::string text = row.substr(0, length);
    if (upper) UPCASE_TEXT(text, static_cast<int>(text.size()));
    // The framework's own print unit goes through its line writer; both branches write the text as
    // one record.
    if (unit == prunit)
      WRITE_FRAMEWORK_LINE(0, text);
    else
      recio::write(unit, "(A)", text);
  }
}
