#include "KMQuorSystem/DrillContext.h"

#include <boost/intrusive_ptr.hpp>

#include "Alloc/AllocationMails.h"
#include "Alloc/RigCommonAllocationMail.h"
#include "AutoShutDown/OperatorActivityEvents.h"
#include "Base/Mail/AllocMail.h"
#include "Base/Mail/CmdButtonMail.h"
#include "Base/Mail/GuiPopupMail.h"
#include "Hw/file_shell.h"
#include "IREDESLogs/EventToMailTransformer.h"
#include "KMConfiguration/KMConf.h"
#include "KMInterface/KMItemIds.h"
#include "Operator/KeyMail.h"
#include "PeripheralDevices/LengthSensorOrderMail.h"
#include "QuorSystem/MailToEventTransformerProcess.h"
#include "QuorSystem/RBSystemEvents.h"
#include "RBInterface/RigDataPointIds.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/ZelString.h"
#include "ZelGeneral/activecxt/SyncEvents.h"
#include "ZelGeneral/can/UnitId.h"
#include "ZelGeneral/database/DbParamOrder.h"
#include "ZelGeneral/datapoint/DbDatapointConfig.h"
#include "ZelGeneral/event/MailEventFactory.h"
#include "ZelGeneral/event/ZelMailEvent.h"
#include "ZelGeneral/file/ZelFileInfo.h"
#include "ZelGeneral/log/SingletonLogService.h"
#include "ZelGeneral/mail/ZelMail.h"
#include "ZelGeneral/process/MailServer.h"
#include "ZelGeneral/thread/IMailBox.h"

namespace {

const char kSource[] = "DrillContext";

// Base-system items.
constexpr std::int32_t kDriForcedOutput = -32613;

// The first field of an allocation mail: an allocation or a release.
constexpr std::int16_t kAllocationRequest = -16002;
constexpr std::int16_t kAllocationRelease = -16001;

constexpr std::int32_t kContextLogEntries = 100;
constexpr std::int32_t kMailEventWord = 2;
constexpr std::int32_t kAuxValveStartDelayMs = 5000;
constexpr std::int32_t kLoadValveStartDelayMs = 5000;
constexpr std::int32_t kCompressorStartDelayMs = 5000;
constexpr std::int32_t kWarningLightOnMs = 200;
constexpr std::int32_t kWarningLightOffMs = 1000;
constexpr std::int32_t kMoveForcedOutput = -32481;
constexpr std::int32_t kSystemShutdownWarningEvent = 20022;
constexpr std::int32_t kSystemShutdownActionEvent = 20021;
constexpr std::int32_t kHoleLengthSensorEvent1 = 62;
constexpr std::int32_t kHoleLengthSensorEvent2 = 63;
constexpr std::int32_t kTraversePositionSensorEvent1 = 20001;
constexpr std::int32_t kTraversePositionSensorEvent2 = 20002;
constexpr std::int16_t kSensorNet = 1;
constexpr std::int32_t kRemotePanelLed = 63;
constexpr std::int32_t kBoxholeRotationInput = 369;
constexpr std::int32_t kRotationActiveEvent = 114;
constexpr std::int32_t kRotationDirectionDiffersEvent = 113;
// The receivers of the make-up and break-out progress mails.
constexpr std::int32_t kProgressReceiver1 = 52;
constexpr std::int32_t kProgressReceiver2 = 53;
constexpr std::int32_t kMwdProcess = 49;
constexpr std::int32_t kMailToEventProcess = 55;

template <class M, std::int32_t Id>
void registerMailEvent()
{
    zel::mail::SingletonMailEventFactory::instance()->registerCreator(
        std::make_shared<typename zel::mail::ZelMailEvent<M, Id>::Creator>(kMailEventWord));
}

DataBaseIdent ownElement(std::int32_t id) { return DataBaseIdent(id, DataBaseIdent::kOwnUnitAtConstruction, 0); }

} // namespace

DrillContext::DrillContext(kalder::KMConf* conf, rb::IEventReport* eventReport, AuxValveKalderMachine* auxValve,
                           bool cciConfigured, ZelStopWatch::TickSource ticks, std::int32_t processId)
    : m_pConf(conf), m_pEventReport(eventReport), m_pAuxValve(auxValve), m_cciConfigured(cciConfigured),
      m_ident(processId), m_ticks(ticks != nullptr ? ticks : &OSH_getTickCount)
{
    zel::assert::assertNotNull(m_pConf, "DrillContext::m_pConf", kSource, 219);
    zel::assert::assertNotNull(m_pEventReport, "DrillContext::m_pEventReport", kSource, 220);
    zel::assert::assertNotNull(m_pAuxValve, "DrillContext::m_pAuxValve", kSource, 221);
    m_rotationDirection.reset(new rb::drillControl::RotationDirection(m_pEventReport, DBI_ROTATION_MOTOR_RUNNING,
                                                                      DBI_SW_ROTATION, kBoxholeRotationInput,
                                                                      kRotationActiveEvent,
                                                                      kRotationDirectionDiffersEvent));
    buildMotorStatusBar();
    buildContextLog();
    registerMailEvent<KeyMail, KeyMail::kMessageId>();
    registerMailEvent<AllocMail, AllocMail::kMessageId>();
    registerMailEvent<AbortReport, AbortReport::kMessageId>();
    registerMailEvent<GuiPopupMail, GuiPopupMail::kMessageId>();
    m_context.reset(new zel::activecxt::ActiveSyncContext("DrillContext", m_ident, kPriority, kStackSize,
                                                          kMailboxSize, m_pContextLog, true));
    m_pDatapoints = m_context->getDatapointServer();
    m_pressureCtrl.reset(new PressureCtrl(*longPoint(DBI_OUT_R_PRESSURE_CTRL_AUX),
                                          *longPoint(DBI_AUX_PRESSURE_HIGH_CURRENT),
                                          *longPoint(DBI_AUX_PRESSURE_NORMAL_CURRENT),
                                          *longPoint(DBI_AUX_PRESSURE_LOW_CURRENT),
                                          *boolPoint(DBI_KM_COMMON_FORCED_OUTPUT),
                                          *boolPoint(DBI_EMERGENCY_STOP_ACTIVATED)));
    // Part B runs first in every cycle: the handler goes in before any
    // machine object uses the event service.
    m_pEvents = m_context->getEventService();
    m_pEvents->addEventHandler(this);
    m_pMails = m_context->getMailService();
    m_pTimers = m_context->getTimerService();
    buildMachine(ticks != nullptr ? ticks : &OSH_getTickCount);
    m_context->start();
    m_pTimers->scheduleTimer(rb::EvSystemUpAndRunning::prototype(), kSystemUpDelayMs);
}

DrillContext::~DrillContext() = default;

zel::datapoint::BoolDatapoint* DrillContext::boolPoint(std::int32_t id)
{
    return &m_pDatapoints->getBoolDatapoint(zel::datapoint::DbDatapointConfig(ownElement(id)));
}

zel::datapoint::LongDatapoint* DrillContext::longPoint(std::int32_t id)
{
    return &m_pDatapoints->getLongDatapoint(zel::datapoint::DbDatapointConfig(ownElement(id)));
}

zel::datapoint::FloatDatapoint* DrillContext::floatPoint(std::int32_t id)
{
    return &m_pDatapoints->getFloatDatapoint(zel::datapoint::DbDatapointConfig(ownElement(id)));
}

void DrillContext::buildContextLog()
{
    m_pLogService = zel::log::SingletonLogService::instance();
    m_pContextLog = m_pLogService->createEventGroup(ZelString("Context log"), kContextLogEntries,
                                                    zel::log::ILogService::noControlItem());
    const ZelFileInfo file(FILE_TYPE_DISK, DISK_SLOT1, ZelString("BasicContextLog.txt"), FORMAT_STANDARD,
                           FSH_isUpperCaseNames());
    m_pContextLogWriter = m_pLogService->createEventTextFileWriter(m_pContextLog, file, ", ",
                                                                   zel::log::ILogService::noControlItem());
    // No item switches them: the group records from now on and its writer
    // follows it into the file.
    m_pContextLog->start();
    m_pContextLogWriter->start();
}

void DrillContext::buildMachine(ZelStopWatch::TickSource ticks)
{
    // The make-up and break-out progress goes out as mails; the hole start
    // and stop of another unit comes in as an event.
    keep(new rb::EventToMailTransformer(m_pEvents, m_pMails, kProgressReceiver1, kProgressReceiver2,
                                        m_pConf->isMwdUsed() ? kMwdProcess : rb::EventToMailTransformer::kNoReceiver,
                                        m_cciConfigured));
    keep(new MailToEventTransformerProcess(kMailToEventProcess, kPriority, m_pEvents));
    m_pAuxValve->init(kAuxValveStartDelayMs, m_pressureCtrl.get(), m_pEvents);
    // The rotation system runs on the drive pump, the feed system on the
    // thrust pump; the diesel engine also feeds the auxiliary hydraulics.
    m_motorResources.reset(new rb::motorcontrol::MotorResources(
        false, true, true, m_pEvents, boolPoint(DBI_HYDDRIVE_RUNNING), boolPoint(DBI_THRUST_MOTOR_RUNNING),
        boolPoint(DBI_LUBE_MOTOR_RUNNING), boolPoint(DBI_DIESEL_ENGINE_ON)));
    for (const std::int32_t forcedOutput :
         {kDriForcedOutput, static_cast<std::int32_t>(DBI_WRENCH_FORCED_OUTPUT),
          static_cast<std::int32_t>(DBI_PIPELOADER_FORCED_OUTPUT),
          static_cast<std::int32_t>(DBI_STINGERS_FORCED_OUTPUT)}) {
        m_forcedOutputSuppliers.emplace_back(new MovingMechanicsCommonDataSupplier(
            m_pEvents, m_motorResources.get(), boolPoint(forcedOutput), boolPoint(DBI_EMERGENCY_STOP_ACTIVATED)));
    }
    buildDrillInput();
    m_loadValve.reset(new LoadValve(m_pEvents, longPoint(DBI_OUT_R_CARRIER_HYD_PUMP_LOAD),
                                    longPoint(DBI_CARRIER_HYD_PUMP_LOAD_CURRENT),
                                    boolPoint(DBI_KM_COMMON_FORCED_OUTPUT),
                                    boolPoint(DBI_EMERGENCY_STOP_ACTIVATED), kLoadValveStartDelayMs, ticks));
    buildPipeloader();
    m_leverStatus.reset(new ruDedu::LeverStatus(*m_pDatapoints));
    m_remotePanelActivator.reset(new RemotePanelActivator(m_pEvents, m_leverStatus.get(),
                                                          boolPoint(DBI_REMOTE_ACTIVATED),
                                                          kalder::misc::KeyLedFacade::instance(), kRemotePanelLed));
    m_mailHandler.reset(new km::KMMailHandler(m_pMails, m_pEvents));
    buildOperatingMode();
    buildWrenches();
    buildRotationDrive();
    buildDiagnostics();
    m_flashWarningLights.reset(new kalder::warninglights::FlashWarningLights(
        boolPoint(DBI_OUT_R_WARNING_LIGHT_LEFT), boolPoint(DBI_OUT_R_WARNING_LIGHT_RIGHT),
        boolPoint(kMoveForcedOutput), kWarningLightOnMs, kWarningLightOffMs, ticks));
    m_warningLights.reset(
        new kalder::warninglights::KMWarningLights(boolPoint(DBI_EMERGENCY_STOP_ACTIVATED), m_flashWarningLights.get()));
    buildDrilling();
    buildMotors();
    m_muckChuteOutputs.reset(new MuckChuteOutputs(m_pAuxValve, m_pEvents));
    m_kmMuckChuteOutputs.reset(new kalder::misc::KMMuckChuteOutputs(
        m_muckChuteOutputs.get(), m_pEventReport, m_wrenchControl.get(), boolPoint(DBI_INP_V_MUCK_SHUTE_60_MM_UP),
        boolPoint(DBI_UPPER_WRENCH_DISABLE_INTERLOCK_MUCK_SHUTE60MMUP)));
    buildButtons();
    m_holeLengthSensor.reset(new LengthSensorControl(
        m_pEventReport, kSensorNet, kHoleLengthSensorNode,
        {DBI_LENGTH_SENS_BASE_HAS_INIT, DBI_LENGTH_SENS_SDO_RECEIVED, DBI_LENGTH_SENS_SDO_LENGTH,
         DBI_LENGTH_SENS_SDO_DATA, DBI_LENGTH_SENS_CALIBRATION, DBI_INP_OK_LENGTH_SENS, DBI_INP_V_LENGTH_SENS,
         DBI_LENGTH_SENS_STATE, DBI_LENGTH_SENS_STATE_STR_ID, DBI_INP_L_LENGTH_SENS, DBI_INP_R_LENGTH_SENS},
        kHoleLengthSensorEvent1, kHoleLengthSensorEvent2, ticks));
    m_traversePositionSensor.reset(new LengthSensorControl(
        m_pEventReport, kSensorNet, kTraversePositionSensorNode,
        {DBI_TRAVERSE_POS_BASE_HAS_INIT, DBI_TRAVERSE_POS_SDO_RECEIVED, DBI_TRAVERSE_POS_SDO_LENGTH,
         DBI_TRAVERSE_POS_SDO_DATA, DBI_TRAVERSE_POS_CALIBRATION, DBI_INP_OK_TRAVERSE_POS, DBI_INP_V_TRAVERSE_POS,
         DBI_TRAVERSE_POS_STATE, DBI_TRAVERSE_POS_STATE_STR_ID, DBI_INP_L_TRAVERSE_POS, DBI_INP_R_TRAVERSE_POS},
        kTraversePositionSensorEvent1, kTraversePositionSensorEvent2, ticks));
    m_syncAdapter.reset(new zel::mail::SyncProcessAdapter(this, m_pEvents));
    buildAutoShutDown();
    buildStingers();
    m_dbItemCalculator.reset(new DbItemCalculator());
    if (m_pStingerCylinder != nullptr) {
        m_pStingerCylinder->setStingerManager(m_pStingerManager->data());
    }
    m_water.reset(new kalder::water::WaterSystemParts());
    m_pWaterManager = kalder::water::createWaterManager(m_pDatapoints, m_pEvents, m_pTimers, m_loadValve.get(),
                                                        m_pEventReport, m_forcedOutputSuppliers.front().get(),
                                                        m_water.get());
    buildRemainingFunctions(ticks);
    m_surveillance.reset(new QuorSurveillance(m_pEventReport, m_pEvents, boolPoint(DBI_OUT_R_SYSTEM_SHUT_DOWN),
                                              boolPoint(DBI_INP_V_HIGH_VOLTAGE_QUOR4),
                                              longPoint(DBI_SYSTEM_SHUTDOWN_IDLE_TIME),
                                              boolPoint(DBI_DIESEL_ENGINE_ON), kSystemShutdownWarningEvent,
                                              kSystemShutdownActionEvent, ticks));
    m_autoPermission.reset(new KMAutoPermissionHandler(m_pConf->isAutoDrillingUsed(),
                                                       boolPoint(DBI_AUTO_DRILLING_ENABLED), m_pEvents));
    if (m_pConf->isAutoDrillingUsed()) {
        buildAutoDrilling();
    }
    m_pEmergencyStopInput = boolPoint(DBI_INP_V_EMERGENCY_STOP);
    m_pEmergencyStopActivated = boolPoint(DBI_EMERGENCY_STOP_ACTIVATED);
}

void DrillContext::buildPipeloader()
{
    const bool plunge = m_pConf->options().isPipeloaderPlungeMechanismUsed();
    m_loadValveAdapter.reset(new kalder::misc::KMAuxValveLoadValveAdapter(m_loadValve.get(), !plunge));
    m_pipeloaderButtons.reset(new KMPipeloaderButtonInput(plunge));
    m_pipeloaderInputs.reset(new PipeloaderInputBuilder(m_pipeloaderButtons.get(), m_pDatapoints, plunge));
    m_pipeloaderLogger.reset(new ruDedu::tools::DebugLogger(longPoint(DBI_PIPELOADER_DEBUG_PRINT_DESTINATION)));
    // With the plunge mechanism the pipe loader shares the auxiliary valve,
    // else it loads the carrier pump through the load valve.
    ::IAuxValve* valve = plunge ? static_cast<::IAuxValve*>(m_pAuxValve) : m_loadValveAdapter.get();
    m_pipeloader.reset(new PipeloaderControl(m_pEvents, m_pEventReport, m_forcedOutputSuppliers[2].get(),
                                             m_pDatapoints, valve, m_pipeloaderInputs->getSelector(),
                                             m_pipeloaderLogger.get(), plunge));
    m_pipeloaderInputEvents.reset(
        new KMPipeloaderInputEventSender(m_pEvents, m_pipeloaderInputs->getSelector(), false, plunge));
}

void DrillContext::buildWrenches()
{
    m_crossheadPos.reset(new CrossheadPos(m_pEvents, m_pConf->isCrossheadLengthSensorUsed(),
                                          m_pConf->useLaserLengthSensor(), *floatPoint(DBI_INP_V_LENGTH_SENS),
                                          *longPoint(DBI_LENGTH_SENS_STATE), *floatPoint(DBI_INP_V_LASER_LENGTH_SENSOR),
                                          *longPoint(DBI_INP_R_LASER_LENGTH_SENSOR)));
    m_wrenchControl.reset(new kalder::wrenches::WrenchControl(m_pEvents, m_forcedOutputSuppliers[1].get(),
                                                              m_pEventReport, m_pDatapoints, m_pAuxValve,
                                                              m_crossheadPos.get(), &m_wrenchFlags, false));
    // The machine has one drive motor.
    floatPoint(DBI_HYD_DRIVE_MOTOR2_DEP)->set(0.0F);
    floatPoint(DBI_HYD_DRIVE_MOTOR2_STORQUE)->set(0.0F);
}

void DrillContext::buildRemainingFunctions(ZelStopWatch::TickSource ticks)
{
    m_windscreenWiper.reset(new WindscreenWiperManager(m_pEvents, nullptr, ticks));
    m_derrickPlunch.reset(new kalder::misc::DerrickPlunch(
        m_pAuxValve, m_pEvents, m_pEventReport, boolPoint(DBI_OUT_R_PLUNCH_LOCK), boolPoint(DBI_OUT_R_PLUNCH_UNLOCK),
        longPoint(DBI_OUT_R_DERRICK_TILT), boolPoint(kMoveForcedOutput), boolPoint(DBI_EMERGENCY_STOP_ACTIVATED)));
    m_derrickTiltSupport.reset(new kalder::misc::DerrickTiltSupport(
        m_pAuxValve, m_pEvents, boolPoint(DBI_OUT_R_DERRICK_TILT_SUPPORT_UP),
        boolPoint(DBI_OUT_R_DERRICK_TILT_SUPPORT_DOWN), boolPoint(kMoveForcedOutput),
        boolPoint(DBI_EMERGENCY_STOP_ACTIVATED)));
    if (m_pConf->isAirCompressorUsed()) {
        m_compressor.reset(new kalder::misc::KMCompressorFsm(
            m_pEvents, m_pTimers, m_loadValve.get(), boolPoint(DBI_COMPRESSOR_ACTIVATED),
            floatPoint(DBI_INP_V_AIR_PRESSURE), floatPoint(DBI_COMPRESSOR_PRESSURE_LOW_START),
            floatPoint(DBI_COMPRESSOR_PRESSURE_HIGH_STOP), boolPoint(DBI_OUT_R_AIR_COMPRESSOR),
            boolPoint(DBI_OUT_R_AIR_COMPRESSOR_LOAD), boolPoint(DBI_INP_V_AIR_COMPRESSOR_TEMP_ALARM),
            boolPoint(DBI_THRUST_MOTOR_RUNNING), boolPoint(DBI_EMERGENCY_STOP_ACTIVATED), kCompressorStartDelayMs,
            m_pEventReport));
    }
    const long waterSystem = m_pConf->getWaterSystemType();
    if (waterSystem == 0) {
        m_airControl.reset(new kalder::misc::AirControl(m_pEvents, boolPoint(DBI_OUT_R_EXT_AIR_VALVE),
                                                        boolPoint(kDriForcedOutput),
                                                        boolPoint(DBI_EMERGENCY_STOP_ACTIVATED)));
    }
    if (waterSystem == 1) {
        m_airControlWatermist.reset(new kalder::misc::AirControlWatermist(
            m_pEvents, m_pTimers, boolPoint(DBI_OUT_R_EXT_AIR_VALVE), longPoint(DBI_OUT_R_AIR_PRESSURE_REGULATOR),
            longPoint(DBI_AIR_PRESSURE_REGULATOR_MAX_OUTPUT), longPoint(DBI_AIR_PRESSURE_REGULATOR_LAST_OUTPUT),
            boolPoint(kDriForcedOutput), boolPoint(DBI_EMERGENCY_STOP_ACTIVATED)));
        m_waterMistSurveillance.reset(new kalder::misc::WaterMistSurveillance(
            m_pEvents, m_pTimers, m_drillCommandBroker.get(), m_pEventReport, boolPoint(DBI_OUT_R_EXT_AIR_VALVE),
            floatPoint(DBI_INP_V_AIR_FLOW_SENSOR_WATERMIST)));
    }
    if (waterSystem == 0) {
        // The machine is meant to have a water system; it runs on without.
        DebugInfo::reportAssert(kSource, 1259);
    }
    m_craneExternalControl.reset(new kalder::misc::CraneExternalControl(
        m_pEvents, m_pAuxValve, m_warningLights.get(), boolPoint(DBI_INP_V_CRANE_EXTERNAL_CONTROL_ACTIVE)));
}

bool DrillContext::handle(const zel::events::Event& event)
{
    if (dynamic_cast<const zel::activecxt::RunExecuteEvent*>(&event) == nullptr) {
        return false;
    }
    m_dualPulseSensor->update();
    m_gearbox->getGearControl()->update();
    m_rpmAndTorque->getRpmAndTorqueCalculator()->calculate();
    m_diagnostics->update();
    m_pipeloader->update();
    m_wrenchControl->update();
    m_pStingerManager->execute();
    m_pAuxValve->update();
    m_pWaterManager->execute();
    m_windscreenWiper->execute();
    m_loadValve->update();
    m_flashWarningLights->execute();
    m_surveillance->check();
    m_penetrationRate->calculate();
    m_heightPosStorer->store();
    m_autoShutDown->execute();
    if (m_pConf->isOilLeakDetectionUsed()) {
        m_oilLeakageSupervisor->update();
    }
    m_holeLength->update();
    if (m_pConf->isAutoDrillingUsed()) {
        m_autoDrilling->execute();
        m_autoDrillingTrigger->execute();
    }
    m_jogInputEventSender->update();
    m_pipeloaderInputEvents->update();
    return true;
}

void DrillContext::processMails(zel::mail::IMailBox& mailbox)
{
    ZelMail mail;
    while (mailbox.tryReceive(mail)) {
        handleMail(mail);
    }
}

void DrillContext::handleMail(ZelMail& mail)
{
    switch (mail.getMsgId()) {
    case KeyMail::kMessageId: {
        KeyMail key;
        key.fromMail(mail);
        m_pEvents->dispatch(boost::intrusive_ptr<zel::events::Event>(
            new rb::EvOpPanelKeyPressed(key.getKeyCode(), key.getKeyState())));
        break;
    }
    case DbParamOrder::kMessageId: {
        DbParamOrder order;
        order.fromMail(mail);
        m_drillFsm->onItemChanged(order);
        m_pAuxValve->onDbParamOrder(order);
        m_driveMotor->onItemChanged(order);
        m_lubeMotor->onItemChanged(order);
        m_thrustMotor->onItemChanged(order);
        m_hydDriveCommand->onItemChanged(order);
        m_rotationMotor->onItemChanged(order);
        m_position->onDbChange(order);
        m_kmMuckChuteOutputs->onItemChanged(order);
        m_dbItemCalculator->onDbParamOrder(order);
        break;
    }
    case LengthSensorOrderMail::kMessageId: {
        LengthSensorOrderMail order;
        order.fromMail(mail);
        if (order.getOrder() == LengthSensorOrderMail::kLengthSensor) {
            m_holeLengthSensor->latchRawValue();
        } else if (order.getOrder() == LengthSensorOrderMail::kTraversePositionSensor) {
            m_traversePositionSensor->latchRawValue();
        } else {
            DebugInfo::reportAssert(kSource, 1733);
        }
        break;
    }
    case RigCommonAllocationMail::kMessageId: {
        RigCommonAllocationMail allocation;
        allocation.fromMail(mail);
        if (allocation.getAllocationId() != kAllocationRequest && allocation.getAllocationId() != kAllocationRelease) {
            DebugInfo::reportAssert(kSource, 1756);
        }
        m_drillFsm->onAllocationMail(allocation);
        break;
    }
    case CmdButtonMail::kMessageId: {
        CmdButtonMail button;
        button.fromMail(mail);
        break;
    }
    case DrillOrder::kMessageId: {
        DrillOrder order;
        order.fromMail(mail);
        m_drillFsm->onDrillOrder(order);
        break;
    }
    case AllocMail::kMessageId:
    case GuiPopupMail::kMessageId:
    case -1:
    case AbortOrder::kMessageId:
    case AbortReport::kMessageId:
    case PumpReport::kMessageId:
        break;
    default:
        DebugInfo::reportAssert(kSource, 1784);
        break;
    }
}

void DrillContext::onInitEntry()
{
    m_drillFsm->subscribeItems(m_ident);
    m_rotationMotor->subscribeItems(m_ident);
    m_pAuxValve->subscribeItems(m_ident);
    m_hydDriveCommand->subscribeItems(m_ident);
    m_position->subscribeItems(m_ident);
    m_kmMuckChuteOutputs->subscribeItems(m_ident);
    m_dbItemCalculator->init(m_ident);
}

void DrillContext::onRunExecute(zel::mail::IMailBox& mailbox)
{
    processMails(mailbox);
    m_drillFsm->cycle();
    m_lubeMotor->cycle();
    m_thrustMotor->cycle();
    m_driveMotor->cycle();
    m_warningBeacon->cycle();
    m_drillStopWatch->updateDisplay();
    m_holeLengthSensor->update();
    m_traversePositionSensor->update();
    m_hydDriveCommand->execute();
    m_rotationMotor->execute();
    m_kmMuckChuteOutputs->checkInterlock();
    checkEmergencyStop();
}

void DrillContext::onRunEntry()
{
    m_drillFsm->prepareRun();
    m_lubeMotor->subscribeItems(m_ident);
    m_driveMotor->subscribeItems(m_ident);
    m_thrustMotor->subscribeItems(m_ident);
}

void DrillContext::onPostRunExecute(zel::mail::IMailBox&)
{
    const std::int32_t stage = m_driveMotor->getStartStage();
    if (stage == 1 || stage == 2) {
        m_driveMotorActive = true;
    } else if (m_driveMotorActive) {
        m_lubeMotor->stop();
        m_driveMotorActive = false;
    }
}

void DrillContext::checkEmergencyStop()
{
    const bool unitAlive = m_unitStatus.isAlive(makeUnitId(kDisplayUnit));
    const bool pressed = m_pEmergencyStopInput->get();
    if (m_emergencyStopLatched) {
        // Released again: the next activation is reported and commanded.
        if (!pressed && unitAlive) {
            m_pEmergencyStopActivated->set(false);
            m_emergencyStopLatched = false;
        }
        return;
    }
    if (!pressed && unitAlive) {
        return;
    }
    m_pEventReport->report(kEmergencyStopEvent, ProcessIdent(-3));
    m_pEmergencyStopActivated->set(true);
    m_emergencyStopLatched = true;
    m_drillFsm->emergencyStop();
    m_rotationMotor->emergencyStopActivated();
    m_lubeMotor->emergencyStop();
    m_driveMotor->emergencyStop();
    m_thrustMotor->emergencyStop();
    ZelMail mail(m_ident.getProcessId(), 0);
    AbortOrder().toMail(mail);
    MailServer::instance()->send(ProcessIdent(kMoveProcess), mail);
}
