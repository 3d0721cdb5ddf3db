// misctest::SettableCrosshead: a crosshead position sensor, present and
// OK, whose position is what the test last wrote (0 at first). Written on
// the test's thread, read on the context's.
#ifndef MISCTEST_SETTABLECROSSHEAD_H
#define MISCTEST_SETTABLECROSSHEAD_H

#include <atomic>

#include "PeripheralDevices/CrossheadPos.h"

namespace misctest {

class SettableCrosshead : public ICrossheadPos {
public:
    double getPosition() const override { return position.load(); }
    bool isOk() const override { return true; }
    bool hasSensor() const override { return true; }

    std::atomic<double> position{0.0};
};

} // namespace misctest

#endif
