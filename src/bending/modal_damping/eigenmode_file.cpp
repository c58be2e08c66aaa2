#include "bending/modal_damping/eigenmode_file.hpp"

#include <climits>
#include <utility>

#include "framework/settings/unit_numbers.hpp"
#include "platform/fixed_text.hpp"
#include "platform/units.hpp"

EigenmodeFile::EigenmodeFile(std::string_view name, int listing_unit)
    : name_(recio::trim_right(name)),
      listing_unit_(listing_unit),
      in_(EIGENMODE_UNIT, name_, reader::MessageUnits{listing_unit, -1, false}) {}

EigenmodeFile::~EigenmodeFile() {
  if (open_) in_.close();
}

bool EigenmodeFile::open() {
  if (in_.open() == 0) {
    open_ = true;
    return true;
  }
  if (listing_unit_ >= 0) {
    recio::write(listing_unit_,
                 R"f((/,5X,'** Error in routine MODAL_DAMPING **',/,/,5X,'Open error of eignemode file :',A))f",
                 name_);
    if (const std::string reason = in_.open_failure_text(); !reason.empty())
      recio::write(listing_unit_, "(5X,A)", reason);
  }
  return false;
}

EigenmodeHeader EigenmodeFile::header() {
  EigenmodeHeader h;
  in_.next();
  in_.values({"number of modes", "number of levels", "grid flag", "mode form"}, h.NMODE,
             h.NLEVEL, h.EQUIDISTANT_FLAG, h.MODE_FORM);
  reader::check_bound(h.NMODE >= 1, "number of modes", h.NMODE, "1 or more");
  // Three records per mode in the working file, numbered as INTEGERs.
  if (h.NMODE > INT_MAX / 3) fail("Too many modes");
  reader::check_bound(h.NLEVEL >= 2, "number of levels", h.NLEVEL, "2 or more");
  if (h.MODE_FORM != 1 && h.MODE_FORM != 3) h.MODE_FORM = 1;
  return h;
}

void EigenmodeFile::levels(int nlevel, std::vector<float>& coord, std::vector<float>& tension) {
  coord.clear();
  tension.clear();
  for (int i = 0; i < nlevel; ++i) {
    float x = 0.0f;
    float t = 0.0f;
    in_.next();
    in_.values({"level coordinate", "effective tension"}, x, t);
    if (i > 0 && !(x > coord.back()))
      fail("The level coordinates must increase; " + reader::value_text(x) + " follows " +
           reader::value_text(coord.back()));
    coord.push_back(x);
    tension.push_back(t);
  }
}

void EigenmodeFile::mode(int nlevel, int mode_form, float& period, float* shape, float* slope,
                         float* curvature) {
  in_.next();
  in_.values({"eigen period"}, period);
  reader::check_bound(period > 0.0f, "eigen period", period, "above 0");
  for (int i = 0; i < nlevel; ++i) {
    in_.next();
    if (mode_form == 3) {
      in_.values({"shape value", "slope", "curvature"}, shape[i], slope[i], curvature[i]);
    } else {
      in_.values({"shape value"}, shape[i]);
    }
  }
}

void EigenmodeFile::end(const EigenmodeHeader& h) {
  // Blank lines may follow the last mode; a data line there is one the header does not count.
  for (;;) {
    const int line = in_.next_status(true);
    if (line == reader::LINE_END_OF_FILE) return;
    if (line != reader::LINE_READ) fail("The line cannot be read");
    if (!in_.whole().empty())
      fail("The first line gives " + std::to_string(h.NMODE) +
           (h.NMODE == 1 ? " mode" : " modes") + " of " + std::to_string(h.NLEVEL) +
           " levels; the file goes on beyond them");
  }
}

void EigenmodeFile::fail(std::string explanation) const {
  throw reader::ReadError{0, {std::move(explanation)}};
}

void EigenmodeFile::write_read_error(const reader::ReadError& error) const {
  if (listing_unit_ < 0) return;
  recio::write(listing_unit_,
               R"f((/,5X,'** Error in routine MODAL_DAMPING **',/,/,5X,'Read error from eignemode file',/,5X,'File name....:',A,/,5X,'Line number..:',I6))f",
               name_, in_.line_number());
  for (const std::string& line : error.detail) recio::write(listing_unit_, "(5X,A)", line);
}

