#pragma once
// Storage that a routine keeps from call to call, one object per thread (the records a write
// formats into, a work array), made at its first use in a thread and destroyed when the thread
// ends. Unlike a `thread_local` object with a destructor, whose first use in a thread registers
// that destructor with the C library (an allocation that, refused, ends the process at once
// without a word), its first use allocates only the object: a refusal there is a
// std::bad_alloc like any other, which the run's error exit answers.
#include <pthread.h>

#include <new>
#include <utility>

namespace recio {

// The calling thread's object of type T for the place Tag (a type of the caller's own, so that
// no two places share an object), made from args at the thread's first call.
template <class T, class Tag, class... Args>
T& thread_kept(Args&&... args) {
  // A plain pointer needs no destructor: the key's destructor deletes the object at the
  // thread's end.
  thread_local T* kept = nullptr;
  if (kept != nullptr) [[likely]] return *kept;
  static const pthread_key_t key = [] {
    pthread_key_t k{};
    if (::pthread_key_create(&k, [](void* object) { delete static_cast<T*>(object); }) != 0) throw std::bad_alloc();
    return k;
  }();
  T* made = new T(std::forward<Args>(args)...);
  if (::pthread_setspecific(key, made) != 0) {
    delete made;
    throw std::bad_alloc();
  }
  kept = made;
  return *made;
}

}  // namespace recio
