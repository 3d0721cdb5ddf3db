#include "ZelGeneral/can/EmergencyError.h"

#include "ZelBasic/ByteOrder.h"
#include "ZelBasic/DebugInfo.h"

namespace {

const char kEmergencyErrorSource[] = "EmergencyError";
constexpr std::int32_t kRoomLine = 37;

constexpr long kErrorCodeAt = 0;
constexpr long kErrorRegisterAt = 2;
constexpr long kActiveFlagAt = 3;
constexpr long kAdditionalDataAt = 4;

} // namespace

long EmergencyError::serialize(unsigned char* buffer, long size, bool toBuffer)
{
    if (buffer == nullptr || size < kSerializedSize) {
        DebugInfo::reportAssert(kEmergencyErrorSource, kRoomLine);
        return 0;
    }
    if (toBuffer) {
        zel::bytes::store16(buffer + kErrorCodeAt, m_errorCode);
        buffer[kErrorRegisterAt] = 0;
        buffer[kActiveFlagAt] = m_activeFlag;
        zel::bytes::store32(buffer + kAdditionalDataAt, m_additionalData);
    } else {
        m_errorCode = zel::bytes::load16(buffer + kErrorCodeAt);
        m_activeFlag = buffer[kActiveFlagAt];
        m_additionalData = zel::bytes::load32(buffer + kAdditionalDataAt);
    }
    return kSerializedSize;
}
