/*
 * Clamps a window edge into an area; an oversized window starts at the area's start.
 */
#include "Gfx/WindowPlace.h"

#include <algorithm>

namespace gfx {

int fitWindowEdge(int start, int extent, int areaStart, int areaExtent)
{
    return std::max(areaStart, std::min(start, areaStart + areaExtent - extent));
}

} // namespace gfx
