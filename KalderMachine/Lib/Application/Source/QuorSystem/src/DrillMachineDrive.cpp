// The drill machine assembly's rotation drive with its measurements and the
// rig diagnostics, in the assembly order of the machine.
#include "KMQuorSystem/DrillMachineAssembly.h"

#include "Diagnostics/LubeMotor/LubeMotorDiagnostics.h"
#include "Diagnostics/Machine/IBailingAutomationHandler.h"
#include "Diagnostics/OilLeakage/IOilLeakageSupervisor.h"
#include "Diagnostics/Primitives/SAFilterTime.h"
#include "Diagnostics/Primitives/SAStateReport.h"
#include "Diagnostics/Primitives/SDEventReport.h"
#include "Diagnostics/Primitives/SDFilterTime.h"
#include "Diagnostics/Primitives/SensorAnalog.h"
#include "Diagnostics/Primitives/SensorCableBreak.h"
#include "Diagnostics/Primitives/SensorDigital.h"
#include "DrillControl/RBDriveMotorEfficiencyBuilder.h"
#include "DrillControl/RBRpmAndTorqueCalculatorBuilder.h"
#include "KMConfiguration/KMConf.h"
#include "KMDiagnostics/CollisionProtection.h"
#include "KMDiagnostics/ExternalConditionsKM.h"
#include "KMDiagnostics/HydDriveDiagnosticsKM.h"
#include "KMDiagnostics/LubeBoomFrameControl.h"
#include "KMDiagnostics/LubeFlowSensorControl.h"
#include "KMDiagnostics/ThrustMotorDiagnosticsKM.h"
#include "KMInterface/KMItemIds.h"
#include "KMQuorSystem/DrillContextAdapters.h"
#include "KMQuorSystem/machine/MachineBaseParts.h"
#include "KMQuorSystem/machine/OperatingParts.h"
#include "KMQuorSystem/machine/PipeloadingParts.h"
#include "KMQuorSystem/machine/RotationDriveParts.h"
#include "KMQuorSystem/machine/SupervisionParts.h"
#include "KMQuorSystem/machine/WrenchParts.h"
#include "Misc/AuxValveKalderMachine.h"
#include "Misc/FlowSensor.h"
#include "Misc/KeyLedFacade.h"
#include "PeripheralDevices/ChuckRotationMeasurement.h"
#include "PeripheralDevices/WrenchOverrides.h"
#include "RBInterface/RigDataPointIds.h"
#include "RigCommon/RigCommonDbItemIds.h"
#include "ZelGeneral/sync/SyncProcess.h"

namespace {

// The gearbox factory takes three LED arguments, and buildRotationDrive passes this one key for
// all of them.
constexpr long kGearLed = 122;
constexpr std::int32_t kHighVoltageEvent = 94;
// Shared by the two analog oil chains and the digital low-level chain, so a change here shifts the
// reaction time of all three.
constexpr std::int32_t kFilterTimeMs = 500;
// The sensor types that choose the cable-break windows of the raw counts:
// the hydraulic oil's temperature and level sensors read 50 to 983, the
// thrust cylinder's pressure sensors 102 to 922.
constexpr std::int32_t kOilSensorType = 2;
// The error event of each oil reading does double duty: keepOilReport also passes it to the sensor
// and to the filter, not just to the report.
constexpr std::int32_t kOilTempWarningEvent = 20033;
constexpr std::int32_t kOilTempErrorEvent = 20032;
constexpr std::int32_t kOilTempCableEvent = 20034;
constexpr std::int32_t kOilLevelWarningEvent = 20031;
constexpr std::int32_t kOilLevelErrorEvent = 20030;
constexpr std::int32_t kOilLevelCableEvent = 20029;
constexpr std::int32_t kCylinderPressureSensorType = 3;
constexpr std::int32_t kCollisionWarningEvent = 20657;
constexpr std::int32_t kCollisionDisabledGuiEvent = 20658;
constexpr std::int32_t kCollisionDisabledLogEvent = 20659;
// The cap side and the rod side of the thrust cylinder both report under this event, so the number
// alone does not tell which cable is meant.
constexpr std::int32_t kFeedPressureSensorEvent = 503;
constexpr std::int32_t kStingerOnToDrillEvent = 20611;
constexpr std::int32_t kWrenchSensorsOverriddenEvent = 46;
// The lube oil flow meter counts pulses; its volume is averaged over 25
// cycles.
constexpr float kLubeFlowPulsesPerUnit = 500.0F;
constexpr std::int32_t kLubeFlowAverageLength = 25;
// The sync cycle of group 0 before the I/O sets it.
constexpr std::int32_t kDefaultCycleTimeMs = 50;

} // namespace

// Reads the cycle of sync group 0 and replaces zero or a negative value with the default: a
// reading of 20 gives 20, a reading of 0 gives 50. Callers hand the result on as a plain number
// while they build, so a later change of the sync cycle does not alter an argument already passed.
std::int32_t DrillMachineAssembly::cycleTimeMs()
{
    const std::int32_t cycle = SyncProcess::getCycleTime(0);
    return cycle > 0 ? cycle : kDefaultCycleTimeMs;
}

// Builds the drive from the gearbox up to the hydraulic drive command. The parts are linked by raw
// pointers taken from the members set just before, so the order of the statements is the order of
// dependency; moving a part above one it uses would pass on a null pointer or call through one.
void DrillMachineAssembly::buildRotationDrive()
{
    m_rotationDrive.gearbox.reset(new GearboxFactory(m_pConf, m_pEventReport, kalder::misc::KeyLedFacade::instance(),
                                                     m_pAuxValve, m_pDatapoints, m_pEvents, m_pTimers, kGearLed,
                                                     kGearLed, kGearLed));
    // This pointer is used by the measurements, the torque, the calculators and the command below.
    // It is not owned here; buildDiagnostics asks the gearbox for it again.
    rb::gearbox::GearControl* gears = m_rotationDrive.gearbox->getGearControl();
    // The data points are dereferenced on the spot, so every lookup here must give a non-null
    // pointer.
    m_rotationDrive.dualPulseSensor.reset(new rb::DualPulseRpmSensorHandler(
        *longPoint(DBI_DUAL_PULSE_RPM_SENSOR_PULSE_PER_LAP), *floatPoint(DBI_INP_V_HYD_RPM_DUAL_PULSE_PICKUP_SENSOR),
        *longPoint(DBI_DUAL_PULSE_RPM_SENSOR_DIRECTION), *longPoint(DBI_DUAL_PULSE_RPM_SENSOR_SAMPLE_CYCLES),
        *longPoint(DBI_CYCLES_WITHOUT_PULSES_AT_ZERO_RPM)));
    m_parts.keep(new rb::ChuckRotationMeasurement(m_rotationDrive.dualPulseSensor.get(), gears));
    // The specific torques of the two motors come in as data points, and the gear control goes in
    // beside the three-gear option from the configuration.
    m_rotationDrive.motorTorque.reset(new rb::drillControl::HydMotorSpecificTorque(
        m_pConf->hasThreeGears(), false, gears, *floatPoint(DBI_HYD_DRIVE_MOTOR1_STORQUE),
        *floatPoint(DBI_HYD_DRIVE_MOTOR2_STORQUE)));
    // Must exist before the next statement, which calls getDriveMotorEfficiency() on it while its
    // arguments are evaluated.
    m_rotationDrive.efficiency.reset(new rb::drillControl::RBDriveMotorEfficiencyBuilder(m_pConf));
    // The dual pulse sensor is passed whatever the configuration says; useDualPulseRpmSensor()
    // travels along as a separate flag.
    m_rotationDrive.rpmAndTorque.reset(new rb::drillControl::RBRpmAndTorqueCalculatorBuilder(
        m_pConf->getDriveType(), m_pConf->useDualPulseRpmSensor(), m_pDatapoints, m_pEvents, gears,
        m_rotationDrive.efficiency->getDriveMotorEfficiency(), m_rotationDrive.dualPulseSensor.get(),
        m_rotationDrive.motorTorque.get(), nullptr));
    // Takes two results of the same builder, the general calculator and the hydraulic drive
    // calculations. The command below gets the second one too, so both work on the same
    // calculation object.
    m_rotationDrive.valveCharacteristic.reset(new PressureValveCharacteristicFactory(
        true, m_pDatapoints, m_pEventReport, m_pEvents, m_pTimers,
        m_rotationDrive.rpmAndTorque->getRpmAndTorqueCalculator(),
        m_rotationDrive.rpmAndTorque->getHydDriveRpmAndTorqueCalculations(), cycleTimeMs()));
    auto* chuckRotation = m_parts.keep(new rb::ChuckRotationMeasurement(m_rotationDrive.dualPulseSensor.get(), gears));
    m_rotationDrive.hydDriveLogger.reset(new ruDedu::tools::DebugLogger(longPoint(DBI_HYD_DEBUG_PRINT_DESTINATION)));
    // Comes last because it joins the gears, the valve characteristic, the calculations, the
    // logger and the chuck measurement. It receives them as raw pointers, and their owners are
    // m_rotationDrive and m_parts.
    m_rotationDrive.hydDriveCommand.reset(
        new HydDriveCommand(false, false, m_pConf->hasThreeGears(), false, false, gears,
                            m_rotationDrive.valveCharacteristic->getCharacteristic(),
                            m_rotationDrive.rpmAndTorque->getHydDriveRpmAndTorqueCalculations(),
                            m_rotationDrive.hydDriveLogger.get(), chuckRotation, cycleTimeMs()));
}

// Builds a chain of sensor, time filter and state report for one oil reading and returns just its
// end. All three objects go into m_parts, since the later stages point at the earlier ones. The
// Sensor argument is the only thing that varies besides the ids in the reading. The template body
// is in this source file, so a use from another one would need an explicit instantiation here.
template <class Sensor>
rb::diagnostics::ISSSTStateReport* DrillMachineAssembly::keepOilReport(const OilReading& reading)
{
    using namespace rb::diagnostics;
    // The type number selects the cable-break window for the raw count: with type 2 a raw count of
    // 40 lies outside 50 to 983, while 500 lies inside. The scaled value and the raw count are
    // separate data points, one float and one long.
    auto* sensor = m_parts.keep(new Sensor(kOilSensorType, floatPoint(reading.value), longPoint(reading.raw),
                                           floatPoint(reading.warningLimit), floatPoint(reading.shutDownLimit),
                                           reading.errorEvent));
    auto* filtered = m_parts.keep(new SAFilterTime(sensor, m_pTimers, m_pEvents, kFilterTimeMs, reading.errorEvent));
    // The report is connected to the filter and not to the sensor itself. For the oil level the
    // four events are 20031, 20030, 20029 and again 20030.
    return m_parts.keep(new SAStateReport(filtered, m_pEventReport, reading.warningEvent, reading.errorEvent,
                                          reading.cableEvent, reading.errorEvent));
}

// Builds the sensor reports first, then the motor diagnostics that use them, and finally the
// facade over the whole. The gearbox, the pipeloader, the rotation direction and the wrench
// control are dereferenced here and must already exist. The crosshead position and the lever
// status are fetched with get(), so if they were built later, a null pointer would be stored
// instead.
void DrillMachineAssembly::buildDiagnostics()
{
    using namespace rb::diagnostics;
    auto* highVoltage =
        m_parts.keep(new SensorDigitalActiveLow(boolPoint(DBI_INP_V_HIGH_VOLTAGE_QUOR4), kHighVoltageEvent));
    // One report object serves the thrust, drive and lube diagnostics, so they share a single view
    // of the high voltage input.
    auto* highVoltageReport =
        m_parts.keep(new SDEventReportState(highVoltage, m_pEventReport, kHighVoltageEvent, kHighVoltageEvent, true));
    // Although it belongs to m_rotationDrive, the thrust is set here and not in
    // buildRotationDrive, so code that uses it has to run after this point.
    m_rotationDrive.thrust.reset(new rb::drillControl::ThrustKalderMachine(
        *longPoint(DBI_OUT_R_THRUST_OIL_PRES), *longPoint(DBI_OUT_R_THRUST_OIL_FLOW),
        *boolPoint(DBI_OUT_R_THRUST_CYL_FEED_DOWN), *boolPoint(DBI_OUT_R_THRUST_CYL_FEED_UP),
        *longPoint(DBI_OUT_R_THRUST_CYL_TRAVERSE), *boolPoint(DBI_OUT_R_SET_THRUST_TO_TRAVERSE),
        *boolPoint(DBI_OUT_R_SET_THRUST_PRESSURE_TO_FEED), *boolPoint(DBI_OUT_R_TRAVERSE_LOAD),
        *boolPoint(DBI_GUI_THRUST_ON), *longPoint(DBI_THRUST_PUMP_OIL_FLOW_CURRENT_AT_TRAVERSE),
        *boolPoint(DBI_DRI_FORCED_OUTPUT)));
    // Has to precede the leakage supervision, which hands m_supervision.topStingerFlow to its
    // cylinder client. It is built with or without the leakage option because buildStingers uses
    // the sensor as well.
    buildTopStingerFlowSensor();
    // Both branches below set this pointer, so the factories further down need no case of their
    // own for a machine without leak detection.
    oilLeakage::IOilLeakageSupervisor* leakage = nullptr;
    if (m_pConf->isOilLeakDetectionUsed()) {
        // The call yields two results: the cylinder as return value and the supervisor through the
        // reference argument. Without the option, m_supervision.stingerCylinder is not assigned
        // here.
        m_supervision.stingerCylinder = buildOilLeakageSupervision(leakage);
    } else {
        leakage = m_parts.keep(new oilLeakage::OilLeakageSupervisorOptionNotUsed());
    }

    // The initialisers are positional: value, raw count, warning limit, shut-down limit, then the
    // warning, error and cable events. Swapping two ids would still compile, as they are plain
    // numbers.
    static constexpr OilReading kThrustOilTemp{DBI_INP_V_THRUST_OIL_TEMP, DBI_INP_R_THRUST_OIL_TEMP,
                                               DBI_DRI_THRUST_OIL_WARNING_TEMP, DBI_DRI_THRUST_OIL_SHUT_DOWN_TEMP,
                                               kOilTempWarningEvent, kOilTempErrorEvent, kOilTempCableEvent};
    static constexpr OilReading kThrustOilLevel{DBI_INP_V_THRUST_OIL_LEVEL, DBI_INP_R_THRUST_OIL_LEVEL,
                                                DBI_DRI_THRUST_OIL_WARNING_LEVEL, DBI_DRI_THRUST_OIL_SHUT_DOWN_LEVEL,
                                                kOilLevelWarningEvent, kOilLevelErrorEvent, kOilLevelCableEvent};
    // The temperature goes through the high-limit sensor and the level through the low-limit one;
    // the rest of the chain is the same.
    auto* oilTempReport = keepOilReport<SensorAnalogHigh>(kThrustOilTemp);
    auto* oilLevelReport = keepOilReport<SensorAnalogLow>(kThrustOilLevel);
    // A digital low-level input beside the analog level. It raises the same event 20030 as the
    // analog error, and its own filter uses the same 500 ms.
    auto* lowLevel =
        m_parts.keep(new SensorDigitalActiveLow(boolPoint(DBI_INP_V_THRUST_OIL_LEVEL_LOW), kOilLevelErrorEvent));
    auto* lowLevelFiltered =
        m_parts.keep(new SDFilterTime(lowLevel, m_pTimers, m_pEvents, kFilterTimeMs, kOilLevelErrorEvent));
    auto* lowLevelReport = m_parts.keep(
        new SDEventReportState(lowLevelFiltered, m_pEventReport, kOilLevelErrorEvent, kOilLevelErrorEvent, true));

    // The high voltage, oil and leakage objects passed here are given to the drive diagnostics as
    // well, because both motors depend on the same supply and oil.
    auto* thrustFactory = m_parts.keep(new km::diagnostics::ThrustMotorDiagnosticsFactoryKM(
        m_pEventReport, m_pTimers, m_pEvents, boolPoint(DBI_INP_V_THRUST_MOTOR_FILT_ALARM_1),
        boolPoint(DBI_INP_V_THRUST_PUMP_CONTACTOR), boolPoint(DBI_THRUST_MOTOR_RUNNING), highVoltageReport,
        oilTempReport, oilLevelReport, lowLevelReport, leakage));
    IThrustMotorDiagnostics* thrustDiagnostics = thrustFactory->create();
    // The braces value-initialise the struct before the fields are filled by name. The factory is
    // created after the last assignment so that it receives the complete set.
    km::diagnostics::HydDriveDiagnosticsFactoryKM::Inputs drive{};
    drive.oilPressureCommand = longPoint(DBI_OUT_R_DRIVE_OIL_PRESSURE);
    drive.oilFlowCommand = longPoint(DBI_OUT_R_DRIVE_OIL_FLOW);
    drive.contactorFeedback = boolPoint(DBI_INP_V_AC_CONT_HYD_DRIVE_PUMP);
    drive.contactorOutput = boolPoint(DBI_OUT_R_DRIVE_CONTACTOR_QUOR4);
    drive.driveRunning = boolPoint(DBI_HYDDRIVE_RUNNING);
    drive.chargePressure = floatPoint(DBI_INP_V_CHARGE_PRESSURE);
    drive.flushFilterAlarm = boolPoint(DBI_INP_V_DRIVE_MOTOR_FILT_ALARM_FLUSH);
    drive.drainFilterAlarm = boolPoint(DBI_INP_V_DRIVE_MOTOR_FILT_ALARM_DRAIN);
    drive.highVoltageReport = highVoltageReport;
    drive.oilTempReport = oilTempReport;
    drive.oilLevelReport = oilLevelReport;
    drive.oilLevelLowReport = lowLevelReport;
    drive.forwardRotationPressure = longPoint(DBI_INP_R_ROTATION_PRESSURE_FWD);
    drive.reverseRotationPressure = longPoint(DBI_INP_R_ROTATION_PRESSURE_REW);
    drive.leakageSupervisor = leakage;
    auto* driveFactory =
        m_parts.keep(new km::diagnostics::HydDriveDiagnosticsFactoryKM(m_pEventReport, m_pTimers, m_pEvents, drive));
    IDriveMotorDiagnostics* driveDiagnostics = driveFactory->create();
    auto* pipeloaderDiagnostics = m_parts.keep(new PipeLoaderDiagnostics(
        false, m_pEventReport, longPoint(DBI_INP_R_PIPELOADER_SWING), longPoint(DBI_INP_R_PIPELOADER_TILT)));
    // Takes the position from the pipeloader and the crosshead, with one limit per feed direction
    // and the drilling direction as a data point. The result reaches the rest of the diagnostics
    // through the external conditions below.
    auto* collision = m_parts.keep(new km::diagnostics::CollisionProtection(
        m_pEvents, m_pTimers, m_pipeloading.pipeloader->getPipeloaderPosition(), m_wrenching.crossheadPos.get(),
        boolPoint(DBI_PIPELOADER_NO_SENSORS_EMERGENCY_MODE), boolPoint(DBI_PIPELOADER_FEED_PROTECTION_DISABLED),
        longPoint(DBI_PIPELOADER_FEED_PROTECTION_LIMIT_DOWNWARDS),
        longPoint(DBI_PIPELOADER_FEED_PROTECTION_LIMIT_UPWARDS), boolPoint(DBI_KM_DRILL_DIRECTION_UPWARDS),
        kCollisionWarningEvent, kCollisionDisabledGuiEvent, kCollisionDisabledLogEvent, m_pEventReport));
    // May be null, namely when the lube system type is neither 0 nor 1; the pointer is passed on
    // to the lube diagnostics as it is.
    ILubeMotorDiagnostics* lubeSupervision = buildLubeSupervision();
    // Type 3 selects the window 102 to 922, so a raw count of 60 falls outside it, though it would
    // be inside the oil sensors' window. Cap and rod get separate sensors and reports.
    auto* capCable = m_parts.keep(new SensorCableBreak(
        kCylinderPressureSensorType, longPoint(DBI_INP_R_THRUST_CYL_PRES_CAP), kFeedPressureSensorEvent));
    auto* rodCable = m_parts.keep(new SensorCableBreak(
        kCylinderPressureSensorType, longPoint(DBI_INP_R_THRUST_CYL_PRES_ROD), kFeedPressureSensorEvent));
    auto* capReport =
        m_parts.keep(new SCBEvtReport(capCable, m_pEventReport, kFeedPressureSensorEvent, kFeedPressureSensorEvent));
    auto* rodReport =
        m_parts.keep(new SCBEvtReport(rodCable, m_pEventReport, kFeedPressureSensorEvent, kFeedPressureSensorEvent));
    // m_parts owns the object and m_supervision holds a plain pointer to it. buildStingers passes
    // that pointer to the stinger manager and therefore depends on this method having run.
    m_supervision.externalConditions = m_parts.keep(
        new km::diagnostics::ExternalConditionsKM(thrustDiagnostics, m_pEventReport, collision, kStingerOnToDrillEvent,
                                                  boolPoint(DBI_IGNORE_STINGERS_AT_DRILLING), capReport, rodReport));
    m_supervision.lubeDiagnostics.reset(
        new LubeMotorDiagnostics(m_pEventReport, boolPoint(DBI_LUBE_MOTOR_RUNNING), boolPoint(DBI_INP_V_LUBE_OIL_FLOW),
                                 floatPoint(DBI_INP_V_GEARBOX_OIL_TEMP), longPoint(DBI_INP_R_GEARBOX_OIL_TEMP),
                                 floatPoint(DBI_DRI_LUBE_OIL_SHUT_DOWN_TEMP), floatPoint(DBI_DRI_LUBE_OIL_WARNING_TEMP),
                                 highVoltageReport, lubeSupervision, m_ticks));
    auto* wrenchOverrides = m_parts.keep(new WrenchOverrides(m_pEvents, m_pEventReport,
                                                             boolPoint(DBI_IGNORE_WRENCH_SENSORS_UNTIL_MAKE_BREAK),
                                                             kWrenchSensorsOverriddenEvent));
    // Collects the finished parts for the facade. The pointers stay owned by m_parts and the
    // assembly's members, which must outlive the facade.
    RBDiagnostics::Inputs facade;
    facade.conf = m_pConf;
    facade.externalConditions = m_supervision.externalConditions;
    facade.eventReport = m_pEventReport;
    facade.eventService = m_pEvents;
    facade.thrust = thrustDiagnostics;
    facade.lube = m_supervision.lubeDiagnostics.get();
    facade.drive = driveDiagnostics;
    facade.pipeLoader = pipeloaderDiagnostics;
    // The machine has no bailing automation in this assembly, so a dummy handler fills the slot.
    facade.bailing = m_parts.keep(new DummyBailingAutomationHandler());
    facade.leverStatus = m_operating.leverStatus.get();
    // This adapter and the wrench, override and gear ones below are built from references to
    // existing objects; m_parts keeps the adapters, while the adapted objects keep their own
    // owners.
    facade.rotationDirection = m_parts.keep(new DiagnosticsRotationDirection(*m_base.rotationDirection));
    facade.wrench = m_parts.keep(new DiagnosticsWrench(*m_wrenching.wrenchControl));
    facade.wrenchOverrides = m_parts.keep(new DiagnosticsWrenchOverrides(*wrenchOverrides));
    facade.gear = m_parts.keep(new DiagnosticsGearControl(*m_rotationDrive.gearbox->getGearControl()));
    // The drill mode is the reaming data point, the same one that feeds the drill direction in
    // buildDrillInput.
    facade.drillMode = longPoint(DBI_DRI_REAMING_ON);
    facade.ticks = m_ticks;
    m_supervision.diagnostics.reset(new RBDiagnostics(facade));
}

// Chooses the lube supervision by the configured type: 0 watches the flow, 1 the pressure, and
// other values give null. m_parts owns what is returned, so the caller must not delete it.
rb::diagnostics::ILubeMotorDiagnostics* DrillMachineAssembly::buildLubeSupervision()
{
    const long lubeSystem = m_pConf->getLubeSystemType();
    if (lubeSystem == 0) {
        // The average covers 25 cycles, which at the default cycle of 50 ms is 1250 ms.
        auto* sensor = m_parts.keep(
            new FlowSensor(m_pEvents, kLubeFlowPulsesPerUnit, true, cycleTimeMs(),
                           floatPoint(DBI_INP_V_LUBE_OIL_FLOW_SENSOR), longPoint(DBI_INP_R_LUBE_OIL_FLOW_SENSOR),
                           floatPoint(DBI_LUBE_OIL_FLOW_SENSOR_METER), floatPoint(DBI_LUBE_OIL_FLOW_VOLUME_METER),
                           kLubeFlowAverageLength, floatPoint(DBI_LUBE_OIL_FLOW_SENSOR_MAX_FLOW), nullptr));
        // Two minimum flows and a dividing temperature go in together with the gearbox oil
        // temperature, so the required flow can depend on how warm the oil is.
        return m_parts.keep(new km::diagnostics::LubeFlowSensorControl(
            sensor, m_pEventReport, floatPoint(DBI_MIN_LUBE_OIL_FLOW_AT_LOW_TEMP),
            floatPoint(DBI_MIN_LUBE_OIL_FLOW_AT_HIGH_TEMP), longPoint(DBI_CHECK_LUBE_OIL_FLOW_DIVISION_TEMP),
            boolPoint(DBI_INP_V_LUBE_OIL_FLOW), boolPoint(DBI_DRILLING_ACTIVE),
            boolPoint(DBI_OUT_R_HYD_LUBE_MOTOR_QUOR4), floatPoint(DBI_INP_V_GEARBOX_OIL_TEMP),
            longPoint(DBI_KM_MACHINE_MODE)));
    }
    if (lubeSystem == 1) {
        // This variant needs no flow sensor object; it works from a pressure data point with an
        // upper and a lower warning level.
        return m_parts.keep(new km::diagnostics::LubeBoomFrameControl(
            m_pEventReport, m_pTimers, m_pEvents, floatPoint(DBI_INP_V_LUBE_OIL_PRESSURE_SENSOR),
            floatPoint(DBI_MAX_LUBE_OIL_PRESSURE_WARNING_LEVEL), floatPoint(DBI_MIN_LUBE_OIL_PRESSURE_WARNING_LEVEL),
            boolPoint(DBI_OUT_R_HYD_LUBE_MOTOR_QUOR4), floatPoint(DBI_INP_V_GEARBOX_OIL_TEMP),
            boolPoint(DBI_INP_V_LUBE_OIL_TANK_SWITCH), boolPoint(DBI_INP_V_LUBE_OIL_FLOW)));
    }
    return nullptr;
}
