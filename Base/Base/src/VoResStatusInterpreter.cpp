#include "Base/VoResStatusInterpreter.h"

#include "Base/ModuleStatusWords.h"
#include "Base/iomodules/ResolverLayout.h"

using namespace modulestatus;

namespace {

const StatusItem& kResStatusPart1 = resolver::kStatusItems[0];
const StatusItem& kResStatusPart2 = resolver::kStatusItems[1];
// The fixed source name of the failed checks below.
const char kVoResSource[] = "VoResStatusInterpreter.cpp";
constexpr std::int32_t kResChannelCheck = 49;

} // namespace

VoResStatusInterpreter::VoResStatusInterpreter() : m_statusPart1(0), m_statusPart2(0), m_excluded(kChannels, false) {}

void VoResStatusInterpreter::initExclusions(bool local, std::int32_t unit, std::int32_t ownModule,
                                            const IChannelOptionsLookup& lookup)
{
    m_excluded.setSize(kChannels);
    for (long i = 0; i < kChannels; ++i) {
        m_excluded[i] = false;
    }
    const ModuleRef module{lookup, local, unit, ownModule};
    for (long i = 0; i < kChannels; ++i) {
        takeExclusion(module, kConnectors[i], {0}, 2, m_excluded[i]);
    }
}

void VoResStatusInterpreter::update(bool local, std::int32_t parentIndex, std::int32_t ownIndex, DataBaseAccess db)
{
    readWord(db, kResStatusPart1, local, parentIndex, ownIndex, m_statusPart1);
    readWord(db, kResStatusPart2, local, parentIndex, ownIndex, m_statusPart2);
}

std::uint32_t VoResStatusInterpreter::getChannelBit(long channel) const
{
    if (!channelReadable(m_excluded, channel, kChannels, false, kVoResSource, kResChannelCheck)) {
        return 0;
    }
    return channel == kChannels ? bit(m_statusPart2, 24) : bit(m_statusPart1, static_cast<int>(channel - 1));
}

bool VoResStatusInterpreter::isByte2OutOfRange() const
{
    const std::uint32_t value = (m_statusPart1 >> 16) & 0xFFU;
    return value < 130 || value > 170;
}

bool VoResStatusInterpreter::isByte1OutOfRange() const
{
    const std::uint32_t value = (m_statusPart1 >> 8) & 0xFFU;
    return value < 40 || value > 50;
}
