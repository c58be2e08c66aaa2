#pragma once
// The checks of the completed model's geometry that leave it usable but suspect: layers whose
// radii overlap, and helix layers whose elements do not fit round their circle. Each finding
// is a warning block; the model is not changed.
#include "framework/reader/message_units.hpp"

// How far the check lets the figures pass their limits before it warns: rounding in the radii
// a model gives (a layer's inner radius typed to the digits of the outer radius below it), and
// in the closed ring of a contact layer, whose computed radius the elements fill exactly.
inline constexpr double kLayerOverlapTolerance = 1.0e-6;  // relative to the radius
inline constexpr double kElementFitTolerance = 1.0e-6;    // relative to the full circle

// The radial extent of layer ilay of the completed model: a cylinder layer's (or ply's) inner
// and outer radius; for a helix layer, the smallest inner radius of its elements and the
// largest outer one.
struct LayerExtent {
  double inner = 0.0;
  double outer = 0.0;
};
LayerExtent LAYER_EXTENT(int ilay);

// The share of its pitch circle that the elements of helix layer ilay take, as the angles they
// span around the pipe's axis, added over its component types (1.0: a closed ring). A round
// element (circular, pipe) spans the angle between two such elements that touch on the circle
// (the ring that a contact layer closes); an element of another section spans its width,
// across its lay, as an arc of the circle. A contact or ring stiffness layer takes its mean
// element diameter, as its ring is laid.
double HELIX_LAYER_FILL(int ilay);

// After the completion of the model (its radii derived): writes a warning block (screen first)
// for every layer that begins inside the layer below it by more than kLayerOverlapTolerance of
// the radius ("Layers overlap", both layers and the two radii), and for every helix layer whose
// fill exceeds 1 by more than kElementFitTolerance ("Helix elements do not fit round their
// circle": the layer, its elements, how many of that mix fit and the share of the circle they
// take). Returns the number of warning blocks written.
int WARN_OF_LAYER_GEOMETRY(const reader::MessageUnits& units);
