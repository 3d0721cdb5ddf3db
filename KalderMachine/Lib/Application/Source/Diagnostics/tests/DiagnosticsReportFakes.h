// Settable reports of the motor diagnostics' tests: an analog supervision
// (warning, error, broken cable), a digital event report and an oil
// leakage supervisor, each read as set and counting the resends asked of it;
// and the fixture of those tests: the reports a motor diagnostics factory
// takes, the event report it writes, and the drill context it runs on.
#ifndef KMDIAGNOSTICS_TESTS_DIAGNOSTICSREPORTFAKES_H
#define KMDIAGNOSTICS_TESTS_DIAGNOSTICSREPORTFAKES_H

#include <atomic>

#include <gtest/gtest.h>

#include "Diagnostics/OilLeakage/IOilLeakageSupervisor.h"
#include "Diagnostics/Primitives/ISensorAnalog.h"
#include "Diagnostics/Primitives/ISensorDigital.h"
#include "DrillTest/RecordingEventReport.h"
#include "MiscTest/MachineCycleRig.h"

namespace diagnosticstest {

class SettableAnalogReport : public rb::diagnostics::ISSSTStateReport {
public:
    bool isWarning() override { return warning.load(); }
    bool isError() override { return error.load(); }
    bool isCableBroken() override { return cable.load(); }
    bool resendWarning() override
    {
        ++resends;
        return warning.load();
    }
    bool resendError() override
    {
        ++resends;
        return error.load();
    }
    bool resendCableBroken() override
    {
        ++cableResends;
        return cable.load();
    }
    std::atomic<bool> warning{false};
    std::atomic<bool> error{false};
    std::atomic<bool> cable{false};
    // The warning and error resends, and those of the broken cable.
    std::atomic<int> resends{0};
    std::atomic<int> cableResends{0};
};

class SettableDigitalReport : public rb::diagnostics::ISDEventReport {
public:
    bool isActive() override { return active.load(); }
    bool reportIfActive() override
    {
        ++again;
        return active.load();
    }
    std::atomic<bool> active{false};
    std::atomic<int> again{0};
};

class SettableSupervisor : public rb::diagnostics::oilLeakage::IOilLeakageSupervisor {
public:
    bool isOilLeakageOk() override { return ok.load(); }
    void addClient(rb::diagnostics::oilLeakage::OilLeakageClient*) override {}
    void setPumpsRunning(bool) override {}
    void resetAll() override {}
    std::atomic<bool> ok{true};
};

class MotorDiagnosticsFixture : public ::testing::Test {
protected:
    using Report = rb::test::RecordingEventReport;

    // The answer of one of the diagnostics' questions, asked on the context.
    template <class Diagnostics>
    bool askOnContext(Diagnostics* diagnostics, bool (Diagnostics::*question)())
    {
        bool answer = false;
        rig.onContext([diagnostics, question, &answer] { answer = (diagnostics->*question)(); });
        return answer;
    }

    SettableAnalogReport oilTemp;
    SettableAnalogReport oilLevel;
    SettableDigitalReport highVoltage;
    SettableDigitalReport oilLevelLow;
    SettableSupervisor leakage;
    Report report;
    kmtest::MachineCycleRig rig;
};

} // namespace diagnosticstest

#endif
