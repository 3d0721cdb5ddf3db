// The recorders of the feed control tests: the developer log sink (the
// texts stored, in order) and stand-ins for the bit-force and the
// penetration-rate control that answer from plain fields and record what
// they are told.
#ifndef DRILLCONTROL_TESTS_FEEDCONTROLRECORDERS_H
#define DRILLCONTROL_TESTS_FEEDCONTROLRECORDERS_H

#include <string>
#include <vector>

#include "DrillControl/BitForceControlFSM.h"
#include "DrillControl/PenetrationRateControlFSM.h"
#include "ZelBasic/DeveloperLog.h"
#include "ZelBasic/ZelString.h"

namespace feedcontroltest {

class DeveloperLogRecorder : public IDeveloperLogStoreBase {
public:
    void storeKind2(const ZelString& text, std::int32_t) override { lines.emplace_back(text.c_str()); }
    void storeKind1(const ZelString& text, std::int32_t) override { lines.emplace_back(text.c_str()); }
    void store(const ZelString& text, std::int32_t) override { lines.emplace_back(text.c_str()); }
    std::vector<std::string> lines;
};

// The output is the one last started or stopped with, or nextOutput when
// that is not negative; the restart settings land in calls.
class BitForceControlRecorder : public rb::drillControl::drillFeedControl::IBitForceControlFSM {
public:
    void regulate(double ordered) override
    {
        lastOrdered = ordered;
        ++steps;
    }
    void stopControl(double value) override { output = value; }
    void startControl(double value) override { output = value; }
    double getOutput() const override { return nextOutput >= 0.0 ? nextOutput : output; }
    void usePressureValve() override { onPressureValve = true; }
    void useFlowValve() override { onPressureValve = false; }
    void log(IDeveloperLogStoreBase*) override {}
    double getPressureMinActuation() const override { return minimum; }
    void limitPressureActuation(double value) override
    {
        calls.push_back("limit " + std::to_string(static_cast<int>(value)));
    }
    void restorePressureActuation() override { calls.push_back("restore"); }
    double getAboveTolerance() const override { return 5.0; }
    void setRestartWithLastActuation(bool on) override { calls.push_back(on ? "restart on" : "restart off"); }
    double minimum = 0.0;
    double output = 0.0;
    double nextOutput = -1.0;
    double lastOrdered = 0.0;
    int steps = 0;
    bool onPressureValve = true;
    std::vector<std::string> calls;
};

class PenetrationRateControlRecorder : public rb::drillControl::drillFeedControl::IPenetrationRateControlFSM {
public:
    void stopControl(double value) override { output = value; }
    double regulate() override
    {
        ++steps;
        return output;
    }
    void startControl(double value) override { output = value; }
    void stop() override {}
    double getFlowMinActuation() const override { return 5.0; }
    double getFlowMaxActuation() const override { return 100.0; }
    bool setValues(double, double) override { return false; }
    void selectController(int type) override { controller = type; }
    void log(IDeveloperLogStoreBase*) override {}
    double getTolerance() const override { return 0.15; }
    void setCollaring(bool on) override { collaring = on; }
    double output = 0.0;
    int controller = -1;
    int steps = 0;
    bool collaring = false;
};

} // namespace feedcontroltest

#endif
