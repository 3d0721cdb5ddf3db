#include "ZelGeneral/can/CanMail.h"

#include <cstring>

#include "ZelBasic/ByteOrder.h"
#include "ZelBasic/DebugInfo.h"

namespace {

const char kCanMailSource[] = "CanMail";
constexpr std::int32_t kWriteRoomLine = 41;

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
        DebugInfo::reportAssert(kCanMailSource, toBuffer ? kWriteRoomLine : __LINE__);
        return 0;
    }
    if (toBuffer) {
        zel::bytes::store16(buffer + kNetAt, net);
        zel::bytes::store16(buffer + kFunctionCodeAt, functionCode);
        buffer[kBroadcastAt] = isBroadcast() ? 1 : 0;
        std::memset(buffer + kReservedAt, 0, kModuleAt - kReservedAt);
        zel::bytes::store32(buffer + kModuleAt, static_cast<std::uint32_t>(module));
        zel::bytes::store16(buffer + kMailLengthAt, length);
        std::memcpy(buffer + kMailDataAt, data, kMaxData);
    } else {
        net = zel::bytes::load16(buffer + kNetAt);
        functionCode = zel::bytes::load16(buffer + kFunctionCodeAt);
        broadcast = buffer[kBroadcastAt] != 0 ? 1 : 0;
        module = static_cast<std::int32_t>(zel::bytes::load32(buffer + kModuleAt));
        length = zel::bytes::load16(buffer + kMailLengthAt);
        std::memcpy(data, buffer + kMailDataAt, kMaxData);
    }
    return kSerializedSize;
}
