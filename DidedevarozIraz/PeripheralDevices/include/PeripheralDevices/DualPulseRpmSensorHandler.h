// rb::DualPulseRpmSensorHandler: turns the pulse counter item into the
// hydraulic motor's speed. Every "sample cycles" cycles the speed is the
// counter's fall over the time since the last calculation, measured on a
// microsecond stop watch; a counter that stays unchanged for "zero-speed
// cycles" cycles gives 0. The counter arrives in a float item: it is
// rounded to an integer and differences are taken as wrapping 32-bit
// values, so a wrap of the counter does not show as a jump.
//
//     rb::DualPulseRpmSensorHandler pulses(perLap, counter, direction, cycles, zeroCycles);
//     pulses.update();   // once per sync cycle
//     double rpm = pulses.getRpm();
#ifndef PERIPHERALDEVICES_DUALPULSERPMSENSORHANDLER_H
#define PERIPHERALDEVICES_DUALPULSERPMSENSORHANDLER_H

#include <cstdint>

#include "Hw/ZelFineStopWatch.h"
#include "PeripheralDevices/IDualPulseRpmSensorHandler.h"
#include "ZelGeneral/datapoint/FollowedDatapoints.h"
#include "ZelGeneral/datapoint/IDatapointSubscriber.h"
#include "ZelGeneral/datapoint/ScalarDatapoints.h"

namespace rb {

class DualPulseRpmSensorHandler : public IDualPulseRpmSensorHandler, public zel::datapoint::IDatapointSubscriber {
public:
    // The stop watch counts on the performance counter, or on the given
    // counter and its frequency (units per second).
    DualPulseRpmSensorHandler(zel::datapoint::LongDatapoint& pulsesPerLap, zel::datapoint::FloatDatapoint& counter,
                              zel::datapoint::LongDatapoint& direction, zel::datapoint::LongDatapoint& sampleCycles,
                              zel::datapoint::LongDatapoint& zeroSpeedCycles,
                              ZelFineStopWatch::CounterSource clock = nullptr, double clockFrequency = 0.0);
    DualPulseRpmSensorHandler(const DualPulseRpmSensorHandler&) = delete;
    DualPulseRpmSensorHandler& operator=(const DualPulseRpmSensorHandler&) = delete;

    void update() override;
    double getRpm() const override { return m_rpm; }
    double getPulseCount() const override { return readCount(); }
    long getPulsesPerRevolution() const override { return m_pulsesPerRevolution; }
    long getDirection() const override { return m_direction; }

    void onDatapointChanged(zel::datapoint::Datapoint& datapoint) override;

    // The counter value as the signed 32-bit count it carries: rounded, and
    // taken modulo 2^32 when out of range.
    static std::int32_t toCount(double value);
    // a - b across a wrap of the 32-bit counter.
    static std::int32_t countDifference(std::int32_t a, std::int32_t b);

private:
    std::int32_t readCount() const { return toCount(m_counter.get()); }
    // Microseconds since the previous lap; the watch restarts each lap, so
    // its 35-minute limit never applies.
    std::int32_t takeLap();

    zel::datapoint::FloatDatapoint& m_counter;
    long m_pulsesPerRevolution = 372;
    long m_direction = -1;
    long m_sampleCycles = 1;
    long m_zeroSpeedCycles = 1;
    long m_cyclesSinceCalculation = 0;
    long m_cyclesWithoutChange = 0;
    bool m_firstCall = true;
    std::int32_t m_lastCount = 0;
    double m_rpm = 0.0;
    ZelFineStopWatch m_stopWatch;
    zel::datapoint::FollowedDatapoints m_followed;
};

} // namespace rb

#endif
