#pragma once
// "element_capacity_curves.dat", the working file through which the cylinder and the helix
// stress tabulations hand the capacity curves of their components to the stress tabulation:
// per component an identifier line ("Layer number.: ", the layer as I2, " Identifier.: ",
// the name), then one free-format record of the NT allowable curvatures per usage factor
// (17 significant digits, so the curves read back exactly). The stress tabulation opens it,
// the tabulations append to it, and the stress tabulation reads it back and deletes it.
#include <string>
#include <string_view>
#include <vector>

inline constexpr const char* ELEMENT_CURVES_FILE_NAME = "element_capacity_curves.dat";

// Opens the file on ELEMENT_CURVES_UNIT, emptied. 0 or the error code.
int OPEN_ELEMENT_CURVES_FILE();

// The identifier line of a component: layer ilay, name trimmed. 0 or the error code.
int WRITE_ELEMENT_CURVE_HEAD(int unit, int ilay, std::string_view name);

// One record of the n allowable curvatures of a usage factor. 0 or the error code.
int WRITE_ELEMENT_CURVE(int unit, const double* curvature, int n);

// The message of a failed write of the file, to listing_unit: an empty line, then after 5 blanks
// "Write error on element capacity curves file" and "Error code....: " (I5).
void ELEMENT_CURVES_WRITE_ERROR(int code, int listing_unit);

// The curves read back from the start of the file: ncomp blocks of nuf records of nt values
// into curves (nt, nuf, ncomp), the identifier lines (up to 200 characters, trailing blanks
// dropped) into identifiers; the file is then closed and deleted. True on success; false
// after an empty line, "Read error on element capacity curves file" and "Component.....: "
// with the block that could not be read (I5), each after 5 blanks, to listing_unit, the file
// closed and kept.
bool READ_ELEMENT_CURVES(int nt, int nuf, int ncomp, double* curves,
                         std::vector<std::string>& identifiers, int listing_unit);
