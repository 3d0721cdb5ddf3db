// IConsoleKeySink: where the keyboard process hands the console's keys
// (the console commander's key input): a key that carries a character, and
// any other key by its virtual key code; each with whether it was released.
#ifndef ZELGENERAL_CAN_ICONSOLEKEYSINK_H
#define ZELGENERAL_CAN_ICONSOLEKEYSINK_H

#include <cstdint>

class IConsoleKeySink {
public:
    virtual ~IConsoleKeySink();
    virtual void onCharacter(std::uint16_t code, bool released) = 0;
    virtual void onKey(std::uint16_t virtualKeyCode, bool released) = 0;
};

#endif
