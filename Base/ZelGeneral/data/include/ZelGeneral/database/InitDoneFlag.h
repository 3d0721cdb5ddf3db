// InitDoneFlag: a one-word flag that one task sets once and others poll, for
// example the start-up's flag that the I/O modules are initialised.
#ifndef ZELGENERAL_DATABASE_INITDONEFLAG_H
#define ZELGENERAL_DATABASE_INITDONEFLAG_H

#include <cstdint>

#include "ZelBasic/Atomic.h"

class InitDoneFlag {
public:
    InitDoneFlag() { atomicExchange(&m_word, 0); }
    void set() { atomicExchange(&m_word, 1); }
    bool isSet() const { return atomicRead(&m_word) == 1; }

private:
    volatile std::int32_t m_word = 0;
};

#endif
