#pragma once
// The capacity curves that the stress tabulation collects: the allowable curvature of every
// capacity component (from the element capacity curves file) and their smallest, the curve
// of the cross section, over the tension levels and usage factors of the tabulation.
#include <string>
#include <vector>

#include "framework/analysis_failure.hpp"

struct TabulatedCapacityCurves {
  TabulatedCapacityCurves(int nt_, int nuf_, int ncomp_, const double* tgrid_, const double* uf_)
      : nt(nt_), nuf(nuf_), ncomp(ncomp_), tgrid(tgrid_), uf(uf_),
        element(static_cast<size_t>(nt_) * nuf_ * ncomp_, 0.0),
        cross(static_cast<size_t>(nt_) * nuf_, 0.0), true_tension(static_cast<size_t>(nt_), 0.0) {}

  int nt, nuf, ncomp;
  const double* tgrid;  // (nt) effective tension levels
  const double* uf;     // (nuf) usage factors
  std::vector<double> element;  // (nt, nuf, ncomp)
  std::vector<double> cross;    // (nt, nuf)
  std::vector<double> true_tension;
  // Whole identifier lines of the element capacity curves file, trailing blanks dropped.
  std::vector<std::string> identifiers;
  // The layer or helix component of each curve, in their order (none where not known): a
  // curve that a file cannot hold is a quantity of its part.
  std::vector<ModelPart> parts;

  // The part of component c (1-based; 0, the cross section: every layer's).
  ModelPart part(int c) const {
    return c >= 1 && static_cast<size_t>(c) <= parts.size() ? parts[static_cast<size_t>(c - 1)] : ModelPart{};
  }

  // The curve of component c (1-based) for usage factor u: nt values.
  const double* element_curve(int u, int c) const {
    return element.data() + (static_cast<size_t>(c - 1) * nuf + (u - 1)) * nt;
  }
  const double* cross_curve(int u) const { return cross.data() + static_cast<size_t>(u - 1) * nt; }
};
