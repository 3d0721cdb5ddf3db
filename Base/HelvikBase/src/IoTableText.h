// The I/O table's text for a channel number (IoTable::getChannelText), for
// the simulator's sources: the I/O table's header declares its own IoType,
// which must not meet the simulator's IoType in one translation unit, so
// only IoTableText.cpp includes it (and stays out of the unity batches).
#ifndef HELVIKBASE_SRC_IOTABLETEXT_H
#define HELVIKBASE_SRC_IOTABLETEXT_H

#include <cstdint>

#include "ZelBasic/ZelString.h"

// The text the program's I/O table holds for the key; an empty text when it
// holds none.
ZelString ioTableChannelText(std::int32_t key);

#endif
