#include "framework/sys/sanitizer_reports.hpp"

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>
#endif

namespace sys {

#if defined(__SANITIZE_ADDRESS__)

namespace {

// The line the stop writes, made before any report: the stop may come in any state, the leak
// check's after the static objects are gone, so the line lives in storage of its own.
char stop_line[1024];
size_t stop_line_size = 0;

void stopped_by_report() {
  const ssize_t written = ::write(STDERR_FILENO, stop_line, stop_line_size);
  (void)written;
  ::_exit(kSanitizerStopStatus);
}

int add_object(dl_phdr_info* info, size_t, void* objects) {
  if (info->dlpi_name != nullptr && *info->dlpi_name != '\0')
    static_cast<std::vector<std::string>*>(objects)->emplace_back(info->dlpi_name);
  return 0;
}

}  // namespace

bool sanitizers_built() { return true; }

void keep_sanitizer_reports(const char* program, const char* folder) {
  const std::string prefix = *folder == '\0' ? std::string(kSanitizerReportName)
                                             : std::string(folder) + "/" + kSanitizerReportName;
  const std::string line = std::string(program) + ": a sanitizer report stopped the run, see " + prefix + "." +
                           std::to_string(::getpid()) + "\n";
  stop_line_size = line.copy(stop_line, sizeof stop_line);
  // Every loaded object that defines the sanitizers' interface: the program itself (a
  // runtime linked in) and each runtime library, whose own definitions dlsym finds first.
  std::vector<std::string> objects;
  ::dl_iterate_phdr(add_object, &objects);
  std::vector<void*> handles{::dlopen(nullptr, RTLD_NOW)};
  for (const std::string& name : objects) handles.push_back(::dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD));
  using SetReportPath = void (*)(const char*);
  using SetDeathCallback = void (*)(void (*)());
  std::vector<void*> told;
  for (void* handle : handles) {
    if (handle == nullptr) continue;
    void* set_path = ::dlsym(handle, "__sanitizer_set_report_path");
    void* set_death = ::dlsym(handle, "__sanitizer_set_death_callback");
    if (set_path != nullptr && set_death != nullptr &&
        std::find(told.begin(), told.end(), set_path) == told.end()) {
      reinterpret_cast<SetReportPath>(set_path)(prefix.c_str());
      reinterpret_cast<SetDeathCallback>(set_death)(stopped_by_report);
      told.push_back(set_path);
    }
    ::dlclose(handle);
  }
}

#else

bool sanitizers_built() { return false; }

void keep_sanitizer_reports(const char*, const char*) {}

#endif

}  // namespace sys
