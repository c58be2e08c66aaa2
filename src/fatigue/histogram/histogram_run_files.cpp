// The histogram converter's read of its file before the run's first analysis, and the files
// its conversion writes.
#include <algorithm>
#include <string>
#include <vector>

#include "fatigue/fatigue_analyses.hpp"
#include "fatigue/files/fatigue_file_names.hpp"
#include "fatigue/histogram/histogram_reader.hpp"
#include "framework/read_status_texts.hpp"
#include "framework/settings/unit_numbers.hpp"
#include "platform/units.hpp"

std::string CONVERTER_CONDITIONS_FILE_NAME() {
  return FATIGUE_OUTPUT_FILE_NAME("fatigue_condition.inp", "");
}

int HISTOGRAM_RUN_FILES(const std::string& histogram_file, int screen_unit, DataReads& reads,
                        KeptRead& kept, RunFileList& files, std::vector<std::string>& conditions) {
  conditions.clear();
  // The main program hands the converter the histogram as a file of its own.
  const int status = reads.read(read_texts::kHistogram, [&](int listing_unit) {
    int st = 0;
    READ_HISTOGRAM(INPUT_UNIT, listing_unit, 1, histogram_file, screen_unit, kept, st);
    return st;
  });
  // A read not made keeps no group.
  static const HistogramRead kNothing;
  const HistogramRead& read = kept.get<HistogramRead>() != nullptr ? *kept.get<HistogramRead>() : kNothing;
  int listed = 0;  // classes whose pairs are in the list
  for (const HistogramGroup& group : read.groups) {
    const int bins = static_cast<int>(group.bins.size());
    for (int bin = listed + 1; bin <= bins; ++bin) {
      const SeriesStoreFiles pair = SERIES_STORE_FILE_NAMES(HISTOGRAM_CLASS_NAME(bin));
      files.add_carried_output(Carried::Series, "The histogram class series file", pair.series);
      files.add_carried_output(Carried::Series, "The histogram class key file", pair.key);
    }
    listed = std::max(listed, bins);
  }
  // The conditions file lists the classes of the last group.
  if (!read.groups.empty())
    for (int bin = 1; bin <= static_cast<int>(read.groups.back().bins.size()); ++bin)
      conditions.push_back(HISTOGRAM_CLASS_NAME(bin));
  // Every group removes the pairs numbered above its bins: those above the largest group are
  // an earlier run's.
  if (listed > 0)
    for (const std::string& name : HISTOGRAM_SERIES_ABOVE(listed))
      files.add_output("An earlier histogram class file that the conversion removes", name,
                       OutputFate::Cleared);
  // Every group writes the conditions file.
  if (listed > 0 || status < 0)
    files.add_output("The conditions file of the histogram converter", CONVERTER_CONDITIONS_FILE_NAME());
  return status < 0 ? -1 : 0;
}
