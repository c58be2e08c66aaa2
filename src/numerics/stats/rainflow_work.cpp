/*
 * Hands each thread its own kept block, raising a request for zero values to one.
 */
#include "numerics/stats/rainflow_work.hpp"

#include "platform/thread_kept.hpp"
#include "platform/work_array.hpp"

float* rainflow_detail::scratch(std::size_t count) {
  recio::WorkArray<float>& block = recio::thread_kept<recio::WorkArray<float>, struct RainflowScratch>();
  return block.room(static_cast<std::ptrdiff_t>(count > 0 ? count : 1));
}
