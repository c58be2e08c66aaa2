#pragma once
// For the check that no two owners of a unit number are open at the same time: an observer
// told of every open of a unit that is still connected to a file, which that open closes
// first. The program installs none.
#include <functional>
#include <string_view>

namespace recio {

using ReconnectObserver =
    std::function<void(int unit, std::string_view closed_name, std::string_view opened_name)>;

// Installs the observer; an empty one removes it.
void set_reconnect_observer(ReconnectObserver observer);

}  // namespace recio
