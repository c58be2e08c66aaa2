#pragma once
// The files of the fatigue conditions that the analysis takes from an earlier run ("READ SHORT
// TERM FATIGUE DAMAGE"), each read once before the run's analyses and kept for the analysis:
// - its trace ("<name>_trace.txt", condition_trace.hpp), against this run's data and, in the
//   reads of the files, against what they hold: a condition whose damage was made with other
//   data, or whose files are not those its trace was written with, is refused; one whose
//   analysis ended with a warning (but for a window it did not use: this run's own window is
//   warned of where one run would warn of it), or that comes without a trace or with that of
//   another build, makes the read's status WARNING;
// - its damage file ("<name>.sfd"), read whole;
// - its stress-range distribution file ("<name>_cycles.dis"), read whole through the format's
//   reader (dis_file.hpp) and checked against the fatigue data and against the damage file,
//   so that another condition's file, or one of another class layout, ends the run before its
//   analyses.
// Neither the damage file nor the distribution file names its condition: the trace names it
// and holds a check sum of each; without a trace, what ties the two is what both hold of each
// result, the largest stress range and whether it has cycles.
#include <cstddef>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "data/fatigue/fatigue_condition_data.hpp"
#include "data/fatigue/fatigue_input_data.hpp"
#include "fatigue/files/condition_trace.hpp"
#include "fatigue/files/trace_comparison.hpp"
#include "fatigue/files/trace_window.hpp"
#include "fatigue/files/dis_file.hpp"
#include "fatigue/files/file_check_sums.hpp"
#include "fatigue/files/sfd_file.hpp"
#include "framework/data_reads.hpp"
#include "framework/reader/trace_lines.hpp"

// A condition taken from an earlier run as its read kept it: its damage, and its distributions
// (none without "CYCLE DISTRIBUTION"), which the accumulation takes in place of its file.
struct EarlierCondition {
  ConditionDamage damage;
  CycleDistributions cycles;
};

// What the read of the conditions keeps for the analysis: the conditions taken from an
// earlier run, by name (trailing blanks cut): those read, and those whose files a step of this
// run writes, which the analysis reads back once written.
struct EarlierConditions {
  std::map<std::string, EarlierCondition, std::less<>> conditions;
  std::set<std::string, std::less<>> written_by_run;

  // The condition read under the name; nullptr when none was (its files are the run's own).
  const EarlierCondition* find(std::string_view name) const;
};

// The read of the conditions taken from an earlier run (names: each once, trailing blanks cut)
// through the run's reads, before its analyses, condition by condition: its trace against this
// run's data lines (trace, CHECK_CONDITION_TRACE) and its damage file against the trace ("Read
// short-term fatigue damage files"), then its distribution file ("Read cycle distribution
// files"); a damage file that a step of the run writes is the run's own and is not read (its
// condition is noted as written by the run), nor is such a distribution file. What cannot be
// used ends the read with its error block (the heading of FATIGUE_ANALYSIS and the lines of the
// checks below); a warning of a trace is a block of its own and the read's status READ_WARNING.
// named_in: where the conditions file names each condition ("line 8 of riser_conditions.inp"),
// which a failure of its damage or distribution file ends with after "Named in......: " (none
// where it has no entry or an empty one). False after the read that failed.
bool READ_EARLIER_CONDITIONS(const std::vector<std::string>& names, const FatigueInputData& f,
                             const FatigueConditionData& conditions,
                             const std::vector<TraceLine>& trace, DataReads& reads,
                             EarlierConditions& earlier,
                             const std::vector<std::string>& named_in = {});

// The check of the condition's trace file against this run's trace lines, in this order, so
// that a refusal gives the reason that holds:
// - no trace file: READ_WARNING, its data and files are not checked;
// - a trace that cannot be read, or that is another condition's: READ_FAILED;
// - FILES lines of a trace of this format that are no check sum of its files, and data that
//   differ from this run's, quantity by quantity (TRACE_DIFFERENCE: the scope Whole
//   for this build's trace, Shared for another build's of this format, SharedWithoutCheckSums
//   for a trace of another format, whose check sums are of another kind): READ_FAILED, naming
//   each, and what to do (rerun the task; copy a condition's three files together);
// - a trace whose run wrote no distribution file where this run reads one
//   (reads_distribution): READ_FAILED;
// - a trace of another format (its files not checked), or of another build (whose program may
//   compute otherwise), each naming every quantity not checked, and a trace that says WARNING
//   but for a window not used that it names: READ_WARNING.
// files: the trace's FILES lines, which the reads of the files compare with what they read
// (UNTRACED_FILE_REFUSAL); files_traced: the trace holds check sums of them of this build's
// kind (its format is kTraceFormat).
struct TraceCheck {
  int status = 0;
  std::vector<std::string> lines;
  std::vector<ConditionTrace::Line> files;
  bool files_traced = false;
};
// The analysis time window is judged apart (JUDGE_TRACE_WINDOW): this run's (window_place: the
// line of the data that gives it) against the part of the series that the trace's condition
// took, as one run of this run's data would take it on the condition's series (series_at_hand:
// the times of the series beside the run, where the trace does not tell them); a window that
// takes another part is refused with the other differences, naming its line, and one that this
// run would not use on the series (it lies outside it) is warned of as one run warns of it,
// READ_WARNING.
// listing_unit: where the read of the trace warns of lines after its END (none when negative),
// which makes the status READ_WARNING where nothing refuses the trace.
TraceCheck CHECK_CONDITION_TRACE(std::string_view condition, std::string_view file,
                                 bool reads_distribution, const HeldTraceLines& lines,
                                 std::string_view window_place = {}, const SeriesAtHand& series_at_hand = {},
                                 int listing_unit = -1);

// The refusal of a file of the condition, as its read took it (held: its FILES line, the check
// sum of file_check_sums.hpp that the read took), when it is not the file that the
// condition's trace (its FILES lines, traced; trace_file its name) was written with: the lines
// that name the condition, the file, the trace, its line and what the file gives, and what to
// do; none when it is the trace's.
std::vector<std::string> UNTRACED_FILE_REFUSAL(std::string_view condition, std::string_view file,
                                               std::string_view trace_file,
                                               const std::vector<ConditionTrace::Line>& traced,
                                               const TraceLine& held);

// Reads the damage file sfd whole (READ_DAMAGE_FILE_BACK: its results the fatigue data's
// identifiers, in order, and no more) into damage, with nvalues values a result, and, when sum
// is given, adds its values to the check sum as they are read. Returns the lines that say why
// the file cannot be used (none when it was read), which name the file and never a unit.
std::vector<std::string> READ_CONDITION_DAMAGE(std::string_view sfd,
                                               const std::vector<std::string>& identifiers,
                                               int nvalues, ConditionDamage& damage,
                                               DamageFileSum* sum = nullptr);

// Reads the distribution file dis (dis_file.hpp) of the condition whose damage file sfd was
// read into damage whole into cycles, on CONDITION_DISTRIBUTION_UNIT (closed again), checking
// it result by result (identifiers: the fatigue data's, in result order):
// - against the fatigue data (data): one distribution per result, NCLASS classes
//   each, with fixed class limits those of the data, else limits that rise over the first
//   class of a distribution with cycles; every value finite;
// - against the damage file: a result without cycles in the distribution has a largest stress
//   range and a damage rate of 0 there; the largest stress range of a result with cycles (over
//   the stress factor SCF x TCF) lies in the highest class that holds cycles (rounding aside;
//   automatic limits, whose counting may move a range by a class, one class either side), and
//   with automatic limits, which end at the largest range of the result's cycles, it is the
//   last limit (or 1.1 times it, for ranges all but equal, whose classes are widened), to the
//   precision of the damage file. Where the ranges of every result fit one other stress factor,
//   the files agree with each other and were made with that factor: the refusal says so, with
//   the factor; else the files are not of one condition.
// A distribution whose first count is below -0.5 holds no data and is not compared.
// untraced: the refusal of the file as read (its check sum, taken as its distributions are
// read) when it is not the file that the condition's trace was written with
// (UNTRACED_FILE_REFUSAL), checked once the file is read and before it is compared with the
// damage file; an empty function for a condition whose trace holds no check sums (no sum is
// taken), whose refusal then says that the condition came without a trace that names its data.
// Returns the lines that say why the file cannot be taken (none when it was read), which name
// the file, the result and the reason, never a unit.
using UntracedFileCheck = std::function<std::vector<std::string>(const TraceLine& held)>;
std::vector<std::string> READ_CONDITION_DISTRIBUTIONS(std::string_view dis, std::string_view sfd,
                                                      const ConditionDamage& damage,
                                                      const std::vector<std::string>& identifiers,
                                                      const FatigueInputData& data,
                                                      const UntracedFileCheck& untraced,
                                                      CycleDistributions& cycles);
