#include "Operator/KMAllocKeyFsmData.h"

#include "Alloc/RigCommonAllocationMail.h"
#include "Base/Mail/StatusBarMail.h"
#include "KMEvents/KMButtonEvents.h"
#include "KMEvents/KMExternalMiscEvents.h"
#include "KMEvents/StingerButtonEvents.h"
#include "Water/WaterEvents.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelGeneral/mail/ZelMail.h"
#include "ZelGeneral/process/MailServer.h"

namespace km {
namespace allockey {

namespace {

constexpr std::int32_t kRoutingNoProcess = -2;
constexpr std::int32_t kRoutingDisplayProcess = -4;
constexpr std::int32_t kRoutingCciProcess = -53;

bool isPressed(const KMIncomingKeyEvent& key)
{
    return key.getKeyMail().getKeyState() == KeyMail::kPressed;
}

bool isReleased(const KMIncomingKeyEvent& key)
{
    return key.getKeyMail().getKeyState() == KeyMail::kReleased;
}

void packFromMachine(const Message& message, ZelMail& mail)
{
    mail.reset(kRoutingNoProcess, -1, currentModuleIndex());
    message.toMail(mail);
}

} // namespace

KMAllocKeyFsmData::KMAllocKeyFsmData(zel::fsm::IFsm* fsm, zel::events::IEventService* eventService,
                                     zel::time::ITimerService* timerService, IKMAllocKeyDataObj* dataObj,
                                     const kalder::IKMConfiguration* configuration,
                                     zel::datapoint::LongDatapoint* machineMode, IKMKeyLeds* keyLeds,
                                     const SystemConfiguration* systemConfiguration)
    : AbstractFsmContext(fsm),
      m_pEventService(eventService),
      m_pTimerService(timerService),
      m_pDataObj(dataObj),
      m_pConfiguration(configuration),
      m_pMachineMode(machineMode),
      m_pKeyLeds(keyLeds != nullptr ? keyLeds : KMKeyLeds::instance()),
      m_pSystemConfiguration(systemConfiguration)
{
}

void KMAllocKeyFsmData::setMachineMode(std::int32_t mode)
{
    m_pMachineMode->set(mode);
}

void KMAllocKeyFsmData::announce(const boost::intrusive_ptr<zel::events::Event>& event)
{
    m_pEventService->dispatch(event);
}

void KMAllocKeyFsmData::publish(const boost::intrusive_ptr<zel::events::Event>& event)
{
    m_pEventService->publish(event);
}

void KMAllocKeyFsmData::sendStatusBarSymbol(std::int32_t symbol) const
{
    StatusBarMail message;
    message.setSymbol(0);
    message.setValue(symbol);
    ZelMail mail;
    packFromMachine(message, mail);
    MailServer::instance()->send(ProcessIdent(kRoutingDisplayProcess), mail);
    const SystemConfiguration* system = m_pSystemConfiguration != nullptr ? m_pSystemConfiguration
                                                                          : SystemConfiguration::installed();
    if (system == nullptr) {
        return;
    }
    if (system->isDisplayConfigured(1) && system->isDisplayActive(1)) {
        packFromMachine(message, mail);
        MailServer::instance()->send(ProcessIdent(kRoutingDisplayProcess, 0, 1), mail);
    }
    if (system->isCciConfigured()) {
        packFromMachine(message, mail);
        MailServer::instance()->send(ProcessIdent(kRoutingCciProcess), mail);
    }
}

void KMAllocKeyFsmData::sendSetupAllocation(bool allocated) const
{
    RigCommonAllocationMail message;
    message.setAllocated(allocated);
    ZelMail mail;
    packFromMachine(message, mail);
    MailServer::instance()->send(ProcessIdent(kMoveProcess), mail);
}

void KMAllocKeyFsmData::sendKeyMailToMoveProcess(const KeyMail& key) const
{
    ZelMail mail;
    packFromMachine(key, mail);
    MailServer::instance()->send(ProcessIdent(kMoveProcess), mail);
}

void KMAllocKeyFsmData::forwardKey(const KMIncomingKeyEvent& key)
{
    boost::intrusive_ptr<KMKeyEvent> forwarded(new KMKeyEvent());
    forwarded->setKeyCode(key.getKeyCode());
    forwarded->setKeyMail(key.getKeyMail());
    m_pEventService->dispatch(forwarded);
}

void KMAllocKeyFsmData::routeCommonKey(const KMIncomingKeyEvent& key)
{
    using namespace kalder::water;
    using namespace kalder::misc;
    const std::int32_t code = key.getKeyCode();
    switch (code) {
    case 33:
    case 34:
    case 37:
    case 63:
    case 81:
    case 82:
    case 83:
    case 84:
    case 106:
        forwardKey(key);
        break;
    case 35:
        if (isPressed(key)) {
            publish(EvButtonBailingWaterPressed::prototype());
        }
        break;
    case 36:
        if (isPressed(key)) {
            publish(EvExtAirButtonPressed::prototype());
        }
        break;
    case 64:
        if (isPressed(key)) {
            publish(EvWiperButtonPressed::prototype());
        } else if (isReleased(key)) {
            publish(EvWiperButtonReleased::prototype());
        }
        break;
    case 75:
        if (isPressed(key)) {
            publish(EvMuckChuteWaterPressed::prototype());
        } else if (isReleased(key)) {
            publish(EvMuckChuteWaterReleased::prototype());
        }
        break;
    case 95:
        if (isPressed(key)) {
            publish(EvRemotePanelAllocationButtonPressed::prototype());
        }
        break;
    case 97:
        if (isPressed(key)) {
            publish(EvWaterFlowIncreasePressed::prototype());
            m_pKeyLeds->ledOn(code);
        } else if (isReleased(key)) {
            publish(EvWaterFlowIncreaseReleased::prototype());
            m_pKeyLeds->ledOff(code);
        }
        break;
    case 98:
        if (isPressed(key)) {
            publish(EvWaterFlowDecreasePressed::prototype());
            m_pKeyLeds->ledOn(code);
        } else if (isReleased(key)) {
            publish(EvWaterFlowDecreaseReleased::prototype());
            m_pKeyLeds->ledOff(code);
        }
        break;
    case 99:
        if (isPressed(key)) {
            publish(EvWaterpumpOnOffPressed::prototype());
        }
        break;
    case 101:
        if (m_pConfiguration->getWaterSystemType() != 1) {
            break;
        }
        if (isPressed(key)) {
            publish(EvAirPressureRegulatorIncreaseButtonPressed::prototype());
        } else if (isReleased(key)) {
            publish(EvAirPressureRegulatorIncreaseButtonReleased::prototype());
        }
        break;
    case 102:
        if (m_pConfiguration->getWaterSystemType() != 1) {
            break;
        }
        if (isPressed(key)) {
            publish(EvAirPressureRegulatorDecreaseButtonPressed::prototype());
            m_pKeyLeds->ledOn(code);
        } else if (isReleased(key)) {
            publish(EvAirPressureRegulatorDecreaseButtonReleased::prototype());
            m_pKeyLeds->ledOff(code);
        }
        break;
    default:
        break;
    }
}

namespace {

// Publishes a derrick button with its pressed flag: true on a press, false
// on a release (and, when anyState, on every state but a press); the key's
// LED follows.
template <class E>
void publishDerrickButton(const KMIncomingKeyEvent& key, bool anyState, IKMKeyLeds& leds,
                          zel::events::IEventService& events)
{
    const std::int32_t code = key.getKeyCode();
    if (isPressed(key)) {
        E::prototype()->setPressed(true);
        events.publish(E::prototype());
        leds.ledOn(code);
    } else if (anyState || isReleased(key)) {
        E::prototype()->setPressed(false);
        events.publish(E::prototype());
        leds.ledOff(code);
    }
}

} // namespace

void KMAllocKeyFsmData::routeSetupKey(const KMIncomingKeyEvent& key)
{
    const std::int32_t code = key.getKeyCode();
    switch (code) {
    case 38:
        if (isPressed(key)) {
            publish(EvButtonDisablePositionStingerInterlockPushed::prototype());
            sendKeyMailToMoveProcess(key.getKeyMail());
            m_pKeyLeds->ledOn(code);
        } else if (isReleased(key)) {
            publish(EvButtonDisablePositionStingerInterlockReleased::prototype());
            sendKeyMailToMoveProcess(key.getKeyMail());
            m_pKeyLeds->ledOff(code);
        }
        break;
    case 71:
        if (isPressed(key)) {
            publish(kalder::stinger::EvStingerAutoButtonPressed::prototype());
        }
        break;
    case 72:
        publishDerrickButton<EvDerrickPlunchLockButton>(key, false, *m_pKeyLeds, *m_pEventService);
        break;
    case 73:
        publishDerrickButton<EvDerrickPlunchUNLockButton>(key, false, *m_pKeyLeds, *m_pEventService);
        break;
    case 105:
        publishDerrickButton<EvDerrickPlunchEnabledButton>(key, true, *m_pKeyLeds, *m_pEventService);
        break;
    default:
        break;
    }
}

void KMAllocKeyFsmData::routeTiltSupportKey(const KMIncomingKeyEvent& key)
{
    switch (key.getKeyCode()) {
    case 60:
        publishDerrickButton<EvDerrickTiltSupportUpButton>(key, false, *m_pKeyLeds, *m_pEventService);
        break;
    case 61:
        publishDerrickButton<EvDerrickTiltSupportDownButton>(key, false, *m_pKeyLeds, *m_pEventService);
        break;
    case 76:
    case 77:
    case 78:
    case 79:
        forwardKey(key);
        break;
    default:
        break;
    }
}

void KMAllocKeyFsmData::routeDrillingKey(const KMIncomingKeyEvent& key)
{
    switch (key.getKeyCode()) {
    case 46:
    case 47:
    case 50:
    case 51:
    case 52:
    case 53:
    case 86:
    case 95:
    case 101:
    case 102:
    case 105:
        forwardKey(key);
        break;
    default:
        break;
    }
}

} // namespace allockey
} // namespace km
