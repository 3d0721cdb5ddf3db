// The clients of the oil leakage supervision (rb::diagnostics::oilLeakage):
//
// OilLeakageClient: a named measurement of an oil quantity that the
// supervisor samples and resets; the base answers 0 everywhere.
//
// OilLeakageSensorClient: a client on a sensor datapoint (with an optional
// raw count) whose samples pass a moving average over the last N samples,
// N from the window-length datapoint (a length below 1 counts as 1). The
// window is refilled with copies of one sample at the first sample, at each
// reset and whenever N changed; the leakage is the filtered value minus the
// reference taken at the last reset.
//
// OilLeakageTank: the quantity as a volume: level x tank area x factor,
// and an optional secondary value the machine's leakage modes set. With a
// secondary datapoint the value is the datapoint's from construction on; a
// value set stands until the datapoint changes.
//
// The datapoints are borrowed; their changes refresh cached copies.
#ifndef DIAGNOSTICS_OILLEAKAGE_OILLEAKAGECLIENT_H
#define DIAGNOSTICS_OILLEAKAGE_OILLEAKAGECLIENT_H

#include <cstdint>

#include "ZelBasic/ZelList.h"
#include "ZelBasic/ZelString.h"
#include "ZelGeneral/datapoint/FollowedDatapoints.h"
#include "ZelGeneral/datapoint/IDatapointSubscriber.h"
#include "ZelGeneral/datapoint/ScalarDatapoints.h"

namespace rb::diagnostics::oilLeakage {

class OilLeakageClient {
public:
    OilLeakageClient() : m_name("-"), m_enabled(true) {}
    explicit OilLeakageClient(const ZelString& name) : m_name(name), m_enabled(true) {}
    virtual ~OilLeakageClient() = default;

    virtual void setEnabled(bool enabled) { m_enabled = enabled; }
    virtual void reset() {}
    virtual float getLeakage() { return 0.0f; }
    virtual float getFilteredValue() { return 0.0f; }
    virtual float getSecondaryValue() { return 0.0f; }
    virtual void sample() {}
    // Fills the text with the name and the values, returns the raw value.
    virtual std::int32_t getReport(ZelString& text, float& filtered, float& last, float& sensor, std::int32_t& raw);
    virtual float getLastValue() { return 0.0f; }
    virtual float getSensorValue() { return 0.0f; }
    virtual std::int32_t getRawValue() { return 0; }

    bool isEnabled() const { return m_enabled; }

private:
    ZelString m_name;
    bool m_enabled;
};

class OilLeakageSensorClient : public OilLeakageClient, public zel::datapoint::IDatapointSubscriber {
public:
    OilLeakageSensorClient(const ZelString& name, zel::datapoint::LongDatapoint* raw,
                           zel::datapoint::FloatDatapoint* sensor, zel::datapoint::LongDatapoint* windowLength);
    OilLeakageSensorClient(const OilLeakageSensorClient&) = delete;
    OilLeakageSensorClient& operator=(const OilLeakageSensorClient&) = delete;

    void reset() override;
    float getLeakage() override { return m_filtered - m_reference; }
    float getFilteredValue() override { return m_filtered; }
    void sample() override;
    float getLastValue() override { return m_last; }
    float getSensorValue() override { return m_sensor; }
    std::int32_t getRawValue() override { return m_raw; }
    void onDatapointChanged(zel::datapoint::Datapoint& datapoint) override;

    // The current quantity.
    virtual float measure() = 0;

private:
    void refill(float value);
    std::int32_t windowLength() const { return m_windowLength < 1 ? 1 : m_windowLength; }

    zel::datapoint::LongDatapoint* m_dpRaw;
    zel::datapoint::FloatDatapoint* m_dpSensor;
    zel::datapoint::LongDatapoint* m_dpWindowLength;
    float m_filtered;
    float m_last;
    float m_reference;
    std::int32_t m_raw;
    float m_sensor;
    std::int32_t m_windowLength;
    ZelList<float> m_window;
    zel::datapoint::FollowedDatapoints m_followed;
};

class OilLeakageTank : public OilLeakageSensorClient {
public:
    OilLeakageTank(const ZelString& name, zel::datapoint::LongDatapoint* raw, zel::datapoint::FloatDatapoint* level,
                   zel::datapoint::LongDatapoint* windowLength, zel::datapoint::FloatDatapoint* area, float factor);
    OilLeakageTank(const ZelString& name, zel::datapoint::LongDatapoint* raw, zel::datapoint::FloatDatapoint* level,
                   zel::datapoint::LongDatapoint* windowLength, zel::datapoint::FloatDatapoint* secondary,
                   zel::datapoint::FloatDatapoint* area, float factor);
    OilLeakageTank(const ZelString& name, zel::datapoint::LongDatapoint* raw, zel::datapoint::FloatDatapoint* level,
                   zel::datapoint::LongDatapoint* windowLength, zel::datapoint::FloatDatapoint* secondary);

    float measure() override;
    float getSecondaryValue() override { return m_secondary; }
    void setSecondaryValue(float value) { m_secondary = value; }
    void onDatapointChanged(zel::datapoint::Datapoint& datapoint) override;

private:
    void followOwn();

    zel::datapoint::FloatDatapoint* m_dpSecondary;
    zel::datapoint::FloatDatapoint* m_dpArea;
    float m_secondary;
    float m_area;
    float m_factor;
    zel::datapoint::FollowedDatapoints m_followedOwn;
};

} // namespace rb::diagnostics::oilLeakage

#endif
