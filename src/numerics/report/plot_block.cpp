#include "numerics/report/plot_block.hpp"

#include "platform/units.hpp"

namespace {

// The first error number of a sequence of writes.
int first_error(std::initializer_list<int> codes) {
  for (int code : codes)
    if (code != 0) return code;
  return 0;
}

}  // namespace

int PLOT_BLOCK_HEAD(int unit, std::string_view title, int ncurves, int ntexts) {
  return first_error({recio::write_free(unit, title), recio::write_free(unit, ncurves, ncurves, ntexts)});
}

int PLOT_BLOCK_HEAD(int unit, std::string_view title, std::string_view control_text) {
  return first_error({recio::write_free(unit, title), recio::write_free(unit, control_text)});
}

int PLOT_CURVE(int unit, std::span<const float> x, std::span<const float> y) {
  return PLOT_CURVE(unit, recio::Item(static_cast<int>(x.size())), recio::Item(x), recio::Item(y));
}

int PLOT_CURVE(int unit, const recio::Item& count, const recio::Item& x, const recio::Item& y) {
  return first_error({recio::write_free(unit, count), recio::write_free(unit, x), recio::write_free(unit, y)});
}

int PLOT_BLOCK_TEXTS(int unit, std::initializer_list<std::string_view> texts) {
  int code = 0;
  for (std::string_view t : texts) {
    const int c = recio::write_free(unit, t);
    if (code == 0) code = c;
  }
  return code;
}
