#include "Base/keys/LongPressTracker.h"

#include "Base/keyled/IKeyMapBase.h"

LongPressTracker::LongPressTracker(IKeyMapBase& keyMap, std::int32_t kind, ZelStopWatch::TickSource ticks)
    : m_keyMap(keyMap), m_kind(kind), m_watch(ticks), m_state(0), m_endingCode(0)
{
}

void LongPressTracker::poll(std::int32_t panel)
{
    if (m_state == 2 && m_watch.isExpired()) {
        m_watch.stop();
        m_state = 0;
        m_keyMap.longPressEnded(m_kind, panel);
    }
}

bool LongPressTracker::accept(std::int32_t code, std::int32_t number, std::int32_t state, std::int32_t panel)
{
    if (m_state == 0 && number == kModeKey && state == 0) {
        m_state = 1;
        return false;
    }
    if (m_state == 1 && number == kModeKey && state == 1) {
        m_state = 2;
        m_keyMap.longPressStarted(m_kind, panel);
        m_watch.stop();
        m_watch.startWithTimeout(kModeTimeMs, true);
        return false;
    }
    if (m_state == 2 && state == 0 && m_keyMap.isLongPressKey(m_kind, code, panel)) {
        m_state = 3;
        m_endingCode = code;
        m_watch.stop();
        m_keyMap.longPressEnded(m_kind, panel);
    }
    return true;
}

void LongPressTracker::update(std::int32_t code, std::int32_t state)
{
    if (m_state == 3 && code == m_endingCode && state == 1) {
        m_state = 0;
    }
}
