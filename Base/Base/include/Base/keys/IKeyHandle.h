// IKeyHandle: the key handler the key map feeds, one call per key event:
// the key number (negative numbers are the function keys, the machine's own
// keys positive), the state (0 the key goes down, 1 it goes up) and the
// panel it came from (0..7 an operator panel, the own module index for the
// PC keyboard). The answer is handed back to the key source.
//
// NoKeyHandle, the start-up's handler when the application brings none,
// does nothing and answers 0.
#ifndef BASE_KEYS_IKEYHANDLE_H
#define BASE_KEYS_IKEYHANDLE_H

#include <cstdint>

class IKeyHandle {
public:
    virtual ~IKeyHandle() = default;
    virtual std::int32_t handleKey(std::int32_t keyNumber, std::int32_t state, std::int32_t panel) = 0;
};

class NoKeyHandle : public IKeyHandle {
public:
    std::int32_t handleKey(std::int32_t, std::int32_t, std::int32_t) override { return 0; }
};

#endif
