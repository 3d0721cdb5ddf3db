// The key events of the machine (namespace km).
//
//     KMIncomingKeyEvent      every key mail but the two mode-key presses:
//                             its key code and a copy of the key mail
//     KMModeSetupKeyEvent     key 41 pressed
//     KMModeDrillingKeyEvent  key 42 pressed
//     KMAllocKeyEvent         a panel took the machine
//     KMDeallocKeyEvent       the panel gave it up
//     KMKeyEvent              a key handed on to the operator button
//                             actions, with its key code and key mail
//
// Each is made anew for every mail or key (priority 2, id 0); cloning one
// copies it.
#ifndef OPERATOR_KMKEYEVENTS_H
#define OPERATOR_KMKEYEVENTS_H

#include <cstdint>

#include "Operator/KeyMail.h"
#include "QuorSystem/EventFamily.h"
#include "ZelGeneral/event/Event.h"

namespace km {

// The base of the two events that carry a key: the key code and the mail.
#define KM_KEY_CARRYING_EVENT(Name)                                                                       \
    class Name : public zel::events::Event {                                                              \
        IMPLEMENT_SINGLE_INHERITANCE_CHAIN(Name, zel::events::Event)                                      \
        Name() : Event(2, 0) {}                                                                           \
        Name(const Name& other) = default;                                                                \
        std::int32_t getKeyCode() const { return m_keyCode; }                                             \
        void setKeyCode(std::int32_t code) { m_keyCode = code; }                                          \
        const KeyMail& getKeyMail() const { return m_keyMail; }                                           \
        void setKeyMail(const KeyMail& mail) { m_keyMail = mail; }                                        \
                                                                                                          \
    private:                                                                                              \
        std::int32_t m_keyCode = 0;                                                                       \
        KeyMail m_keyMail;                                                                                \
    }

KM_KEY_CARRYING_EVENT(KMIncomingKeyEvent);
KM_KEY_CARRYING_EVENT(KMKeyEvent);

#undef KM_KEY_CARRYING_EVENT

RB_PLAIN_EVENT(KMModeSetupKeyEvent);
RB_PLAIN_EVENT(KMModeDrillingKeyEvent);
RB_PLAIN_EVENT(KMAllocKeyEvent);
RB_PLAIN_EVENT(KMDeallocKeyEvent);

} // namespace km

#endif
