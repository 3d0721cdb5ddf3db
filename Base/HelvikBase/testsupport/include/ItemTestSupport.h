// The descriptor of a simulated item for the tests: the point of the I/O
// type and signal on the net, unit and channel, with its tag, signal name
// and module text.
#ifndef HELVIKBASE_TESTSUPPORT_ITEMTESTSUPPORT_H
#define HELVIKBASE_TESTSUPPORT_ITEMTESTSUPPORT_H

#include <cstdint>

#include "HelvikBase/ItemDescriptor.h"

namespace helviktest {

// Without texts, the descriptor's empty ones.
struct ItemTexts {
    const char* tag = "";
    const char* signalName = "";
    const char* moduleText = "";
};

inline ItemDescriptor itemDescriptor(std::int32_t ioType, std::int32_t signal, std::int32_t net, std::int32_t unit,
                                     std::int32_t channel, const ItemTexts& texts = {})
{
    ItemDescriptor d;
    d.ioType = ioType;
    d.signalNumber = signal;
    d.net = net;
    d.unit = unit;
    d.channelCode = channel;
    d.tag = texts.tag;
    d.signalName = texts.signalName;
    d.moduleText = texts.moduleText;
    return d;
}

} // namespace helviktest

#endif
