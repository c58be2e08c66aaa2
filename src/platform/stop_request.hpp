#pragma once
// A request to stop the run, made by a signal handler and answered by the unit operations.
// The handler only records the signal (request_stop). Every open, close, rewind, read and
// write of a unit checks for a request at its entry, where the unit table is consistent, and
// then calls the stop routine that the program registered, which ends the process in order.
// A read that waits on a keyboard or a pipe gives up when the signal interrupts it, and its
// unit operation then calls the routine. A computing loop that can run for more than about a
// second without reading or writing calls check_stop_request itself, often enough to answer
// within about a second (once an iteration of an outer loop, or once a block of iterations of
// an inner one: for_each_checking_stops). Without a stop routine a request changes nothing.
#include <algorithm>
#include <csignal>
#include <cstddef>
#include <cstdint>

namespace recio {

// Ends the process in order for the signal of the request. It is called once at most: the
// reads and writes it makes itself do not call it again. Should it return, the unit
// operation that called it goes on as if there had been no request.
using StopRoutine = void (*)(int signal_number);

// Registers the stop routine; nullptr for none.
void set_stop_routine(StopRoutine routine);

// Records a request to stop for the signal (a positive number). Async-signal-safe: the only
// call a signal handler makes. A request made while another waits changes nothing.
void request_stop(int signal_number) noexcept;

// Whether a request waits for a registered stop routine: a read interrupted by a signal
// gives up then instead of waiting on.
bool stop_pending() noexcept;

namespace stop_detail {
// The signal of the request that waits, 0 when none does.
extern volatile std::sig_atomic_t pending_signal;
[[gnu::cold, gnu::noinline]] void answer_stop_request();
}  // namespace stop_detail

// At the entry of a unit operation, and in long computing loops: calls the stop routine when
// a request waits (which ends the process). It costs one load and a branch not taken.
inline void check_stop_request() {
  if (stop_detail::pending_signal != 0) [[unlikely]]
    stop_detail::answer_stop_request();
}

// The iterations of an inner loop between two stop checks: a block of even microsecond
// iterations answers within a small part of a second.
inline constexpr int64_t kStopCheckBlock = 65536;

// Runs body(first, last) over the ranges that split begin, ..., end - 1 in order into blocks
// of `block` iterations (at least 1), with a stop check before each: the body's own loop over
// a range holds no check, so it stays the code it would be without the checks.
template <class Index, class Body>
inline void for_each_block_checking_stops(Index begin, Index end, int64_t block, Body&& body) {
  const Index step = static_cast<Index>(std::max<int64_t>(block, 1));
  for (Index first = begin; first < end;) {
    check_stop_request();
    const Index last = end - first > step ? first + step : end;
    body(first, last);
    first = last;
  }
}

// Runs body(i) for i = begin, ..., end - 1 in order, with a stop check before every block of
// `block` iterations (kStopCheckBlock unless given). The loop over a block holds no check, so
// the compiler keeps its vector code; a body may carry state from one iteration to the next.
template <class Index, class Body>
inline void for_each_checking_stops(Index begin, Index end, Body&& body,
                                    int64_t block = kStopCheckBlock) {
  for_each_block_checking_stops(begin, end, block, [&body](Index first, Index last) {
    for (Index i = first; i < last; ++i) body(i);
  });
}

// v becomes n copies of value, filled a million elements at a time with a stop check before
// each: the first touch of fresh memory is slow (tens of microseconds a page on a virtual
// machine), so that filling the gigabytes that a large count asks for answers a request too.
template <class Vector>
void assign_checking_stops(Vector& v, size_t n, const typename Vector::value_type& value) {
  constexpr size_t kChunk = size_t{1} << 20;
  v.clear();
  v.reserve(n);
  while (v.size() < n) {
    check_stop_request();
    v.insert(v.end(), std::min(n - v.size(), kChunk), value);
  }
}

// The run's end has begun (close_file_units, close_all_units): no request made before or
// after is answered, so the closing and the last messages go on whatever signal comes.
void end_stop_requests();

// For tests: forgets the request, the routine, that it was called and that the run's end
// had begun (reset_units).
void reset_stop_request();

}  // namespace recio
