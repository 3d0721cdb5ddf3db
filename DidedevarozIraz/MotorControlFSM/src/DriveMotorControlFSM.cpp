#include "MotorControlFSM/DriveMotorControlFSM.h"

#include "DriveMotorStates.h"
#include "RBInterface/RigDataPointIds.h"
#include "RBInterface/RigEventIds.h"
#include "ZelBasic/DebugInfo.h"

namespace rb::motorcontrol::drive {

DriveMotorControlFSM::DriveMotorControlFSM(IWarningBeaconRequests* warningBeacon, IDiagnostics* diagnostics,
                                           rb::IEventReport* eventReport, zel::events::IEventService* eventService,
                                           IMotorStatusBarMail* statusBar, std::int32_t driveType,
                                           rb::motorcontrol::IGeneralDrive* drive, ruDedu::tools::IDebugLogger* debugLogger,
                                           std::int32_t startKey, IMotorKeyLed* keyLed, ZelStopWatch::TickSource ticks)
    : MotorControlMachine("DriveMotorControlFSM",
                          {statusBar, diagnostics, eventReport, eventService, debugLogger, keyLed, startKey},
                          EV_DRIVE_PUMP_STATUS_ON, ticks),
      StagedMotorStart(0),
      m_pWarningBeacon(warningBeacon),
      m_pDrive(drive),
      m_runningItem(driveType == 1 ? DBI_VF_DRIVE_RUNNING : DBI_HYDDRIVE_RUNNING),
      m_replyItem(driveType == 1 ? DBI_INP_OK_VF_DRIVE : DBI_INP_V_AC_CONT_HYD_DRIVE_PUMP),
      m_startFailureEvent(driveType == 1 ? EV_VF_DRIVE_STARTUP_SEQ_FAIL : EV_EMOTOR_HYD_DRIVE_MOTOR_ERROR),
      m_driveType(driveType)
{
    check(m_pWarningBeacon, "::m_pWarningBeacon");
    check(m_pDrive, "::m_pDrive");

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
    run(m_states[kOff].get());
}

void DriveMotorControlFSM::subscribeItems(const ProcessIdent& process)
{
    m_db.subscribe(ownItem(m_replyItem), process, false, true);
    m_db.subscribe(ownItem(DBI_DRIVE_MOTOR_SELFHOLDING_TIMER), process, false, true);
    m_db.subscribe(ownItem(DBI_DRIVE_MOTOR_DELAYED_START_TIMER), process, false, true);
    sendStatus(kMotorOff);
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
    m_db.setBool(ownItem(DBI_OUT_R_DRIVE_CONTACTOR_QUOR4), on);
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
        DebugInfo::reportAssertValue(__FILE__, __LINE__, m_driveType);
    }
    sendStatus(on ? kMotorRunning : (m_errorFlag ? kMotorError : kMotorOff));
}

// Not running clears the running item only.
void DriveMotorControlFSM::setRunning(bool running)
{
    if (running) {
        setRunningItems(m_runningItem, true);
    } else {
        m_db.setBool(ownItem(m_runningItem), false);
    }
}

void DriveMotorControlFSM::stopMotor()
{
    setRunningItems(m_runningItem, false);
    setDriveContactor(false);
    m_pKeyLed->ledOff(m_startKey);
    m_startStage = 0;
}

} // namespace rb::motorcontrol::drive
