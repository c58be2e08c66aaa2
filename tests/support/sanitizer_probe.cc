// A small program that makes the sanitizers of the Debug build report, or an array access
// report a bounds fault: started as the built program starts (its reports kept beside it, its
// own exit status), then the fault that its argument names. It checks the bounds of its own
// arrays in every build (compiled with QUELTA_BOUNDS_CHECK); their element type is its own, so
// that no array of the libraries, which check only in the Debug build, is the one it uses.
// Only test programs build it.
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "framework/sys/sanitizer_reports.hpp"
#include "platform/array1.hpp"

namespace {

struct ProbeValue {
  int value = 0;
};

// Element i of the values, through a view of them.
int view_value(const std::vector<ProbeValue>& values, int i) {
  return recio::Vec1View<const ProbeValue>(values.data(), static_cast<int>(values.size()))(i).value;
}

}  // namespace

int main(int argc, char** argv) {
  sys::keep_sanitizer_reports("sanitizer_probe");
  const char* fault = argc > 1 ? argv[1] : "";
  volatile int largest = INT_MAX;
  volatile double huge = 1e20;
  if (std::strcmp(fault, "signed-overflow") == 0) std::printf("%d\n", largest + argc);
  if (std::strcmp(fault, "float-cast") == 0) std::printf("%d\n", static_cast<int>(huge));
  if (std::strcmp(fault, "heap-buffer-overflow") == 0) {
    std::vector<int> values(4, 0);
    const int* data = values.data();
    std::printf("%d\n", data[argc + 3]);
  }
  if (std::strcmp(fault, "vector-index") == 0) {
    const std::vector<ProbeValue> values(5);
    std::printf("%d\n", view_value(values, argc + 5));
  }
  if (std::strcmp(fault, "matrix-index") == 0) {
    const recio::Mat1<ProbeValue> matrix(3, 4);
    std::printf("%d\n", matrix(argc + 2, 0).value);
  }
  if (std::strcmp(fault, "leak") == 0) {
    int* p = new int[4];
    p[0] = argc;
    std::printf("%p\n", static_cast<void*>(p));
  }
  return 0;
}
