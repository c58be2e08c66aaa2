#pragma once
// Where a reader's messages go: the listing (log) unit, and the screen unit as well while the
// run shows its messages there (PROGRESS_FLAG 1, or an interactive run).
namespace reader {

struct MessageUnits {
  int listing = -1;          // no listing messages when negative
  int screen = -1;           // no screen messages when negative
  bool also_screen = false;  // whether the screen gets the messages too

  // Calls write(unit) for the listing, then for the screen: the order of error messages.
  template <class F>
  void listing_first(F&& write) const {
    if (listing >= 0) write(listing);
    if (also_screen && screen >= 0) write(screen);
  }
  // Calls write(unit) for the screen, then for the listing: the order of warnings.
  template <class F>
  void screen_first(F&& write) const {
    if (also_screen && screen >= 0) write(screen);
    if (listing >= 0) write(listing);
  }
};

}  // namespace reader
