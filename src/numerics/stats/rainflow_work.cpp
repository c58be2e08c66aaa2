#include "numerics/stats/rainflow_work.hpp"

#include "platform/work_array.hpp"

float* rainflow_detail::scratch(std::size_t count) {
  thread_local recio::WorkArray<float> block;
  return block.room(static_cast<std::ptrdiff_t>(count > 0 ? count : 1));
}
