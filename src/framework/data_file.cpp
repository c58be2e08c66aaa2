/*
 * Pairs a name with the flag that path() later acts on; path() works on a copy, so repeated calls
 * do not add the folder twice.
 */
#include "framework/data_file.hpp"

#include "framework/add_folder_path.hpp"
#include "platform/fixed_text.hpp"

std::string DataFile::path() const {
  std::string opened = name;
  if (flag == 1) ADD_FOLDER_PATH(opened);
  return opened;
}

DataFile DATA_FILE(const std::string& given, const std::string& main_input_path) {
  if (recio::len_trim(given) != 0) return {given, 1};
  return {main_input_path, 0};
}
