/*
 * Writes the model to the listing in one pass: a banner, two values that belong to the whole
 * section, then the layers from 1 to nlay. The type code of a layer sends it to the helix or the
 * cylinder echo, which share the listing unit and the name tables.
 */
#include "model/cross_section/cross_section_echo.hpp"

#include "data/model/layer_data.hpp"
#include "data/model/model_scalars.hpp"
#include "model/cross_section/echo_lines.hpp"
#include "model/cross_section/layer_echo.hpp"
#include "model/cross_section/layer_echo_header.hpp"

void ECHO_CROSS_SECTION(const ContactLayerTables& tables, const EchoNameTables& names,
                        int listing_unit) {
  const EchoLines out{listing_unit};
  WRITE_ECHO_BANNER(listing_unit, "----   C R O S S   S E C T I O N   D A T A    ----");
  out.real("Initial helix contact pressure............: ", MODEL_SCALARS.initial_helix_contact_pressure);
  out.real("Additional endcap force...................: ", MODEL_SCALARS.additional_endcap_force);
  for (int ilay = 1; ilay <= MODEL_SCALARS.nlay; ++ilay) {
    WRITE_LAYER_ECHO_HEADER(listing_unit, ilay);
    // Whatever is not a helix type goes to the cylinder echo, which tells its own types apart.
    if (layer_type::is_helix(LAYER_DATA.type(ilay))) {
      ECHO_HELIX_LAYER(tables, names, listing_unit, ilay);
    } else {
      ECHO_CYLINDER_LAYER(names, listing_unit, ilay);
    }
  }
}
