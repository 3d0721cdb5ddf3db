#include "Base/VoPwmIoStatusInterpreter.h"

#include "Base/ModuleStatusWords.h"
#include "Base/iomodules/PwmIoLayout.h"

using namespace modulestatus;

namespace {

// The fixed source name of the failed checks below.
const char kVoPwmIoSource[] = "VoPwmIoStatusInterpreter.cpp";
constexpr std::int32_t kPwmIoChannelCheck = 65;

} // namespace

VoPwmIoStatusInterpreter::VoPwmIoStatusInterpreter() : ReportWords(pwmio::kStatusItems), m_excluded(kChannels, false) {}

void VoPwmIoStatusInterpreter::initExclusions(bool local, std::int32_t unit, std::int32_t ownModule,
                                              const IChannelOptionsLookup& lookup)
{
    const ModuleRef module{lookup, local, unit, ownModule};
    for (long i = 0; i < kChannels; ++i) {
        takeExclusion(module, kConnectors[i], {52, 53, 51, 50}, 2, m_excluded[i]);
    }
}

std::uint32_t VoPwmIoStatusInterpreter::getTwoBitState(long channel) const
{
    return channelIncluded(m_excluded, channel, kChannels, kVoPwmIoSource, kPwmIoChannelCheck)
        ? twoBits(m_statusPart1, static_cast<int>(2 * (channel - 1)))
        : 0;
}
