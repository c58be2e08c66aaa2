#pragma once
// The resident memory of the process. Its growth over a piece of work is the memory that the
// work touched for the first time, whatever the size of the pages the system gave it (a page
// fault can bring a huge page of 2 MiB); its peak over the work, less the resident memory
// before, counts the memory that the work touched fresh and gave back before its end too.
// What the system decides (which pages it gives) is counted as it is: the bytes a step of an
// analysis touches fresh do not depend on what a page costs on the host.
#include <unistd.h>

#include <cstddef>
#include <cstdio>
#include <cstring>

// The resident memory now, in bytes (0 where /proc cannot be read).
inline size_t resident_bytes() {
  long pages = 0, resident = 0;
  std::FILE* f = std::fopen("/proc/self/statm", "r");
  if (f != nullptr) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return static_cast<size_t>(resident) * static_cast<size_t>(sysconf(_SC_PAGESIZE));
}

// Sets the peak resident memory of the process to its resident memory now; false where the
// system does not allow it (then the peak is that since the start of the process).
inline bool reset_peak_resident() {
  std::FILE* f = std::fopen("/proc/self/clear_refs", "w");
  if (f == nullptr) return false;
  const bool ok = std::fputs("5", f) >= 0;
  return std::fclose(f) == 0 && ok;
}

// The peak resident memory in bytes (VmHWM), 0 where /proc cannot be read.
inline size_t peak_resident_bytes() {
  std::FILE* f = std::fopen("/proc/self/status", "r");
  if (f == nullptr) return 0;
  char line[256];
  size_t kib = 0;
  while (std::fgets(line, sizeof line, f) != nullptr) {
    if (std::strncmp(line, "VmHWM:", 6) == 0 && std::sscanf(line + 6, "%zu", &kib) == 1) break;
  }
  std::fclose(f);
  return kib * 1024;
}

// The address space of the process in bytes, now (VmSize) and at its peak (VmPeak): what it has
// mapped, touched or not, which a limit of the address space (ulimit -v) bounds; 0 where /proc
// cannot be read.
inline size_t address_space_bytes(const char* field = "VmSize:") {
  std::FILE* f = std::fopen("/proc/self/status", "r");
  if (f == nullptr) return 0;
  char line[256];
  size_t kib = 0;
  const size_t n = std::strlen(field);
  while (std::fgets(line, sizeof line, f) != nullptr) {
    if (std::strncmp(line, field, n) == 0 && std::sscanf(line + n, "%zu", &kib) == 1) break;
  }
  std::fclose(f);
  return kib * 1024;
}
inline size_t peak_address_space_bytes() { return address_space_bytes("VmPeak:"); }
