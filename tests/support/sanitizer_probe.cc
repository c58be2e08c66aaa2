// A small program of the Debug build that makes the sanitizers report: started as the built
// program starts (its reports kept beside it, its own exit status), then the fault that its
// argument names. Only test programs build it.
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "framework/sys/sanitizer_reports.hpp"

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
  if (std::strcmp(fault, "leak") == 0) {
    int* p = new int[4];
    p[0] = argc;
    std::printf("%p\n", static_cast<void*>(p));
  }
  return 0;
}
