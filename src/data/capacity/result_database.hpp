#pragma once
// RESULT_DATABASE_STATE and the result database: every stress series of the stress
// tabulation in single precision in one direct-access file, "result_database.db", with the
// text file "result_database.key" that names each record. Other programs read the pair; this
// program only writes it.
//
// "result_database.db": little-endian 4-byte words, record length max(4, NT, NCURV) words.
// Record 1 (written last, by FINISH_RESULT_DATABASE): the record length, the number of
// records, NT and NCURV as 4-byte integers. Record 2: the NT tension levels; record 3: the
// NCURV curvature levels; records 4 on: one series each, NT or NCURV values; the rest of a
// shorter record is zero.
// "result_database.key": a header of lines that begin with a quote (the layers of the model,
// a legend between two dashed lines), then " effective tension" and " curvature" for records
// 2 and 3, then one identifier per record from record 4 on: the n-th line after the header
// names record n + 1, as in a time-series store.
//
// Written by the stress tabulation (opening, grids, finishing), the cylinder and helix stress
// tabulations and the helix stress routine (series records). Record 2 is written through at
// the opening; the later records reach the file in blocks through the unit's buffer, so a
// failed write shows at the append or the finishing whose record needed the buffer written. Every open, write and close is checked: a failure
// writes its message, gives status -1, closes both files and leaves the database failed, so
// that every later append and the finishing fail too.
#include <string>
#include <string_view>

#include "framework/settings/unit_numbers.hpp"

// The two files, in the working folder: the names the opening opens and the run's list of its
// files names.
inline constexpr std::string_view kResultDatabaseFile = "result_database.db";
inline constexpr std::string_view kResultDatabaseKeyFile = "result_database.key";

struct ResultDatabaseState {
  int DB_RECORD_LENGTH = 0;  // words: max(4, NT, NCURV)
  int DB_LAST_RECORD = 0;    // number of the last record written
  // Current tension level 1..NT: set by the helix stress tabulation before each call of the
  // helix stress, which puts it into its identifiers; never reset within a run.
  int DB_TENSION_INDEX = 0;
  int DB_UNIT = RESULT_DATABASE_UNIT;  // shared with the message log, which the opening closes
  int KEY_UNIT = RESULT_DATABASE_KEY_UNIT;
  int NT = 0;
  int NCURV = 0;
  bool OPEN = false;    // between a successful opening and the finishing
  bool FAILED = false;  // an open or write failed since the opening
  bool VALUE_FAILED = false;  // the failure: a value that a 4-byte real cannot hold
};

inline ResultDatabaseState RESULT_DATABASE_STATE;

inline void RESET_RESULT_DATABASE_STATE() { RESULT_DATABASE_STATE = ResultDatabaseState{}; }

// Opens both files in the working folder (replacing earlier ones), writes the key header
// from the model data, records 2 and 3 (the nt tension levels and the ncurv curvature
// levels, rounded to single precision) and their two key lines. status 0 or -1 (messages to
// listing_unit).
void OPEN_RESULT_DATABASE(const double* tension_levels, int nt, const double* curvature_levels,
                          int ncurv, int listing_unit, int& status);

// Appends one series of n values (rounded to single precision; n at most the record length)
// as the next record, and its identifier (trimmed) as the next key line. Does nothing, with
// status 0, while the database is not open (the switch "RESULT DATABASE" is off); status -1
// once it has failed. A value that a 4-byte real cannot hold fails the database: status -1
// after the error block naming the series and the value, nothing of the series written.
void APPEND_RESULT_RECORD(std::string_view identifier, const double* values, int n, int listing_unit,
                          int& status);

// Writes record 1 and closes both files. status 0 or -1; nothing is done (status 0) when the
// database was never opened.
void FINISH_RESULT_DATABASE(int listing_unit, int& status);

// "layer" ilay "_ihcomp" iht "_it" it "_ipos" ipos, or "layer" ilay "_ihcomp" iht when it or
// ipos is below 1; numbers without blanks. id is blank-padded to 80 characters.
void HELIX_RESULT_IDENTIFIER(int ilay, int iht, int it, int ipos, std::string& id);

// The identifiers of HELIX_RESULT_IDENTIFIER(ilay, iht, it, ipos), without their trailing
// blanks, for the positions of one layer, component and tension level in turn: the words and
// numbers before the position are put together once.
class HelixPositionIdentifier {
 public:
  HelixPositionIdentifier(int ilay, int iht, int it);
  // The identifier of position ipos, in the object's own text: the caller may append to it,
  // and it holds until the next call.
  std::string& at(int ipos);

 private:
  int ilay_, iht_, it_;
  std::string stem_;  // up to and including "_ipos" when it >= 1
  std::string text_;
};

// The stem of the six records of cylinder layer ilay: "cylinder_layer" ilay "_axi",
// blank-padded to 80 characters; the records add "_outer_sr" ... "_inner_sa" to it trimmed.
void CYLINDER_RESULT_IDENTIFIER(int ilay, std::string& id);
