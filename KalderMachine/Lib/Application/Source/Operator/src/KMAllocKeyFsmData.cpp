/*
 * Carries out the work that the mode states ask for: it writes the machine mode, sends events and
 * mails, and routes keys. A key reaches one or more of the route methods from the active mode
 * state. Depending on its code it is published as a button event of its own, forwarded as a
 * KMKeyEvent, which KMButtons handles, or ignored. The key tables and switches decide this, and
 * the mode decides which of them are consulted.
 */
#include "Operator/KMAllocKeyFsmData.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

#include "Alloc/RigCommonAllocationMail.h"
#include "Base/Mail/StatusBarMail.h"
#include "KMEvents/KMButtonEvents.h"
#include "KMEvents/KMExternalMiscEvents.h"
#include "KMEvents/StingerButtonEvents.h"
#include "Water/WaterEvents.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelGeneral/mail/ZelMail.h"
#include "ZelGeneral/process/MailServer.h"

namespace km::allockey {

namespace {

constexpr std::int32_t kRoutingNoProcess = -2;
constexpr std::int32_t kRoutingDisplayProcess = -4;
constexpr std::int32_t kRoutingCciProcess = -53;

bool isPressed(const KMIncomingKeyEvent& key)
{
    return key.getKeyMail().getKeyState() == KeyMail::kPressed;
}

// Not the opposite of isPressed. Any other key state answers false to both, and most routes then
// do nothing.
bool isReleased(const KMIncomingKeyEvent& key)
{
    return key.getKeyMail().getKeyState() == KeyMail::kReleased;
}

// Resets the mail before filling it, so one ZelMail can be used again for several destinations.
void packFromMachine(const Message& message, ZelMail& mail)
{
    mail.reset(kRoutingNoProcess, -1, currentModuleIndex());
    message.toMail(mail);
}

} // namespace

// keyLeds may be null and is then replaced here, once, by the shared KMKeyLeds instance.
// systemConfiguration may also be null; its replacement is looked up at each use instead.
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

// Sends the symbol to the display process first, then to display 1 and the CCI process as far as
// the system configuration has them. With display 1 configured but not active and CCI configured,
// two mails go out.
void KMAllocKeyFsmData::sendStatusBarSymbol(std::int32_t symbol) const
{
    StatusBarMail message;
    // The symbol to show travels in the value field; the symbol field itself stays 0.
    message.setSymbol(0);
    message.setValue(symbol);
    ZelMail mail;
    packFromMachine(message, mail);
    MailServer::instance()->send(ProcessIdent(kRoutingDisplayProcess), mail);
    // Looked up at each call, so a configuration installed after construction is still found.
    const SystemConfiguration* system = m_pSystemConfiguration != nullptr ? m_pSystemConfiguration
                                                                          : SystemConfiguration::installed();
    // Without a configuration the mail to the first display has already gone out; just the
    // optional receivers are skipped.
    if (system == nullptr) {
        return;
    }
    // Display 1 must be both configured and active to get its copy.
    if (system->isDisplayConfigured(1) && system->isDisplayActive(1)) {
        packFromMachine(message, mail);
        MailServer::instance()->send(ProcessIdent(kRoutingDisplayProcess, 0, 1), mail);
    }
    if (system->isCciConfigured()) {
        packFromMachine(message, mail);
        MailServer::instance()->send(ProcessIdent(kRoutingCciProcess), mail);
    }
}

// The setup state calls this with true on entry and false on exit, so the move process can tell
// how long setup lasts.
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

// Copies code and mail into a new KMKeyEvent. The different event type keeps forwarded keys apart
// from the incoming ones that the mode states listen to, so a forwarded key is not routed a second
// time.
void KMAllocKeyFsmData::forwardKey(const KMIncomingKeyEvent& key)
{
    boost::intrusive_ptr<KMKeyEvent> forwarded(new KMKeyEvent());
    forwarded->setKeyCode(key.getKeyCode());
    forwarded->setKeyMail(key.getKeyMail());
    m_pEventService->dispatch(forwarded);
}

namespace {

using SharedEvent = boost::intrusive_ptr<zel::events::Event> (*)();

// Gives the prototypes of different event classes one common signature, so that the table below
// can hold them. The table stores functions, so prototype() is not called until a key arrives.
template <class E>
boost::intrusive_ptr<zel::events::Event> sharedEvent()
{
    return E::prototype();
}

// A key whose press, and release when it has an event, publish a button
// event; the key's LED may follow.
struct KeyEvents {
    std::int32_t code;
    SharedEvent pressed;
    // Null when a release publishes nothing.
    SharedEvent released;
    // When set, the LED goes on with the press event and off with the release event.
    bool ledFollows;
    // When set, the key is ignored unless the water system type is 1.
    bool waterMistOnly;
};

// Codes passed on as KMKeyEvent. The three lists share no code, which matters because a mode may
// consult all of them and a shared code would be forwarded twice.
const std::int32_t kCommonForwardedKeys[] = {33, 34, 37, 63, 81, 82, 83, 84, 106};
const std::int32_t kTiltSupportForwardedKeys[] = {76, 77, 78, 79};
// Codes 95, 101 and 102 also have a row in kCommonKeyEvents, so in a drilling mode they can both
// publish a button event and be forwarded.
const std::int32_t kDrillingForwardedKeys[] = {46, 47, 50, 51, 52, 53, 86, 95, 101, 102, 105};

// One row for each code, because routeCommonKey stops at the first match.
const KeyEvents kCommonKeyEvents[] = {
    {35, &sharedEvent<kalder::water::EvButtonBailingWaterPressed>, nullptr, false, false},
    {36, &sharedEvent<kalder::misc::EvExtAirButtonPressed>, nullptr, false, false},
    {64, &sharedEvent<EvWiperButtonPressed>, &sharedEvent<EvWiperButtonReleased>, false,
     false},
    {75, &sharedEvent<kalder::water::EvMuckChuteWaterPressed>, &sharedEvent<kalder::water::EvMuckChuteWaterReleased>,
     false, false},
    {95, &sharedEvent<kalder::misc::EvRemotePanelAllocationButtonPressed>, nullptr, false, false},
    {97, &sharedEvent<kalder::water::EvWaterFlowIncreasePressed>,
     &sharedEvent<kalder::water::EvWaterFlowIncreaseReleased>, true, false},
    {98, &sharedEvent<kalder::water::EvWaterFlowDecreasePressed>,
     &sharedEvent<kalder::water::EvWaterFlowDecreaseReleased>, true, false},
    {99, &sharedEvent<kalder::water::EvWaterpumpOnOffPressed>, nullptr, false, false},
    {101, &sharedEvent<kalder::misc::EvAirPressureRegulatorIncreaseButtonPressed>,
     &sharedEvent<kalder::misc::EvAirPressureRegulatorIncreaseButtonReleased>, false, true},
    {102, &sharedEvent<kalder::misc::EvAirPressureRegulatorDecreaseButtonPressed>,
     &sharedEvent<kalder::misc::EvAirPressureRegulatorDecreaseButtonReleased>, true, true},
};

// N is deduced from the array, so a code can be added to a list without changing a count.
template <std::size_t N>
bool listed(const std::int32_t (&codes)[N], std::int32_t code)
{
    return std::find(std::begin(codes), std::end(codes), code) != std::end(codes);
}

} // namespace

// Routes the keys that work in all four modes. Forwarded codes are tried first, then the event
// table; a code in neither is left to the mode's other route methods.
void KMAllocKeyFsmData::routeCommonKey(const KMIncomingKeyEvent& key)
{
    const std::int32_t code = key.getKeyCode();
    if (listed(kCommonForwardedKeys, code)) {
        forwardKey(key);
        return;
    }
    for (const KeyEvents& events : kCommonKeyEvents) {
        if (events.code != code) {
            continue;
        }
        // Drops the key without event or LED change. With type 2, for example, code 101 ends here,
        // yet a drilling mode still forwards it through routeDrillingKey.
        if (events.waterMistOnly && m_pConfiguration->getWaterSystemType() != 1) {
            return;
        }
        if (isPressed(key)) {
            publish(events.pressed());
            if (events.ledFollows) {
                m_pKeyLeds->ledOn(code);
            }
        } else if (isReleased(key) && events.released != nullptr) {
            publish(events.released());
            if (events.ledFollows) {
                m_pKeyLeds->ledOff(code);
            }
        }
        return;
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
    // The pressed flag is set on the prototype and the prototype itself is then published, so the
    // flag must be written before the publish call.
    const std::int32_t code = key.getKeyCode();
    if (isPressed(key)) {
        E::prototype()->setPressed(true);
        events.publish(E::prototype());
        leds.ledOn(code);
    } else if (anyState || isReleased(key)) {
        // With anyState set, a state that is neither pressed nor released also counts as a
        // release.
        E::prototype()->setPressed(false);
        events.publish(E::prototype());
        leds.ledOff(code);
    }
}

} // namespace

// Handles the keys that have a meaning of their own in setup. Code 105 is a derrick button here,
// while the drilling modes forward the same code to KMButtons.
void KMAllocKeyFsmData::routeSetupKey(const KMIncomingKeyEvent& key)
{
    const std::int32_t code = key.getKeyCode();
    switch (code) {
    // The press and the release each go two ways, as an event and as the key mail to the move
    // process, and the LED follows the key.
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
        // Acts on the press alone and leaves the LED as it is.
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
        // The true makes any state but a press switch the button and its LED off.
        publishDerrickButton<EvDerrickPlunchEnabledButton>(key, true, *m_pKeyLeds, *m_pEventService);
        break;
    default:
        break;
    }
}

// Used by setup and both drilling modes. Codes 60 and 61 publish derrick buttons with LED; codes
// 76 to 79 are forwarded, and other codes are ignored.
void KMAllocKeyFsmData::routeTiltSupportKey(const KMIncomingKeyEvent& key)
{
    switch (key.getKeyCode()) {
    case 60:
        publishDerrickButton<EvDerrickTiltSupportUpButton>(key, false, *m_pKeyLeds, *m_pEventService);
        break;
    case 61:
        publishDerrickButton<EvDerrickTiltSupportDownButton>(key, false, *m_pKeyLeds, *m_pEventService);
        break;
    default:
        if (listed(kTiltSupportForwardedKeys, key.getKeyCode())) {
            forwardKey(key);
        }
        break;
    }
}

// Forwards whatever the key state is, so KMButtons sees presses and releases alike.
void KMAllocKeyFsmData::routeDrillingKey(const KMIncomingKeyEvent& key)
{
    if (listed(kDrillingForwardedKeys, key.getKeyCode())) {
        forwardKey(key);
    }
}

} // namespace km::allockey
