// SensorCableBreak: the cable of a sensor judged by its raw count alone
// (SensorWindow.h, types 0 to 3 and 7; any other type is a failed check
// and answers not broken). SCBEvtReport: its reporting end; update takes
// the judgement and, when asked to report, reports a break that is new
// since the last update, with the machine functions' sender.
#ifndef DIAGNOSTICS_PRIMITIVES_SENSORCABLEBREAK_H
#define DIAGNOSTICS_PRIMITIVES_SENSORCABLEBREAK_H

#include <cstdint>

#include "Diagnostics/Primitives/ISensorAnalog.h"
#include "QuorSystem/IEventReport.h"
#include "ZelGeneral/datapoint/ScalarDatapoints.h"

namespace rb::diagnostics {

class SensorCableBreak : public ISensorCableBreak {
public:
    SensorCableBreak(std::uint32_t sensorType, zel::datapoint::LongDatapoint* raw, std::int32_t id);
    virtual ~SensorCableBreak() = default;
    bool isCableBroken() override;

private:
    std::uint32_t m_sensorType;
    zel::datapoint::LongDatapoint* m_dpRaw;
    [[maybe_unused]] std::int32_t m_id;
};

class SCBEvtReport : public ISCBEvtReport {
public:
    SCBEvtReport(ISensorCableBreak* sensor, IEventReport* eventReport, std::int32_t eventId, std::int32_t id);
    virtual ~SCBEvtReport() = default;
    bool isCableBroken() override { return m_broken; }
    bool reportIfBroken() override;
    void update(bool report) override;

private:
    ISensorCableBreak* m_pSensorCableBreak;
    IEventReport* m_pEventReport;
    std::int32_t m_eventId;
    bool m_broken;
    [[maybe_unused]] std::int32_t m_id;
};

} // namespace rb::diagnostics

#endif
