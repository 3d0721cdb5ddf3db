#include "ZelGeneral/can/DDCanMailWithTime.h"

#include <cstring>

#include "ZelBasic/ByteOrder.h"
#include "ZelBasic/DebugInfo.h"

namespace zel::can {

namespace {

constexpr long kTimeAt = 0;
constexpr long kIdentifierAt = 4;
constexpr long kTimedLengthAt = 8;
constexpr long kStatusAt = 10;
constexpr long kTimedDataAt = 14;

static_assert(kTimedDataAt + sizeof(DDCanFrame::data) == DDCanMailWithTime::kSerializedSize,
              "the data bytes end the serialized form");

} // namespace

long DDCanMailWithTime::serialize(unsigned char* buffer, long size, bool toBuffer)
{
    if (buffer == nullptr || size < kSerializedSize) {
        ZEL_REPORT_ASSERT();
        return 0;
    }
    if (toBuffer) {
        zel::bytes::store32(buffer + kTimeAt, static_cast<std::uint32_t>(m_time));
        zel::bytes::store32(buffer + kIdentifierAt, id);
        zel::bytes::store16(buffer + kTimedLengthAt, length);
        zel::bytes::store32(buffer + kStatusAt, static_cast<std::uint32_t>(m_status));
        std::memcpy(buffer + kTimedDataAt, data, sizeof data);
    } else {
        m_time = static_cast<std::int32_t>(zel::bytes::load32(buffer + kTimeAt));
        id = zel::bytes::load32(buffer + kIdentifierAt);
        length = zel::bytes::load16(buffer + kTimedLengthAt);
        m_status = static_cast<std::int32_t>(zel::bytes::load32(buffer + kStatusAt));
        std::memcpy(data, buffer + kTimedDataAt, sizeof data);
    }
    return kSerializedSize;
}

} // namespace zel::can
