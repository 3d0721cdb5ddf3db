#include "ZelGeneral/can/CanMail.h"

#include "ZelBasic/ByteOrder.h"
#include "ZelBasic/DebugInfo.h"

namespace {

const char kCanMailSource[] = "CanMail";
constexpr std::int32_t kWriteRoomCheck = 41;

constexpr long kNetAt = 0;
constexpr long kFunctionCodeAt = 2;
constexpr long kBroadcastAt = 4;
constexpr long kReservedAt = 5;
constexpr long kModuleAt = 8;
constexpr long kMailLengthAt = 12;
constexpr long kMailDataAt = 14;

} // namespace

long CanMail::serialize(unsigned char* buffer, long size, bool toBuffer)
{
    if (buffer == nullptr || size < kSerializedSize) {
        DebugInfo::reportAssert(kCanMailSource, toBuffer ? kWriteRoomCheck : __LINE__);
        return 0;
    }
    zel::bytes::transfer16(buffer + kNetAt, net, toBuffer);
    zel::bytes::transfer16(buffer + kFunctionCodeAt, functionCode, toBuffer);
    zel::bytes::transferFlag(buffer + kBroadcastAt, broadcast, toBuffer);
    zel::bytes::transferReserved(buffer + kReservedAt, kModuleAt - kReservedAt, toBuffer);
    zel::bytes::transfer32(buffer + kModuleAt, module, toBuffer);
    zel::bytes::transfer16(buffer + kMailLengthAt, length, toBuffer);
    zel::bytes::transferBytes(buffer + kMailDataAt, data, kMaxData, toBuffer);
    return kSerializedSize;
}
