#include "MotorControlFSM/DriveMotorControlFSM.h"

#include "DriveMotorStates.h"
#include "RBInterface/RigDataPointIds.h"
#include "RBInterface/RigEventIds.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/DebugInfo.h"

namespace rb {
namespace motorcontrol {
namespace drive {

namespace {

DataBaseIdent driveItem(std::int32_t id, std::int32_t element = 0)
{
    return DataBaseIdent(id, DataBaseIdent::kOwnUnitAtConstruction, element);
}

} // namespace

DriveMotorControlFSM::DriveMotorControlFSM(IWarningBeaconRequests* warningBeacon, IDiagnostics* diagnostics,
                                           rb::IEventReport* eventReport, zel::events::IEventService* eventService,
                                           IMotorStatusBarMail* statusBar, std::int32_t driveType,
                                           rb::motorcontrol::IGeneralDrive* drive, ruDedu::tools::IDebugLogger* debugLogger,
                                           std::int32_t startKey, IMotorKeyLed* keyLed, ZelStopWatch::TickSource ticks)
    : m_pWarningBeacon(warningBeacon), m_pDiagnostics(diagnostics), m_pEventReport(eventReport),
      m_pEventService(eventService), m_pMotorStatusBarMail(statusBar), m_pDrive(drive), m_pKeyLed(keyLed),
      m_runningItem(driveType == 1 ? DBI_VF_DRIVE_RUNNING : DBI_HYDDRIVE_RUNNING),
      m_replyItem(driveType == 1 ? DBI_INP_OK_VF_DRIVE : DBI_INP_V_AC_CONT_HYD_DRIVE_PUMP), m_startKey(startKey),
      m_startFailureEvent(driveType == 1 ? EV_VF_DRIVE_STARTUP_SEQ_FAIL : EV_EMOTOR_HYD_DRIVE_MOTOR_ERROR),
      m_reply(false), m_selfHoldingTimeMs(0), m_delayedStartTimeMs(0), m_startStage(0), m_pDebugLogger(debugLogger),
      m_driveType(driveType), m_errorFlag(false), m_ticks(ticks), m_runTimeWatch(makeWatch())
{
    zel::assert::assertNotNull(m_pWarningBeacon, "DriveMotorControlFSM::m_pWarningBeacon", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_pEventReport, "DriveMotorControlFSM::m_pEventReport", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_pEventService, "DriveMotorControlFSM::pEventService", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_pMotorStatusBarMail, "DriveMotorControlFSM::m_pMotorStatusBarMail", __FILE__,
                               __LINE__);
    zel::assert::assertNotNull(m_pDebugLogger, "DriveMotorControlFSM::m_pDebugLogger", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_pDiagnostics, "DriveMotorControlFSM::m_pDiagnostics", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_pDrive, "DriveMotorControlFSM::m_pDrive", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_pKeyLed, "DriveMotorControlFSM::m_pKeyLed", __FILE__, __LINE__);
    m_pDriveMotorStatus = std::make_unique<rb::FilteredEvtStateChangeReport>(m_pEventReport, EV_DRIVE_PUMP_STATUS_ON);
    zel::assert::assertNotNull(m_pDriveMotorStatus.get(), "DriveMotorControlFSM::m_pDriveMotorStatus", __FILE__,
                               __LINE__);

    m_states[kRoot] = std::make_unique<DriveMotorRootState>(*this);
    m_states[kOff] = std::make_unique<DriveMotorOffState>(*this);
    m_states[kEnableMain] = std::make_unique<DMEnableRotationMainState>(*this);
    m_states[kSwitchOnDisabled] = std::make_unique<DMSwitchOnDisabledState>(*this);
    m_states[kReadyToSwitchOn] = std::make_unique<DMReadyToSwitchOnState>(*this);
    m_states[kSwitchedOn] = std::make_unique<DMSwitchedOnState>(*this);
    m_states[kOperationEnabled] = std::make_unique<DMOperationEnabledState>(*this);
    m_states[kOn] = std::make_unique<DriveMotorOnState>(*this);
    m_states[kDisableMain] = std::make_unique<DMDisableRotationMainState>(*this);
    m_states[kDAOperationEnabled] = std::make_unique<DMDAOperationEnabledState>(*this);
    m_states[kDASwitchedOn] = std::make_unique<DMDASwitchedOnState>(*this);
    m_states[kDAReadyToSwitchOn] = std::make_unique<DMDAReadyToSwitchOnState>(*this);
    m_states[kError] = std::make_unique<DriveMotorErrorState>(*this);
    m_states[kErrorRampDown] = std::make_unique<DriveMotorErrorRampDownState>(*this);
    m_states[kErrorOff] = std::make_unique<DriveMotorErrorOffState>(*this);
    m_states[kEmergency] = std::make_unique<DriveMotorEmergencyState>(*this);

    // Parent and initial sub-state of each state.
    const struct {
        StateIndex state;
        StateIndex parent;
        StateIndex initial;
    } links[] = {
        {kRoot, kStateCount, kOff},
        {kEnableMain, kRoot, kSwitchOnDisabled},
        {kDisableMain, kRoot, kDAOperationEnabled},
        {kOff, kRoot, kStateCount},
        {kOn, kRoot, kStateCount},
        {kError, kRoot, kStateCount},
        {kErrorRampDown, kRoot, kStateCount},
        {kErrorOff, kRoot, kStateCount},
        {kEmergency, kRoot, kStateCount},
        {kSwitchOnDisabled, kEnableMain, kStateCount},
        {kReadyToSwitchOn, kEnableMain, kStateCount},
        {kSwitchedOn, kEnableMain, kStateCount},
        {kOperationEnabled, kEnableMain, kStateCount},
        {kDAOperationEnabled, kDisableMain, kStateCount},
        {kDASwitchedOn, kDisableMain, kStateCount},
        {kDAReadyToSwitchOn, kDisableMain, kStateCount},
    };
    for (const auto& link : links) {
        m_states[link.state]->linkTo(link.parent == kStateCount ? nullptr : m_states[link.parent].get(),
                                     link.initial == kStateCount ? nullptr : m_states[link.initial].get());
    }
    m_fsm.changeState(m_states[kOff].get());

    m_pEventService->addEventHandler(this);
    m_pEventService->subscribe(&m_subscription);
}

DriveMotorControlFSM::~DriveMotorControlFSM()
{
    m_pEventService->unsubscribe(&m_subscription);
    m_pEventService->removeEventHandler(this);
}

ZelStopWatch DriveMotorControlFSM::makeWatch() const
{
    return m_ticks != nullptr ? ZelStopWatch(m_ticks) : ZelStopWatch();
}

void DriveMotorControlFSM::handle(const EvTurnOffRotationMotor&)
{
    stop();
}

void DriveMotorControlFSM::subscribeItems(const ProcessIdent& process)
{
    m_db.subscribe(driveItem(m_replyItem), process, false, true);
    m_db.subscribe(driveItem(DBI_DRIVE_MOTOR_SELFHOLDING_TIMER), process, false, true);
    m_db.subscribe(driveItem(DBI_DRIVE_MOTOR_DELAYED_START_TIMER), process, false, true);
    sendStatus(0);
}

void DriveMotorControlFSM::onItemChanged(const DbParamOrder& order)
{
    const std::int32_t id = order.getDataBaseIdent().id;
    if (id == m_replyItem) {
        m_reply = order.getBool();
    } else if (id == DBI_DRIVE_MOTOR_SELFHOLDING_TIMER) {
        m_selfHoldingTimeMs = order.getLong() * 1000;
    } else if (id == DBI_DRIVE_MOTOR_DELAYED_START_TIMER) {
        m_delayedStartTimeMs = order.getLong() * 1000;
    }
}

void DriveMotorControlFSM::writeContactor(bool on)
{
    m_db.setBool(driveItem(DBI_OUT_R_DRIVE_CONTACTOR_QUOR4), on);
}

// The frequency-converter drive keeps its self-holding time as configured:
// nothing is written into that item here.
void DriveMotorControlFSM::setDriveContactor(bool on)
{
    if (!on) {
        m_pWarningBeacon->release(kMotorNumber);
    }
    if (m_driveType == 0 || m_driveType == 1) {
        writeContactor(on);
    } else {
        ZEL_REPORT_ASSERT_VALUE(m_driveType);
    }
    sendStatus(on ? 1 : (m_errorFlag ? 3 : 0));
}

void DriveMotorControlFSM::setRunning(bool running)
{
    m_db.setBool(driveItem(m_runningItem), running);
    if (running) {
        m_db.setBool(driveItem(DBI_ALL_MOTORS_STARTED, kMotorNumber), true);
        m_runTimeWatch.start(false);
    }
}

void DriveMotorControlFSM::stopMotor()
{
    m_db.setBool(driveItem(m_runningItem), false);
    m_db.setBool(driveItem(DBI_ALL_MOTORS_STARTED, kMotorNumber), false);
    m_runTimeWatch.stop();
    setDriveContactor(false);
    m_pKeyLed->ledOff(m_startKey);
    m_startStage = 0;
}

} // namespace drive
} // namespace motorcontrol
} // namespace rb
