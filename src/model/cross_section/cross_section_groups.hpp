#pragma once
// The data groups of the cross-section data. Each is called after its keyword line (passed
// upper-cased, as matched) has been read, reads its own lines through r.in and writes the
// model data. A line that cannot be read or used throws reader::ReadError.
#include <string_view>

#include "model/cross_section/cross_section_reading.hpp"

// "HELIX COMPONENT": one helix component.
void READ_HELIX_COMPONENT_GROUP(CrossSectionReading& r, std::string_view keyword);
// Helix tendon and beam layers, given by inner radius and lay angle.
void READ_HELIX_TENDON_LAYER_GROUP(CrossSectionReading& r, std::string_view keyword);
// Helix pitch layer, given by its pitch and the pitch radius of each component type.
void READ_HELIX_PITCH_LAYER_GROUP(CrossSectionReading& r, std::string_view keyword);
// Helix contact and ring stiffness layers, with the contact layer's sub-group.
void READ_HELIX_CONTACT_LAYER_GROUP(CrossSectionReading& r, std::string_view keyword);
// Ring stiffness with circumferential friction, or the friction alone, of a layer by number.
void READ_RING_STIFFNESS_GROUP(CrossSectionReading& r, std::string_view keyword);
void READ_RING_FRICTION_GROUP(CrossSectionReading& r, std::string_view keyword);
// Thin, thick and thin beam cylinders, and the general cylinder of 3 or 4 dofs.
void READ_CYLINDER_LAYER_GROUP(CrossSectionReading& r, std::string_view keyword);
void READ_GENERAL_CYLINDER_GROUP(CrossSectionReading& r, std::string_view keyword);
// Initial helix contact pressure, initial contact pressure of a cylinder, endcap force.
void READ_INITIAL_CONTACT_PRESSURE_GROUP(CrossSectionReading& r, std::string_view keyword);
void READ_CYLINDER_CONTACT_PRESSURE_GROUP(CrossSectionReading& r, std::string_view keyword);
void READ_ENDCAP_FORCE_GROUP(CrossSectionReading& r, std::string_view keyword);

// Orthotropic material data: the two axis-convention switches ("... IN W442 FORMAT" turns
// the exchange of axes 1 and 3 on, "... IN QUELTA FORMAT" off) and the orthotropic layer.
void READ_ORTHOTROPIC_FORMAT_GROUP(CrossSectionReading& r, std::string_view keyword);
void READ_ORTHOTROPIC_LAYER_GROUP(CrossSectionReading& r, std::string_view keyword);
// Composite pipes: the bending model switch and the pipe of ply layers.
void READ_COMPOSITE_BENDING_MODEL_GROUP(CrossSectionReading& r, std::string_view keyword);
void READ_COMPOSITE_PIPE_GROUP(CrossSectionReading& r, std::string_view keyword);
// Hot-spot settings: the circular hot-spot count and the geometry of general elements.
void READ_HOTSPOT_GROUP(CrossSectionReading& r, std::string_view keyword);
