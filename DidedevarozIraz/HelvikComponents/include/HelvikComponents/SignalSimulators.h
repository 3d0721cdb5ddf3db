// The signal simulators of the rig models: a simulated output of App moves
// simulated inputs, as a valve moves a cylinder that sensors read.
//
//     // An analog output steps an analog input within 300 to 2000.
//     new SimulateAnalogControlledAnalogSignal(inputs, outputs, 1303, 1331, 900, 300, 2000, 2, 15, true, false);
//     // Two digital outputs drive a motion between two end sensors in 2 s.
//     new SimulateDigitalSignalsControlTwoDigitalSensors(inputs, outputs, 1326, 1327, 1312, 1313, false, true, 2000);
//
// Each observes its outputs and acts on their notifications only, on the
// notifying thread (under the output's mutex); it keeps no lock of its own.
// A simulator whose items are not all found reports a failed check (source
// "SignalSimulators") and stays inert; a disabled one (setEnabled) ignores
// its notifications and leaves its inputs as they are.
#ifndef HELVIKCOMPONENTS_SIGNALSIMULATORS_H
#define HELVIKCOMPONENTS_SIGNALSIMULATORS_H

#include <atomic>
#include <cstdint>
#include <memory>

#include "HelvikBase/Inputs.h"
#include "HelvikBase/Observer.h"
#include "HelvikBase/Outputs.h"
#include "Hw/ZelStopWatch.h"
#include "Hw/os_shell_time.h"

namespace ruDedu::helvik {

class ISignalSimulator {
public:
    virtual ~ISignalSimulator() = default;
    virtual void setEnabled(bool on) = 0;
};

// At each notification of the output with a value o other than 0 the
// input moves by trunc((step at 1500 - small step) / (1500 / |o|)) + small
// step, in the direction of o (the other way when inverted), then is
// limited to [minimum, maximum] or, with wrap-around, replaced by the
// maximum below the minimum and by the minimum above the maximum. The input
// starts at the start value.
class SimulateAnalogControlledAnalogSignal : public Observer, public ISignalSimulator {
public:
    SimulateAnalogControlledAnalogSignal(const Inputs& inputs, const Outputs& outputs, std::int32_t inputId,
                                         std::int32_t outputId, std::int32_t startValue, std::int32_t minimum,
                                         std::int32_t maximum, std::int32_t smallStep, std::int32_t fullStep,
                                         bool inverted, bool wrapAround);

    void update(Observable& observable) override;
    void setEnabled(bool on) override { m_enabled = on; }
    bool isValid() const { return m_valid; }

    // The step for an output value.
    static std::int32_t stepFor(std::int32_t output, std::int32_t smallStep, std::int32_t fullStep, bool inverted);

private:
    SimulatedAinItem* m_input = nullptr;
    SimulatedAoutItem* m_output = nullptr;
    std::int32_t m_minimum;
    std::int32_t m_maximum;
    std::int32_t m_smallStep;
    std::int32_t m_fullStep;
    bool m_inverted;
    bool m_wrapAround;
    bool m_valid = false;
    std::atomic<bool> m_enabled{true};
};

// When the first output switches on, the second sensor drops at once and
// the first sensor comes on at the first notification of either output
// more than the travel time later (and at every later one while the output
// stays on); the second output works the other way round. The sensors
// start at their start states.
class SimulateDigitalSignalsControlTwoDigitalSensors : public Observer, public ISignalSimulator {
public:
    SimulateDigitalSignalsControlTwoDigitalSensors(const Inputs& inputs, const Outputs& outputs,
                                                   std::int32_t firstOutputId, std::int32_t secondOutputId,
                                                   std::int32_t firstSensorId, std::int32_t secondSensorId,
                                                   bool firstStart, bool secondStart, std::int32_t travelMs,
                                                   ZelStopWatch::TickSource ticks = &OSH_getTickCount);

    void update(Observable& observable) override;
    void setEnabled(bool on) override { m_enabled = on; }
    bool isValid() const { return m_valid; }

private:
    SimulatedDigOutItem* m_firstOutput = nullptr;
    SimulatedDigOutItem* m_secondOutput = nullptr;
    SimulatedDiginItem* m_firstSensor = nullptr;
    SimulatedDiginItem* m_secondSensor = nullptr;
    std::int32_t m_travelMs;
    bool m_valid = false;
    std::atomic<bool> m_enabled{true};
    bool m_lastFirst = false;
    bool m_lastSecond = false;
    std::unique_ptr<ZelStopWatch> m_watch;
};

} // namespace ruDedu::helvik

#endif
