#include "HelvikBase/ResolverChannels.h"

#include "HelvikBase/ModuleIdentity.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/can/ICan.h"

namespace {

const char kResolverChannelsSource[] = "HelvikBase/Source/ResolverChannels";
constexpr std::int32_t kResolverTypeCode = 3;

CanMail resolverFrame(std::uint16_t net, std::int32_t moduleNumber, std::uint16_t functionCode, std::uint16_t length)
{
    CanMail frame(CanMailHeader(net, functionCode, false, moduleNumber));
    frame.length = length;
    return frame;
}

void putResolver16(CanMail& frame, int at, std::int32_t value)
{
    frame.data[at] = static_cast<std::uint8_t>(value & 0xFF);
    frame.data[at + 1] = static_cast<std::uint8_t>((value >> 8) & 0xFF);
}

} // namespace

void ResolverValues::start(std::uint16_t net, std::int32_t moduleNumber)
{
    m_frame = resolverFrame(net, moduleNumber, 3, 8);
}

void ResolverValues::setValue(std::int32_t index, std::int32_t value)
{
    if (index < 0 || index >= 4) {
        DebugInfo::reportAssertValue(kResolverChannelsSource, __LINE__, index);
        return;
    }
    m_values[index] = value;
}

void ResolverValues::send()
{
    for (int value = 0; value < 4; ++value) {
        putResolver16(m_frame, 2 * value, m_values[value]);
    }
    canSend(m_frame, false);
}

void ResolverEncoderPair::start(std::uint16_t net, std::int32_t moduleNumber)
{
    m_frame = resolverFrame(net, moduleNumber, 5, 4);
}

void ResolverEncoderPair::setValue(std::int32_t value, bool second)
{
    (second ? m_second : m_first) = value;
}

void ResolverEncoderPair::send()
{
    putResolver16(m_frame, 0, m_first);
    putResolver16(m_frame, 2, m_second);
    canSend(m_frame, false);
}

void ResolverAnalogIn::start(std::uint16_t net, std::int32_t moduleNumber)
{
    m_frame = resolverFrame(net, moduleNumber, 7, 8);
}

void ResolverAnalogIn::setValue(std::int32_t index, std::int32_t value)
{
    if (index < 0 || index >= 6) {
        DebugInfo::reportAssertValue(kResolverChannelsSource, __LINE__, index);
        return;
    }
    m_values[index] = value;
}

void ResolverAnalogIn::send()
{
    std::int32_t high[6];
    for (int value = 0; value < 6; ++value) {
        m_frame.data[value] = static_cast<std::uint8_t>(m_values[value] & 0xFF);
        high[value] = (m_values[value] >> 8) & 3;
    }
    m_frame.data[6] = static_cast<std::uint8_t>(high[0] | high[1] << 2 | high[2] << 4 | high[3] << 6);
    m_frame.data[7] = static_cast<std::uint8_t>(high[4] | high[5] << 2);
    canSend(m_frame, false);
}

void ResolverStatus::start(std::uint16_t net, std::int32_t moduleNumber)
{
    m_frame = resolverFrame(net, moduleNumber, 9, kLength);
    const ModuleIdentity::Version version = ModuleIdentity::moduleVersion(kResolverTypeCode);
    const std::uint8_t bytes[kLength] = {0, 45, 150, 120, version.major, version.minor, 0};
    for (int at = 0; at < kLength; ++at) {
        m_frame.data[at] = bytes[at];
    }
}

void ResolverStatus::setByte(std::int32_t index, std::uint8_t value)
{
    if (index >= 0 && index < kLength) {
        m_frame.data[index] = value;
    }
}

void ResolverStatus::send()
{
    canSend(m_frame, false);
}
