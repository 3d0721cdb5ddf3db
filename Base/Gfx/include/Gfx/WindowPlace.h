// Where a window opens on the desktop: the place asked for, moved just as
// far as it takes for the window to lie inside the screen's usable area
// (the screen less the panels of the window system). A window larger than
// the area keeps its left or top edge at the area's.
#ifndef GFX_WINDOWPLACE_H
#define GFX_WINDOWPLACE_H

namespace gfx {

// The left (or top) of a window of the given extent placed at start within
// the area that runs from areaStart for areaExtent.
int fitWindowEdge(int start, int extent, int areaStart, int areaExtent);

} // namespace gfx

#endif
