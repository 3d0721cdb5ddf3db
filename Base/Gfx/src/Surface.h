// Surface: a buffer of 32-bit pixels 0x00RRGGBB, and the raster operations
// the drawing layer builds on. Every operation clips to the surface.
#ifndef GFX_SURFACE_H
#define GFX_SURFACE_H

#include <cstdint>
#include <vector>

namespace gfx {

// A pen as the raster sees it: width 1 or 2 draws on the line's pixels
// (width 2 also the pixel above and left of each); the geometric kinds
// cover every pixel within half the width of the segment.
enum class PenKind { Cosmetic, GeometricFlat, GeometricSquare, GeometricRound };

struct Pen {
    std::uint32_t color = 0;
    int width = 1;
    PenKind kind = PenKind::Cosmetic;
};

class Surface {
public:
    Surface() = default;
    Surface(int width, int height, std::uint32_t fill = 0);

    int width() const { return m_width; }
    int height() const { return m_height; }
    const std::uint32_t* pixels() const { return m_pixels.data(); }
    std::uint32_t* pixels() { return m_pixels.data(); }
    std::uint32_t at(int x, int y) const;

    // Grows or shrinks to the size; pixels inside both sizes are kept.
    void resize(int width, int height, std::uint32_t fill);

    void plot(int x, int y, std::uint32_t color);
    // Exactly the w x h pixels from (x, y).
    void fill(int x, int y, int w, int h, std::uint32_t color);
    // The line from (x1, y1) to (x2, y2), its end point excluded.
    void line(int x1, int y1, int x2, int y2, const Pen& pen);
    // The outline of the box, the pen's width lying inside it.
    void frame(int x, int y, int w, int h, const Pen& pen);
    // The ellipse inscribed in the box: filled, or its outline inside it.
    void fillEllipse(int x, int y, int w, int h, std::uint32_t color);
    void frameEllipse(int x, int y, int w, int h, const Pen& pen);
    // The box with corners rounded by an ellipse r wide and r high.
    void fillRoundRect(int x, int y, int w, int h, int r, std::uint32_t color);
    // The rectangle of another surface of the same size at the same place.
    void copyFrom(const Surface& source, int x, int y, int w, int h);

private:
    void stamp(int x, int y, const Pen& pen);
    // Plots the pixels of the box, clipped to the surface, for which
    // inside(px, py) holds.
    template <class Inside>
    void plotWhere(int x, int y, int w, int h, std::uint32_t color, Inside inside);
    void geometricLine(int x1, int y1, int x2, int y2, const Pen& pen);

    int m_width = 0;
    int m_height = 0;
    std::vector<std::uint32_t> m_pixels;
};

// Whether the pixel lies in the ellipse inscribed in the box.
bool insideEllipse(int px, int py, int x, int y, int w, int h);

}  // namespace gfx

#endif
