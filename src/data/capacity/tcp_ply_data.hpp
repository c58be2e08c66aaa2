#pragma once
// TCP_PLY_DATA: the matrices of every ply of the composite pipe under analysis that its ply
// stresses need: the transfer matrices at the inner, mid and outer radius, the rotation of
// stresses and of strains into the ply's axes, the stiffness in cylinder axes and the axial
// modulus of its plain bending.
// Written by TCP_PLY_SETUP at the start of the composite-pipe extreme analysis, which frees
// it (RESET_TCP_PLY_DATA) on every way out.
// Read by the stress factorisation of the composite-pipe analysis.
// Matrices are 4 by 4 in the component order radial, hoop, axial, hoop-axial shear, stored
// by columns (16 doubles, first index fastest); ply k is layer first + k - 1 of the pipe.
#include <vector>

struct TcpPlyData {
  int NPLY = 0;
  // (16, NPLY, 3): the tube transfer matrix of ply k at radial position p (1 inner radius,
  // 2 mid-wall radius (inner + outer) x 0.5, 3 outer radius).
  std::vector<double> TCP_PLY_TRANSFER;
  // (16, NPLY): stresses from cylinder into ply axes, the transformation of the negated ply
  // direction.
  std::vector<double> TCP_PLY_TRANSFORMATION;
  // (16, NPLY): strains from cylinder into ply axes, the transpose of the transformation of
  // the ply direction, so that the ply's stress and strain in its own axes obey its
  // material law.
  std::vector<double> TCP_PLY_STRAIN_TRANSFORMATION;
  // (16, NPLY): the ply stiffness in cylinder axes.
  std::vector<double> TCP_PLY_STIFFNESS;
  // (NPLY): the axial modulus of the ply with its radial and hoop stresses free
  // (ORTHO_CONDENSED_MODULUS of its stiffness), which its beam bending stress takes.
  std::vector<double> TCP_PLY_AXIAL_MODULUS;

  const double* transfer(int k, int p) const { return &TCP_PLY_TRANSFER[at(k, p)]; }
  const double* transformation(int k) const { return &TCP_PLY_TRANSFORMATION[at(k, 1)]; }
  const double* strain_transformation(int k) const { return &TCP_PLY_STRAIN_TRANSFORMATION[at(k, 1)]; }
  const double* stiffness(int k) const { return &TCP_PLY_STIFFNESS[at(k, 1)]; }
  double axial_modulus(int k) const { return TCP_PLY_AXIAL_MODULUS[static_cast<size_t>(k - 1)]; }

  // Offset of the matrix of ply k (1-based) at position p (1-based; 1 for the per-ply
  // matrices).
  size_t at(int k, int p) const {
    return 16 * (static_cast<size_t>(k - 1) + static_cast<size_t>(NPLY) * static_cast<size_t>(p - 1));
  }
};

inline TcpPlyData TCP_PLY_DATA;

inline void RESET_TCP_PLY_DATA() { TCP_PLY_DATA = TcpPlyData{}; }
