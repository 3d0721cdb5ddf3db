#include "ZelGeneral/can/EmergencyError.h"

#include "ZelBasic/ByteOrder.h"
#include "ZelBasic/DebugInfo.h"

namespace {

const char kEmergencyErrorSource[] = "EmergencyError";
constexpr std::int32_t kRoomCheck = 37;

constexpr long kErrorCodeAt = 0;
constexpr long kErrorRegisterAt = 2;
constexpr long kActiveFlagAt = 3;
constexpr long kAdditionalDataAt = 4;

} // namespace

long EmergencyError::serialize(unsigned char* buffer, long size, bool toBuffer)
{
    if (buffer == nullptr || size < kSerializedSize) {
        DebugInfo::reportAssert(kEmergencyErrorSource, kRoomCheck);
        return 0;
    }
    zel::bytes::transfer16(buffer + kErrorCodeAt, m_errorCode, toBuffer);
    zel::bytes::transferReserved(buffer + kErrorRegisterAt, 1, toBuffer);
    zel::bytes::transfer8(buffer + kActiveFlagAt, m_activeFlag, toBuffer);
    zel::bytes::transfer32(buffer + kAdditionalDataAt, m_additionalData, toBuffer);
    return kSerializedSize;
}
