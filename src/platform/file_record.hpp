#pragma once
// One record of a text file read anew from the file's start, apart from the unit that reads it:
// for a message about a line that a reader has read past, whose unit may stand at the file's end
// or be closed already.
#include <cstdint>
#include <string>
#include <string_view>

namespace recio {

// Reads record `number` (from 1) of the file `name` (as the program holds it; os_path) into
// record, without its line end, as read_record reads the records of a unit: a UTF-8 byte-order
// mark at the file's start passed over, a record ending at LF, CR LF or a lone CR, a record
// longer than kMaxRecordLength counted as one and passed over. Only a regular file is read: a
// named pipe or a device would give other records than the reader's, or wait. Returns 0, kEnd
// when the file has fewer records, or an error number (the file cannot be opened or read, it is
// no regular file, the record is too long, the file is saved as UTF-16); record is empty then.
int read_file_record(std::string_view name, int64_t number, std::string& record);

}  // namespace recio
