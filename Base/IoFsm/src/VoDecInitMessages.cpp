/*
 * Packs parameter values into a message and visits the signal parents of a net's configured units;
 * both give up early when their check fails.
 */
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
        // order picks the source: {2, 0} puts values[2] first, then values[0]. Only the low byte
        // is kept, so 300 becomes 44. Bytes outside this run keep the buffer's old content, and
        // firstByte + count must not exceed needed.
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
