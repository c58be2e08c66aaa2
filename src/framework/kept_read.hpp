#pragma once
// What a step's read keeps for its lister and its call: one T, made by the read. The main
// program holds it and hands it on by its type's name alone, so the type may be declared there
// without its definition (only make() needs the whole type, and only the read calls it); the
// compiler then checks that a step's read, its lister and its call agree on the type.
#include <memory>

template <class T>
class Kept {
 public:
  // A new T, in place of whatever was kept before.
  T& make() {
    data_ = std::make_shared<T>();
    return *data_;
  }
  // The T kept; nullptr when no read made one.
  T* get() const { return data_.get(); }

 private:
  std::shared_ptr<T> data_;
};
