#pragma once
// Tensor rotation about the radial axis, the oracle of the Voigt-form rotations between a
// ply's (or an orthotropic layer's) material axes and the cylinder axes. The material axes
// in cylinder components (radial, hoop, axial) are e1' = (1, 0, 0), e2' = (0, cos a, sin a),
// e3' = (0, -sin a, cos a): axis 3 (the fibre) at angle a from the pipe's axis towards the
// hoop direction.
// Six-component vectors hold (radial, hoop, axial, radial-hoop, radial-axial, hoop-axial
// shear); four-component ones (radial, hoop, axial, hoop-axial shear). Strains carry the
// engineering shear.
#include <array>
#include <cmath>

using Vec4 = std::array<double, 4>;
using Vec6 = std::array<double, 6>;
using Tensor3 = std::array<std::array<double, 3>, 3>;

namespace rotation_oracle_detail {

inline Tensor3 axes(double a) {
  // Row i = material axis i + 1 in cylinder components.
  return {{{1.0, 0.0, 0.0}, {0.0, std::cos(a), std::sin(a)}, {0.0, -std::sin(a), std::cos(a)}}};
}

inline Tensor3 tensor(const Vec6& v, double shear_factor) {
  Tensor3 t{};
  t[0][0] = v[0];
  t[1][1] = v[1];
  t[2][2] = v[2];
  t[0][1] = t[1][0] = v[3] * shear_factor;
  t[0][2] = t[2][0] = v[4] * shear_factor;
  t[1][2] = t[2][1] = v[5] * shear_factor;
  return t;
}

inline Vec6 vec(const Tensor3& t, double shear_factor) {
  return {t[0][0], t[1][1], t[2][2], t[0][1] * shear_factor, t[0][2] * shear_factor,
          t[1][2] * shear_factor};
}

// Components of t (given in the basis `basis`, rows = basis vectors in cylinder axes) in
// cylinder axes, or the reverse when `to_basis`.
inline Tensor3 change(const Tensor3& t, const Tensor3& basis, bool to_basis) {
  Tensor3 out{};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      double s = 0.0;
      for (int k = 0; k < 3; ++k)
        for (int l = 0; l < 3; ++l)
          s += to_basis ? basis[i][k] * t[k][l] * basis[j][l] : basis[k][i] * t[k][l] * basis[l][j];
      out[i][j] = s;
    }
  return out;
}

inline Vec6 widen(const Vec4& v) { return {v[0], v[1], v[2], 0.0, 0.0, v[3]}; }
inline Vec4 narrow(const Vec6& v) { return {v[0], v[1], v[2], v[5]}; }

}  // namespace rotation_oracle_detail

// Stress given in material axes, in cylinder axes.
inline Vec6 stress_to_cylinder(const Vec6& s, double a) {
  using namespace rotation_oracle_detail;
  return vec(change(tensor(s, 1.0), axes(a), false), 1.0);
}
// Stress given in cylinder axes, in material axes.
inline Vec6 stress_to_material(const Vec6& s, double a) {
  using namespace rotation_oracle_detail;
  return vec(change(tensor(s, 1.0), axes(a), true), 1.0);
}
// Strain given in cylinder axes, in material axes.
inline Vec6 strain_to_material(const Vec6& e, double a) {
  using namespace rotation_oracle_detail;
  return vec(change(tensor(e, 0.5), axes(a), true), 2.0);
}

// The same for four components: the radial shears are zero and stay so.
inline Vec4 stress_to_cylinder(const Vec4& s, double a) {
  using namespace rotation_oracle_detail;
  return narrow(stress_to_cylinder(widen(s), a));
}
inline Vec4 stress_to_material(const Vec4& s, double a) {
  using namespace rotation_oracle_detail;
  return narrow(stress_to_material(widen(s), a));
}
inline Vec4 strain_to_material(const Vec4& e, double a) {
  using namespace rotation_oracle_detail;
  return narrow(strain_to_material(widen(e), a));
}
