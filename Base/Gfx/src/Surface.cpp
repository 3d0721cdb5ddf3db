/*
 * Implements clipped raster drawing on one row-major pixel buffer, where pixel (x, y) sits at y *
 * width + x. Plot and fill do the basic writing. Cosmetic lines step along the pixels and stamp
 * them, while geometric lines test the pixels around the segment. Ellipses and rounded boxes hand
 * a per-pixel test to plotWhere, which limits the scan to the surface. Nothing here locks, so
 * callers must serialise access to a shared surface.
 */
#include "Surface.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace gfx {

// The buffer's size is computed from the clamped members, which works because they are declared
// before m_pixels and so initialised first. A negative size gives an empty surface.
Surface::Surface(int width, int height, std::uint32_t fill)
    : m_width(std::max(width, 0)), m_height(std::max(height, 0)),
      m_pixels(static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height), fill)
{
}

// Outside the surface the result is 0, which cannot be told from a black pixel.
std::uint32_t Surface::at(int x, int y) const
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) {
        return 0;
    }
    return m_pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) + static_cast<std::size_t>(x)];
}

// A new width changes where each row starts, so the kept part is copied row by row into a new
// buffer. Pointers from pixels() are invalid after a change of size; an unchanged size returns
// early and ignores the fill colour.
void Surface::resize(int width, int height, std::uint32_t fill)
{
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (width == m_width && height == m_height) {
        return;
    }
    std::vector<std::uint32_t> next(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill);
    const int w = std::min(width, m_width);
    const int h = std::min(height, m_height);
    for (int y = 0; y < h; ++y) {
        std::copy_n(&m_pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width)], w,
                    &next[static_cast<std::size_t>(y) * static_cast<std::size_t>(width)]);
    }
    m_pixels.swap(next);
    m_width = width;
    m_height = height;
}

void Surface::plot(int x, int y, std::uint32_t color)
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) {
        return;
    }
    m_pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) + static_cast<std::size_t>(x)] = color;
}

void Surface::fill(int x, int y, int w, int h, std::uint32_t color)
{
    // Clip in 64 bits: callers may pass any int.
    const long long x0 = std::max<long long>(x, 0);
    const long long y0 = std::max<long long>(y, 0);
    // Right and bottom edges are exclusive: x = -3 with w = 5 fills columns 0 and 1. A zero or
    // negative size leaves an empty range and draws nothing.
    const long long x1 = std::min<long long>(static_cast<long long>(x) + w, m_width);
    const long long y1 = std::min<long long>(static_cast<long long>(y) + h, m_height);
    if (x0 >= x1 || y0 >= y1) {
        return;
    }
    for (long long row = y0; row < y1; ++row) {
        std::uint32_t* start = &m_pixels[static_cast<std::size_t>(row * m_width + x0)];
        std::fill(start, start + (x1 - x0), color);
    }
}

// Width 2 covers the 2 x 2 block whose lower right pixel is (x, y). A larger cosmetic width draws
// the same block.
void Surface::stamp(int x, int y, const Pen& pen)
{
    if (pen.width >= 2) {
        fill(x - 1, y - 1, 2, 2, pen.color);
    } else {
        plot(x, y, pen.color);
    }
}

void Surface::line(int x1, int y1, int x2, int y2, const Pen& pen)
{
    if (pen.kind != PenKind::Cosmetic) {
        geometricLine(x1, y1, x2, y2, pen);
        return;
    }
    // Bresenham from the start, stopping before the end point.
    long long x = x1;
    long long y = y1;
    const long long dx = std::llabs(static_cast<long long>(x2) - x1);
    // dy is kept negative so that one error term serves both axes. From (0, 0) to (4, 2), dx = 4,
    // dy = -2 and err starts at 2; the pixels stamped are (0, 0), (1, 1), (2, 1) and (3, 2).
    const long long dy = -std::llabs(static_cast<long long>(y2) - y1);
    const int sx = x1 < x2 ? 1 : -1;
    const int sy = y1 < y2 ? 1 : -1;
    long long err = dx + dy;
    // Only the part that can reach the surface is walked.
    const long long limit = 4LL * (m_width + m_height) + 8;
    // One step per pixel of the longer axis, which leaves out the end point; a line of zero length
    // therefore draws nothing.
    long long steps = std::max(dx, -dy);
    while (steps-- > 0) {
        // Positions outside the limit still advance the error term, so the visible pixels fall
        // exactly where the whole line puts them. Only the stamping is skipped.
        if (x >= -limit && x <= limit && y >= -limit && y <= limit) {
            stamp(static_cast<int>(x), static_cast<int>(y), pen);
        }
        const long long e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
}

// Tests each pixel of the segment's clipped bounding box. The dot product with the direction gives
// the position along the line, the cross product the distance from it. A horizontal pen of width 3
// has half = 1.5 and covers three rows.
void Surface::geometricLine(int x1, int y1, int x2, int y2, const Pen& pen)
{
    const double half = std::max(pen.width, 1) / 2.0;
    const double ax = x1;
    const double ay = y1;
    const double vx = static_cast<double>(x2) - x1;
    const double vy = static_cast<double>(y2) - y1;
    const double length = std::sqrt(vx * vx + vy * vy);
    const double extend = pen.kind == PenKind::GeometricSquare ? half : 0.0;
    // The box must include the caps: a square pen of width 3 extends by 1.5, so reach is 3 + 1 =
    // 4.
    const int reach = static_cast<int>(std::ceil(half + extend)) + 1;
    const int left = std::max(std::min(x1, x2) - reach, 0);
    const int right = std::min(std::max(x1, x2) + reach, m_width - 1);
    const int top = std::max(std::min(y1, y2) - reach, 0);
    const int bottom = std::min(std::max(y1, y2) + reach, m_height - 1);
    for (int py = top; py <= bottom; ++py) {
        for (int px = left; px <= right; ++px) {
            const double wx = px - ax;
            const double wy = py - ay;
            bool inside = false;
            // A point has no direction, and dividing by its length must be avoided. Flat caps draw
            // nothing here, square caps a square and round caps a disc.
            if (length == 0.0) {
                inside = pen.kind != PenKind::GeometricFlat && std::fabs(wx) <= half && std::fabs(wy) <= half &&
                         (pen.kind == PenKind::GeometricSquare || wx * wx + wy * wy <= half * half);
            } else {
                const double along = (wx * vx + wy * vy) / length;
                const double across = std::fabs(wx * vy - wy * vx) / length;
                if (pen.kind == PenKind::GeometricRound) {
                    // Clamping to the segment finds its nearest point, so beyond the ends the
                    // distance is measured to an end point, which rounds the caps.
                    const double t = std::clamp(along, 0.0, length);
                    const double cx = wx - t * vx / length;
                    const double cy = wy - t * vy / length;
                    inside = cx * cx + cy * cy <= half * half;
                } else {
                    inside = across <= half && along >= -extend && along <= length + extend;
                }
            }
            if (inside) {
                plot(px, py, pen.color);
            }
        }
    }
}

// Draws one-pixel rings from the outside in and stops when no box is left: in a 5 x 5 box the
// rings are 5, 3 and 1 wide, and a wider pen adds nothing.
void Surface::frame(int x, int y, int w, int h, const Pen& pen)
{
    const int rings = std::max(pen.width, 1);
    for (int i = 0; i < rings; ++i) {
        const int rx = x + i;
        const int ry = y + i;
        const int rw = w - 2 * i;
        const int rh = h - 2 * i;
        if (rw <= 0 || rh <= 0) {
            return;
        }
        fill(rx, ry, rw, 1, pen.color);
        fill(rx, ry + rh - 1, rw, 1, pen.color);
        fill(rx, ry, 1, rh, pen.color);
        fill(rx + rw - 1, ry, 1, rh, pen.color);
    }
}

bool insideEllipse(int px, int py, int x, int y, int w, int h)
{
    if (w <= 0 || h <= 0) {
        return false;
    }
    const double a = w / 2.0;
    const double b = h / 2.0;
    // The centre is measured between pixel centres while the half axes use the full size. In a 4 x
    // 4 box the corner gives 1.125 and is outside; its neighbour on the top row gives 0.625 and is
    // inside.
    const double dx = (px - x) - (w - 1) / 2.0;
    const double dy = (py - y) - (h - 1) / 2.0;
    return (dx * dx) / (a * a) + (dy * dy) / (b * b) <= 1.0;
}

template <class Inside>
void Surface::plotWhere(int x, int y, int w, int h, std::uint32_t color, Inside inside)
{
    const int top = std::max(y, 0);
    // The far edge is added in 64 bits and clamped before narrowing, so large boxes do not
    // overflow.
    const int bottom = static_cast<int>(std::clamp(static_cast<long long>(y) + h, 0LL, static_cast<long long>(m_height)));
    const int left = std::max(x, 0);
    const int right = static_cast<int>(std::clamp(static_cast<long long>(x) + w, 0LL, static_cast<long long>(m_width)));
    for (int py = top; py < bottom; ++py) {
        for (int px = left; px < right; ++px) {
            if (inside(px, py)) {
                plot(px, py, color);
            }
        }
    }
}

void Surface::fillEllipse(int x, int y, int w, int h, std::uint32_t color)
{
    plotWhere(x, y, w, h, color, [&](int px, int py) { return insideEllipse(px, py, x, y, w, h); });
}

void Surface::frameEllipse(int x, int y, int w, int h, const Pen& pen)
{
    const int t = std::max(pen.width, 1);
    plotWhere(x, y, w, h, pen.color, [&](int px, int py) {
        // A pen that uses up the box makes the inner size zero or negative; insideEllipse then
        // returns false and the whole ellipse is filled.
        return insideEllipse(px, py, x, y, w, h) && !insideEllipse(px, py, x + t, y + t, w - 2 * t, h - 2 * t);
    });
}

void Surface::fillRoundRect(int x, int y, int w, int h, int r, std::uint32_t color)
{
    // r is the corner's full width, so half of it is the radius. With r = 8 at x = y = 0 the
    // corner centre is 3.5: pixel (0, 0) has squared distance 24.5, above 16, and is left out; (1,
    // 1) has 12.5 and is drawn.
    const double radius = std::max(r, 0) / 2.0;
    const double cl = x + radius - 0.5;
    const double cr = x + w - radius - 0.5;
    const double ct = y + radius - 0.5;
    const double cb = y + h - radius - 0.5;
    plotWhere(x, y, w, h, color, [&](int px, int py) {
        // Between the corner centres the offset on this axis is zero, so straight edges and the
        // interior pass the test. The small tolerance below absorbs rounding on the arc.
        const double cx = px < cl ? cl : (px > cr ? cr : px);
        const double cy = py < ct ? ct : (py > cb ? cb : py);
        const double dx = px - cx;
        const double dy = py - cy;
        return dx * dx + dy * dy <= radius * radius + 1e-9;
    });
}

void Surface::copyFrom(const Surface& source, int x, int y, int w, int h)
{
    const long long x0 = std::max<long long>(x, 0);
    const long long y0 = std::max<long long>(y, 0);
    // Clipping to both surfaces keeps the reads and the writes in range; each side uses its own
    // width to find a row.
    const long long x1 = std::min<long long>({static_cast<long long>(x) + w, m_width, source.m_width});
    const long long y1 = std::min<long long>({static_cast<long long>(y) + h, m_height, source.m_height});
    if (x0 >= x1 || y0 >= y1) {
        return;
    }
    for (long long row = y0; row < y1; ++row) {
        std::copy_n(&source.m_pixels[static_cast<std::size_t>(row * source.m_width + x0)], x1 - x0,
                    &m_pixels[static_cast<std::size_t>(row * m_width + x0)]);
    }
}

}  // namespace gfx
