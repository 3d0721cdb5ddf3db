// SensorAnalog: an analog measurement judged against a warning limit and
// an error limit, and its cable judged by the raw count (SensorWindow.h,
// types 0 to 3; any other type is a failed check and answers broken).
// The limits come from datapoints, either both long or both float; a
// missing limit datapoint means that judgement never holds (and a missing
// error limit does not bound the warning range). The limits are cached
// from the datapoints' change notifications (taken once when built); the
// value and the raw count are read at each call. No hysteresis.
//
//   SensorAnalogHigh  warning: warning <= value (< error);  error: value >= error
//   SensorAnalogLow   warning: error (<) value <= warning;  error: value <= error
#ifndef DIAGNOSTICS_PRIMITIVES_SENSORANALOG_H
#define DIAGNOSTICS_PRIMITIVES_SENSORANALOG_H

#include <cstdint>

#include "Diagnostics/Primitives/ISensorAnalog.h"
#include "ZelGeneral/datapoint/FollowedDatapoints.h"
#include "ZelGeneral/datapoint/IDatapointSubscriber.h"
#include "ZelGeneral/datapoint/ScalarDatapoints.h"

namespace rb::diagnostics {

class SensorAnalog : public ISensorAnalog, public zel::datapoint::IDatapointSubscriber {
public:
    // The limits both long or both float; the direction is the subclass's.
    SensorAnalog(std::int32_t sensorType, zel::datapoint::FloatDatapoint* value, zel::datapoint::LongDatapoint* raw,
                 zel::datapoint::LongDatapoint* warningLimit, zel::datapoint::LongDatapoint* errorLimit,
                 std::int32_t id);
    SensorAnalog(std::int32_t sensorType, zel::datapoint::FloatDatapoint* value, zel::datapoint::LongDatapoint* raw,
                 zel::datapoint::FloatDatapoint* warningLimit, zel::datapoint::FloatDatapoint* errorLimit,
                 std::int32_t id);

    SensorAnalog(const SensorAnalog&) = delete;
    SensorAnalog& operator=(const SensorAnalog&) = delete;

    bool isWarning() override;
    bool isError() override;
    bool isCableBroken() override;
    void onDatapointChanged(zel::datapoint::Datapoint& datapoint) override;

protected:
    virtual bool isInWarningRange(double value, double warningLimit, double errorLimit) = 0;
    virtual bool isInErrorRange(double value, double errorLimit) = 0;
    bool hasNoErrorLimit() const { return m_noErrorLimit; }

private:
    SensorAnalog(std::int32_t sensorType, zel::datapoint::FloatDatapoint* value, zel::datapoint::LongDatapoint* raw,
                 zel::datapoint::LongDatapoint* warningLong, zel::datapoint::LongDatapoint* errorLong,
                 zel::datapoint::FloatDatapoint* warningFloat, zel::datapoint::FloatDatapoint* errorFloat,
                 std::int32_t id);
    bool hasWarningLimit() const { return m_dpWarningLong != nullptr || m_dpWarningFloat != nullptr; }

    [[maybe_unused]] std::int32_t m_id;
    std::int32_t m_sensorType;
    zel::datapoint::FloatDatapoint* m_dpValue;
    zel::datapoint::LongDatapoint* m_dpRaw;
    zel::datapoint::LongDatapoint* m_dpWarningLong;
    zel::datapoint::LongDatapoint* m_dpErrorLong;
    zel::datapoint::FloatDatapoint* m_dpWarningFloat;
    zel::datapoint::FloatDatapoint* m_dpErrorFloat;
    double m_errorLimit;
    double m_warningLimit;
    bool m_noErrorLimit;
    zel::datapoint::FollowedDatapoints m_followed;
};

class SensorAnalogHigh : public SensorAnalog {
public:
    using SensorAnalog::SensorAnalog;

protected:
    bool isInWarningRange(double value, double warningLimit, double errorLimit) override;
    bool isInErrorRange(double value, double errorLimit) override;
};

class SensorAnalogLow : public SensorAnalog {
public:
    using SensorAnalog::SensorAnalog;

protected:
    bool isInWarningRange(double value, double warningLimit, double errorLimit) override;
    bool isInErrorRange(double value, double errorLimit) override;
};

} // namespace rb::diagnostics

#endif
