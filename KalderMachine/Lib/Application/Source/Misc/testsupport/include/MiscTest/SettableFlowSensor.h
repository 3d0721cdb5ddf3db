// misctest::SettableFlowSensor: a flow sensor whose flow is what the test
// last wrote (0 at first); no flow percent, no volume per cycle. Written on
// the test's thread, read on the context's.
#ifndef MISCTEST_SETTABLEFLOWSENSOR_H
#define MISCTEST_SETTABLEFLOWSENSOR_H

#include <atomic>

#include "KMEvents/IFlowSensor.h"

namespace misctest {

class SettableFlowSensor : public IFlowSensor {
public:
    float getFlow() override { return flow.load(); }
    float getFlowPercent() override { return 0.0F; }
    float getVolumePerCycle() override { return 0.0F; }

    std::atomic<float> flow{0.0F};
};

} // namespace misctest

#endif
