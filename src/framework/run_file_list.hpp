#pragma once
// The files one run reads and writes, gathered before its first analysis: the main input
// file, the data files it names, the names those hold (series, capacity curves, ...) and
// every output, per condition and per class included. The main program refuses a run one of
// whose outputs is one of its inputs, locks every folder the run writes into and removes the
// earlier run's files of the outputs, all before the first analysis.
#include <string>
#include <string_view>
#include <vector>

// What a file carries from one step of a run to a later one. A file that a step writes as
// one of these and a later step reads as the same is read back: the run's own result, not an
// input that the run would overwrite. The steps that write them come before those that read
// them: the histogram converter (series) before the fatigue and extreme analyses, the stress
// tabulation (capacity curve) before the extreme analysis.
enum class Carried {
  Nothing,
  Series,         // a global response pair (".ts", ".key")
  CapacityCurve,  // the cross section's capacity curve file
};

// What becomes of an output in a run that ends normally.
enum class OutputFate {
  Kept,     // the run leaves it
  Working,  // the step that makes it deletes it again
  Cleared,  // an earlier run's file that a step removes; this run does not write it
  Backup,   // the earlier file of the name moved aside (made only where there was one)
};

struct RunFile {
  std::string kind;  // what the file is to the run, for messages ("The SN curve file")
  std::string name;  // the name as the input gave it, without trailing blanks, for messages
  std::string path;  // the name the step opens, as the OS sees it (recio::os_path)
  Carried carried = Carried::Nothing;
  OutputFate fate = OutputFate::Kept;  // of an output
  // Where the input names what the file's name is built from ("line 8 of
  // riser_conditions.inp"), for messages; empty when its name is the program's own.
  std::string named_in = {};
  // An output that holds the error block of its step where the step fails (a condition's
  // listing): it stays when the step's other outputs are removed.
  bool holds_step_error = false;

  bool operator==(const RunFile&) const = default;
};

class RunFileList {
 public:
  // A file a step reads. given: the name as the input gave it (shown in messages); opened:
  // the name the step opens (FOLDER in front where the step puts it). A blank name adds
  // nothing.
  void add_input(std::string_view kind, std::string_view given, std::string_view opened);
  void add_input(std::string_view kind, std::string_view opened) { add_input(kind, opened, opened); }
  // A file a step creates or empties at its open, named as the step opens it. A file that a
  // later step of the same run reads back (a condition's ".sfd") is an output only. The kind
  // names the output for messages and tells two outputs apart: two entries of one kind and
  // one name are one output listed twice (a working file that two steps use in turn, a
  // condition listed twice). A blank name adds nothing.
  void add_output(std::string_view kind, std::string_view opened,
                  OutputFate fate = OutputFate::Kept);
  // A listing kept that holds its step's error block where the step fails.
  void add_error_listing(std::string_view kind, std::string_view opened);
  // An input or output that may carry a result from one step of the run to a later one.
  void add_carried_input(Carried carried, std::string_view kind, std::string_view given,
                         std::string_view opened);
  void add_carried_input(Carried carried, std::string_view kind, std::string_view opened) {
    add_carried_input(carried, kind, opened, opened);
  }
  void add_carried_output(Carried carried, std::string_view kind, std::string_view opened);
  // Every input and output of other, after those of this list.
  void add_files(const RunFileList& other);
  // Notes where the input names the outputs from the first_output-th on (RunFile::named_in).
  void note_named_in(size_t first_output, std::string_view place);

  const std::vector<RunFile>& inputs() const { return inputs_; }
  const std::vector<RunFile>& outputs() const { return outputs_; }

  bool operator==(const RunFileList&) const = default;

 private:
  std::vector<RunFile> inputs_;
  std::vector<RunFile> outputs_;
};
