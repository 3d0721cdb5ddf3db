#include "IoFsm/VoDecInitMessages.h"

#include "Base/iomodules/FrameBits.h"
#include "Base/iotable/IIoTable.h"
#include "IoFsm/VoFrameChecks.h"
#include "IoFsm/VoOutputUnits.h"
#include "IoFsm/VoSignalParent.h"

namespace decinit {

long packParameters(const char* source, DecInitCheckLines lines, unsigned char* buffer, long length, bool toBuffer,
                    long needed, std::uint8_t message, int firstByte, const std::int32_t* values, const int* order,
                    int count)
{
    if (!voFillsFrame({source, lines.read, lines.room, needed}, buffer, length, toBuffer)) {
        return 0;
    }
    buffer[0] = message;
    for (int i = 0; i < count; ++i) {
        buffer[firstByte + i] = lowByte(values[order[i]]);
    }
    return needed;
}

void forEachParent(zel::io::IIoTable& table, std::int32_t net, std::int32_t moduleNumber, bool master,
                   const char* source, std::int32_t netLine, const std::function<void(const IoSignalParent&)>& take)
{
    if (!voNetOk(source, netLine, net)) {
        return;
    }
    for (std::int32_t unit : getConfiguredUnitIndexes(net, master)) {
        take(voIoParent(table, unit, net, moduleNumber));
    }
}

} // namespace decinit

void DecT2Init::find(zel::io::IIoTable& table, std::int32_t net, std::int32_t moduleNumber, Record& out)
{
    table.findDecT2Init(net, moduleNumber, out);
}

void DecT3Init::find(zel::io::IIoTable& table, std::int32_t net, std::int32_t moduleNumber, Record& out)
{
    table.findDecT3Init(net, moduleNumber, out);
}

template <class Decoder>
VoDecInitAin<Decoder>::VoDecInitAin(std::int32_t net, std::int32_t moduleNumber, bool master,
                                    zel::io::IIoTable& table)
    : m_used{}
{
    const DecInitLayout& layout = Decoder::kLayout;
    decinit::forEachParent(table, net, moduleNumber, master, layout.source, layout.ainNetLine,
                           [&](const IoSignalParent& parent) {
                               for (int j = 0; j < kChannels; ++j) {
                                   const std::int32_t channel = layout.firstAnalogChannel + j;
                                   m_used[j] = m_used[j] || table.hasPoint(layout.analogIn, channel, parent) ||
                                               table.hasPoint(layout.leverAxis, channel, parent);
                               }
                           });
}

template <class Decoder>
long VoDecInitAin<Decoder>::serialize(unsigned char* buffer, long length, bool toBuffer)
{
    const DecInitCheckLines lines = Decoder::kLayout.ainLines;
    if (!voFillsFrame({Decoder::kLayout.source, lines.read, lines.room, kLength}, buffer, length, toBuffer)) {
        return 0;
    }
    buffer[0] = Decoder::kLayout.analogEnablesMessage;
    for (long i = 1; i < kLength; ++i) {
        buffer[i] = 0;
    }
    for (int j = 0; j < kChannels; ++j) {
        if (m_used[j]) {
            setFrameBit(buffer, kFirstAnalogEnableBit + j);
        }
    }
    return kLength;
}

template class VoDecInitAin<DecT2Init>;
template class VoDecInitAin<DecT3Init>;
