#include "ZelGeneral/can/DDCanMailWithTime.h"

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
        DebugInfo::reportAssert(__FILE__, __LINE__);
        return 0;
    }
    zel::bytes::transfer32(buffer + kTimeAt, m_time, toBuffer);
    zel::bytes::transfer32(buffer + kIdentifierAt, id, toBuffer);
    zel::bytes::transfer16(buffer + kTimedLengthAt, length, toBuffer);
    zel::bytes::transfer32(buffer + kStatusAt, m_status, toBuffer);
    zel::bytes::transferBytes(buffer + kTimedDataAt, data, sizeof data, toBuffer);
    return kSerializedSize;
}

} // namespace zel::can
