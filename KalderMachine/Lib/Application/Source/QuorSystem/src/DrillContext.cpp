#include "KMQuorSystem/DrillContext.h"

#include "KMQuorSystem/DrillMachineAssembly.h"
#include "KMQuorSystem/machine/MachineParts.h"
#include "Misc/AuxValveKalderMachine.h"
#include "QuorSystem/IEventReport.h"
#include "ZelGeneral/activecxt/ActiveSyncContext.h"
#include "ZelGeneral/activecxt/ITimerService.h"
#include "ZelGeneral/log/ILogGroup.h"
#include "ZelGeneral/log/ILogService.h"
#include "ZelGeneral/log/detail/ILogWriter.h"
#include <boost/intrusive_ptr.hpp>

#include "Alloc/AllocationMails.h"
#include "Alloc/RigCommonAllocationMail.h"
#include "AutoShutDown/OperatorActivityEvents.h"
#include "Base/Mail/AllocMail.h"
#include "Base/Mail/CmdButtonMail.h"
#include "Base/Mail/GuiPopupMail.h"
#include "Base/eventreport/EventReporting.h"
#include "DrillControl/RBDrillParam.h"
#include "Hw/file_shell.h"
#include "KMConfiguration/KMConf.h"
#include "KMInterface/KMItemIds.h"
#include "Operator/KeyMail.h"
#include "PeripheralDevices/LengthSensorOrderMail.h"
#include "QuorSystem/RBSystemEvents.h"
#include "RBInterface/RigDataPointIds.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/ModuleNumbers.h"
#include "ZelBasic/ZelString.h"
#include "ZelGeneral/activecxt/SyncEvents.h"
#include "ZelGeneral/can/UnitId.h"
#include "ZelGeneral/database/DbParamOrder.h"
#include "ZelGeneral/event/MailEventFactory.h"
#include "ZelGeneral/event/ZelMailEvent.h"
#include "ZelGeneral/file/ZelFileInfo.h"
#include "ZelGeneral/log/SingletonLogService.h"
#include "ZelGeneral/mail/ZelMail.h"
#include "ZelGeneral/process/MailServer.h"
#include "ZelGeneral/thread/IMailBox.h"

namespace {

const char kSource[] = "DrillContext";

// The first field of an allocation mail: an allocation or a release.
constexpr std::int16_t kAllocationRequest = -16002;
constexpr std::int16_t kAllocationRelease = -16001;

constexpr std::int32_t kContextLogEntries = 100;
constexpr std::int32_t kMailEventWord = 2;

template <class M, std::int32_t Id>
void registerMailEvent()
{
    zel::mail::SingletonMailEventFactory::instance()->registerCreator(
        std::make_shared<typename zel::mail::ZelMailEvent<M, Id>::Creator>(kMailEventWord));
}

} // namespace

DrillContext::DrillContext(kalder::KMConf* conf, rb::IEventReport* eventReport, AuxValveKalderMachine* auxValve,
                           bool cciConfigured, ZelStopWatch::TickSource ticks, std::int32_t processId)
    : m_pConf(conf), m_pEventReport(eventReport), m_pAuxValve(auxValve), m_ident(processId)
{
    m_machine.reset(new DrillMachineAssembly(conf, eventReport, auxValve, cciConfigured, ticks));
    buildContextLog();
    registerMailEvent<KeyMail, KeyMail::kMessageId>();
    registerMailEvent<AllocMail, AllocMail::kMessageId>();
    registerMailEvent<AbortReport, AbortReport::kMessageId>();
    registerMailEvent<GuiPopupMail, GuiPopupMail::kMessageId>();
    m_context.reset(new zel::activecxt::ActiveSyncContext("DrillContext", m_ident, kSetup, m_pContextLog, true));
    m_pEvents = m_context->getEventService();
    m_machine->build(*m_context, *this, *this);
    m_pEmergencyStopInput = m_machine->boolPoint(DBI_INP_V_EMERGENCY_STOP);
    m_pEmergencyStopActivated = m_machine->boolPoint(DBI_EMERGENCY_STOP_ACTIVATED);
    m_context->start();
    m_context->getTimerService()->scheduleTimer(rb::EvSystemUpAndRunning::prototype(), kSystemUpDelayMs);
}

DrillContext::~DrillContext() = default;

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

bool DrillContext::handle(const zel::events::Event& event)
{
    if (dynamic_cast<const zel::activecxt::RunExecuteEvent*>(&event) == nullptr) {
        return false;
    }
    m_machine->dualPulseSensor().update();
    m_machine->gearbox().getGearControl()->update();
    m_machine->rpmAndTorque().getRpmAndTorqueCalculator()->calculate();
    m_machine->diagnostics().update();
    m_machine->pipeloader().update();
    m_machine->wrenchControl().update();
    m_machine->stingerManager().execute();
    m_pAuxValve->update();
    m_machine->waterManager()->execute();
    m_machine->windscreenWiper().execute();
    m_machine->loadValve().update();
    m_machine->flashWarningLights().execute();
    m_machine->surveillance()->check();
    m_machine->penetrationRate().calculate();
    m_machine->heightPosStorer().store();
    m_machine->autoShutDown().execute();
    if (m_pConf->isOilLeakDetectionUsed()) {
        m_machine->oilLeakageSupervisor()->update();
    }
    m_machine->holeLength().update();
    if (m_pConf->isAutoDrillingUsed()) {
        m_machine->autoDrilling()->execute();
        m_machine->autoDrillingTrigger()->execute();
    }
    m_machine->jogInputEventSender().update();
    m_machine->pipeloaderInputEvents().update();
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
        m_machine->drillFsm().onItemChanged(order);
        m_machine->drillFsm().getDrillParam()->onDbChange(order);
        m_pAuxValve->onDbParamOrder(order);
        m_machine->driveMotor().onItemChanged(order);
        m_machine->lubeMotor().onItemChanged(order);
        m_machine->thrustMotor().onItemChanged(order);
        m_machine->hydDriveCommand().onItemChanged(order);
        m_machine->rotationMotor().onItemChanged(order);
        m_machine->positionLimits().onDbChange(order);
        m_machine->muckChuteOutputs().onItemChanged(order);
        m_machine->dbItemCalculator().onDbParamOrder(order);
        break;
    }
    case LengthSensorOrderMail::kMessageId: {
        LengthSensorOrderMail order;
        order.fromMail(mail);
        if (order.getOrder() == LengthSensorOrderMail::kLengthSensor) {
            m_machine->holeLengthSensor().latchRawValue();
        } else if (order.getOrder() == LengthSensorOrderMail::kTraversePositionSensor) {
            m_machine->traversePositionSensor().latchRawValue();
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
        m_machine->drillFsm().onAllocationMail(allocation);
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
        m_machine->drillFsm().onDrillOrder(order);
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
    m_machine->drillFsm().subscribeItems(m_ident);
    m_machine->rotationMotor().subscribeItems(m_ident);
    m_pAuxValve->subscribeItems(m_ident);
    m_machine->hydDriveCommand().subscribeItems(m_ident);
    m_machine->positionLimits().subscribeItems(m_ident);
    m_machine->muckChuteOutputs().subscribeItems(m_ident);
    m_machine->dbItemCalculator().init(m_ident);
}

void DrillContext::onRunExecute(zel::mail::IMailBox& mailbox)
{
    processMails(mailbox);
    m_machine->drillFsm().cycle();
    m_machine->lubeMotor().cycle();
    m_machine->thrustMotor().cycle();
    m_machine->driveMotor().cycle();
    m_machine->warningBeacon().cycle();
    m_machine->drillClock().updateDisplay();
    m_machine->holeLengthSensor().update();
    m_machine->traversePositionSensor().update();
    m_machine->hydDriveCommand().execute();
    m_machine->rotationMotor().execute();
    m_machine->muckChuteOutputs().checkInterlock();
    checkEmergencyStop();
}

void DrillContext::onRunEntry()
{
    m_machine->drillFsm().prepareRun();
    m_machine->lubeMotor().subscribeItems(m_ident);
    m_machine->driveMotor().subscribeItems(m_ident);
    m_machine->thrustMotor().subscribeItems(m_ident);
}

void DrillContext::onPostRunExecute(zel::mail::IMailBox&)
{
    const std::int32_t stage = m_machine->driveMotor().getStartStage();
    if (stage == 1 || stage == 2) {
        m_driveMotorActive = true;
    } else if (m_driveMotorActive) {
        m_machine->lubeMotor().stop();
        m_driveMotorActive = false;
    }
}

void DrillContext::checkEmergencyStop()
{
    const bool unitAlive = m_unitStatus.isAlive(makeUnitId(controlunit::kFirstDisplayModule));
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
    m_pEventReport->report(kEmergencyStopEvent, zel::eventreport::EventReporting::reportingIdent());
    m_pEmergencyStopActivated->set(true);
    m_emergencyStopLatched = true;
    m_machine->drillFsm().emergencyStop();
    m_machine->rotationMotor().emergencyStopActivated();
    m_machine->lubeMotor().emergencyStop();
    m_machine->driveMotor().emergencyStop();
    m_machine->thrustMotor().emergencyStop();
    ZelMail mail(m_ident.getProcessId(), 0);
    AbortOrder().toMail(mail);
    MailServer::instance()->send(ProcessIdent(kMoveProcess), mail);
}
