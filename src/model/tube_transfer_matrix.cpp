/*
 * Fills a 4 by 4 matrix that turns two face displacements, axial strain and twist into the strains
 * at one radius of a tube wall. The entry function compares C11 with C22 and hands over to one of
 * two closed-form solutions, which keeps the orthotropic one away from C11 = C22, where it would
 * divide by zero. Both clear the caller's matrix first and then assign the entries that can differ
 * from zero.
 */
#include "model/tube_transfer_matrix.hpp"

#include <cmath>

#include "platform/array1.hpp"

namespace {

constexpr int kTransferOrder = 4;
constexpr double kIsotropicLimit = 1.000000013351432e-10;  // float 1e-10 widened

// The view refers to the caller's 16 values, so old contents of TRM cannot survive in entries that
// a solution leaves unassigned.
recio::Mat1View<double> cleared(double* trm) {
  recio::Mat1View<double> t(trm, kTransferOrder);
  for (int j = 1; j <= kTransferOrder; ++j)
    for (int i = 1; i <= kTransferOrder; ++i) t(i, j) = 0.0;
  return t;
}

}  // namespace

void TUBE_TRANSFER_MATRIX(double r, double r1, double r2, const double* cc, double* trm) {
  const recio::Mat1View<const double> c(cc, kTransferOrder);
  // C11 = 100 and C22 = 110 give 10/210 = 0.048, far above the limit, hence the orthotropic field.
  const double drel = std::abs(c(2, 2) - c(1, 1)) / (std::abs(c(2, 2)) + std::abs(c(1, 1)));
  if (drel < kIsotropicLimit)
    ISO_TUBE_TRANSFER(r, r1, r2, c(1, 1), c(1, 4), c(2, 4), trm);
  else
    ORTHO_TUBE_TRANSFER(r, r1, r2, c(1, 1), c(1, 2), c(1, 3), c(1, 4), c(2, 2), c(2, 3), c(2, 4),
                        c(3, 3), c(3, 4), c(4, 4), trm);
}

void ORTHO_TUBE_TRANSFER(double r, double r1, double r2, double c11, double /*c12*/, double c13,
                         double c14, double c22, double c23, double c24, double /*c33*/,
                         double /*c34*/, double /*c44*/, double* trm) {
  const double k = std::sqrt(c22 / c11);
  const double x = r / r2;
  const double y = r1 / r2;
  const double z = r / r1;
  // The radii must be positive for these powers, and r1 must differ from r2 because p4 - 1 is a
  // divisor below.
  const double p1 = std::pow(x, 2.0 * k);
  const double p2 = std::pow(y, k);
  const double p3 = std::pow(x, k);
  const double p4 = std::pow(y, 2.0 * k);
  const double p5 = std::pow(z, 2.0 * k);
  const double p6 = std::pow(z, k);
  const double h = p3 * p6 * (p4 - 1.0);

  recio::Mat1View<double> t = cleared(trm);
  // Columns 1 and 2 move one face by one unit and hold the other: at r = r1, t(2, 1) becomes 1/r1
  // and t(2, 2) becomes 0.
  t(1, 1) = k * (p1 + 1.0) * p2 / (r * (p4 - 1.0) * p3);
  t(1, 2) = -k * (p5 + 1.0) * p2 / (r * p6 * (p4 - 1.0));
  t(2, 1) = p2 * (p1 - 1.0) / (r * (p4 - 1.0) * p3);
  t(2, 2) = -p2 * (p5 - 1.0) / (r * p6 * (p4 - 1.0));
  // The parts in r2 and r1 cancel the uniform term at the faces, so axial strain leaves the
  // prescribed face displacements unchanged.
  t(1, 3) = -(c13 - c23) * (k * p2 * (r2 * p3 * (p5 + 1.0) - r1 * p6 * (p1 + 1.0)) + r * h) /
            ((c11 - c22) * r * h);
  t(2, 3) = -(c13 - c23) * (r * h + p2 * (r2 * p3 * (p5 - 1.0) - r1 * p6 * (p1 - 1.0))) /
            ((c11 - c22) * r * h);
  // A wall without twist coupling (2 C14 = C24, as at reference directions of 0 and 90
  // degrees) has no twist term; its coefficient is not formed, as it would be 0/0 for
  // C22 = 4 C11.
  if (2.0 * c14 - c24 != 0.0) {
    t(1, 4) = -(2.0 * c14 - c24) *
              (2.0 * r * r * h + k * p2 * (r2 * r2 * p3 * (p5 + 1.0) - r1 * r1 * p6 * (p1 + 1.0))) /
              ((4.0 * c11 - c22) * r * h);
    t(2, 4) = -(2.0 * c14 - c24) *
              (r * r * h + p2 * (r2 * r2 * p3 * (p5 - 1.0) - r1 * r1 * p6 * (p1 - 1.0))) /
              ((4.0 * c11 - c22) * r * h);
  }
  t(3, 3) = 1.0;
  t(4, 4) = r;
}

void ISO_TUBE_TRANSFER(double r, double r1, double r2, double c11, double c14, double c24,
                       double* trm) {
  const double rr = r * r;
  const double rr1 = r1 * r1;
  const double rr2 = r2 * r2;

  // Entries (1, 3) and (2, 3) keep these zeros, as axial strain has no part in the radial field
  // here.
  recio::Mat1View<double> t = cleared(trm);
  t(1, 1) = (rr + rr2) * r1 / ((rr1 - rr2) * rr);
  t(1, 2) = -(rr + rr1) * r2 / ((rr1 - rr2) * rr);
  t(2, 1) = (rr - rr2) * r1 / ((rr1 - rr2) * rr);
  t(2, 2) = (rr1 - rr) * r2 / ((rr1 - rr2) * rr);
  t(1, 4) = -(2.0 * c14 - c24) *
            (2.0 * rr * r * (r1 + r2) - rr1 * rr2 - (rr1 + rr2 + r1 * r2) * rr) /
            (3.0 * c11 * rr * (r1 + r2));
  // The factors r - r1 and r - r2 make the twist part of the hoop strain vanish at both faces.
  t(2, 4) = -(2.0 * c14 - c24) * (r - r1) * (r - r2) * (r1 * r2 + (r1 + r2) * r) /
            (3.0 * c11 * rr * (r1 + r2));
  t(3, 3) = 1.0;
  t(4, 4) = r;
}
