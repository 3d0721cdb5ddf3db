/*
 * Carries out the forwarded keys. It registers for KMKeyEvent at the end of construction, and
 * handle then chooses an action by key code: toggling motors, posting drill commands, setting
 * wrench, muck chute or pipeloader inputs, or writing database items. Many keys share a helper
 * that takes the target as a parameter and keeps the key LED in step. Motor stops are refused with
 * an event report while the function they drive is still on.
 */
#include "Operator/KMButtons.h"

#include "Base/eventreport/EventReporting.h"
#include "KMInterface/KMItemIds.h"
#include "RBInterface/RigDataPointIds.h"
#include "RBInterface/RigEventIds.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/DebugInfo.h"

namespace {

constexpr const char* kButtonsSource = "KMButtons";
// handle compares these directly with the state in the key mail, so they must agree with the
// states KeyMail reports.
constexpr std::int32_t kPressed = 0;
constexpr std::int32_t kReleased = 1;
constexpr int kDrillCommandButton = 1;
constexpr int kDrillCommandStep = 7;
constexpr std::int32_t kStopWatchStart = 0;
constexpr std::int32_t kStopWatchStop = 1;
constexpr std::int32_t kStopWatchReset = 2;

// __FILE__ and __LINE__ expand inside this helper, so the name passed in is what tells one failed
// check from another.
template <class T>
T* checkedButtonsInput(T* pointer, const char* name)
{
    zel::assert::assertNotNull(pointer, name, __FILE__, __LINE__);
    return pointer;
}

} // namespace

KMButtons::KMButtons(zel::events::IEventService* eventService, rb::IEventReport* eventReport,
                     km::IKMThrustMotor* thrustMotor, km::IKMDriveMotor* driveMotor,
                     km::IKMRotationMotor* rotationMotor, DrillStopWatch* drillStopWatch,
                     IMuckChuteOutputs* muckChuteOutputs, KMPipeloaderButtonInput* pipeloaderButtonInput,
                     kalder::wrenches::WrenchCommandFlags* wrenchInput, IDrillCommandBroker* drillCommandBroker,
                     IRemotePanelActivator* remotePanelActivator, bool plungeOption, bool waterOption1,
                     km::IKMKeyLeds* keyLeds, ZelStopWatch::TickSource ticks)
    : m_pEventService(eventService),
      m_pEventReport(eventReport),
      m_pThrustMotor(thrustMotor),
      m_pDriveMotor(driveMotor),
      m_pRotationMotor(rotationMotor),
      m_pMuckChuteOutputs(muckChuteOutputs),
      m_pDrillStopWatch(drillStopWatch),
      m_repeatWatch(ticks),
      m_pPipeloaderButtonInput(pipeloaderButtonInput),
      m_pWrenchInput(wrenchInput),
      m_pDrillCommandBroker(drillCommandBroker),
      m_pRemotePanelActivator(remotePanelActivator),
      m_plungeOption(plungeOption),
      m_waterOption1(waterOption1),
      m_pKeyLeds(keyLeds)
{
    // The members are checked before the handler is registered, because a key may use any of them
    // from then on.
    checkedButtonsInput(m_pEventService, "KMButtons::m_pEventService");
    checkedButtonsInput(m_pEventReport, "KMButtons::m_pEventReport");
    checkedButtonsInput(m_pThrustMotor, "KMButtons::m_pThrustMotor");
    checkedButtonsInput(m_pDriveMotor, "KMButtons::m_pDriveMotor");
    checkedButtonsInput(m_pRotationMotor, "KMButtons::m_pRotationMotor");
    checkedButtonsInput(m_pDrillCommandBroker, "KMButtons::m_pDrillCommandBroker");
    checkedButtonsInput(m_pMuckChuteOutputs, "KMButtons::m_pMuckChuteOutputs");
    checkedButtonsInput(m_pPipeloaderButtonInput, "KMButtons::m_pPipeloaderButtonInput");
    checkedButtonsInput(m_pWrenchInput, "KMButtons::m_pWrenchInput");
    checkedButtonsInput(m_pRemotePanelActivator, "KMButtons::m_pRemotePanelActivator");
    // Not among the checks the key actions were given; without it keys 82
    // and 84 would have nothing to act on.
    checkedButtonsInput(m_pDrillStopWatch, "KMButtons::m_pDrillStopWatch");
    checkedButtonsInput(m_pKeyLeds, "KMButtons::m_pKeyLeds");
    // Kept last, so that no key arrives while the object is still being set up; the destructor
    // undoes it.
    m_pEventService->addEventHandler(this);
}

KMButtons::~KMButtons()
{
    m_pEventService->removeEventHandler(this);
}

// Reads the item for the own unit at index 0, the same address writeBool uses.
bool KMButtons::readBool(std::int32_t item)
{
    bool ok = false;
    return m_db.getBool(DataBaseIdent(item, DataBaseIdent::kOwnUnit, 0), ok);
}

void KMButtons::writeBool(std::int32_t item, bool value)
{
    m_db.setBool(DataBaseIdent(item, DataBaseIdent::kOwnUnit, 0), value);
}

void KMButtons::handle(const km::KMKeyEvent& event)
{
    // Taken from the key mail inside the event, not from the separate code that forwardKey also
    // sets.
    const std::int32_t code = event.getKeyMail().getKeyCode();
    const std::int32_t state = event.getKeyMail().getKeyState();
    switch (code) {
    case 0:
        DebugInfo::reportAssert(kButtonsSource, 659);
        break;
    // Toggles without looking at the key state, so each event for this code that arrives here
    // acts.
    case 33:
        toggleDriveMotor();
        break;
    case 34:
        toggleThrustMotor();
        break;
    case 37:
        ledKey(code, state);
        if (state == kPressed) {
            // Posted once for the press; the release just switches the LED off.
            m_pDrillCommandBroker->postCommand(kDrillCommandButton);
        }
        break;
    // The six wrench keys differ only in the flag they hand over. A press of 46 sets
    // engageDriveheadWrench and its release clears it.
    case 46: wrenchKey(m_pWrenchInput->engageDriveheadWrench, code, state); break;
    case 47: wrenchKey(m_pWrenchInput->retractDriveheadWrench, code, state); break;
    case 50: wrenchKey(m_pWrenchInput->closeFront, code, state); break;
    case 51: wrenchKey(m_pWrenchInput->closeRear, code, state); break;
    case 52: wrenchKey(m_pWrenchInput->openFront, code, state); break;
    case 53: wrenchKey(m_pWrenchInput->openRear, code, state); break;
    // The flag is the decrease direction: 56 raises the speed and 57 lowers it.
    case 56: speedKey(false, code, state); break;
    case 57: speedKey(true, code, state); break;
    case 63: itemKey(DBI_OUT_R_HORN, true, code, state); break;
    case 72:
    case 73:
        ledKey(code, state);
        break;
    case 76: muckChuteKey(&IMuckChuteOutputs::setMuckChuteUp, code, state); break;
    case 77: muckChuteKey(&IMuckChuteOutputs::setMuckChuteDown, code, state); break;
    case 78: muckChuteKey(&IMuckChuteOutputs::setStingerUpMuckOpen, code, state); break;
    case 79: muckChuteKey(&IMuckChuteOutputs::setStingerDownMuckClose, code, state); break;
    // 81 counts one pipe up and 83 one pipe down.
    case 81: stepPipes(1, code, state); break;
    case 83: stepPipes(-1, code, state); break;
    case 82:
        // A press resets the drill stopwatch; any other state switches the LED off.
        if (state == kPressed) {
            m_pKeyLeds->ledOn(code);
            m_pDrillStopWatch->command(kStopWatchReset);
        } else {
            m_pKeyLeds->ledOff(code);
        }
        break;
    case 84:
        if (state == kPressed) {
            m_pKeyLeds->ledOn(code);
            // One key both starts and stops: the present running state decides which command is
            // sent.
            m_pDrillStopWatch->command(m_pDrillStopWatch->isRunning() ? kStopWatchStop : kStopWatchStart);
        } else {
            m_pKeyLeds->ledOff(code);
        }
        break;
    // False on press, the reverse of the horn key: holding the key clears the item and releasing
    // it sets it again.
    case 86: itemKey(DBI_WRENCH_OPEN_INTERLOCKED, false, code, state); break;
    case 89:
        if (state == kPressed) {
            m_pDrillCommandBroker->postCommand(kDrillCommandStep);
        }
        break;
    case 92:
        if (state == kPressed) {
            // Asks the motor for its preset speed on a press, while the LED follows both press and
            // release.
            m_pRotationMotor->restorePresetSpeed();
        }
        ledKey(code, state);
        break;
    case 101: pipeloaderKey(&KMPipeloaderButtonInput::setFirstButton, code, state); break;
    case 102: pipeloaderKey(&KMPipeloaderButtonInput::setSecondButton, code, state); break;
    case 105: itemKey(DBI_CLAMP_INTERLOCKED, false, code, state); break;
    case 106: itemKey(DBI_RB_SECOND_FUNCTION_PRESSED, true, code, state); break;
    default:
        break;
    }
}

// Stopping the drive leaves the rotation power off and starting it leaves
// the power on, whatever the power was before: the power is toggled only
// when it is not already so.
void KMButtons::toggleDriveMotor()
{
    switch (m_pDriveMotor->getStatus()) {
    case 1:
    case 2:
        // The drive may not stop while the rotation motor runs. The operator gets an event report,
        // and neither power nor drive is touched.
        if (readBool(DBI_ROTATION_MOTOR_RUNNING)) {
            m_pEventReport->report(EV_ROTATION_ON_AT_STOP_DRIVE, zel::eventreport::EventReporting::reportingIdent());
            return;
        }
        // togglePower has no direction, so the present state is tested first. A power that is
        // already off would otherwise be switched on just before the stop.
        if (m_pRotationMotor->isPowerOn()) {
            m_pRotationMotor->togglePower();
        }
        m_pDriveMotor->stop();
        break;
    case 0:
        // The reverse of the stop case: power that is already on is left on, and it is seen to
        // before the drive starts.
        if (!m_pRotationMotor->isPowerOn()) {
            m_pRotationMotor->togglePower();
        }
        m_pDriveMotor->start();
        break;
    default:
        // Any status other than 0, 1 or 2 is reported and changes nothing.
        DebugInfo::reportAssert(kButtonsSource, 330);
        break;
    }
}

// Status 0 starts the motor, 1 and 2 stop it. Unlike the drive, no rotation power is involved.
void KMButtons::toggleThrustMotor()
{
    switch (m_pThrustMotor->getStatus()) {
    case 1:
    case 2:
        // While thrust is on, the stop is refused and reported, and the motor keeps running.
        if (readBool(DBI_GUI_THRUST_ON)) {
            m_pEventReport->report(EV_THRUST_ON_AT_STOP_MOTOR, zel::eventreport::EventReporting::reportingIdent());
            return;
        }
        m_pThrustMotor->stop();
        break;
    case 0:
        m_pThrustMotor->start(0);
        break;
    default:
        DebugInfo::reportAssert(kButtonsSource, 305);
        break;
    }
}

// Sets the caller's flag through the reference, true on press and false on release, with the LED
// to match.
void KMButtons::wrenchKey(bool& flag, std::int32_t code, std::int32_t state)
{
    // Other key states are ignored, and so is the key while drilling is active; flag and LED then
    // keep their values.
    if ((state != kPressed && state != kReleased) || readBool(DBI_DRILLING_ACTIVE)) {
        return;
    }
    const bool pressed = state == kPressed;
    if (pressed) {
        m_pKeyLeds->ledOn(code);
    } else {
        m_pKeyLeds->ledOff(code);
    }
    flag = pressed;
}

// Steps the rotation speed at once on the first press and again each time the repeat time has run
// out while pressed events keep coming.
void KMButtons::speedKey(bool decrease, std::int32_t code, std::int32_t state)
{
    // Any state but pressed ends the repetition and arms m_firstRepeat, so the next press steps at
    // once again.
    if (state != kPressed) {
        m_pKeyLeds->ledOff(code);
        m_repeatWatch.stop();
        m_repeatWatch.reset();
        m_firstRepeat = true;
        return;
    }
    m_pKeyLeds->ledOn(code);
    // Restarts the watch before the step, so the expiry test below normally fails in this same
    // call and one press gives one step.
    if (m_firstRepeat) {
        m_repeatWatch.startWithTimeout(kRepeatTimeMs, true);
        m_firstRepeat = false;
        m_pRotationMotor->stepSpeed(decrease);
    }
    // The watch is looked at when an event arrives, so a held key repeats only as fast as its
    // pressed events come in.
    if (m_repeatWatch.isExpired()) {
        m_pRotationMotor->stepSpeed(decrease);
        m_repeatWatch.startWithTimeout(kRepeatTimeMs, true);
    }
}

// Takes the setter as a member pointer, so the four muck chute and stinger keys share one press
// and release sequence.
void KMButtons::muckChuteKey(bool (IMuckChuteOutputs::*output)(bool), std::int32_t code, std::int32_t state)
{
    if (state == kPressed) {
        // The LED lights only when the setter returns true, so a press that had no effect does not
        // show as active.
        if ((m_pMuckChuteOutputs->*output)(true)) {
            m_pKeyLeds->ledOn(code);
        }
    } else if (state == kReleased) {
        (m_pMuckChuteOutputs->*output)(false);
        m_pKeyLeds->ledOff(code);
    }
}

// Passes the key to one of the two pipeloader buttons, with the LED following.
void KMButtons::pipeloaderKey(void (KMPipeloaderButtonInput::*set)(bool), std::int32_t code, std::int32_t state)
{
    // Needs the plunge option, an inactive remote panel and water option 1 off. With water option
    // 1 on, for instance, a press changes neither the button nor the LED.
    if ((state != kPressed && state != kReleased) || !m_plungeOption ||
        m_pRemotePanelActivator->isRemotePanelActive() || m_waterOption1) {
        return;
    }
    const bool pressed = state == kPressed;
    (m_pPipeloaderButtonInput->*set)(pressed);
    if (pressed) {
        m_pKeyLeds->ledOn(code);
    } else {
        m_pKeyLeds->ledOff(code);
    }
}

// Writes onPress on a press and its opposite on a release, so one helper serves both polarities:
// true gives true then false, false gives false then true.
void KMButtons::itemKey(std::int32_t item, bool onPress, std::int32_t code, std::int32_t state)
{
    if (state == kPressed) {
        writeBool(item, onPress);
        m_pKeyLeds->ledOn(code);
    } else if (state == kReleased) {
        writeBool(item, !onPress);
        m_pKeyLeds->ledOff(code);
    }
}

// Changes nothing but the LED, and ignores states other than pressed and released.
void KMButtons::ledKey(std::int32_t code, std::int32_t state)
{
    if (state == kPressed) {
        m_pKeyLeds->ledOn(code);
    } else if (state == kReleased) {
        m_pKeyLeds->ledOff(code);
    }
}

// Adds step to the stored pipe count on each pressed event; the release affects the LED alone.
void KMButtons::stepPipes(std::int32_t step, std::int32_t code, std::int32_t state)
{
    if (state == kPressed) {
        const DataBaseIdent pipes(DBI_DRI_NUMBERS_OF_PIPES, DataBaseIdent::kOwnUnit, 0);
        bool ok = false;
        const std::int32_t count = m_db.getLong(pipes, ok);
        // With a count of 12, key 81 stores 13 and key 83 stores 11.
        m_db.setLong(pipes, count + step);
        m_pKeyLeds->ledOn(code);
    } else if (state == kReleased) {
        m_pKeyLeds->ledOff(code);
    }
}
