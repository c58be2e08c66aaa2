// The series exports and hot-spot plots of the short-term processing are not part of this
// build: the exports write no files and the plot files stay as they are opened.
#include "fatigue/short_term_exports.hpp"

int OPEN_SHORT_TERM_EXPORTS(std::string_view, int, const float*, int) { return 0; }

int WRITE_LOCAL_RESPONSE_EXPORT(const ShortTermResult&, int) { return 0; }

int WRITE_FATIGUE_STRESS_EXPORT(const ShortTermResult&, int) { return 0; }

int CLOSE_SHORT_TERM_EXPORTS(int, int) { return 0; }

void ABANDON_SHORT_TERM_EXPORTS() {}

void ST_FPROS_PLOT(int, const float*, int, int, int, float, int, const float*, const float*,
                   const float*, const float*, const float*, const float*, int& status) {
  status = 0;
}
