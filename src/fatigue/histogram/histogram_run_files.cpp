// The files that the histogram converter's conversion writes.
#include <algorithm>
#include <string>
#include <vector>

#include "fatigue/fatigue_analyses.hpp"
#include "fatigue/files/fatigue_file_names.hpp"
#include "fatigue/histogram/histogram_reader.hpp"

std::string CONVERTER_CONDITIONS_FILE_NAME() {
  return FATIGUE_OUTPUT_FILE_NAME("fatigue_condition.inp", "");
}

std::vector<std::string> HISTOGRAM_CONDITIONS(const HistogramRead* read) {
  std::vector<std::string> conditions;
  // The conditions file lists the classes of the last group.
  const int last = read == nullptr || read->groups.empty()
                       ? 0
                       : static_cast<int>(read->groups.back().bins.size());
  for (int bin = 1; bin <= last; ++bin) conditions.push_back(HISTOGRAM_CLASS_NAME(bin));
  return conditions;
}

void HISTOGRAM_RUN_FILES(const HistogramRead* read, RunFileList& files) {
  int listed = 0;  // classes whose pairs are in the list
  if (read != nullptr)
    for (const HistogramGroup& group : read->groups) {
      const int bins = static_cast<int>(group.bins.size());
      for (int bin = listed + 1; bin <= bins; ++bin) {
        const SeriesStoreFiles pair = SERIES_STORE_FILE_NAMES(HISTOGRAM_CLASS_NAME(bin));
        files.add_carried_output(Carried::Series, "The histogram class series file", pair.series);
        files.add_carried_output(Carried::Series, "The histogram class key file", pair.key);
      }
      listed = std::max(listed, bins);
    }
  // Every group removes the files of the classes numbered above its bins: the pairs above the
  // largest group are an earlier run's (those up to it some group writes), and so are the
  // results of the classes above the last one, whose conditions the conditions file holds.
  if (listed > 0)
    for (const HistogramClassFile& file :
         HISTOGRAM_CLASS_FILES_ABOVE(static_cast<int>(HISTOGRAM_CONDITIONS(read).size()))) {
      if (file.series && file.bin <= listed) continue;
      files.add_output(file.series ? "An earlier histogram class file that the conversion removes"
                                   : "An earlier result of a histogram class that the conversion removes",
                       file.name, OutputFate::Cleared);
    }
  // Every group writes the conditions file; a histogram not read (or not read whole) may hold
  // groups.
  if (listed > 0 || read == nullptr)
    files.add_output("The conditions file of the histogram converter", CONVERTER_CONDITIONS_FILE_NAME());
}
