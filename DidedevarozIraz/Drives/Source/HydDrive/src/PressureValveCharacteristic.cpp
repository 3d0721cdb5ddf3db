/*
 * Chooses for each request which source turns a pressure into a valve current: the calibration,
 * the linear curve or the measured table. Two datapoints steer the choice and are mirrored into
 * flags by onDatapointChanged(), which getCurrent() then reads. Starting a measurement also
 * switches the table off.
 */
#include "HydDrive/PressureValveCharacteristic.h"

#include "Base/eventreport/EventReporting.h"
#include "RBInterface/RigEventIds.h"
#include "ZelBasic/AssertionFailure.h"

namespace {

constexpr const char* kPressureValveCharacteristicSource = "PressureValveCharacteristic";

} // namespace

PressureValveCharacteristic::PressureValveCharacteristic(IPressureValveCharacteristic* linear,
                                                         IPressureValvePressureCurrentTable* table,
                                                         IPressureValveCharacteristic* calibrate,
                                                         zel::datapoint::BoolDatapoint& useNonLinear,
                                                         zel::datapoint::BoolDatapoint& startMeasure,
                                                         ruDedu::tools::IPolledTimer* startupTimer,
                                                         rb::IEventReport* eventReport)
    : m_pLinear(linear),
      m_pTable(table),
      m_pCalibrate(calibrate),
      m_useNonLinearDp(useNonLinear),
      m_startMeasureDp(startMeasure),
      m_pStartupTimer(startupTimer),
      m_pEventReport(eventReport),
      m_followed(this)
{
    zel::assert::assertNotNull(m_pStartupTimer, "PressureValveCharacteristic::m_pStartupTimer",
                               kPressureValveCharacteristicSource, 42);
    zel::assert::assertNotNull(m_pEventReport, "PressureValveCharacteristic::m_pEventReport",
                               kPressureValveCharacteristicSource, 43);
    zel::assert::assertNotNull(m_pLinear, "PressureValveCharacteristic::m_pLinear", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_pTable, "PressureValveCharacteristic::m_pTable", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_pCalibrate, "PressureValveCharacteristic::m_pCalibrate", __FILE__, __LINE__);
    m_followed.follow(m_useNonLinearDp);
    m_followed.follow(m_startMeasureDp);
    // Started once here; until it expires getCurrent() returns 0 whatever the flags say.
    m_pStartupTimer->start(kStartupMs);
}

double PressureValveCharacteristic::getCurrent(double pressure)
{
    // This comes before the calibration branch, so a measurement too advances only while a
    // positive pressure is requested.
    if (pressure <= 0.0 || !m_pStartupTimer->isExpired()) {
        return 0.0;
    }
    // Calibration has priority over both curves, as it has to drive the current itself.
    if (m_measuring) {
        return m_pCalibrate->getCurrent(pressure);
    }
    if (!m_useNonLinear) {
        return m_pLinear->getCurrent(pressure);
    }
    if (m_pTable->isValid()) {
        return m_pTable->getCurrent(pressure);
    }
    // Clearing the datapoint makes the fallback last: once the change has come back through
    // onDatapointChanged(), later calls take the linear branch without reporting again. This call
    // is still answered by the linear curve.
    m_useNonLinearDp.set(false);
    m_pEventReport->report(EV_Y155_CALIBRATION_DATA_WARNING, zel::eventreport::EventReporting::reportingIdent());
    return m_pLinear->getCurrent(pressure);
}

void PressureValveCharacteristic::onDatapointChanged(zel::datapoint::Datapoint& datapoint)
{
    if (&datapoint == &m_useNonLinearDp) {
        m_useNonLinear = m_useNonLinearDp.get();
    } else if (&datapoint == &m_startMeasureDp) {
        m_measuring = m_startMeasureDp.get();
        if (m_measuring) {
            // The old table must not be used beside a new measurement. Nothing here sets the flag
            // again afterwards, so the linear curve applies until the datapoint is switched on.
            m_useNonLinearDp.set(false);
        }
    }
}
