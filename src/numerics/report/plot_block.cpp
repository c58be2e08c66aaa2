#include "numerics/report/plot_block.hpp"

#include <cstddef>
#include <string>
#include <vector>

#include "framework/result_reals.hpp"
#include "platform/units.hpp"

namespace {

// The first error number of a sequence of writes.
int first_error(std::initializer_list<int> codes) {
  for (int code : codes)
    if (code != 0) return code;
  return 0;
}

// The value k of a numeric item (a scalar or a span); 0 for texts.
double real_value(const recio::Item& item, size_t k) {
  switch (item.scalar_kind()) {
    case recio::Item::Kind::Real: return item.real_at(k);
    case recio::Item::Kind::Double: return item.double_at(k);
    case recio::Item::Kind::Int: return item.int_at(k);
    default: return 0.0;
  }
}

// The position of the first value of a numeric item that the file's 4-byte reals cannot
// hold, -1 when they hold every one (integers always fit).
std::ptrdiff_t first_unfit(const recio::Item& item) {
  switch (item.scalar_kind()) {
    case recio::Item::Kind::Real: return first_unfit_result_real(item.real_values());
    case recio::Item::Kind::Double: return first_unfit_result_real(item.double_values());
    default: return -1;
  }
}

// Every abscissa and ordinate of a curve within the file's 4-byte reals, before any is written.
void check_points(int unit, const recio::Item& x, const recio::Item& y, std::string_view quantity) {
  for (const recio::Item* item : {&x, &y}) {
    const std::ptrdiff_t first = first_unfit(*item);
    if (first < 0) [[likely]] continue;
    const size_t k = static_cast<size_t>(first);
    const double v = real_value(*item, k);
    std::vector<std::string> where = {result_place("Plot file", recio::unit_file_name(unit)),
                                      result_place("Point of the curve", static_cast<long long>(k) + 1)};
    if (item == &x) throw result_range_failure(v, "abscissa of the curve of the " + std::string(quantity), where);
    if (k < x.count() && fits_result_real(real_value(x, k))) {
      where.push_back(result_place("Abscissa", value_text(real_value(x, k), "(G12.5)")));
    }
    throw result_range_failure(v, quantity, where);
  }
}

}  // namespace

int PLOT_BLOCK_HEAD(int unit, std::string_view title, int ncurves, int ntexts) {
  return first_error({recio::write_free(unit, title), recio::write_free(unit, ncurves, ncurves, ntexts)});
}

int PLOT_BLOCK_HEAD(int unit, std::string_view title, std::string_view control_text) {
  return first_error({recio::write_free(unit, title), recio::write_free(unit, control_text)});
}

int PLOT_CURVE(int unit, std::span<const float> x, std::span<const float> y,
               std::string_view quantity) {
  return PLOT_CURVE(unit, recio::Item(static_cast<int>(x.size())), recio::Item(x), recio::Item(y),
                    quantity);
}

int PLOT_CURVE(int unit, const recio::Item& count, const recio::Item& x, const recio::Item& y,
               std::string_view quantity) {
  check_points(unit, x, y, quantity);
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
