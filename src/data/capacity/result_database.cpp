/*
 * Writes stress series to a direct-access binary file and their names, in the same order, to a
 * text key file. The opening writes the key header and the two level grids, each append adds one
 * record and then its key line, and the finishing fills in record 1, whose record count is known
 * only then. Units, counts and flags are shared through RESULT_DATABASE_STATE, so only one
 * database can be in progress. A failure closes both files and sets a flag that later calls report
 * without writing. The identifier functions build the names that callers pass to the append.
 */
#include "data/capacity/result_database.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <span>
#include <vector>

#include "data/model/helix_component_data.hpp"
#include "data/model/helix_layer_data.hpp"
#include "data/model/layer_data.hpp"
#include "data/model/layer_section_data.hpp"
#include "data/model/model_scalars.hpp"
#include "framework/result_reals.hpp"
#include "framework/settings/run_settings.hpp"
#include "framework/settings/unit_numbers.hpp"
#include "platform/fixed_text.hpp"
#include "platform/io_status.hpp"
#include "platform/thread_kept.hpp"
#include "platform/units.hpp"

namespace {

constexpr size_t kIdentifierLength = 80;

ResultDatabaseState& db() { return RESULT_DATABASE_STATE; }

// Appends the decimal text of a number, without blanks.
void append_number(std::string& text, int value) {
  // The longest int, -2147483648, takes 11 characters, so the conversion cannot run out of room
  // and its error code needs no test. No terminator is written, hence the explicit length.
  char digits[12];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  text.append(digits, static_cast<size_t>(end - digits));
}

// The failure of an open, write or close: the message, both files closed (kept as they are),
// the database failed.
void fail(int listing_unit, std::string_view routine, std::string_view what,
          std::string_view file_name, int record, int code, int& status) {
  // A negative listing unit suppresses only the message; the files are closed and the state is set
  // all the same.
  if (listing_unit >= 0) {
    recio::write(listing_unit, R"f((/,5X,'** Error in routine ',A,' **',/,5X,A,/,5X,'File name.....: ',A))f",
                 routine, what, file_name);
    // Callers pass record 0 where no record number applies, as for the key file, and the line is
    // left out.
    if (record > 0) recio::write(listing_unit, R"f((5X,'Record number.: ',I8))f", record);
    recio::write(listing_unit, R"f((5X,'Error code....: ',I5))f", code);
  }
  // The results of these closes are not looked at: the first failure has already been reported and
  // decides the status.
  recio::close_unit(db().DB_UNIT);
  recio::close_unit(db().KEY_UNIT);
  db().OPEN = false;
  db().FAILED = true;
  status = -1;
}

// Writes the values, rounded to single precision, as record rec; 0 or the error code.
int write_series(int rec, const double* values, int n) {
  // A negative n counts as zero; converted directly to size_t it would become a huge length.
  const size_t count = static_cast<size_t>(std::max(n, 0));
  // A record of the usual grids is converted on the stack; a longer one in storage kept
  // between calls, so that a record takes no fresh memory.
  std::array<float, 256> local;
  // A grid of MAX_TABULATION_LEVELS (200) values fits in these 256 words.
  float* words = local.data();
  if (count > local.size()) {
    std::vector<float>& kept = recio::thread_kept<std::vector<float>, struct LongRecordWords>();
    kept.resize(count);
    words = kept.data();
  }
  // Four at a time, so that the compiler converts them as vectors.
  size_t i = 0;
  // For 10 values this loop converts 0 to 7 and the next one 8 and 9. Writing the test as i + 4 <=
  // count avoids count - 4, which would wrap round for fewer than four values.
  for (; i + 4 <= count; i += 4) {
    words[i] = static_cast<float>(values[i]);
    words[i + 1] = static_cast<float>(values[i + 1]);
    words[i + 2] = static_cast<float>(values[i + 2]);
    words[i + 3] = static_cast<float>(values[i + 3]);
  }
  for (; i < count; ++i) words[i] = static_cast<float>(values[i]);
  return recio::write_direct(db().DB_UNIT, rec, std::span<const float>(words, count));
}

// A model text as the key header shows it: cut to 80 characters and trimmed.
std::string_view header_text(std::string_view text) {
  // Cutting comes before trimming, so blanks that end up last after the cut go as well. The result
  // is a view into the given text and must not outlive it.
  return recio::trim_right(text.substr(0, std::min(text.size(), kIdentifierLength)));
}

// The key header: the layers of the model, then the legend between two dashed lines.
// Returns 0 or the first error code.
int write_key_header(int unit) {
  int code = recio::kOk;
  // Keeps the first error while the remaining lines are still attempted: codes 0, 5, 7 return 5.
  auto put = [&](int c) {
    if (code == recio::kOk) code = c;
  };
  for (int l = 1; l <= MODEL_SCALARS.nlay; ++l) {
    if (layer_type::is_helix(LAYER_DATA.type(l))) {
      const int ncomp = HELIX_LAYER_DATA.type_count(l);
      // A helix layer without components gets no line at all, not even its heading.
      if (ncomp < 1) continue;
      put(recio::write(unit, R"f(("'Layer no: ",I3,5X,"Helix layer "))f", l));
      for (int iht = 1; iht <= ncomp; ++iht) {
        // The key shows iht, the component's place within the layer, whereas the name is looked up
        // by c, its index in the component data.
        const int c = HELIX_LAYER_DATA.component(iht, l);
        put(recio::write(unit, R"f(("'",18X,"ihcomp : ",I3,"    identifier :",5X,A))f", iht,
                         header_text(HELIX_COMPONENT_DATA.identifier(c))));
      }
    } else {
      put(recio::write(unit, R"f(("'Layer no: ",I3,5X,"Cylinder layer. Identifier :",5X,A))f", l,
                       header_text(LAYER_SECTION_DATA.identifier(l))));
    }
  }
  // The array size must follow the number of lines: a size left too large would fill the end with
  // null pointers, which the loop below would pass to the write.
  static constexpr std::array<const char*, 18> kLegend = {
      "axi_outer_sr: Cylinder outer wall, axi-symmetric, radial stress",
      "axi_outer_sh: Cylinder outer wall, axi-symmetric, hoop stress",
      "axi_outer_sa: Cylinder outer wall, axi-symmetric, axial stress",
      "axi_inner_sr: Cylinder inner wall, axi-symmetric, radial stress",
      "axi_inner_sh: Cylinder inner wall, axi-symmetric, hoop stress",
      "axi_inner_sa: Cylinder inner wall, axi-symmetric, axial stress",
      "sa     : Helix, axi-symmetric+bending, axial stress",
      "sb2    : Helix, axi-symmetric+bending, x2=1 ,x2-bending stress",
      "sb3    : Helix, axi-symmetric+bending, x3=1 ,x3-bending stress",
      "axi_sa : Helix, axi-symmetric, axial stress",
      "axi_sb3: Helix, axi-symmetric, x3=1 ,x3-bending stress",
      "it##     : Tension level ##",
      "ipos##   : Helix position  ##",
      "layer##  : Layer no  ##",
      "ihcomp## : Helix component no  ##",
      "Helix axi-symmetric+bending response is stored as function of curvatue",
      "Helix axi-symmetric response is stored as function of tension",
      "Cylinder response is stored as function of tension"};
  const std::string dashes = "'" + std::string(76, '-');
  put(recio::write(unit, "(A)", dashes));
  for (const char* line : kLegend) put(recio::write(unit, R"f(("'",A))f", line));
  put(recio::write(unit, "(A)", dashes));
  return code;
}

}  // namespace

void OPEN_RESULT_DATABASE(const double* tension_levels, int nt, const double* curvature_levels,
                          int ncurv, int listing_unit, int& status) {
  constexpr std::string_view kRoutine = "OPEN_RESULT_DATABASE";
  ResultDatabaseState& s = db();
  s.DB_UNIT = RESULT_DATABASE_UNIT;
  s.KEY_UNIT = RESULT_DATABASE_KEY_UNIT;
  s.NT = nt;
  s.NCURV = ncurv;
  // The minimum of 4 words makes room for the four integers of record 1: 3 tension and 2 curvature
  // levels still give 4, while 20 and 50 give 50.
  s.DB_RECORD_LENGTH = std::max({4, nt, ncurv});
  s.DB_LAST_RECORD = 0;
  s.OPEN = false;
  // Clearing both failure flags lets a new opening succeed after an earlier database failed.
  s.FAILED = false;
  s.VALUE_FAILED = false;
  status = 0;

  recio::OpenOptions direct;
  direct.status = recio::FileStatus::Replace;
  direct.form = recio::FileForm::Unformatted;
  direct.access = recio::FileAccess::Direct;
  direct.recl_words = RECL_FACTOR * s.DB_RECORD_LENGTH;
  direct.buffered = true;
  if (const int code = recio::open_unit(s.DB_UNIT, kResultDatabaseFile, direct); code != recio::kOk)
    return fail(listing_unit, kRoutine, "File open Error", kResultDatabaseFile, 0, code, status);
  if (const int code = recio::open_unit(s.KEY_UNIT, kResultDatabaseKeyFile); code != recio::kOk)
    return fail(listing_unit, kRoutine, "File open Error", kResultDatabaseKeyFile, 0, code, status);
  // Set only once both files are open; a failure in the writes below clears it again through
  // fail().
  s.OPEN = true;

  if (const int code = write_key_header(s.KEY_UNIT); code != recio::kOk)
    return fail(listing_unit, kRoutine, "Write error on result database key file", kResultDatabaseKeyFile,
                0, code, status);
  // Record 1 is skipped here and stays reserved for the finishing.
  s.DB_LAST_RECORD = 2;
  // Record 2 goes to the file at once, so that a file that cannot be written fails here,
  // before any tabulation; the later records reach it in blocks.
  int code = write_series(2, tension_levels, nt);
  if (code == recio::kOk) code = recio::flush_unit(s.DB_UNIT);
  if (code != recio::kOk)
    return fail(listing_unit, kRoutine, "Write error on result database file", kResultDatabaseFile, 2,
                code, status);
  s.DB_LAST_RECORD = 3;
  code = write_series(3, curvature_levels, ncurv);
  if (code != recio::kOk)
    return fail(listing_unit, kRoutine, "Write error on result database file", kResultDatabaseFile, 3,
                code, status);
  // These two key lines must come after the header and before any append, since a name is matched
  // to its record by line order alone.
  code = recio::write_free(s.KEY_UNIT, "effective tension");
  if (code == recio::kOk) code = recio::write_free(s.KEY_UNIT, "curvature");
  if (code != recio::kOk)
    return fail(listing_unit, kRoutine, "Write error on result database key file", kResultDatabaseKeyFile,
                0, code, status);
}

void APPEND_RESULT_RECORD(std::string_view identifier, const double* values, int n, int listing_unit,
                          int& status) {
  constexpr std::string_view kRoutine = "APPEND_RESULT_RECORD";
  ResultDatabaseState& s = db();
  // The status is settled before the open test: after a failure OPEN is false too, and this is
  // what tells a failed database (-1) from one that is not open (0).
  status = s.FAILED ? -1 : 0;
  if (!s.OPEN) return;
  // The first append after the opening gets record 4, as records 2 and 3 hold the grids.
  const int rec = s.DB_LAST_RECORD + 1;
  // The file holds 4-byte reals: a value they cannot hold fails the database, and so the
  // tabulation, naming the series and the value.
  const size_t count = static_cast<size_t>(std::max(n, 0));
  // The whole series is checked before anything is written, so a refused series leaves neither a
  // record nor a key line. The result is a zero-based index, negative when every value fits, hence
  // k + 1 in the message.
  const std::ptrdiff_t k = first_unfit_result_real(std::span<const double>(values, count));
  if (k >= 0) [[unlikely]] {
    const AnalysisFailure failure = result_range_failure(
        values[k], "value of a result database series",
        {result_place("Series", recio::trim_right(identifier)), result_place("Value number", k + 1)});
    if (listing_unit >= 0) {
      recio::write(listing_unit, R"f((/,5X,'** Error in routine ',A,' **'))f", kRoutine);
      for (const std::string& line : failure.detail) recio::write(listing_unit, "(5X,A)", line);
    }
    // Does the same closing as fail(), which is not used because the message here is the detail
    // text of the range failure and VALUE_FAILED has to be set as well.
    recio::close_unit(s.DB_UNIT);
    recio::close_unit(s.KEY_UNIT);
    s.OPEN = false;
    s.FAILED = true;
    s.VALUE_FAILED = true;
    status = -1;
    return;
  }
  if (const int code = write_series(rec, values, n); code != recio::kOk)
    return fail(listing_unit, kRoutine, "Write error on result database file", kResultDatabaseFile, rec,
                code, status);
  // The count advances only after the record was written, and the key line follows, keeping names
  // and records in step.
  s.DB_LAST_RECORD = rec;
  // Identifiers may arrive padded with blanks to 80 characters, which are not wanted in the key
  // file.
  if (const int code = recio::write_line(s.KEY_UNIT, recio::trim_right(identifier));
      code != recio::kOk)
    return fail(listing_unit, kRoutine, "Write error on result database key file", kResultDatabaseKeyFile,
                0, code, status);
}

void FINISH_RESULT_DATABASE(int listing_unit, int& status) {
  constexpr std::string_view kRoutine = "FINISH_RESULT_DATABASE";
  ResultDatabaseState& s = db();
  status = s.FAILED ? -1 : 0;
  if (!s.OPEN) return;
  // The last record number is also the number of records, since record 1 counts: 20 tension
  // levels, 50 curvature levels and 12 series give 50, 15, 20, 50.
  const std::array<int32_t, 4> record1 = {s.DB_RECORD_LENGTH, s.DB_LAST_RECORD, s.NT, s.NCURV};
  if (const int code = recio::write_direct(s.DB_UNIT, 1, std::span<const int32_t>(record1));
      code != recio::kOk)
    return fail(listing_unit, kRoutine, "Write error on result database file", kResultDatabaseFile, 1,
                code, status);
  // Cleared before the closes, so that a second finishing returns at once instead of writing
  // record 1 to a closed unit.
  s.OPEN = false;
  // Buffered records may reach the file only at this close, so its code is checked like that of a
  // write. On failure the key file's own close below is skipped, and fail() closes that file
  // instead.
  if (const int code = recio::close_unit(s.DB_UNIT); code != recio::kOk)
    return fail(listing_unit, kRoutine, "Write error on result database file", kResultDatabaseFile, 0,
                code, status);
  if (const int code = recio::close_unit(s.KEY_UNIT); code != recio::kOk)
    return fail(listing_unit, kRoutine, "Write error on result database key file", kResultDatabaseKeyFile,
                0, code, status);
}

namespace {

// Appends "layer" ilay "_ihcomp" iht, and "_it" it "_ipos" with `level`, to text.
void append_stem(std::string& text, int ilay, int iht, int it, bool level) {
  text.append("layer");
  append_number(text, ilay);
  text.append("_ihcomp");
  append_number(text, iht);
  // With `level` the text stops right after "_ipos", ready for the position number: layer 3,
  // component 1, tension level 5 give "layer3_ihcomp1_it5_ipos".
  if (level) {
    text.append("_it");
    append_number(text, it);
    text.append("_ipos");
  }
}

}  // namespace

// Built in the caller's string, which keeps its storage from one identifier to the next;
// four numbers of at most 11 characters and their words never reach 80 characters.
void HELIX_RESULT_IDENTIFIER(int ilay, int iht, int it, int ipos, std::string& id) {
  // Both numbers must be at least 1, otherwise neither appears: (3, 1, 5, 12) gives
  // "layer3_ihcomp1_it5_ipos12", but (3, 1, 5, 0) gives "layer3_ihcomp1".
  const bool level = it >= 1 && ipos >= 1;
  id.clear();
  append_stem(id, ilay, iht, it, level);
  if (level) append_number(id, ipos);
  // Only ever pads: the words take 20 characters and four numbers at most 44, so 64 at the
  // longest.
  id.resize(kIdentifierLength, ' ');
}

HelixPositionIdentifier::HelixPositionIdentifier(int ilay, int iht, int it)
    : ilay_(ilay), iht_(iht), it_(it) {
  // The position is not known yet, so the stem depends on the tension level alone; at() tests the
  // position and uses the stem only when both are at least 1.
  append_stem(stem_, ilay, iht, it, it >= 1);
}

std::string& HelixPositionIdentifier::at(int ipos) {
  if (it_ >= 1 && ipos >= 1) {
    // Assigning the stem afresh drops the previous position and whatever the caller appended to
    // the text, while the string can reuse its storage.
    text_.assign(stem_);
    append_number(text_, ipos);
  } else {
    // Without a valid level or position the short form is needed, which the stem may not match as
    // it can already end in "_ipos". The padding is then removed, so that text the caller appends
    // follows the name directly.
    HELIX_RESULT_IDENTIFIER(ilay_, iht_, it_, ipos, text_);
    text_.resize(recio::len_trim(text_));
  }
  return text_;
}

void CYLINDER_RESULT_IDENTIFIER(int ilay, std::string& id) {
  id.assign("cylinder_layer");
  append_number(id, ilay);
  id.append("_axi");
  // Layer 2 gives "cylinder_layer2_axi", 19 characters and 61 blanks; a suffix added without
  // trimming would land behind those blanks.
  id.resize(kIdentifierLength, ' ');
}
