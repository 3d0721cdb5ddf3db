// LongPressTracker: the long-press mode of one key source of the key map.
// Pressing and releasing key number -24 switches the mode on (the map's
// longPressStarted) for 3000 ms; while it is on, a key that the map's
// isLongPressKey accepts, on going down, ends it (longPressEnded; the key
// itself goes on) and the tracker waits for that key to go up before it
// looks for -24 again; the time-out ends the mode as well. The -24 presses that switch the mode are held back.
//
// States: 0 idle, 1 key -24 went down, 2 mode on, 3 mode ended by a key.
// The time runs on the given stop watch's tick source. Used by the thread of
// its key source only.
#ifndef BASE_KEYS_LONGPRESSTRACKER_H
#define BASE_KEYS_LONGPRESSTRACKER_H

#include <cstdint>

#include "Hw/ZelStopWatch.h"

class IKeyMapBase;

class LongPressTracker {
public:
    static constexpr std::int32_t kModeKey = -24;
    static constexpr std::int32_t kModeTimeMs = 3000;

    LongPressTracker(IKeyMapBase& keyMap, std::int32_t kind, ZelStopWatch::TickSource ticks);

    // Ends the mode when its time ran out.
    void poll(std::int32_t panel);
    // Whether the key goes on to the handler.
    bool accept(std::int32_t code, std::int32_t number, std::int32_t state, std::int32_t panel);
    // After a key went on: the key that ended the mode, going up, ends the
    // wait for it.
    void update(std::int32_t code, std::int32_t state);

    int getState() const { return m_state; }

private:
    IKeyMapBase& m_keyMap;
    std::int32_t m_kind;
    ZelStopWatch m_watch;
    int m_state;
    std::int32_t m_endingCode;
};

#endif
