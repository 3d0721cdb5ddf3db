// The palette, its six colour schemes and the brightness factor.
#include <algorithm>
#include <cmath>

#include "DrawState.h"
#include "Gfx/Gfx.h"

namespace gfx {
namespace {

// Also the upper bound gfxSetColorScheme checks before it uses a scheme number as a column of
// kSchemeTable.
constexpr int kSchemes = 6;
constexpr int kSchemeEntries = 19;  // entries 0..18; 16 is written by none

// One cell of the scheme table. When written is false the colour bytes are ignored and the palette
// entry stays as it is.
struct Entry {
    bool written;
    std::uint8_t r, g, b;
};

// A scheme with this cell inherits the entry from whatever was applied before: going from scheme 0
// to 4 leaves entry 5 at the bytes scheme 0 wrote, brightness included.
constexpr Entry kKeep{false, 0, 0, 0};

// Takes int so that the table can use plain literals. The casts keep only the low 8 bits, so
// components must lie in 0..255.
constexpr Entry E(int r, int g, int b)
{
    return Entry{true, static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b)};
}

// Gray, Blue, Yellow, White, QuorLight, QuorLight high contrast.
const Entry kSchemeTable[kSchemeEntries][kSchemes] = {
    {E(0, 0, 0), E(0, 0, 0), E(0, 0, 0), E(0, 0, 0), E(0, 0, 0), E(0, 0, 0)},
    {E(192, 192, 192), E(0, 0, 130), E(180, 180, 0), E(255, 255, 255), E(0, 0, 0), E(0, 0, 0)},
    {E(0, 0, 0), E(192, 192, 192), E(0, 0, 0), E(0, 0, 0), E(0, 0, 0), E(0, 0, 0)},
    {E(192, 192, 192), E(0, 0, 130), E(180, 180, 0), E(192, 192, 192), E(204, 204, 204), E(240, 240, 240)},
    {E(0, 0, 200), E(150, 150, 0), E(80, 80, 230), E(0, 0, 200), E(103, 103, 103), E(103, 103, 103)},
    {E(100, 130, 200), E(255, 255, 255), E(0, 0, 0), E(100, 130, 200), kKeep, kKeep},
    {E(255, 0, 0), E(255, 0, 0), E(255, 0, 0), E(255, 0, 0), E(255, 0, 0), E(255, 0, 0)},
    {E(128, 128, 128), E(128, 128, 128), E(128, 128, 128), E(128, 128, 128), E(102, 102, 102), E(102, 102, 102)},
    {E(0, 255, 0), E(0, 255, 0), E(0, 255, 0), E(0, 255, 0), E(51, 204, 0), E(51, 204, 0)},
    {E(0, 0, 0), E(192, 192, 192), E(0, 0, 0), E(0, 0, 0), E(204, 204, 204), E(240, 240, 240)},
    {E(180, 180, 0), E(180, 180, 0), E(180, 180, 0), E(255, 255, 0), E(255, 204, 0), E(255, 204, 0)},
    {E(250, 250, 250), E(40, 110, 250), E(250, 250, 0), E(220, 220, 220), E(204, 204, 204), E(204, 204, 204)},
    {E(200, 200, 200), E(40, 50, 200), E(200, 200, 0), E(180, 180, 180), E(153, 153, 153), E(153, 153, 153)},
    {E(60, 60, 50), E(0, 0, 80), E(60, 60, 0), E(90, 90, 90), E(102, 102, 102), E(102, 102, 102)},
    {E(90, 90, 90), E(0, 0, 110), E(90, 90, 0), E(120, 120, 120), E(53, 53, 53), E(53, 53, 53)},
    {E(255, 255, 255), E(255, 255, 255), E(255, 255, 255), E(255, 255, 255), E(255, 255, 255), E(255, 255, 255)},
    {kKeep, kKeep, kKeep, kKeep, kKeep, kKeep},
    {E(0, 120, 255), E(0, 120, 255), E(0, 120, 255), E(0, 120, 255), E(0, 120, 255), E(0, 120, 255)},
    {E(51, 204, 0), E(51, 204, 0), E(51, 204, 0), E(51, 204, 0), kKeep, kKeep},
};

// A component times the brightness, truncated; a factor above 1 saturates
// at 255 rather than wrapping into a dark colour.
std::uint8_t scaled(std::uint8_t component, float factor)
{
    // With a factor of 0.75, 130 gives 97.5 and is stored as 97; with 1.5, 200 gives 300 and is
    // stored as 255.
    const double value = std::trunc(static_cast<double>(component) * static_cast<double>(factor));
    // The clamp has to come before the cast, since converting a double outside the target's range
    // is undefined. A negative factor ends at 0.
    return static_cast<std::uint8_t>(std::clamp(value, 0.0, 255.0));
}

}  // namespace

// Packs the palette's bytes into the colors table. It takes no lock itself; gfxSetColorScheme
// calls it with drawMutex held.
void rebuildColors()
{
    DrawState& s = state();
    for (int i = 0; i < kPaletteSize; ++i) {
        s.colors[i] = rgb(s.palette[i][0], s.palette[i][1], s.palette[i][2]);
    }
    ++s.rebuilds;
    // The first build only fills the table; from the second on, a repaint is requested because the
    // colours have been replaced.
    if (s.rebuilds > 1) {
        gfxRequestRepaint();
    }
}

}  // namespace gfx

using namespace gfx;

void gfxSetColorScheme(int scheme)
{
    std::lock_guard<std::recursive_mutex> lock(drawMutex());
    DrawState& s = state();
    // An unknown number selects scheme 1, not 0. The corrected number is the one stored, so after
    // a call with 9 gfxGetColorScheme returns 1.
    if (scheme < 0 || scheme >= kSchemes) {
        scheme = 1;
    }
    for (int i = 0; i < kSchemeEntries; ++i) {
        const Entry& e = kSchemeTable[i][scheme];
        if (e.written) {
            // Scaling starts from the table and not from the current palette, so repeated
            // brightness changes do not add up their truncation losses.
            s.palette[i][0] = scaled(e.r, s.brightness);
            s.palette[i][1] = scaled(e.g, s.brightness);
            s.palette[i][2] = scaled(e.b, s.brightness);
        }
    }
    s.scheme = scheme;
    rebuildColors();
}

int gfxGetColorScheme()
{
    std::lock_guard<std::recursive_mutex> lock(drawMutex());
    return state().scheme;
}

void gfxSetBrightness(float factor)
{
    std::lock_guard<std::recursive_mutex> lock(drawMutex());
    // The factor must be stored before the scheme is applied again, because that call reads it.
    // The nested lock works because the mutex is recursive.
    state().brightness = factor;
    gfxSetColorScheme(state().scheme);
}

void gfxGetPaletteRgb(int index, int* r, int* g, int* b)
{
    std::lock_guard<std::recursive_mutex> lock(drawMutex());
    const std::uint8_t* entry = state().palette[paletteIndex(index)];
    // Callers may pass null for components they do not want. The values returned already include
    // the brightness.
    if (r != nullptr) *r = entry[0];
    if (g != nullptr) *g = entry[1];
    if (b != nullptr) *b = entry[2];
}
