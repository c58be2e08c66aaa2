#pragma once
// Axial stress of one isotropic cylinder layer for every state of the axi-symmetric
// response (axsyresp_record_source.hpp), for an analysis that uses the series as the
// layer's axial stress history.
#include "axisym/axsyresp_record_source.hpp"

// nstep  number of states; state k is read from record k + 1 (record 1 holds the
//        analysis's reference state and is not read).
// ilay   layer: a thin cylinder (code 11: the axial stress at the mean radius), a thick
//        cylinder (12: at the outer radius) or a thin cylinder beam (13: the axial force of
//        the element over the wall area). With cylinder thermal loads the stress of the held
//        back expansion is added for each, so a freely expanding layer has no stress.
// s      (nstep, out) the axial stress of each state.
// records where the states come from (the response file open on iunit for the second
//        form); listing_unit print unit.
// ierr   out: 0, or -1 with "** Error in routine CYLINDER_ASTRESS **" and:
//        - a layer outside 1..nlay or of another type: "Impossible cylinder layer
//          specification " and "Layer number.............: " with ilay; s untouched;
//        - nstep below 1, or a record that cannot be read: "Error reading Axi-symmetric
//          solution from file"; the states before the unread record keep their values.
void CYLINDER_ASTRESS(int nstep, int ilay, double* s, AxsyrespRecordSource& records,
                      int listing_unit, int& ierr);
void CYLINDER_ASTRESS(int nstep, int ilay, double* s, int iunit, int listing_unit, int& ierr);
