#pragma once
// The degrees of freedom of the axi-symmetric model.

// Sizes every array of AXISYM_MODEL but A (whose rows are known only with the constraints)
// for the model data, all zero, and numbers the dofs:
//  1. MRDOF, MCDOF and ICONLAY start at zero.
//  2. Radial dofs layer by layer: MRDOF(l) = next dof; two dofs (inner, outer face) for
//     thick, orthotropic and general 4-dof cylinders, one for every other layer;
//     NRDOF = MRDOF(nlay+1) = the last radial dof.
//  3. IADOF = NRDOF + 1, ITDOF = NRDOF + 2, NDOF = NRDOF + 2.
//  4. With helix contact layers: one circumferential dof per radial constraint, the n(l)
//     dofs of layer l from MCDOF(l) on, the j-th belonging to CONSTRAINT_INDEX(j, l);
//     MCDOF(nlay+1) = NDOF.
// Also fills NLDOF and LAYDOF: (MRDOF, IADOF, ITDOF), or (MRDOF, MRDOF+1, IADOF, ITDOF) for
// the 4-dof layers. Needs nlay >= 1.
void AXI_NUMBER_DOFS();

// Element dofs of a layer of the given type code: 4 for thick, orthotropic and general
// 4-dof cylinders, 3 for every other layer.
int AXI_LAYER_DOF_COUNT(int layer_type_code);
