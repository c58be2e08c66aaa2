#pragma once
// A table (i, j), 1-based, that holds only the columns and rows written so far: the reader's
// working tables per layer cost memory for the layers and entries the input gives, not for
// the largest model. An entry never written reads as T{}.
#include <cstddef>
#include <vector>

template <class T>
class GrownTable {
 public:
  // Entry (i, j), added (with the entries before it in its column) when new.
  T& operator()(int i, int j) {
    if (static_cast<size_t>(j) > columns_.size()) columns_.resize(static_cast<size_t>(j));
    std::vector<T>& column = columns_[static_cast<size_t>(j - 1)];
    if (static_cast<size_t>(i) > column.size()) column.resize(static_cast<size_t>(i));
    return column[static_cast<size_t>(i - 1)];
  }
  const T& operator()(int i, int j) const {
    static const T unset{};
    if (j < 1 || static_cast<size_t>(j) > columns_.size()) return unset;
    const std::vector<T>& column = columns_[static_cast<size_t>(j - 1)];
    return i < 1 || static_cast<size_t>(i) > column.size() ? unset : column[static_cast<size_t>(i - 1)];
  }

 private:
  std::vector<std::vector<T>> columns_;
};
