/*
 * Holds one replaceable pointer to the services; while it is null, callers get a single Linux
 * object built on first use.
 */
#include "framework/sys/system_services.hpp"

#include "framework/sys/linux_services.hpp"

namespace sys {

namespace {
LinuxServices& linux_services() {
  static LinuxServices instance;
  return instance;
}
SystemServices* installed = nullptr;
}  // namespace

SystemServices& services() { return installed ? *installed : linux_services(); }

void use_services(SystemServices* replacement) { installed = replacement; }

}  // namespace sys
