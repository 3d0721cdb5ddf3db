/*
 * Draws bevelled and etched frames out of single lines and places items inside a box. The frame
 * functions change the current pen and do not restore it.
 */
#include "Gui/Draw.h"

#include "Gfx/Gfx.h"

void drawBevelFrame(int x, int y, int width, int height, bool sunken, int fillSunken, int fillRaised)
{
    setFillColor(sunken ? fillSunken : fillRaised);
    fillRectangle(x, y, width, height);
    // Swapping pens 0 and 11 between the top-left and bottom-right edges turns a raised frame into
    // a sunken one.
    gfxSelectPen(sunken ? 0 : 11, true);
    gfxDrawLine(x + 1, y + 1, x + width - 1, y + 1);
    gfxDrawLine(x + 1, y + 1, x + 1, y + height - 1);
    gfxSelectPen(sunken ? 11 : 0, true);
    gfxDrawLine(x + width - 1, y + 2, x + width - 1, y + height - 1);
    gfxDrawLine(x + 2, y + height - 1, x + width - 1, y + height - 1);
}

void drawEtchedFrame(int x, int y, int width, int height)
{
    struct Line {
        int style, x1, y1, x2, y2;
    };
    const Line lines[] = {
        {20, x, y, x + width - 2, y},
        {18, x + 1, y + 1, x + width - 3, y + 1},
        {18, x + width - 1, y, x + width - 1, y + height - 1},
        {20, x + width - 2, y + 1, x + width - 2, y + height - 1},
        {18, x, y + height - 1, x + width - 1, y + height - 1},
        {20, x + 1, y + height - 2, x + width - 2, y + height - 2},
        {20, x, y + 1, x, y + height - 2},
        {18, x + 1, y + 2, x + 1, y + height - 3},
    };
    for (const Line& line : lines) {
        gfxSelectStylePen(line.style);
        gfxDrawLine(line.x1, line.y1, line.x2, line.y2);
    }
}

// Modes 0 and 2 centre the item, 1 puts it at the start and 3 at the end: position 10, box 100 and
// item 20 give 50, 10 and 90.
int alignInBox(int position, int boxSize, int itemSize, int mode)
{
    switch (mode) {
    case 0:
    case 2:
        return position + (boxSize - itemSize) / 2;
    case 1:
        return position;
    case 3:
        return position + boxSize - itemSize;
    default:
        return 0;
    }
}
