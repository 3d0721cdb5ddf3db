// misctest::SettableCommonData: the common data of a group of moving
// mechanics as a test sets it: the emergency stop and the forced output
// (off), the drilling mode and the running auxiliary system (on), each read
// as last written. Written on the test's thread, read on the context's.
#ifndef MISCTEST_SETTABLECOMMONDATA_H
#define MISCTEST_SETTABLECOMMONDATA_H

#include <atomic>

#include "Misc/IMovingMechanicsCommonDataSupplier.h"

namespace misctest {

class SettableCommonData : public IMovingMechanicsCommonDataSupplier {
public:
    bool isEmergencyStopActivated() const override { return emergencyStop.load(); }
    bool isForcedOutput() const override { return forced.load(); }
    bool isDrillingMode() const override { return drillingMode.load(); }
    bool isAuxiliarySystemRunning() const override { return auxRunning.load(); }

    std::atomic<bool> emergencyStop{false};
    std::atomic<bool> forced{false};
    std::atomic<bool> drillingMode{true};
    std::atomic<bool> auxRunning{true};
};

} // namespace misctest

#endif
