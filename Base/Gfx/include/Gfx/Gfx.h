// The drawing layer: the only code of the simulator that draws.
//
// Three surfaces of 32-bit pixels 0x00RRGGBB: 0 the screen (the window's
// client image, at least the GUI area and growing with the window), 1 the
// back buffer and 2 the second buffer (both of the GUI area's size, 640 x
// 480). Positions are pixels with the origin at the top left; colours are
// palette indices, taken modulo 32; fonts are indices 0..6 (others select
// font 0). One process-wide drawing state (palette, scheme, pen, fill and
// text colours, font, alignment, current surface); every drawing operation
// does nothing (and answers 0) while the layer is not ready, and its result
// is in the surface when it returns.
//
// Pixel rules: lines exclude their end point; the thin pen is 1 pixel, the
// thick pen 2 (the line and the pixel above and left of it); the geometric
// pens of gfxSetLineStyle cover the pixels within half their width of the
// segment with flat, square or round ends; frames and ellipse outlines lie
// inside their box; fills cover exactly the w x h pixels of the box.
#ifndef GFX_GFX_H
#define GFX_GFX_H

#include <cstdint>
#include <string>
#include <vector>

#include "Gfx/IBmp.h"

class IGfxAsserter;
class IGfxKeyMap;
class GuiProcessBase;

// Start-up (on the GUI process's constructing thread; returns when the
// window thread runs, or at once with the layer not ready when the window
// cannot be made, which is reported once). The window is an SDL window with
// the title and a client area of width x height; with "-headless" on the
// command line, or when no display can be opened (SDL_VIDEODRIVER unset and
// SDL left with its offscreen or dummy driver, which show nothing), the
// window thread runs without one and everything else is the same. The part-type flag selects
// nothing on this build. Fonts are looked for in fontDirectory first, then
// in the font package's folder.
void gfxInit(IGfxAsserter* asserter, IGfxKeyMap* keyMap, GuiProcessBase* guiProcess,
             const char* title, int width, int height, bool partTypeFlag,
             const char* fontDirectory);
bool gfxIsReady();
// Where on the desktop the window of a later gfxInit opens (the left and
// top of its client area, moved as far as it takes for the window to lie on
// the screen); without it the window system places it.
void gfxSetWindowPlace(int left, int top);
// Whether the window thread runs without a window.
bool gfxIsHeadless();
// Switches the reporting of pointer moves with a button held (action 2).
void gfxSetMouseMoveReporting(bool on);

// Colours, pens and fonts.
void gfxSetColorScheme(int scheme);       // 0..5; others load scheme 1
int gfxGetColorScheme();
void gfxSetBrightness(float factor);      // reloads the scheme
void gfxGetPaletteRgb(int index, int* r, int* g, int* b);
void selectFont(int font);
int gfxGetFontAscent();
void gfxSelectPen(int index, bool thick);
void gfxSetLineStyle(int index, int width, int style);  // 0 flat, 2 square, 3 round, 4 thin white
void setFillColor(int index);
void gfxSetTextColors(int text, int background);
void gfxSetTextAlign(int align);          // 0 start at x, 1 centred, 2 end at x
void gfxResetDrawState();
void gfxSelectStylePen(int style);
void gfxSelectStyleFill(int style);
void gfxSelectStyleTextColors(int style);

// Shapes.
void gfxDrawLine(int x1, int y1, int x2, int y2);
void gfxFrameRect(int x, int y, int w, int h);
void gfxFrameEllipse(int x, int y, int w, int h);
void fillRectangle(int x, int y, int w, int h);
void gfxFillEllipse(int x, int y, int w, int h);
void gfxFillRoundRect(int x, int y, int w, int h, int r);
void gfxDrawGrid();
void gfxShowPalette();
void gfxPaintBackground(int index);

// Texts: 8-bit texts are code page 1252, 16-bit texts UTF-16; y is the top
// of the font's cell (or the baseline for the AtBaseline forms). Control
// characters (line ends, tabs) are neither drawn nor measured.
void drawText(const char* text, int length, int x, int y, bool transparent);
void gfxDrawTextW(const std::uint16_t* text, int length, int x, int y, bool transparent);
void gfxDrawTextAtBaseline(const char* text, int length, int x, int y, bool transparent);
void gfxDrawTextWAtBaseline(const std::uint16_t* text, int length, int x, int y, bool transparent);
// Width of the text and the font's cell height.
void gfxGetTextExtent(const char* text, int length, int* width, int* height);
void gfxGetTextExtentW(const std::uint16_t* text, int length, int* width, int* height);

// The record of drawn texts: while it is on, every text drawn on any
// surface is noted with its cell (left, top, width, height), the surface
// and its characters in UTF-8, in drawing order. Turning it on starts an
// empty record; taking it leaves the record on and empty.
struct GfxDrawnText {
    int x;
    int y;
    int width;
    int height;
    int surface;
    std::string text;
};
void gfxRecordTexts(bool on);
std::vector<GfxDrawnText> gfxTakeDrawnTexts();

// Bitmaps.
void bmpRegister(const IBmp& record);
// Registers a bitmap from its parts (the form the bitmap tables use).
void registerBitmap(const unsigned char* data, int id, const char* name, int byteSize, int width, int height);
void gfxLoadBitmaps();
GfxDeviceBitmap* gfxFindBitmapHandle(int id);
void gfxGetBitmapSize(int id, int* width, int* height);
void gfxDrawBitmap(int id, int x, int y);
void gfxDrawBitmapTransparent(int id, int x, int y);
void gfxBlitBitmap(const GfxDeviceBitmap* bitmap, int x, int y, bool transparent);

// Surfaces.
void gfxSelectTarget(int target);
int gfxGetTarget();
void gfxCopyToScreen(int x, int y, int w, int h);
// The current surface's pixels (row after row), or none while not ready.
const std::uint32_t* gfxGetDrawContext();
int gfxGetGridStep();
void gfxSetGridStep(int step);
void gfxRequestRepaint();

// A display command of the window popup (101..109), carried out by the GUI
// process on its own thread when it receives the command: 101 toggles the
// 10-pixel grid, 102..105, 108, 109 load a scheme, 106 shows the palette
// pattern, 107 asks for the menu capture. Others do nothing.
void gfxRunDisplayCommand(int command);

#endif
