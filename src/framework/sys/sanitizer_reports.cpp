#include "framework/sys/sanitizer_reports.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <string>

#include "platform/bounds_fault.hpp"

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>

#include <cstddef>
#include <vector>
#endif

namespace sys {

namespace {

// The report file of a bounds fault and the lines the stops write, made before any fault: a
// stop may come in any state, the leak check's after the static objects are gone, so they
// live in storage of their own.
char report_file[4096];
char sanitizer_stop_line[1024];
size_t sanitizer_stop_line_size = 0;
char bounds_stop_line[1024];
size_t bounds_stop_line_size = 0;

[[noreturn]] void end_with_stop_line(const char* line, size_t size) {
  const ssize_t written = ::write(STDERR_FILENO, line, size);
  (void)written;
  ::_exit(kSanitizerStopStatus);
}

// Keeps a bounds fault's report as a sanitizer's report is kept, and ends the process so.
[[noreturn]] void keep_bounds_fault(const char* text, size_t size) {
  const int fd = ::open(report_file, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd >= 0) {
    const ssize_t written = ::write(fd, text, size);
    (void)written;
    ::close(fd);
  }
  end_with_stop_line(bounds_stop_line, bounds_stop_line_size);
}

#if defined(__SANITIZE_ADDRESS__)

void stopped_by_report() { end_with_stop_line(sanitizer_stop_line, sanitizer_stop_line_size); }

int add_object(dl_phdr_info* info, size_t, void* objects) {
  if (info->dlpi_name != nullptr && *info->dlpi_name != '\0')
    static_cast<std::vector<std::string>*>(objects)->emplace_back(info->dlpi_name);
  return 0;
}

// Tells each sanitizer's runtime where its reports go and how a report ends the process.
void tell_sanitizers(const std::string& prefix) {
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

#endif

}  // namespace

#if defined(__SANITIZE_ADDRESS__)
bool sanitizers_built() { return true; }
#else
bool sanitizers_built() { return false; }
#endif

void keep_sanitizer_reports(const char* program, const char* folder) {
  const std::string prefix = *folder == '\0' ? std::string(kSanitizerReportName)
                                             : std::string(folder) + "/" + kSanitizerReportName;
  const std::string file = prefix + "." + std::to_string(::getpid());
  file.copy(report_file, sizeof report_file - 1);
  report_file[std::min(file.size(), sizeof report_file - 1)] = '\0';
  const std::string sanitizer_line = std::string(program) + ": a sanitizer report stopped the run, see " + file + "\n";
  sanitizer_stop_line_size = sanitizer_line.copy(sanitizer_stop_line, sizeof sanitizer_stop_line);
  const std::string bounds_line = std::string(program) + ": a bounds fault stopped the run, see " + file + "\n";
  bounds_stop_line_size = bounds_line.copy(bounds_stop_line, sizeof bounds_stop_line);
  recio::set_bounds_fault_report(keep_bounds_fault);
#if defined(__SANITIZE_ADDRESS__)
  tell_sanitizers(prefix);
#endif
}

}  // namespace sys
