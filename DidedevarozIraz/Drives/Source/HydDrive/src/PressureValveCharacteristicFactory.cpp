/*
 * Builds the objects that turn pressure into valve current and exposes one of them as the result.
 * Without calibration this is the plain linear curve; with it, a selector over the linear curve,
 * the table and the calibrator. Calibrator and table are linked through shared datapoints: the
 * points that the one writes at the end of a measurement are those that the other follows.
 */
#include "HydDrive/PressureValveCharacteristicFactory.h"

#include "Base/items/BaseDbTable.h"
#include "DrillControl/OwnUnitItems.h"
#include "RBInterface/RigDataPointIds.h"
#include "ZelBasic/AssertionFailure.h"

PressureValveCharacteristicFactory::PressureValveCharacteristicFactory(
    bool useCalibration, zel::datapoint::IDatapointServer* server, rb::IEventReport* eventReport,
    zel::events::IEventService* eventService, zel::time::ITimerService* timerService,
    rb::drillControl::IRpmAndTorqueCalculator* torqueSource, rb::IHydDriveRpmAndTorqueCalculations* pressureSource,
    int cycleTimeMs)
{
    zel::assert::assertNotNull(server, "PressureValveCharacteristicFactory::server", __FILE__, __LINE__);
    rb::drillControl::OwnUnitItems items(*server);
    m_linear = std::make_unique<PressureValveLinearCurve>(items.floatPoint(DBI_HYDD_VALVE_CHAR_TORQUE_MIN),
                                                          items.floatPoint(DBI_HYDD_VALVE_CHAR_TORQUE_MAX),
                                                          items.floatPoint(DBI_HYD_DRIVE_MAX_PRESSURE));
    // A plain pointer into an object this factory owns, so it must not be used after the factory
    // is gone.
    m_pResult = m_linear.get();
    // The services for events, timing and measuring are not touched on this path; only the
    // datapoint server is needed.
    if (!useCalibration) {
        return;
    }
    zel::assert::assertNotNull(timerService, "PressureValveCharacteristicFactory::timerService", __FILE__, __LINE__);
    zel::datapoint::FloatVectorDatapoint& pressures = items.floatVector(DBI_CALIBRATION_POINTS_Y155_PRESSURE);
    zel::datapoint::FloatVectorDatapoint& currents = items.floatVector(DBI_CALIBRATION_POINTS_Y155_CURRENT);
    zel::datapoint::FloatVectorDatapoint& torques = items.floatVector(DBI_GUI_CALC_TORQUE_Y155_CALIBRATION_POINTS);
    zel::datapoint::FloatDatapoint& highestUsed = items.floatPoint(DBI_HYD_DRIVE_HIGHEST_USED_PRESSURE);
    // One datapoint serves both the calibrator and the selector, so that a single change arms the
    // sampling and routes the requests to it.
    zel::datapoint::BoolDatapoint& startMeasure = items.boolPoint(DBI_START_MEASURE_TORQUE_VALVE_PRESSURE_CURRENT);
    // The table is sized with the calibrator's own point count, which keeps writer and reader at
    // the same length.
    m_table = std::make_unique<PressureValveNonLinearCurve>(PressureValveCalibrate::kTablePoints, pressures, currents,
                                                            torques, highestUsed);
    PressureValveCalibrate::Inputs calibration;
    calibration.table = m_table.get();
    calibration.eventReport = eventReport;
    calibration.eventService = eventService;
    calibration.torqueSource = torqueSource;
    calibration.pressureSource = pressureSource;
    calibration.startMeasure = &startMeasure;
    calibration.highestUsedPressure = &highestUsed;
    calibration.calibrateTorqueMax = &items.floatPoint(DBI_DRI_CALIBRATE_TORQUE_MAX);
    calibration.maxAllowedTorque = &items.floatPoint(DBI_RB_MAX_ALLOWED_TORQUE);
    calibration.makeupStopRampTime = &items.floatPoint(DBI_DRI_MAKEUP_STOP_RAMP_TIME);
    calibration.pressurePoints = &pressures;
    calibration.currentPoints = &currents;
    calibration.torquePoints = &torques;
    calibration.makeupTorque = &items.floatPoint(DBI_DRI_MAKEUP_TORQUE);
    calibration.dbLoading = &items.boolPoint(BaseDbTable::DBI_DB_LOADING_PARAMETERS);
    calibration.cycleTimeMs = cycleTimeMs;
    m_calibrate = std::make_unique<PressureValveCalibrate>(calibration);
    m_startupTimer = std::make_unique<ruDedu::tools::PolledTimer>(timerService->getTimeStampProvider());
    // Built last because it receives plain pointers to the curve, table, calibrator and timer,
    // which have to exist by then and outlive it.
    m_characteristic = std::make_unique<PressureValveCharacteristic>(
        m_linear.get(), m_table.get(), m_calibrate.get(), items.boolPoint(DBI_USE_TORQUE_VALVE_NONLINEAR_CURVE),
        startMeasure, m_startupTimer.get(), eventReport);
    m_pResult = m_characteristic.get();
}

// Defined here, where the owned types are complete, as std::unique_ptr needs that to delete them.
PressureValveCharacteristicFactory::~PressureValveCharacteristicFactory() = default;
