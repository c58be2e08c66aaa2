/*
 * Turns a three-part file name, a status word and a form word into recio open options and opens
 * the unit. OPEN_FORMATTED is a thin layer over OPEN_FILE, while OPEN_DIRECT_FILE builds its own
 * options for direct access. The words that create a new file first go through BACKUP_RENAME,
 * which either defers the rename while outputs are held or lets RENAME_FILE do it at once. The
 * backup has to come before the open, because afterwards the name would belong to the new file.
 */
#include "framework/file_opening.hpp"

#include <algorithm>
#include <cerrno>
#include <optional>

#include "framework/failure_notice.hpp"
#include "framework/framework_units.hpp"
#include "framework/run_identification.hpp"
#include "framework/run_options.hpp"
#include "framework/sys/system_services.hpp"
#include "platform/fixed_text.hpp"
#include "platform/held_outputs.hpp"
#include "platform/integer_field.hpp"
#include "platform/io_status.hpp"
#include "platform/os_path.hpp"
#include "platform/output_failure.hpp"
#include "platform/units.hpp"
#include "platform/unsynced_changes.hpp"

namespace {

// The full name of an open: room for every part, so that the name is never cut.
std::string whole_open_name(std::string_view prefix, std::string_view name,
                            std::string_view suffix) {
  // FILE_NAME_FROM_PARTS cuts at the size it finds, so the string is given its full room
  // beforehand. Blanks trimmed from the parts reappear at the end, which is why callers trim the
  // result.
  std::string full(prefix.size() + name.size() + suffix.size(), ' ');
  FILE_NAME_FROM_PARTS(prefix, name, suffix, full);
  return full;
}

// Letter case does not matter, and both unformatted words give the same form. An empty result is
// what the open routines turn into kOpenKeywordError.
std::optional<recio::FileForm> form_of_word(std::string_view word) {
  std::string upper = recio::upper_az_copy(word);
  if (recio::same_text(upper, "FORMATTED")) return recio::FileForm::Formatted;
  if (recio::same_text(upper, "UNFORMATTED") || recio::same_text(upper, "IEEE-UNFORMATTED"))
    return recio::FileForm::Unformatted;
  return std::nullopt;
}

// The backup failed: the run cannot keep the earlier file, so it ends here. Outside a batch
// run the message box tells the user; in a batch run one line on stderr does, with the
// system's reason (error_number).
[[noreturn]] void backup_failed(const std::string& full, const std::string& backup, bool batch,
                                int error_number) {
  if (!batch) {
    MESSAGE_BOX(102, recio::fixed("RENAME FILE as .BAK FAILED: " + full, 90));
  } else {
    write_failure_notice_without_log("cannot rename " + std::string(recio::trim_right(full)) +
                                     " to " + backup + " (" + recio::system_reason(error_number) +
                                     ")");
  }
  EXIT_RUN(1);
}

}  // namespace

void FILE_NAME_FROM_PARTS(std::string_view prefix, std::string_view name,
                          std::string_view suffix, std::string& full) {
  // FULL is blanked before the parts are copied, so none of them may be a view into FULL. Whatever
  // the parts do not reach stays blank.
  full.assign(full.size(), ' ');
  const size_t np = static_cast<size_t>(TRIMMED_LENGTH(prefix));
  const size_t nn = static_cast<size_t>(TRIMMED_LENGTH(name));
  const size_t ns = static_cast<size_t>(TRIMMED_LENGTH(suffix));
  size_t used = 0;
  const auto append = [&](std::string_view part) {
    // Cuts the part to the room left: with FULL of 10 characters and 6 used, a name of 5
    // characters loses its last one.
    const size_t n = std::min(part.size(), full.size() - used);
    full.replace(used, n, part.substr(0, n));
    used += n;
  };
  if (np > 0) append(prefix.substr(0, np));
  if (nn > 0 && used < full.size()) append(name.substr(0, nn));
  if (ns > 0 && used < full.size()) append(suffix.substr(0, ns));
}

bool split_form_word(std::string_view form, std::string& word, int& recl) {
  // The first 20 characters are all that is looked at, so an equals sign after them is not seen.
  const std::string_view form20 = form.substr(0, std::min<size_t>(form.size(), 20));
  const size_t equals = form20.find('=');
  recl = 0;
  if (equals == std::string_view::npos) {
    word = std::string(form20);
    return true;
  }
  word = std::string(form20.substr(0, equals));
  // For "UNFORMATTED=0400" the equals sign is at index 11, the four columns after it are "0400"
  // and recl becomes 400. If they cannot be read, word is already set and recl stays 0.
  const std::optional<int> length = recio::read_integer_field(recio::fixed(form20.substr(equals + 1), 4));
  if (!length) return false;
  recl = *length;
  return true;
}

void OPEN_FILE(int unit, std::string_view prefix, std::string_view name, std::string_view suffix,
               std::string_view status, std::string_view form, int& iostat) {
  const std::string full = whole_open_name(prefix, name, suffix);
  std::string word;
  int recl = 0;
  // Both results are kept and judged after the status word, so an unknown status is reported first
  // even when the form is wrong too.
  const bool form_read = split_form_word(form, word, recl);
  const std::optional<recio::FileForm> file_form = form_of_word(word);
  // Asked on every open, so that the first open of the run takes the batch decision.
  const bool batch = IS_BATCH_RUN();

  recio::OpenOptions options;
  bool backup = false;
  bool named = true;
  if (recio::same_text(status, "OLD")) {
    options.status = recio::FileStatus::Old;
  } else if (recio::same_text(status, "READ")) {
    options.status = recio::FileStatus::Old;
    options.action = recio::FileAction::Read;
  } else if (recio::same_text(status, "APPEND")) {
    options.status = recio::FileStatus::Old;
    options.position = recio::FilePosition::Append;
  } else if (recio::same_text(status, "NEW") || recio::same_text(status, "PRINT")) {
    options.status = recio::FileStatus::New;
    // A print file is a listing (OpenOptions::listing).
    options.listing = recio::same_text(status, "PRINT");
    // This marks the backup without making it yet: the form checks below can still return, and
    // then the existing file keeps its name.
    backup = true;
  } else if (recio::same_text(status, "SCRATCH")) {
    options.status = recio::FileStatus::Scratch;
    // A scratch file is opened with an empty name, whatever the three parts say.
    named = false;
  } else if (recio::same_text(status, "UNKNOWN")) {
    options.status = recio::FileStatus::Unknown;
  } else {
    // An unknown status word opens nothing and is an error, not a success.
    iostat = kOpenKeywordError;
    return;
  }
  if (!form_read) {
    iostat = recio::kInputConversion;
    return;
  }
  if (!file_form) {
    iostat = kOpenKeywordError;
    return;
  }
  options.form = *file_form;
  // Sequential files take no record length; a length given in the form word is accepted
  // and not needed.

  if (backup && recio::len_trim(full) > 0) {
    const std::string trimmed(recio::trim_right(full));
    // Cleared so that a value found after the rename was set during it; EIO stands in when the
    // failure left none.
    errno = 0;
    BACKUP_RENAME(full, trimmed + ".bak", iostat);
    // Of the results, -1 alone ends the run. With 1 there was no earlier file, and 0 and -2 also
    // go on to the open, whose own status then replaces this one.
    if (iostat == -1) backup_failed(full, trimmed + ".bak", batch, errno != 0 ? errno : EIO);
  }
  iostat = recio::open_unit(unit, named ? std::string_view(recio::trim_right(full)) : std::string_view(),
                            options);
  // An appended file must keep its position at the end, so it is the one case that is not rewound.
  if (iostat == 0 && options.position != recio::FilePosition::Append) recio::rewind_unit(unit);
}

void OPEN_FORMATTED(int unit, std::string_view prefix, std::string_view name,
                    std::string_view suffix, std::string_view status, int& iostat) {
  // The status is cut or padded to ten characters before it is compared and passed on.
  const std::string word = recio::fixed(status.substr(0, std::min<size_t>(status.size(), 10)), 10);
  OPEN_FILE(unit, prefix, name, suffix, recio::same_text(word, "NEW") ? "PRINT" : word,
            "FORMATTED", iostat);
}

void OPEN_DIRECT_FILE(int unit, std::string_view prefix, std::string_view name,
                      std::string_view suffix, std::string_view status, int recl,
                      std::string_view form, int& iostat) {
  const std::string full = whole_open_name(prefix, name, suffix);
  // The form is checked before the status, the reverse of OPEN_FILE. It is not split at an equals
  // sign either, because the record length comes in as recl.
  const std::optional<recio::FileForm> file_form = form_of_word(form);
  if (!file_form) {
    iostat = kOpenKeywordError;
    return;
  }
  recio::OpenOptions options;
  options.form = *file_form;
  options.access = recio::FileAccess::Direct;
  options.recl_words = recl;
  const std::string trimmed(recio::trim_right(full));
  if (recio::same_text(status, "SCRATCH")) {
    options.status = recio::FileStatus::Scratch;
    iostat = recio::open_unit(unit, std::string_view(), options);
    return;
  }
  if (recio::same_text(status, "OLD")) {
    options.status = recio::FileStatus::Old;
  } else if (recio::same_text(status, "NEW")) {
    options.status = recio::FileStatus::New;
    int backup_status = 0;
    BACKUP_RENAME(full, trimmed + ".bak", backup_status);
  } else if (recio::same_text(status, "UNKNOWN")) {
    options.status = recio::FileStatus::Unknown;
  } else if (recio::same_text(status, "REPLACE")) {
    options.status = recio::FileStatus::Replace;
  } else {
    iostat = kOpenKeywordError;
    return;
  }
  iostat = recio::open_unit(unit, trimmed, options);
}

void CLOSE_UNIT(int unit, int& iostat) { iostat = recio::close_unit(unit); }

void BACKUP_RENAME(std::string_view old_name, std::string_view new_name, int& status) {
  const std::string_view from = recio::trim_right(old_name);
  const std::string_view to = recio::trim_right(new_name);
  // Both names are measured before the holding test, so a name that is too long is reported at
  // once and not deferred.
  if (!recio::os_path_length_problem(from).empty() || !recio::os_path_length_problem(to).empty()) {
    status = -2;
    return;
  }
  // While the run holds its outputs, the backup waits with the file's own open.
  if (recio::holding_outputs()) {
    recio::defer_rename(from, to);
    status = 0;
    return;
  }
  status = RENAME_FILE(from, to);
}

int RENAME_FILE(std::string_view old_name, std::string_view new_name) {
  auto& services = sys::services();
  const std::string from = recio::os_path(old_name);
  switch (services.file_exists(from)) {
    // A missing file is no failure: OPEN_FILE takes 1 as nothing to back up and goes on, whereas
    // the -1 below makes it end the run.
    case sys::ExistenceAnswer::Missing: return 1;
    // When the existence cannot be told, no backup has been made.
    case sys::ExistenceAnswer::Unknown: return -1;
    case sys::ExistenceAnswer::Exists: break;
  }
  // The rename replaces an older backup in one step, so it is kept until this succeeds.
  const std::string to = recio::os_path(new_name);
  if (!services.rename_file(from, to)) return -1;
  // A successful rename changes two names, the one that vanished and the one that appeared, so
  // both are noted; a failed one returns before this.
  recio::note_changed_name(from);
  recio::note_changed_name(to);
  return 0;
}
