// Bad cross-section files end the run through the reader's error exits, with the message
// block that names the file and the line, and exit status 1.
#include <cctype>
#include <cstdio>
#include <ostream>
#include <string>

#include "../startup/run_quelta.hpp"

namespace {

// Gives the cross-section reader one faulty file at a time and checks that the run ends with
// status 1 and a log that points at the fault. Short pieces of text (a component, a sheath, a
// tendon layer, a contact layer) are joined into files whose lines can be counted by hand, and
// each row of the case table pairs such a file with the line and the message expected. One
// parameterized test writes the row's file beside a fixed main input, runs the program and
// searches the log. A last test covers a file that is not there.
const std::string kWire = "HELIX COMPONENT\nWire\nCIRCULAR 0.004 2.07e11 7.96e10\n";  // lines 1-3
const std::string kSheath = "THICK CYLINDER LAYER\nSheath\n0.1 0.01 3e8 0.45\n0 0\n";  // 4 lines
const std::string kTendon = "HELIX TENDON LAYER\n0.05 35\n1\n30 Wire\n0.1 0.1\n";       // 5 lines
// A contact layer of three wires after kWire: pitch line 5, sub-group keyword line 9.
std::string contact(const std::string& pitch_line, const std::string& subgroup) {
  return kWire + "HELIX CONTACT LAYER\n" + pitch_line + "\n1\n3 Wire\n0.1 0.1 0.1\n" + subgroup;
}

// Serves the cases that go one past a limit. A sheath takes 4 lines, so the 201st layer opens at
// 200 * 4 + 1 = 801, the line expected for the limit of 200. A contact layer with its stiffness
// takes 7 lines after the 3 of kWire: the 101st opens at 3 + 700 + 1 = 704, and the count is
// refused at its last line, 710. The text is joined as it is, so it must end with its own line
// break.
std::string repeated(const std::string& text, int n) {
  std::string all;
  for (int i = 0; i < n; ++i) all += text;
  return all;
}

// n components like kWire, each of an identifier of its own ("Wire 1", ...).
std::string wires(int n) {
  std::string all;
  // Counting starts at 1 because the layers of the table refer to "Wire 1" and "Wire 2" by these
  // very names; the number after the blank is part of the identifier.
  for (int i = 1; i <= n; ++i)
    all += "HELIX COMPONENT\nWire " + std::to_string(i) + "\nCIRCULAR 0.004 2.07e11 7.96e10\n";
  return all;
}

// One faulty file and what the log must say of it. The rows of kCases fill the members by
// position, so a new member goes last or every row changes with it.
struct Case {
  // Serves twice: printed when a case fails, and stripped to letters and digits for the name of
  // the test.
  const char* what;
  // The whole text of bad.csd, with its line breaks; the reader gets nothing added to it.
  std::string file;
  int line;           // the line the read-error block names; 0: the run stops without it
  // May run over several lines, line breaks included, which then have to follow one another in the
  // log exactly so. The case of two unknown components uses this to demand both messages in their
  // order, with the second heading between them.
  std::string extra;  // a further text of the log, or empty
};

// Appends the number as the log prints it, right-aligned in five columns: 5 becomes four blanks
// and the digit, 710 two blanks and the digits. A search for the bare number would miss the
// padding.
std::string numbered(std::string text, int n) {
  char digits[16];
  // The width is a minimum, so a longer number is written in full; 16 characters hold any 32-bit
  // int with its sign and the closing null.
  std::snprintf(digits, sizeof digits, "%5d", n);
  return text + digits;
}

// Has to stay below kWire, kSheath and kTendon: objects of one source file are constructed in the
// order they stand, and the rows copy those strings. The limits are tried one step outside, such
// as 51 component types where 50 fit. A doubled backslash is a single one in the file, where it
// takes the place of the contact width. The thickness 1d300 has an exponent written with d, which
// the message gives back as 1e+300; its cube, about 1e900, is far above the largest double, near
// 1.8e308, so the second moment is not finite.
const Case kCases[] = {
    {"no END", kSheath, 5, "     End of file detected\n"},
    {"no layer", "END\n", 1, "     No layers in the cross-section data\n"},
    {"element line of one word", "HELIX COMPONENT\nWire\nCIRCULAR\n" + kSheath + "END\n", 3,
     "     The line gives 0 values; 3 are needed: the diameter is missing\n"},
    {"too few words for the type", "HELIX COMPONENT\nWire\nCIRCULAR 0.004 2e11\n" + kSheath + "END\n", 3,
     "     The line gives 2 values; 3 are needed: the shear modulus is missing\n"},
    {"element value no number", "HELIX COMPONENT\nWire\nCIRCULAR 0.004 x 8e10\n" + kSheath + "END\n", 3,
     "     The value x cannot be read as a number\n"},
    {"pipe inner diameter 0", "HELIX COMPONENT\nTube\nPIPE 0 0.001 2e11 8e10 0 0\n" + kSheath + "END\n", 3,
     "     The inner diameter must be above 0; the line gives 0\n"},
    {"pipe wall 0", "HELIX COMPONENT\nTube\nPOISSON-PIPE 0.01 0 2e11 0.3 0 0\n" + kSheath + "END\n", 3,
     "     The wall thickness must be above 0; the line gives 0\n"},
    {"pipe shear modulus 0", "HELIX COMPONENT\nTube\nPIPE 0.01 0.001 2e11 0 0 0\n" + kSheath + "END\n", 3,
     "     The shear modulus must be above 0; the line gives 0\n"},
    {"resulting with a capacity value",
     "HELIX COMPONENT\nCore\nRESULTING 0.01 0.01 1e6 1 1 1 5e8\n" + kSheath + "END\n", 3,
     "     A RESULTING element takes no stress capacity, only CAPACITY-CURVE\n"},
    {"capacity word no number", "HELIX COMPONENT\nWire\nCIRCULAR 0.004 2e11 8e10 high\n" + kSheath + "END\n", 3,
     "     The value high cannot be read as a number\n"},
    {"unknown element type", "HELIX COMPONENT\nWire\nOVAL 0.004 2e11 8e10\n" + kSheath + "END\n", 3,
     "     Read error in line     3 on input file\n     Uknown vererul layer type\n"},
    {"rectangle whose stiffness overflows",
     "HELIX COMPONENT\nStrip\nRECTANGULAR 0.025 1d300 1.93e11 7.4e10\n" + kSheath + "END\n", 3,
     "     The radial thickness 1e+300 makes the second moment about the 2-axis of helix component "
     "Strip not a finite number\n"},
    {"circular diameter 0", "HELIX COMPONENT\nWire\nCIRCULAR 0 2e11 8e10\n" + kSheath + "END\n", 3,
     "     The diameter must be above 0; the line gives 0\n"},
    {"rectangle of no width", "HELIX COMPONENT\nStrip\nRECTANGULAR 0 0.004 2e11 8e10\n" + kSheath + "END\n", 3,
     "     The width must be above 0; the line gives 0\n"},
    {"general element of no area",
     "HELIX COMPONENT\nProfile\nGENERAL 0.01 0.004 0 1e-10 1e-10 1e-10 2e11 8e10\n" + kSheath + "END\n", 3,
     "     The area must be above 0; the line gives 0\n"},
    {"element line of 51 words",
     "HELIX COMPONENT\nWire\nCIRCULAR 0.004 2e11 8e10" + repeated(" 1", 47) + "\n" + kSheath + "END\n", 3,
     "     The line has more than 50 words\n"},
    {"101 components", wires(101) + kSheath + "END\n", 301,
     "     The count exceeds the room for   100 values\n"},
    {"tendon inner radius 0", kWire + "HELIX TENDON LAYER\n0 35\n1\n30 Wire\n0.1 0.1\nEND\n", 5,
     "     The inner radius must be above 0; the line gives 0\n"},
    {"tendon lay angle 0", kWire + "HELIX TENDON LAYER\n0.05 0\n1\n30 Wire\n0.1 0.1\nEND\n", 5,
     "     The lay angle must be between -90 and 90 degrees and not 0; the line gives 0\n"},
    {"tendon lay angle 90", kWire + "HELIX TENDON LAYER\n0.05 -90\n1\n30 Wire\n0.1 0.1\nEND\n", 5,
     "     The lay angle must be between -90 and 90 degrees and not 0; the line gives -90\n"},
    {"tendon geometry line short", kWire + "HELIX TENDON LAYER\n0.05\n1\n30 Wire\n0.1 0.1\nEND\n", 5,
     "     The line gives 1 value; 2 are needed: the lay angle is missing\n"},
    {"tendon no component types", kWire + "HELIX TENDON LAYER\n0.05 35\n0\nEND\n", 6,
     "     The number of component types must be above 0; the line gives 0\n"},
    {"tendon 51 component types", kWire + "HELIX TENDON LAYER\n0.05 35\n51\nEND\n", 6,
     "     The count exceeds the room for    50 values\n"},
    {"tendon count 3.0", kWire + "HELIX TENDON LAYER\n0.05 35\n3.0\nEND\n", 6,
     "     The value 3.0 cannot be read as an integer\n"},
    {"tendon no elements", kWire + "HELIX TENDON LAYER\n0.05 35\n1\n0 Wire\n0.1 0.1\nEND\n", 7,
     "     The number of elements must be above 0; the line gives 0\n"},
    {"tendon type without identifier", kWire + "HELIX TENDON LAYER\n0.05 35\n1\n30\n0.1 0.1\nEND\n", 7,
     "     The component identifier is missing after the number of elements\n"},
    {"blank line inside a group", kWire + "HELIX TENDON LAYER\n0.05 35\n1\n\n0.1 0.1\nEND\n", 7,
     "     The line is blank; it must give the number of elements\n"},
    // A type count above the type lines given takes the friction line as a type line: the
    // count's line is at fault.
    {"pitch type count above its lines", kWire + "HELIX PITCH LAYER\n2.0\n2\n6 0.05 \\ Wire\n0.1 0.1\nEND\n", 6,
     "     The number of component types is 2, but the layer gives 1 type line:\n"
     "     line 8 holds numbers alone (0.1 0.1), not the number of elements and the component "
     "identifier of type 2\n"},
    {"tendon friction missing", kWire + "HELIX TENDON LAYER\n0.05 35\n1\n30 Wire\n0.1\nEND\n", 8,
     "     The line gives 1 value; 2 are needed: the outer friction coefficient is missing\n"},
    {"pitch of 0", kWire + "HELIX PITCH LAYER\n0\n1\n6 0.05 \\ Wire\n0.1 0.1\nEND\n", 5,
     "     The pitch must be longer than 1e-10 m (of either sign); the line gives 0\n"},
    {"pitch type without identifier", kWire + "HELIX PITCH LAYER\n2.0\n1\n6 0.05 \\\n0.1 0.1\nEND\n", 7,
     "     The component identifier is missing after the contact width\n"},
    {"pitch radius no number", kWire + "HELIX PITCH LAYER\n2.0\n1\n6 r 0.01 Wire\n0.1 0.1\nEND\n", 7,
     "     The value r cannot be read as a number\n"},
    {"pitch radius 0", kWire + "HELIX PITCH LAYER\n2.0\n1\n6 0 0.01 Wire\n0.1 0.1\nEND\n", 7,
     "     The pitch radius must be above 0; the line gives 0\n"},
    {"tendon radius whose mean overflows", kWire + "HELIX TENDON LAYER\n1e308 35\n1\n40 Wire\n0.1 0.1\nEND\n", 5,
     "     The inner radius 1e+308 makes the pitch of layer 1 not a finite number\n"},
    {"pitch radii whose mean overflows",
     wires(2) + "HELIX PITCH LAYER\n2.0\n2\n1 0.05 \\ Wire 1\n3 1e308 \\ Wire 2\n0.1 0.1\nEND\n", 11,
     "     The pitch radius 1e+308 makes the inner radius of layer 1 not a finite number\n"},
    {"pitch width no number", kWire + "HELIX PITCH LAYER\n2.0\n1\n6 0.05 wide Wire\n0.1 0.1\nEND\n", 7,
     "     The value wide cannot be read as a number\n"},
    {"pitch type no elements", kWire + "HELIX PITCH LAYER\n2.0\n1\n0 0.05 0.01 Wire\n0.1 0.1\nEND\n", 7,
     "     The number of elements must be above 0; the line gives 0\n"},
    {"contact pitch 0", contact("COMPUTE 0", "LAYER RADIAL STIFFNESS\n1e6\nEND\n"), 5,
     "     The pitch must be longer than 1e-10 m (of either sign); the line gives 0\n"},
    {"contact pitch radius 0", contact("0 1.0", "LAYER RADIAL STIFFNESS\n1e6\nEND\n"), 5,
     "     The pitch radius must be above 0; the line gives 0\n"},
    // A pitch too short for the ring of the elements stands at the line of the value farther
    // from 1, naming the other: the pitch, or the element's size.
    {"contact pitch too short for the ring", contact("COMPUTE 0.0001", "LAYER RADIAL STIFFNESS\n1e6\nEND\n"), 5,
     "     Helix pitch too short for the elements of layer no:    1\n"
     "     The pitch 0.0001 (line 5) cannot close the ring of its 3 elements of mean diameter 0.004\n"
     "     The diameter 0.004 of helix component Wire: line 3\n"},
    {"contact elements too thick for the pitch",
     "HELIX COMPONENT\nCore\nRESULTING 0.03 1e38 1e7 80 80 60\nHELIX CONTACT LAYER\nCOMPUTE 1.5\n1\n3 Core\n"
     "0.1 0.1 0.1\nLAYER RADIAL STIFFNESS\n1e6\nEND\n",
     3,
     "     Helix pitch too short for the elements of layer no:    1\n"
     "     The pitch 1.5 (line 5) cannot close the ring of its 3 elements of mean diameter 1e+38\n"
     "     The radial thickness 1e+38 of helix component Core: line 3\n"},
    {"contact without sub-group", contact("COMPUTE 1.0", kSheath + "END\n"), 9,
     "     Unknown sub-group of a helix contact layer: THICK CYLINDER LAYER\n"},
    {"unknown sub-group", contact("COMPUTE 1.0", "LAYER STIFFNESS\n1e6\nEND\n"), 9,
     "     Unknown sub-group of a helix contact layer: LAYER STIFFNESS\n"},
    {"stiffness table of no lines", contact("COMPUTE 1.0", "LAYER RADIAL STIFFNESS TABLE\nNO GAP\n0\nEND\n"), 11,
     "     The number of table lines must be above 0; the line gives 0\n"},
    {"stiffness table of 101 lines", contact("COMPUTE 1.0", "LAYER RADIAL STIFFNESS TABLE\n101\nEND\n"), 10,
     "     The count exceeds the room for   100 values\n"},
    {"force table value 0", contact("COMPUTE 1.0", "LAYER RADIAL FORCE TABLE\n2\n0.001 10\n0.002 0\nEND\n"), 12,
     "     The force must be above 0; the line gives 0\n"},
    {"force table not increasing",
     contact("COMPUTE 1.0", "LAYER RADIAL FORCE TABLE\n2\n0.002 10\n0.002 30\nEND\n"), 12,
     "     The displacements of the table must increase; the line gives 0.002 after 0.002\n"},
    {"component force table not increasing",
     contact("COMPUTE 1.0", "COMPONENT RADIAL FORCE TABLE\n2\n0.0002 10\n0.0001 30\nEND\n"), 12,
     "     The displacements of the table must increase; the line gives 0.0001 after 0.0002\n"},
    {"component force table beyond the wire",
     contact("COMPUTE 1.0", "COMPONENT RADIAL FORCE TABLE\n2\n0.001 10\n0.5 30\nEND\n"), 9,
     "     No increasing radial curve from the table of layer no:    1\n"},
    {"material modulus 0", contact("COMPUTE 1.0", "COMPONENT MATERIAL MODEL\n0 0.3\n1\n1e3\nEND\n"), 10,
     "     The Young's modulus must be above 0; the line gives 0\n"},
    {"material Poisson ratio 1", contact("COMPUTE 1.0", "COMPONENT MATERIAL MODEL\n2e11 1\n1\n1e3\nEND\n"), 10,
     "     The Poisson's ratio must be between -1 and 1; the line gives 1\n"},
    {"material force level 0",
     contact("COMPUTE 1.0", "COMPONENT MATERIAL MODEL\nCOMPONENT RESULTS\n2e11 0.3\n2\n0 1e3\nEND\n"), 13,
     "     The first contact force level must be above 0; the line gives 0\n"},
    {"material levels not increasing",
     contact("COMPUTE 1.0", "COMPONENT MATERIAL MODEL\n2e11 0.3\n2\n2e3 1e3\nEND\n"), 12,
     "     The contact force levels must increase; the line gives 1000 after 2000\n"},
    {"material levels short", contact("COMPUTE 1.0", "COMPONENT MATERIAL MODEL\n2e11 0.3\n3\n1e3 2e3\nEND\n"), 12,
     "     The line gives 2 values; 3 are needed: the contact force level 3 is missing\n"},
    {"101 radial constraints",
     kWire + repeated("HELIX CONTACT LAYER\nCOMPUTE 1.0\n1\n3 Wire\n0.1 0.1 0.1\nLAYER RADIAL STIFFNESS\n1e6\n", 101) +
         "END\n",
     710, "     The count exceeds the room for   100 values\n"},
    {"contact layer of two wires", kWire + "HELIX CONTACT LAYER\nCOMPUTE 1.0\n1\n2 Wire\n0.1 0.1 0.1\nLAYER RADIAL STIFFNESS\n1e6\nEND\n",
     7, "     The layer's elements close a ring: it needs 3 helix elements or more, and its type line gives 2\n"},
    {"ring stiffness layer of two types of one wire each",
     wires(2) + "HELIX RING STIFFNESS LAYER\nCOMPUTE 1.0\n2\n1 Wire 1\n1 Wire 2\n0.1 0.1 0.1\n2.5\nEND\n", 11,
     "     The layer's elements close a ring: it needs 3 helix elements or more, and its type lines give 2\n"},
    {"contact layer with ring stiffness",
     contact("COMPUTE 1.0", "LAYER RADIAL STIFFNESS\n1e6\nHELIX RING STIFFNESS\n1 2.5 0.1\nEND\n"), 12,
     "     Ring stiffness given for the contact layer no:    1, whose sub-group gives its stiffness\n"},
    {"ring stiffness of layer 0", kSheath + "HELIX RING STIFFNESS\n0 2.5 0.1\nEND\n", 6,
     "     The layer number must be from 1 to 200; the line gives 0\n"},
    {"ring stiffness of layer 201", kSheath + "HELIX RING STIFFNESS\n201 2.5 0.1\nEND\n", 6,
     "     The layer number must be from 1 to 200; the line gives 201\n"},
    {"ring stiffness of a missing layer", kSheath + "HELIX RING STIFFNESS\n2 2.5 0.1\nEND\n", 6,
     "     The model has no layer no:    2\n"},
    {"ring friction unreadable", kSheath + "RING FRICTION\n1 x\nEND\n", 6,
     "     The value x cannot be read as a number\n"},
    {"ring stiffness of a cylinder", kSheath + "HELIX CIRCUMFERENTIAL STIFFNESS\n1 2.5 0.1\nEND\n", 7,
     "     Circumferential stiffness specified for non-helix layer no:    1\n"},
    {"cylinder contact pressure of a missing layer", kSheath + "INITIAL CYLINDER CONTACT PRESSURE\n3 1e5 2e5\nEND\n",
     6, "     The model has no layer no:    3\n"},
    {"initial pressure unreadable", kSheath + "INITIAL CONTACT PRESSURE\np\nEND\n", 6,
     "     The value p cannot be read as a number\n"},
    {"endcap force missing", kSheath + "ADDITIONAL ENDCAP FORCE\n\nEND\n", 6,
     "     The line is blank; it must give the endcap force\n"},
    {"thick cylinder of a solid core", kWire + "THICK CYLINDER LAYER\nCore\n0 0.004 2e11 0.3\n0 0\nEND\n", 6,
     "     The inner radius must be above 0; the line gives 0\n"},
    {"cylinder of three words", "THIN CYLINDER LAYER\nTape\n0.1 0.001 1e9\n0 0\nEND\n", 3,
     "     The line gives 3 values; 4 are needed: the Poisson's ratio is missing\n"},
    {"cylinder value no number", "THIN CYLINDER LAYER\nTape\n0.1 0.001 E 0.4\n0 0\nEND\n", 3,
     "     The value E cannot be read as a number\n"},
    {"cylinder radius 0", "THIN CYLINDER LAYER\nTape\n0 0.001 1e9 0.4\n0 0\nEND\n", 3,
     "     The inner radius must be above 0; the line gives 0\n"},
    {"cylinder thickness 0", "THIN CYLINDER LAYER\nTape\n0.1 0 1e9 0.4\n0 0\nEND\n", 3,
     "     The thickness must be above 0; the line gives 0\n"},
    {"cylinder modulus 0", "THIN CYLINDER LAYER\nTape\n0.1 0.001 0 0.4\n0 0\nEND\n", 3,
     "     The Young's modulus must be above 0; the line gives 0\n"},
    {"cylinder Poisson ratio 0.51", "THIN CYLINDER LAYER\nTape\n0.1 0.001 1e9 0.51\n0 0\nEND\n", 3,
     "     The Poisson's ratio must be from 0 to 0.5; the line gives 0.51\n"},
    {"cylinder Poisson ratio below 0", "THIN CYLINDER LAYER\nTape\n0.1 0.001 1e9 -0.1\n0 0\nEND\n", 3,
     "     The Poisson's ratio must be from 0 to 0.5; the line gives -0.1\n"},
    {"cylinder pressure not a number", "THIN CYLINDER LAYER\nTape\n0.1 0.001 1e9 0.4\n0 NaN\nEND\n", 4,
     "     The value NaN is not a finite number\n"},
    {"friction infinite", kWire + "HELIX TENDON LAYER\n0.05 35\n1\n30 Wire\nInf 0.1\nEND\n", 8,
     "     The value Inf is not a finite number\n"},
    {"cylinder pressures missing", "THIN CYLINDER LAYER\nTape\n0.1 0.001 1e9 0.4\n0\nEND\n", 4,
     "     The line gives 1 value; 2 are needed: the outer pressure is missing\n"},
    {"general cylinder radius 0", "GENERAL CYLINDER LAYER\nG\n3 0 0.01\nEND\n", 3,
     "     The inner radius must be above 0; the line gives 0\n"},
    {"general cylinder of 5 dofs", "GENERAL CYLINDER LAYER\nG\n5 0.1 0.01\nEND\n", 3,
     "     The number of degrees of freedom must be 3 or 4; the line gives 5\n"},
    {"general cylinder row short", "GENERAL CYLINDER LAYER\nG\n3 0.1 0.01\n1 2 3\n4\n", 5,
     "     The line gives 1 value; 2 are needed: the row value 2 is missing\n"},
    {"201 layers", repeated(kSheath, 201) + "END\n", 801, "     The count exceeds the room for   200 values\n"},
    // Every unknown component is listed; the read error is that of the first one's line.
    {"unknown component", kTendon + kSheath + "END\n", 4, "     Uknown vererul component : Wire\n"},
    {"two unknown components",
     "HELIX TENDON LAYER\n0.05 35\n2\n10 Wire A\n10 Wire B\n0.1 0.1\n" + kSheath + "END\n", 4,
     "     Uknown vererul component : Wire A\n\n     ** Error in routine READ_CROSS_SECTION **\n"
     "     Uknown vererul component : Wire B\n"},
    {"pitch layer naming a component twice",
     kWire + "HELIX PITCH LAYER\n2.0\n2\n6 0.05 \\ Wire\n6 0.06 \\ Wire\n0.1 0.1\nEND\n", 0,
     "     Non unique identifiers for Helix pitch layer\n     Layer no :    1\n\n     Wire\n     Wire\n"},
    // The interface forces are shared by the contact widths: one of 0 or below is refused at
    // its line.
    {"pitch layer of no contact width",
     kWire + "HELIX PITCH LAYER\n2.0\n1\n6 0.05 0 Wire\n0.1 0.1\nEND\n", 7,
     "     The contact width must be above 0; the line gives 0\n"},
    {"pitch layer of a negative contact width",
     kWire + "HELIX PITCH LAYER\n2.0\n2\n6 0.05 0.01 Wire\n6 0.06 -0.01 Wire\n0.1 0.1\nEND\n", 8,
     "     The contact width must be above 0; the line gives -0.01\n"},
    {"orthotropic layer of three words", "ORTHOTROPIC LAYER\nLiner\n0.1 0.01 0\n0 0\nEND\n", 3,
     "     The line gives 3 values; 12 are needed: the E11 is missing\n"},
};

// GoogleTest finds this function through the namespace of Case, so the two must stay together.
// Without it a failing case would be shown as the raw bytes of the struct.
void PrintTo(const Case& c, std::ostream* out) { *out << c.what; }

// Adds the parameter to the scratch-folder fixture that the plain tests use. WithParamInterface is
// taken instead of TestWithParam because the fixture already brings the Test base class, and a
// second one would make it ambiguous.
class CrossSectionRejections : public ScratchFolderTest, public ::testing::WithParamInterface<Case> {};

// Runs once for each row of kCases, each time with a new fixture object. The checks are EXPECTs,
// so a wrong line number does not hide a wrong message in the same case.
TEST_P(CrossSectionRejections, EndTheRunThroughTheReadersErrorExit) {
  const Case& c = GetParam();
  // The name is repeated in the main input and in the expected block below; the three must agree.
  write_file("bad.csd", c.file);
  write_file("main.inp", "CROSS SECTION DATA\nbad.csd\nDATA CHECK\nEND\n");
  const QueltaRun r = run({"-b", "main.inp"});
  EXPECT_EQ(r.exit_status, 1);
  const std::string log = file("quelta.log");
  // Asked of every case, also of those without a line number. The line breaks at both ends make it
  // match a whole line of the log and not a part of one.
  EXPECT_NE(log.find("\n     ** Error in routine READ_CROSS_SECTION **\n"), std::string::npos) << log;
  if (c.line > 0) {
    const std::string block = numbered("\n     ** Error in routine READ_CROSS_SECTION **\n"
                                       "     File name.....: bad.csd\n"
                                       "     Read error in line ",
                                       c.line) +
                              " on input file\n";
    EXPECT_NE(log.find(block), std::string::npos) << log;
  } else {
    EXPECT_EQ(log.find("Read error in line"), std::string::npos) << log;
  }
  // Searched in the whole log, apart from the block above. A case that needs its message right
  // below the line number repeats the read-error line in its own text, as the unknown element type
  // does.
  if (!c.extra.empty()) { EXPECT_NE(log.find(c.extra), std::string::npos) << log; }
  // Besides the error block, the log has to carry the status line of the step that failed.
  EXPECT_NE(log.find("     ERROR   :   Read cross-section data from file\n"), std::string::npos);
}

// Makes the test's name out of the label, since GoogleTest takes only letters, digits and
// underscores there: "no END" becomes noEND and "tendon count 3.0" becomes tendoncount30. Labels
// that differ only in blanks or signs would give the same name, which GoogleTest refuses when it
// registers the tests, so each label needs letters or digits of its own.
std::string case_name(const ::testing::TestParamInfo<Case>& info) {
  std::string name;
  // The cast in the loop is needed because isalnum is undefined for negative values, which a plain
  // char can hold.
  for (const char* p = info.param.what; *p != '\0'; ++p)
    if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
  return name;
}

// Ties the table to the test; without this line no row would run. The first case is listed as
// BadFiles/CrossSectionRejections.EndTheRunThroughTheReadersErrorExit/noEND, which is the form a
// test filter needs.
INSTANTIATE_TEST_SUITE_P(BadFiles, CrossSectionRejections, ::testing::ValuesIn(kCases), case_name);

// Stands outside the table because every row there writes its file, and here the file must not
// exist. The failure comes before any line is read, so the block gives an error code and the
// system's reason in place of a line number.
TEST_F(ScratchFolderTest, AMissingCrossSectionFileGivesTheOpenErrorBlock) {
  write_file("main.inp", "CROSS SECTION DATA\nmissing.csd\nDATA CHECK\nEND\n");
  const QueltaRun r = run({"-b", "main.inp"});
  EXPECT_EQ(r.exit_status, 1);
  // The pieces form one string, so the five lines have to follow one another with nothing between
  // them. The reason is the system's own text for a missing file, as Linux words it.
  EXPECT_NE(file("quelta.log").find("\n     ** Error in routine READ_CROSS_SECTION **\n"
                                    "     File open Error\n"
                                    "     File name.....: missing.csd\n"
                                    "     Error code....:    -1\n"
                                    "     System reason.: No such file or directory\n"),
            std::string::npos)
      << file("quelta.log");
}

}  // namespace
