/*
 * Maps a sensor type to its raw value limits.
 */
#include "Diagnostics/Primitives/SensorWindow.h"

namespace rb::diagnostics {

bool SensorWindow::forType(std::uint32_t type, bool withType7, SensorWindow& out)
{
    switch (type) {
    case 0:
    case 1:
        out = {196, 983};
        return true;
    case 2:
        out = {50, 983};
        return true;
    case 3:
        out = {102, 922};
        return true;
    case 7:
        if (withType7) {
            out = {409, 3687};
            return true;
        }
        // An unaccepted type leaves out unchanged, so callers must check the result before using
        // the window.
        return false;
    default:
        return false;
    }
}

} // namespace rb::diagnostics
