// The histogram converter's read of its file before the run's first analysis.
#include <string>

#include "fatigue/fatigue_analyses.hpp"
#include "fatigue/histogram/histogram_reader.hpp"
#include "framework/read_status_texts.hpp"
#include "framework/settings/unit_numbers.hpp"

int READ_HISTOGRAM_FILE(const std::string& histogram_file, int screen_unit, DataReads& reads,
                        Kept<HistogramRead>& kept,
                        reader::InputFile::KeywordTest main_input_keywords) {
  HistogramRead& read = kept.make();
  // The main program hands the converter the histogram as a file of its own.
  const int status = reads.read(read_texts::kHistogram, [&](int listing_unit) {
    int st = 0;
    READ_HISTOGRAM(INPUT_UNIT, listing_unit, 1, histogram_file, screen_unit, read, st,
                   main_input_keywords);
    return st;
  });
  // A read that failed keeps no group: nothing is kept.
  if (status < 0) {
    kept = Kept<HistogramRead>{};
    return -1;
  }
  return 0;
}
