// helvikfbd::LookupTableBlock (8): in1 x, in2 the x list, in3 the y list
// (both array inputs); out1 the piecewise-linear value of x over the first
// n points, n the shorter list's length. n = 0 clears ENO and keeps out1.
// Below the first point out1 is the first y, above the last the last y;
// between two points it is interpolated with a Q14 fraction over halved
// values, so every intermediate stays within 16 bits (the result is even
// except when it is one of the two y values).
#ifndef HELVIKFBD_FBDLOOKUPTABLEBLOCK_H
#define HELVIKFBD_FBDLOOKUPTABLEBLOCK_H

#include "HelvikFbd/FbdBlock.h"

namespace helvikfbd {

// The value at x on the line from (x0, y0) to (x1, y1), clamped to y0 and
// y1 at the ends.
std::int16_t fbdInterpolate(std::int16_t x, std::int16_t x0, std::int16_t y0, std::int16_t x1, std::int16_t y1);

class LookupTableBlock : public FbdBlock {
public:
    static constexpr std::uint16_t kTypeCode = 8;

    LookupTableBlock();

protected:
    bool compute() override;

private:
    FbdInputPort m_x;
    FbdArrayInputPort m_xs;
    FbdArrayInputPort m_ys;
    FbdOutputPort m_value;
};

} // namespace helvikfbd

#endif
