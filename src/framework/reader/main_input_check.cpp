#include "framework/reader/main_input_check.hpp"

#include "framework/read_status_texts.hpp"
#include "framework/reader/input_file.hpp"
#include "framework/settings/unit_numbers.hpp"
#include "platform/fixed_text.hpp"

int CHECK_MAIN_INPUT_GROUP(DataReads& reads, std::string_view main_input_name, int line,
                           const std::string& problem) {
  if (problem.empty()) return 0;
  return reads.read(read_texts::kAnalysisData, [&](int listing_unit) {
    reader::InputFile in(INPUT_UNIT, recio::trim_right(main_input_name),
                         reader::MessageUnits{listing_unit, -1, false});
    in.write_read_error("** Error in program QUELTA **", " on input file",
                        reader::ReadError{0, {problem}, line});
    return reader::READ_FAILED;
  });
}
