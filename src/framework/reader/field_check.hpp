#pragma once
// The read's twin of check_field_value (framework/result_reals.hpp): a value of the input that
// an output shows as it is in a field of fixed columns (a usage factor in the legends of a plot
// file, which a later program reads by position) is refused at its line when the field cannot
// hold it, by the rule the writer applies, before any analysis begins.
#include <string>
#include <string_view>

#include "framework/reader/input_file.hpp"
#include "platform/layout.hpp"

namespace reader {

// Throws ReadError when the field of the edit list ("(F5.3)") cannot hold v, which `shown`
// shows ("the legends of the capacity curve plots"): "The <what> must fit its field (F5.3) in
// <shown>; the line gives <v>".
template <class T>
void check_field_value(T v, std::string_view edit_list, std::string_view what, std::string_view shown) {
  if (recio::fields_hold(edit_list, v)) return;
  throw ReadError{0, {"The " + std::string(what) + " must fit its field " + std::string(edit_list) + " in " +
                      std::string(shown) + "; the line gives " + value_text(v)}};
}

}  // namespace reader
