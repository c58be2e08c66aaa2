#pragma once
// The constraint rows of the axi-symmetric quadratic programme. Row j reads
// A(j,.) x + B(j) = 0 for j <= ME and A(j,.) x + B(j) >= 0 for j > ME; the multiplier of a
// row is the force it carries (positive in compression for the interfaces).

// The fixed dofs, in this order: ITDOF when bc(2) = 1 (torsion constrained), IADOF when
// bc(1) = 1 (axial displacement constrained), radial dof 1 when bc(3) = 1 and layer 1 is a
// thick cylinder. Writes them to fixed(1..3) and returns their count. Needs the dofs numbered.
int AXI_FIXED_DOFS(const int* bc, int* fixed);

// True when the interface between layers l and l+1 is bonded: both are plies of one
// composite pipe.
bool AXI_BONDED_INTERFACE(int l);

// rows(l) (l = 1..nlay-1) = the constraint row of the interface between layers l and l+1:
// after the NFIXDOF rows come the bonded interfaces, then the other interfaces, each group
// in layer order. Needs NFIXDOF set.
void AXI_INTERFACE_ROWS(int* rows);

// Sets NFIXDOF = nfixed, ME, M and ICONLAY, sizes A (M by NDOF, zero) and fills A and B:
//  1. rows 1..NFIXDOF, equalities: 1 in the column of fixed(i), B = 0;
//  2. one equality row per bonded interface, in layer order;
//  3. one inequality row per other interface, in layer order; an interface row holds -1 at
//     the outer radial dof of layer l and +1 at the inner radial dof of layer l+1, B = 0
//     (layer l+1 may not move inside layer l);
//  4. per layer l with radial constraints, from row ICONLAY(l) on, one inequality row per
//     constraint j: +1 at MRDOF(l), -1 at MCDOF(l) + j - 1, B = its activation displacement
//     (the constraint's circumferential dof may not pass the layer's radial displacement
//     plus the activation displacement).
// Needs the dofs numbered.
void AXI_CONSTRAINT_ROWS(const int* fixed, int nfixed);
