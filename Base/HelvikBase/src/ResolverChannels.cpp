#include "HelvikBase/ResolverChannels.h"

#include "Base/iomodules/ResolverLayout.h"
#include "HelvikBase/ModuleIdentity.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/can/ICan.h"

namespace {

const char kResolverChannelsSource[] = "HelvikBase/Source/ResolverChannels";

CanMail resolverFrame(std::uint16_t net, std::int32_t moduleNumber, std::uint16_t functionCode, std::uint16_t length)
{
    CanMail frame(CanMailHeader(net, functionCode, false, moduleNumber));
    frame.length = length;
    return frame;
}

} // namespace

template <int N>
void ResolverInputFrame<N>::start(std::uint16_t net, std::int32_t moduleNumber)
{
    m_frame = resolverFrame(net, moduleNumber, m_functionCode, m_length);
}

template <int N>
void ResolverInputFrame<N>::setValue(std::int32_t index, std::int32_t value)
{
    if (index < 0 || index >= N) {
        DebugInfo::reportAssertValue(kResolverChannelsSource, __LINE__, index);
        return;
    }
    m_values[index] = value;
}

template class ResolverInputFrame<resolver::kFrameResolvers>;
template class ResolverInputFrame<resolver::kAnalogInputs>;

ResolverValues::ResolverValues() : ResolverInputFrame(resolver::kValuesFunction, resolver::kValuesLength) {}

void ResolverValues::send()
{
    for (int value = 0; value < resolver::kFrameResolvers; ++value) {
        resolver::putWord16(m_frame.data, 2 * value, m_values[value]);
    }
    canSend(m_frame, false);
}

void ResolverEncoderPair::start(std::uint16_t net, std::int32_t moduleNumber)
{
    m_frame = resolverFrame(net, moduleNumber, resolver::kEncoderFunction, resolver::kEncoderLength);
}

void ResolverEncoderPair::setValue(std::int32_t value, bool second)
{
    (second ? m_second : m_first) = value;
}

void ResolverEncoderPair::send()
{
    resolver::putWord16(m_frame.data, resolver::kEncoderByte, m_first);
    resolver::putWord16(m_frame.data, resolver::kFifthResolverByte, m_second);
    canSend(m_frame, false);
}

ResolverAnalogIn::ResolverAnalogIn() : ResolverInputFrame(resolver::kAnalogInFunction, resolver::kAnalogInLength) {}

void ResolverAnalogIn::send()
{
    putSplitTenBitValues(m_values, m_frame.data);
    canSend(m_frame, false);
}

void ResolverStatus::start(std::uint16_t net, std::int32_t moduleNumber)
{
    m_frame = resolverFrame(net, moduleNumber, resolver::kStatusFunction, kLength);
    const ModuleIdentity::Version version = ModuleIdentity::moduleVersion(resolver::kModuleType);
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
