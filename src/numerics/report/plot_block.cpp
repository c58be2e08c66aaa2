#include "numerics/report/plot_block.hpp"

#include "platform/units.hpp"

void PLOT_BLOCK_HEAD(int unit, std::string_view title, int ncurves, int ntexts) {
  recio::write_free(unit, title);
  recio::write_free(unit, ncurves, ncurves, ntexts);
}

void PLOT_BLOCK_HEAD(int unit, std::string_view title, std::string_view control_text) {
  recio::write_free(unit, title);
  recio::write_free(unit, control_text);
}

void PLOT_CURVE(int unit, std::span<const float> x, std::span<const float> y) {
  PLOT_CURVE(unit, recio::Item(static_cast<int>(x.size())), recio::Item(x), recio::Item(y));
}

void PLOT_CURVE(int unit, const recio::Item& count, const recio::Item& x, const recio::Item& y) {
  recio::write_free(unit, count);
  recio::write_free(unit, x);
  recio::write_free(unit, y);
}

void PLOT_BLOCK_TEXTS(int unit, std::initializer_list<std::string_view> texts) {
  for (std::string_view t : texts) recio::write_free(unit, t);
}
