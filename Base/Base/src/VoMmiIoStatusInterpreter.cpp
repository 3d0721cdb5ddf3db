#include "Base/VoMmiIoStatusInterpreter.h"

#include "Base/ModuleStatusWords.h"
#include "ZelBasic/DebugInfo.h"

using namespace modulestatus;

namespace {

// The report lines of the three groups.
constexpr std::int32_t kTwoBitLine = 75;
constexpr std::int32_t kOneBitLine = 90;
constexpr std::int32_t kLastLine = 105;

} // namespace

VoMmiIoStatusInterpreter::VoMmiIoStatusInterpreter()
    : ReportWords(kMmiIoItems), m_twoBitExcluded(kTwoBitChannels, false), m_oneBitExcluded(kOneBitChannels, false),
      m_lastExcluded(kLastChannels, false)
{
}

void VoMmiIoStatusInterpreter::initExclusions(bool local, std::int32_t unit, std::int32_t ownModule,
                                              const IChannelOptionsLookup& lookup)
{
    const ModuleRef module{lookup, local, unit, ownModule};
    for (long i = 0; i < kTwoBitChannels; ++i) {
        takeExclusion(module, kTwoBitConnectors[i], {61, 62, 58, 57}, 2, m_twoBitExcluded[i]);
    }
    for (long i = 0; i < kOneBitChannels; ++i) {
        takeExclusion(module, kOneBitConnectors[i], {58, 57}, 2, m_oneBitExcluded[i]);
    }
    for (long i = 0; i < kLastChannels; ++i) {
        takeExclusion(module, kLastConnectors[i], {58, 57}, 2, m_lastExcluded[i]);
    }
}

std::uint32_t VoMmiIoStatusInterpreter::getTwoBitState(long channel) const
{
    if (channel < 1 || channel > kTwoBitChannels) {
        DebugInfo::reportAssertValue(__FILE__, kTwoBitLine, static_cast<std::int32_t>(channel - 1));
        return 0;
    }
    return m_twoBitExcluded[channel - 1] ? 0 : twoBits(m_statusPart1, static_cast<int>(2 * (channel - 1)));
}

std::uint32_t VoMmiIoStatusInterpreter::getChannelBit(long channel) const
{
    if (channel < 1 || channel > kOneBitChannels) {
        DebugInfo::reportAssertValue(__FILE__, kOneBitLine, static_cast<std::int32_t>(channel - 1));
        return 0;
    }
    return m_oneBitExcluded[channel - 1] ? 0 : bit(m_statusPart1, static_cast<int>(channel + 7));
}

std::uint32_t VoMmiIoStatusInterpreter::getLastChannelBit(long channel) const
{
    if (channel < 1 || channel > kLastChannels) {
        DebugInfo::reportAssertValue(__FILE__, kLastLine, static_cast<std::int32_t>(channel - 1));
        return 0;
    }
    return m_lastExcluded[channel - 1] ? 0 : bit(m_statusPart1, static_cast<int>(channel + 29));
}
