#pragma once
// MODAL_DAMPING_INPUT: the data of the main input groups "MODAL DAMPING", "MODAL DAMPING
// PLOT" and "PRINT MODES".
// Written by the keyword loop of the main program; read only by the modal damping analysis.
#include <array>

inline constexpr int MODAL_DAMPING_LIST_SIZE = 104;
inline constexpr int MODAL_DAMPING_PLOT_SIZE = 56;

struct ModalDampingInput {
  int M1 = 0;
  float R1 = 0.0f;
  float R2 = 0.0f;
  int n = 0;  // values in each list; a negative count stays negative
  std::array<float, MODAL_DAMPING_LIST_SIZE> list1{};
  std::array<float, MODAL_DAMPING_LIST_SIZE> list2{};
  int M2 = 0;
  float R4 = 0.0f;  // first value after M2 on its line
  float R3 = 0.0f;  // second value after M2
  int plot_count = 0;
  std::array<int, MODAL_DAMPING_PLOT_SIZE> plot_list{};
  int list_modes_flag = 0;  // "PRINT MODES"
  int plot_modes_flag = 0;  // "PRINT MODES"
};

inline ModalDampingInput MODAL_DAMPING_INPUT;

inline void RESET_MODAL_DAMPING_INPUT() { MODAL_DAMPING_INPUT = ModalDampingInput{}; }
