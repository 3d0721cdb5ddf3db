#include "Base/VoMmiIoStatusInterpreter.h"

#include "Base/ModuleStatusWords.h"
#include "Base/iomodules/MmiIoLayout.h"

using namespace modulestatus;

namespace {

// The report lines of the three groups.
// The fixed source name of the failed checks below.
const char kVoMmiIoSource[] = "VoMmiIoStatusInterpreter.cpp";
constexpr std::int32_t kTwoBitCheck = 75;
constexpr std::int32_t kOneBitCheck = 90;
constexpr std::int32_t kLastCheck = 105;

} // namespace

VoMmiIoStatusInterpreter::VoMmiIoStatusInterpreter()
    : ReportWords(mmiio::kStatusItems),
      m_twoBitExcluded(kTwoBitChannels, false),
      m_oneBitExcluded(kOneBitChannels, false),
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
    return channelIncluded(m_twoBitExcluded, channel, kTwoBitChannels, kVoMmiIoSource, kTwoBitCheck)
        ? twoBits(m_statusPart1, static_cast<int>(2 * (channel - 1)))
        : 0;
}

std::uint32_t VoMmiIoStatusInterpreter::getChannelBit(long channel) const
{
    return channelIncluded(m_oneBitExcluded, channel, kOneBitChannels, kVoMmiIoSource, kOneBitCheck)
        ? bit(m_statusPart1, static_cast<int>(channel + 7))
        : 0;
}

std::uint32_t VoMmiIoStatusInterpreter::getLastChannelBit(long channel) const
{
    return channelIncluded(m_lastExcluded, channel, kLastChannels, kVoMmiIoSource, kLastCheck)
        ? bit(m_statusPart1, static_cast<int>(channel + 29))
        : 0;
}
