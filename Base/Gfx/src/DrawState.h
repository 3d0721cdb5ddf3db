// The drawing layer's process-wide state and the lock around it. Every
// operation of the layer runs under the lock (the GUI thread draws, the
// window thread reads the screen to present it and resizes it), so the two
// threads never see half an operation.
#ifndef GFX_DRAWSTATE_H
#define GFX_DRAWSTATE_H

#include <atomic>
#include <cstdint>
#include <mutex>

#include "Surface.h"

class IGfxAsserter;
class IGfxKeyMap;
class GuiProcessBase;

namespace gfx {

constexpr int kPaletteSize = 32;

struct DrawState {
    std::atomic<bool> ready{false};
    std::uint8_t palette[kPaletteSize][3]{};
    float brightness = 1.0f;
    int scheme = 0;
    std::uint32_t colors[kPaletteSize]{};
    int rebuilds = 0;
    Pen pen;                       // the selected pen
    std::uint32_t fill = 0;        // the fill colour
    std::uint32_t textColor = 0;
    std::uint32_t backColor = 0;
    int font = 0;
    int align = 0;
    int target = 0;
    int gridStep = 0;
    int width = 640;
    int height = 480;
    Surface surfaces[3];           // screen, back buffer, second buffer
    bool screenChanged = false;    // the screen needs presenting
    IGfxAsserter* asserter = nullptr;
    IGfxKeyMap* keyMap = nullptr;
    GuiProcessBase* guiProcess = nullptr;
};

DrawState& state();
std::recursive_mutex& drawMutex();

inline int paletteIndex(int index)
{
    return ((index % kPaletteSize) + kPaletteSize) % kPaletteSize;
}

inline std::uint32_t rgb(int r, int g, int b)
{
    return (static_cast<std::uint32_t>(r & 0xFF) << 16) | (static_cast<std::uint32_t>(g & 0xFF) << 8) |
           static_cast<std::uint32_t>(b & 0xFF);
}

// Holds the lock for one drawing operation and tells whether the layer is
// ready; the operation does nothing when it is not.
class DrawScope {
public:
    DrawScope() : m_lock(drawMutex()) {}
    explicit operator bool() const { return state().ready.load(); }
    Surface& surface() const { return state().surfaces[state().target]; }
    // Marks the screen as changed when it is the surface drawn on.
    void drawn() const
    {
        if (state().target == 0) {
            state().screenChanged = true;
        }
    }

private:
    std::lock_guard<std::recursive_mutex> m_lock;
};

// Rebuilds the colour values from the palette; from the second rebuild on
// asks for a repaint.
void rebuildColors();
// Reports a failed check through the asserter, when one is known.
void reportFailure(const char* file, long line);
void reportFailure(const char* file, long line, long value);

}  // namespace gfx

#endif
