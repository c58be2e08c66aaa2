#pragma once
// What a step's read hands to its analysis: the data the read made, of a type that the read
// and the analysis alone know. The main program only carries it from the one to the other
// (main/run_steps.hpp), so its own code never names the type.
#include <any>
#include <memory>

class KeptRead {
 public:
  // A new T, held in place of whatever was held before.
  template <class T>
  T& make() {
    auto data = std::make_shared<T>();
    data_ = data;
    return *data;
  }
  // The T held; nullptr when none is (no read was made, or one of another type).
  template <class T>
  T* get() const {
    const auto* data = std::any_cast<std::shared_ptr<T>>(&data_);
    return data != nullptr ? data->get() : nullptr;
  }

 private:
  std::any data_;
};
