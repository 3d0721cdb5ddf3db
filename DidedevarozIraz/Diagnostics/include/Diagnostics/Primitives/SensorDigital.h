// The leaf conditions of the digital supervision, each on one datapoint:
//   SensorDigitalActiveHigh  the bool value, read at each call;
//   SensorDigitalActiveLow   the negated bool value, cached from the
//                            datapoint's change notifications (and taken
//                            once when the object is built);
//   SensorDigitalAnalogLow   a float value strictly below a threshold.
// The datapoints are borrowed; the id names the supervision and is only
// kept.
#ifndef DIAGNOSTICS_PRIMITIVES_SENSORDIGITAL_H
#define DIAGNOSTICS_PRIMITIVES_SENSORDIGITAL_H

#include <cstdint>

#include "Diagnostics/Primitives/ISensorDigital.h"
#include "ZelGeneral/datapoint/FollowedDatapoints.h"
#include "ZelGeneral/datapoint/IDatapointSubscriber.h"
#include "ZelGeneral/datapoint/ScalarDatapoints.h"

namespace rb::diagnostics {

class SensorDigitalActiveHigh : public ISensorDigital {
public:
    SensorDigitalActiveHigh(zel::datapoint::BoolDatapoint* sensor, std::int32_t id);
    bool isActive() override;

private:
    zel::datapoint::BoolDatapoint* m_dpSensorBool;
    [[maybe_unused]] std::int32_t m_id;
};

class SensorDigitalActiveLow : public ISensorDigital, public zel::datapoint::IDatapointSubscriber {
public:
    SensorDigitalActiveLow(zel::datapoint::BoolDatapoint* sensor, std::int32_t id);
    SensorDigitalActiveLow(const SensorDigitalActiveLow&) = delete;
    SensorDigitalActiveLow& operator=(const SensorDigitalActiveLow&) = delete;

    bool isActive() override;
    void onDatapointChanged(zel::datapoint::Datapoint& datapoint) override;

private:
    zel::datapoint::BoolDatapoint* m_dpSensorBool;
    [[maybe_unused]] std::int32_t m_id;
    bool m_value;
    zel::datapoint::FollowedDatapoints m_followed;
};

class SensorDigitalAnalogLow : public ISensorDigital {
public:
    SensorDigitalAnalogLow(zel::datapoint::FloatDatapoint* sensor, std::int32_t id, double threshold);
    bool isActive() override;

private:
    zel::datapoint::FloatDatapoint* m_dpSensorFloat;
    [[maybe_unused]] std::int32_t m_id;
    double m_threshold;
};

} // namespace rb::diagnostics

#endif
