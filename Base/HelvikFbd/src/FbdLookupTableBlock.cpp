#include "HelvikFbd/FbdLookupTableBlock.h"

#include <algorithm>

#include "HelvikFbd/FbdArithmeticBlocks.h"

namespace helvikfbd {

std::int16_t fbdInterpolate(std::int16_t x, std::int16_t x0, std::int16_t y0, std::int16_t x1, std::int16_t y1)
{
    if (x <= x0) {
        return y0;
    }
    if (x >= x1) {
        return y1;
    }
    const std::int32_t d = fbdLow16((x1 >> 1) - (x0 >> 1));
    if (d == 0) {
        return y0;
    }
    std::int32_t r = static_cast<std::int32_t>(fbdLow16((x >> 1) - (x0 >> 1))) * 16384 / d;
    r = std::min<std::int32_t>(32767, std::max<std::int32_t>(-32768, r));
    const std::int32_t dy = fbdLow16((y1 >> 1) - (y0 >> 1));
    return fbdLow16((y0 & ~1) + 2 * ((r * dy) >> 14));
}

LookupTableBlock::LookupTableBlock() : FbdBlock(kTypeCode)
{
    addInput(&m_x);
    addInput(&m_xs);
    addInput(&m_ys);
    addOutput(&m_value);
}

bool LookupTableBlock::compute()
{
    const FbdValueList& xs = m_xs.get();
    const FbdValueList& ys = m_ys.get();
    const std::int32_t n = static_cast<std::int32_t>(std::min(xs.size(), ys.size()));
    if (n == 0) {
        clearEnableOutput();
        return true;
    }
    const std::int16_t x = m_x.get();
    std::int32_t index = 0;
    if (x < xs[0]) {
        index = -1;
    } else if (xs[n - 1] < x) {
        index = n;
    } else {
        std::int32_t lo = 0;
        std::int32_t hi = n - 1;
        while (hi - lo > 1) {
            const std::int32_t mid = (lo + hi) / 2;
            if (x < xs[mid]) {
                hi = mid;
            } else {
                lo = mid;
            }
        }
        index = lo;
    }
    if (n == 1 || index == -1) {
        m_value.set(ys[0]);
    } else if (index == n) {
        m_value.set(ys[n - 1]);
    } else {
        m_value.set(fbdInterpolate(x, xs[index], ys[index], xs[index + 1], ys[index + 1]));
    }
    return true;
}

} // namespace helvikfbd
