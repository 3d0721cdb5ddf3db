// zel::login::AccessLevelChangedEvent: published on the local dispatcher
// when the operator's access level changes. It stays on this node.
#ifndef BASE_LOGIN_ACCESSLEVELCHANGEDEVENT_H
#define BASE_LOGIN_ACCESSLEVELCHANGEDEVENT_H

#include <cstdint>

#include "ZelGeneral/event/Event.h"

namespace zel::login {

class AccessLevelChangedEvent : public zel::events::Event {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(AccessLevelChangedEvent, zel::events::Event)
public:
    AccessLevelChangedEvent() : Event(2, 0) {}
    AccessLevelChangedEvent(std::int32_t word, std::int32_t level) : Event(2, 0), m_word(word), m_level(level) {}
    AccessLevelChangedEvent(const AccessLevelChangedEvent& other) = default;
    ~AccessLevelChangedEvent() override;

    std::int32_t getWord() const { return m_word; }
    std::int32_t getLevel() const { return m_level; }

private:
    std::int32_t m_word = 0;
    std::int32_t m_level = 0;
};

} // namespace zel::login

#endif
