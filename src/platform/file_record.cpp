#include "platform/file_record.hpp"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>

#include "platform/io_status.hpp"
#include "platform/os_path.hpp"
#include "platform/sequential_file.hpp"
#include "platform/units.hpp"

namespace recio {

int read_file_record(std::string_view name, int64_t number, std::string& record) {
  record.clear();
  if (number < 1) return kNonExistentRecord;
  // Without O_NONBLOCK the open of a named pipe would wait for a writer.
  int fd;
  do {
    fd = ::open(os_path(name).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return errno == ENOENT ? kFileNotFound : kOpenFailure;
  struct stat st {};
  SequentialFile file;
  file.attach(fd, false, false);
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    file.close();
    return kOpenFailure;
  }
  file.mark_file_start();
  int status = kOk;
  for (int64_t k = 1; k <= number; ++k) {
    status = file.read_record(record, kMaxRecordLength);
    // A record too long is a line of the file all the same; the read after it skips its rest.
    if (status == kInputRecordTooLong && k < number) continue;
    if (status != kOk) break;
  }
  file.close();
  if (status != kOk) record.clear();
  return status;
}

}  // namespace recio
