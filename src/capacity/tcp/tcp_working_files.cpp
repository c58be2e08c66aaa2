/*
 * Registers working files in the run's list through two entry points, which share the three ply
 * files and differ in the first entry: the axi-symmetric response file or the element curves file.
 */
#include "capacity/tcp/tcp_working_files.hpp"

#include <string>
#include <string_view>

#include "axisym/axsyresp_records.hpp"
#include "capacity/capacity_analyses.hpp"
#include "capacity/curves/element_capacity_curves_file.hpp"
#include "capacity/tcp/tcp_lrfd_files.hpp"
#include "capacity/tcp/tcp_ply_displacements.hpp"
#include "framework/add_folder_path.hpp"

namespace {

void add_in_folder(std::string_view name, RunFileList& files) {
  // A copy, because the folder is put in front by changing the string in place.
  std::string in_folder(name);
  ADD_FOLDER_PATH(in_folder);
  files.add_output("The working file", in_folder, OutputFate::Working);
}

// The files the composite-pipe checks alone make.
void add_tcp_own_working_files(RunFileList& files) {
  for (const std::string_view name : {TCP_PLY_DISPLACEMENT_DAF, TCP_LRFD_STRESS_FILE, TCP_LRFD_STRAIN_FILE})
    add_in_folder(name, files);
}

}  // namespace

void ADD_TCP_WORKING_FILES(RunFileList& files) {
  add_in_folder(AXSYRESP_DAF, files);
  add_tcp_own_working_files(files);
}

void CAPACITY_WORKING_FILES(RunFileList& files) {
  // This name goes in as it stands, without add_in_folder.
  files.add_output("The working file", ELEMENT_CURVES_FILE_NAME, OutputFate::Working);
  add_tcp_own_working_files(files);
}
