// The files the histogram converter of a run writes, found before the run's first analysis
// by reading the histogram file as the converter reads it, quietly.
#include <algorithm>
#include <string>
#include <vector>

#include "fatigue/fatigue_analyses.hpp"
#include "fatigue/files/fatigue_file_names.hpp"
#include "fatigue/histogram/histogram_reader.hpp"
#include "framework/add_folder_path.hpp"
#include "framework/read_status_texts.hpp"
#include "framework/reader/input_file.hpp"
#include "framework/settings/unit_numbers.hpp"
#include "platform/fixed_text.hpp"

std::string CONVERTER_CONDITIONS_FILE_NAME() {
  return FATIGUE_OUTPUT_FILE_NAME("fatigue_condition.inp", "");
}

int HISTOGRAM_RUN_FILES(const std::string& histogram_file, RunFileList& files,
                        std::vector<std::string>& conditions) {
  conditions.clear();
  // Every group writes the conditions file; one that cannot be read may too.
  const auto add_conditions_file = [&files] {
    files.add_output("The conditions file of the histogram converter", CONVERTER_CONDITIONS_FILE_NAME());
  };
  // The main program hands the converter the histogram as a file of its own.
  std::string path = histogram_file;
  ADD_FOLDER_PATH(path);
  // The read is the check of the file; the check that fails reads it again for its messages.
  const auto add_check = [&](int status) {
    files.add_check(read_texts::kHistogram, path,
                    [histogram_file](int unit) {
                      HistogramRead read;
                      int read_status = 0;
                      READ_HISTOGRAM(INPUT_UNIT, unit, 1, histogram_file, -1, read, read_status);
                      return read_status;
                    },
                    status);
  };
  reader::InputFile in(INPUT_UNIT, recio::trim_right(path), reader::MessageUnits{}, 80);
  if (in.open() != 0) {
    add_check(-1);
    add_conditions_file();
    return -1;
  }
  int listed = 0;  // classes whose pairs are in the list
  int last = 0;    // bins of the last group: the classes of the conditions file
  int status = 0;
  try {
    READ_HISTOGRAM_GROUPS(in, true, [&](const HistogramGroup& group) {
      last = static_cast<int>(group.bins.size());
      for (int bin = listed + 1; bin <= last; ++bin) {
        const SeriesStoreFiles pair = SERIES_STORE_FILE_NAMES(HISTOGRAM_CLASS_NAME(bin));
        files.add_carried_output(Carried::Series, "The histogram class series file", pair.series);
        files.add_carried_output(Carried::Series, "The histogram class key file", pair.key);
      }
      listed = std::max(listed, last);
      conditions.clear();
      for (int bin = 1; bin <= last; ++bin) conditions.push_back(HISTOGRAM_CLASS_NAME(bin));
      return true;
    });
  } catch (const reader::ReadError&) {
    status = -1;
  }
  in.close();
  add_check(status);
  // Every group removes the pairs numbered above its bins: those above the largest group are
  // an earlier run's.
  if (listed > 0)
    for (const std::string& name : HISTOGRAM_SERIES_ABOVE(listed))
      files.add_output("An earlier histogram class file that the conversion removes", name,
                       OutputFate::Cleared);
  if (listed > 0 || status != 0) add_conditions_file();
  return status;
}
