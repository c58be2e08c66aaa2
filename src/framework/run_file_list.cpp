/*
 * Gathers a run's inputs and outputs in two lists, in the order they are added. The variants for
 * carried files and error listings first make a plain entry, then mark the last one.
 */
#include "framework/run_file_list.hpp"

#include <utility>

#include "platform/fixed_text.hpp"
#include "platform/os_path.hpp"

void RunFileList::add_input(std::string_view kind, std::string_view given, std::string_view opened) {
  if (recio::len_trim(opened) == 0) return;
  // The blank test above looks at the opened name alone, so a blank `given` still makes an entry.
  inputs_.push_back({std::string(kind), std::string(recio::trim_right(given)), recio::os_path(opened)});
}

void RunFileList::add_output(std::string_view kind, std::string_view opened, OutputFate fate) {
  if (recio::len_trim(opened) == 0) return;
  outputs_.push_back({std::string(kind), std::string(recio::trim_right(opened)), recio::os_path(opened),
                      Carried::Nothing, fate});
}

void RunFileList::add_error_listing(std::string_view kind, std::string_view opened) {
  add_output(kind, opened);
  // A blank name added nothing, so without this test back() would mark an earlier output or read
  // an empty list.
  if (recio::len_trim(opened) != 0) outputs_.back().holds_step_error = true;
}

void RunFileList::add_carried_input(Carried carried, std::string_view kind, std::string_view given,
                                    std::string_view opened) {
  add_input(kind, given, opened);
  if (recio::len_trim(opened) != 0) inputs_.back().carried = carried;
}

void RunFileList::add_files(const RunFileList& other) {
  inputs_.insert(inputs_.end(), other.inputs_.begin(), other.inputs_.end());
  outputs_.insert(outputs_.end(), other.outputs_.begin(), other.outputs_.end());
}

void RunFileList::note_named_in(size_t first_output, std::string_view place) {
  // With 3 outputs listed before a step adds 2, passing 3 marks just those two; passing the
  // current size marks none.
  for (size_t k = first_output; k < outputs_.size(); ++k) outputs_[k].named_in = place;
}

void RunFileList::add_carried_output(Carried carried, std::string_view kind, std::string_view opened) {
  add_output(kind, opened);
  if (recio::len_trim(opened) != 0) outputs_.back().carried = carried;
}
