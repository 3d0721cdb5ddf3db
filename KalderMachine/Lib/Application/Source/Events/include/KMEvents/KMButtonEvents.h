// The button events that the mode key routing publishes for the machine
// functions. Each exists once (Class::prototype()); cloning one gives that
// instance again, so every subscriber sees the same object. The derrick
// events carry pressed, set just before each publication (true on a press,
// false on a release).
//
//     km::KMInternalKeyEvents
//       EvDerrickPlunchLockButton, EvDerrickPlunchUNLockButton,
//       EvDerrickPlunchEnabledButton, EvDerrickTiltSupportUpButton,
//       EvDerrickTiltSupportDownButton               (pressed)
//       EvButtonDisablePositionStingerInterlockPushed / Released
//       kalder::misc::EvExtAirButtonPressed
//       kalder::misc::EvAirPressureRegulatorIncreaseButtonPressed / Released
//       kalder::misc::EvAirPressureRegulatorDecreaseButtonPressed / Released
//     WiperEvents
//       EvWiperButtonPressed, EvWiperButtonReleased
#ifndef KMEVENTS_KMBUTTONEVENTS_H
#define KMEVENTS_KMBUTTONEVENTS_H

#include "QuorSystem/EventFamily.h"

namespace km {

RB_PLAIN_EVENT(KMInternalKeyEvents);

#define KM_PRESSED_BUTTON_EVENT(Name)                                                                     \
    class Name : public KMInternalKeyEvents {                                                             \
        IMPLEMENT_SINGLE_INHERITANCE_CHAIN_SHARED(Name, KMInternalKeyEvents)                              \
        Name() = default;                                                                                 \
        bool isPressed() const { return m_pressed; }                                                      \
        void setPressed(bool pressed) { m_pressed = pressed; }                                            \
                                                                                                          \
    private:                                                                                              \
        bool m_pressed = false;                                                                           \
    }

KM_PRESSED_BUTTON_EVENT(EvDerrickPlunchLockButton);
KM_PRESSED_BUTTON_EVENT(EvDerrickPlunchUNLockButton);
KM_PRESSED_BUTTON_EVENT(EvDerrickPlunchEnabledButton);
KM_PRESSED_BUTTON_EVENT(EvDerrickTiltSupportUpButton);
KM_PRESSED_BUTTON_EVENT(EvDerrickTiltSupportDownButton);

#undef KM_PRESSED_BUTTON_EVENT

RB_SHARED_EVENT(EvButtonDisablePositionStingerInterlockPushed, KMInternalKeyEvents);
RB_SHARED_EVENT(EvButtonDisablePositionStingerInterlockReleased, KMInternalKeyEvents);

} // namespace km

namespace kalder::misc {

RB_SHARED_EVENT(EvExtAirButtonPressed, km::KMInternalKeyEvents);
RB_SHARED_EVENT(EvAirPressureRegulatorIncreaseButtonPressed, km::KMInternalKeyEvents);
RB_SHARED_EVENT(EvAirPressureRegulatorIncreaseButtonReleased, km::KMInternalKeyEvents);
RB_SHARED_EVENT(EvAirPressureRegulatorDecreaseButtonPressed, km::KMInternalKeyEvents);
RB_SHARED_EVENT(EvAirPressureRegulatorDecreaseButtonReleased, km::KMInternalKeyEvents);

} // namespace kalder::misc

RB_PLAIN_EVENT(WiperEvents);

RB_SHARED_EVENT(EvWiperButtonPressed, WiperEvents);
RB_SHARED_EVENT(EvWiperButtonReleased, WiperEvents);

#endif
