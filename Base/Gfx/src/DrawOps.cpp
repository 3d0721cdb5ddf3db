// Pens, fill and text colours, draw styles, shapes, grid, palette pattern,
// window background, surfaces and the display commands.
#include "DrawState.h"
#include "Gfx/Gfx.h"
#include "Gfx/GuiProcessBase.h"

using namespace gfx;

namespace {

// One draw style; the colours are palette indices, turned into colour values when the style is
// selected.
struct StyleRow {
    int penColor;
    bool thick;
    int fill;
    int text;
    int back;
};

// Draw styles 0..25 (pen colour and width, fill colour, text on background).
const StyleRow kStyles[] = {
    {2, false, 2, 2, 1},   {1, false, 1, 1, 2},   {2, true, 0, 2, 3},    {1, true, 3, 4, 3},
    {0, false, 4, 15, 4},  {0, true, 5, 4, 1},    {4, false, 7, 5, 1},   {4, true, 6, 1, 5},
    {5, false, 8, 7, 1},   {5, true, 13, 1, 7},   {6, false, 13, 2, 6},  {6, true, 14, 6, 8},
    {7, false, 12, 6, 8},  {7, true, 12, 6, 8},   {8, false, 2, 6, 8},   {8, true, 2, 6, 8},
    {13, false, 2, 6, 8},  {13, true, 2, 6, 8},   {11, false, 2, 6, 8},  {11, true, 2, 6, 8},
    {14, false, 2, 6, 8},  {14, true, 2, 6, 8},   {12, false, 2, 6, 8},  {12, true, 2, 6, 8},
    {12, false, 2, 6, 8},  {12, true, 2, 6, 8},
};
constexpr int kStyleCount = static_cast<int>(sizeof(kStyles) / sizeof(kStyles[0]));

const std::uint32_t kGridHundred = rgb(127, 0, 0);
const std::uint32_t kGridFifty = rgb(0, 0, 127);
const std::uint32_t kGridOther = rgb(0, 127, 0);
const std::uint32_t kWindowGray = rgb(128, 128, 128);

std::uint32_t color(int index)
{
    // The index wraps into the palette instead of failing: 32 gives entry 0 and -1 gives entry 31.
    return state().colors[paletteIndex(index)];
}

// The pen used here stays selected in the drawing state, so a caller that needs another pen
// afterwards has to select it again.
void gridLine(Surface& surface, int x1, int y1, int x2, int y2, std::uint32_t c)
{
    Pen pen;
    pen.color = c;
    surface.line(x1, y1, x2, y2, pen);
    state().pen = pen;
}

// Draws one shape with the current pen or fill on the target surface, when
// the layer is ready.
template <class Draw>
void drawShape(Draw draw)
{
    // The scope holds the lock for the whole shape, so the pen or fill handed to the callback
    // cannot change while it draws. The screen is marked as changed only after the drawing is
    // done.
    DrawScope scope;
    if (!scope) return;
    draw(scope.surface(), state());
    scope.drawn();
}

}  // namespace


// The scope is taken for its lock alone: pens, colours and alignment can be chosen before the
// layer is ready. The state keeps the colour value, not the palette index.
void gfxSelectPen(int index, bool thick)
{
    DrawScope scope;
    Pen pen;
    pen.color = color(index);
    pen.width = thick ? 2 : 1;
    state().pen = pen;
}

void gfxSetLineStyle(int index, int width, int style)
{
    DrawScope scope;
    Pen pen;
    // Style 4 ignores both index and width and takes colour 15 with the default width. Styles 0, 2
    // and 3 raise a width below 1 to 1. An unknown style returns early and leaves the selected pen
    // as it was.
    switch (style) {
    case 4:
        pen.color = color(15);
        break;
    case 0:
    case 2:
    case 3:
        pen.color = color(index);
        pen.width = width < 1 ? 1 : width;
        pen.kind = style == 0 ? PenKind::GeometricFlat
                   : style == 2 ? PenKind::GeometricSquare
                                : PenKind::GeometricRound;
        break;
    default:
        return;
    }
    state().pen = pen;
}

void setFillColor(int index)
{
    DrawScope scope;
    state().fill = color(index);
}

void gfxSetTextColors(int text, int background)
{
    DrawScope scope;
    state().textColor = color(text);
    state().backColor = color(background);
}

void gfxSetTextAlign(int align)
{
    DrawScope scope;
    if (align >= 0 && align <= 2) {
        state().align = align;
    }
}

// The setters called here lock again, which works because the mutex is recursive. The outer scope
// keeps the other thread from seeing a half reset state.
void gfxResetDrawState()
{
    DrawScope scope;
    selectFont(0);
    gfxSetTextAlign(0);
    gfxSetTextColors(2, 1);
    setFillColor(2);
    gfxSelectPen(2, false);
}

void gfxSelectStylePen(int style)
{
    if (style >= 0 && style < kStyleCount) {
        gfxSelectPen(kStyles[style].penColor, kStyles[style].thick);
    }
}

void gfxSelectStyleFill(int style)
{
    // Unlike the pen and the text colours, which stay unchanged for an unknown style, the fill
    // falls back to colour 2.
    setFillColor(style >= 0 && style < kStyleCount ? kStyles[style].fill : 2);
}

void gfxSelectStyleTextColors(int style)
{
    if (style >= 0 && style < kStyleCount) {
        gfxSetTextColors(kStyles[style].text, kStyles[style].back);
    }
}

void gfxDrawLine(int x1, int y1, int x2, int y2)
{
    drawShape([=](Surface& surface, const DrawState& s) { surface.line(x1, y1, x2, y2, s.pen); });
}

void gfxFrameRect(int x, int y, int w, int h)
{
    drawShape([=](Surface& surface, const DrawState& s) { surface.frame(x, y, w, h, s.pen); });
}

void gfxFrameEllipse(int x, int y, int w, int h)
{
    drawShape([=](Surface& surface, const DrawState& s) { surface.frameEllipse(x, y, w, h, s.pen); });
}

void fillRectangle(int x, int y, int w, int h)
{
    drawShape([=](Surface& surface, const DrawState& s) { surface.fill(x, y, w, h, s.fill); });
}

void gfxFillEllipse(int x, int y, int w, int h)
{
    drawShape([=](Surface& surface, const DrawState& s) { surface.fillEllipse(x, y, w, h, s.fill); });
}

void gfxFillRoundRect(int x, int y, int w, int h, int r)
{
    drawShape([=](Surface& surface, const DrawState& s) { surface.fillRoundRect(x, y, w, h, r, s.fill); });
}

void gfxDrawGrid()
{
    DrawScope scope;
    if (!scope) return;
    DrawState& s = state();
    const int step = s.gridStep;
    // A step of 0 means no grid; without this test the loops below would never advance.
    if (step <= 0) return;
    Surface& surface = scope.surface();
    // Multiples of 100 are tested first, since they are multiples of 50 too. With step 10, the
    // line at 100 is red and runs 20 pixels past the drawing area, the one at 150 is blue and runs
    // 10 past, and the one at 160 is green and ends at the edge. Position 0 counts as a hundred.
    auto lineColor = [](int at) { return at % 100 == 0 ? kGridHundred : at % 50 == 0 ? kGridFifty : kGridOther; };
    auto extra = [](int at) { return at % 100 == 0 ? 20 : at % 50 == 0 ? 10 : 0; };
    for (int x = 0; x <= s.width; x += step) {
        gridLine(surface, x, 0, x, s.height + extra(x), lineColor(x));
    }
    for (int y = 0; y <= s.height; y += step) {
        gridLine(surface, 0, y, s.width + extra(y), y, lineColor(y));
    }
    scope.drawn();
}

void gfxShowPalette()
{
    DrawScope scope;
    if (!scope) return;
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            // Row 1, column 2 shows colour 6 at (335, 135). The last colour, 15, stays selected as
            // the fill.
            setFillColor(4 * r + c);
            fillRectangle(15 + 160 * c, 15 + 120 * r, 129, 89);
        }
    }
}

void gfxPaintBackground(int index)
{
    DrawScope scope;
    if (!scope) return;
    DrawState& s = state();
    Surface& surface = scope.surface();
    const int w = s.width;
    const int h = s.height;
    // The surface may be larger than the drawing area, and the rest is painted gray. The lower
    // strip takes the full surface width, so the right one needs only the height h.
    surface.fill(0, h, surface.width(), surface.height() - h, kWindowGray);
    surface.fill(w, 0, surface.width() - w, h, kWindowGray);
    surface.fill(0, 0, w, h, color(index));
    Pen black;
    black.color = rgb(0, 0, 0);
    surface.frame(0, 0, w, h, black);
    scope.drawn();
    gfxDrawGrid();
    // The grid leaves its own pen selected, so fill and pen are set here, after it; the closing
    // line then uses pen 2.
    setFillColor(2);
    gfxSelectPen(2, false);
    gfxDrawLine(0, h, w, h);
}

void gfxSelectTarget(int target)
{
    DrawScope scope;
    // Other values are ignored, which keeps the target a valid index into the three surfaces.
    if (target >= 0 && target <= 2) {
        state().target = target;
    }
}

int gfxGetTarget()
{
    DrawScope scope;
    return state().target;
}

void gfxCopyToScreen(int x, int y, int w, int h)
{
    DrawScope scope;
    if (!scope) return;
    state().surfaces[0].copyFrom(state().surfaces[1], x, y, w, h);
    // The copy runs from surface 1 to surface 0 whatever target is selected, so the flag is set
    // directly; drawn() would set it only with target 0.
    state().screenChanged = true;
}

// Gives null while the layer is not ready, otherwise the pixels of the surface that is the target
// at the time of the call.
const std::uint32_t* gfxGetDrawContext()
{
    DrawScope scope;
    if (!scope) return nullptr;
    return scope.surface().pixels();
}

int gfxGetGridStep()
{
    DrawScope scope;
    return state().gridStep;
}

void gfxSetGridStep(int step)
{
    {
        // The inner block releases this lock before the repaint is requested.
        DrawScope scope;
        state().gridStep = step;
    }
    gfxRequestRepaint();
}

// Does nothing as long as no GUI process is known.
void gfxRequestRepaint()
{
    GuiProcessBase* process = state().guiProcess;
    if (process != nullptr) {
        process->requestPaint();
    }
}

void gfxRunDisplayCommand(int command)
{
    switch (command) {
    case 101: {
        const int step = gfxGetGridStep();
        // Toggles the grid between off and step 10. Any other step, such as 25, is kept, though
        // the repaint is still requested.
        if (step == 0 || step == 10) {
            DrawScope scope;
            state().gridStep = step == 0 ? 10 : 0;
        }
        gfxRequestRepaint();
        break;
    }
    // The command numbers do not follow the scheme numbers: 102 selects scheme 1 and 103 scheme 0.
    case 102: gfxSetColorScheme(1); gfxRequestRepaint(); break;
    case 103: gfxSetColorScheme(0); gfxRequestRepaint(); break;
    case 104: gfxSetColorScheme(2); gfxRequestRepaint(); break;
    case 105: gfxSetColorScheme(3); gfxRequestRepaint(); break;
    case 108: gfxSetColorScheme(4); gfxRequestRepaint(); break;
    case 109: gfxSetColorScheme(5); gfxRequestRepaint(); break;
    // No repaint is requested here; the pattern is drawn straight onto the current target.
    case 106: gfxShowPalette(); break;
    case 107:
        if (state().guiProcess != nullptr) {
            state().guiProcess->captureMenus();
        }
        break;
    default:
        break;
    }
}
