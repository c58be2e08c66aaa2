/*
 * Joins the run's folder and a name, both without trailing blanks, in a separate string that
 * replaces the name only at the end; a second call would add the folder again.
 */
#include "framework/add_folder_path.hpp"

#include "framework/settings/run_settings.hpp"
#include "platform/fixed_text.hpp"

void ADD_FOLDER_PATH(std::string& name) {
  const std::string_view folder = recio::trim_right(FOLDER_PATH);
  std::string_view file = recio::trim_right(name);
  if (folder.empty() || file.empty()) return;
  const bool folder_slash = folder.back() == '\\';
  const bool file_slash = file.front() == '\\';
  if (folder_slash && file_slash) file.remove_prefix(1);
  std::string joined(folder);
  if (!folder_slash && !file_slash) joined += '\\';
  joined += file;
  if (joined.size() < name.size()) joined.resize(name.size(), ' ');
  name = joined;
}
