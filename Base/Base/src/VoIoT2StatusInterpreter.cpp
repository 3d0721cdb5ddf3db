#include "Base/VoIoT2StatusInterpreter.h"

#include "Base/ModuleStatusWords.h"
#include "Base/iomodules/IoT2Layout.h"

using namespace modulestatus;

namespace {

constexpr std::uint64_t kMask = 10;
// The fixed source name of the failed checks below.
const char kVoIoT2Source[] = "VoIoT2StatusInterpreter.cpp";
constexpr std::int32_t kPinACheck = 111;
constexpr std::int32_t kPinBCheck = 141;
constexpr std::int32_t kGroupECheck = 159;
constexpr std::int32_t kGroupFCheck = 177;
constexpr std::int32_t kGroupCCheck = 201;
constexpr std::int32_t kGroupDCheck = 225;

} // namespace

VoIoT2StatusInterpreter::VoIoT2StatusInterpreter()
    : ReportWords(iot2::kStatusItems),
      m_pinAExcluded(kPinChannels, false),
      m_pinBExcluded(kPinChannels, false),
      m_groupCExcluded(kGroupCdChannels, false),
      m_groupDExcluded(kGroupCdChannels, false),
      m_groupEExcluded(kGroupEfChannels, false),
      m_groupFExcluded(kGroupEfChannels, false)
{
}

void VoIoT2StatusInterpreter::initExclusions(bool local, std::int32_t unit, std::int32_t ownModule,
                                             const IChannelOptionsLookup& lookup)
{
    const ModuleRef module{lookup, local, unit, ownModule};
    for (long i = 0; i < kPinChannels; ++i) {
        bool excluded = false;
        if (takeExclusion(module, kOutputConnectors[i], {19, 20, 32, 33}, kMask, excluded)) {
            m_pinAExcluded[i] = excluded;
            m_pinBExcluded[i] = excluded;
        } else {
            takeExclusion(module, kPinAConnectors[i], {17, 21, 22}, kMask, m_pinAExcluded[i]);
            takeExclusion(module, kPinBConnectors[i], {17, 21, 22}, kMask, m_pinBExcluded[i]);
        }
    }
    for (long i = 0; i < kGroupCdChannels; ++i) {
        takeExclusion(module, kGroupCConnectors[i], {17}, kMask, m_groupCExcluded[i]);
        takeExclusion(module, kGroupDConnectors[i], {17}, kMask, m_groupDExcluded[i]);
    }
    for (long i = 0; i < kGroupEfChannels; ++i) {
        takeExclusion(module, kGroupEConnectors[i], {15}, kMask, m_groupEExcluded[i]);
        takeExclusion(module, kGroupFConnectors[i], {15}, kMask, m_groupFExcluded[i]);
    }
}

std::uint32_t VoIoT2StatusInterpreter::getPinABit(long channel, bool ignoreExclusion) const
{
    return channelReadable(m_pinAExcluded, channel, kPinChannels, ignoreExclusion, kVoIoT2Source, kPinACheck)
        ? bit(m_statusPart1, static_cast<int>(2 * (channel - 1)))
        : 0;
}

std::uint32_t VoIoT2StatusInterpreter::getPinBBit(long channel, bool ignoreExclusion) const
{
    return channelReadable(m_pinBExcluded, channel, kPinChannels, ignoreExclusion, kVoIoT2Source, kPinBCheck)
        ? bit(m_statusPart1, static_cast<int>(2 * channel - 1))
        : 0;
}

std::uint32_t VoIoT2StatusInterpreter::groupCdBit(const ZelVector<bool>& excluded, long channel,
                                                  bool ignoreExclusion, int firstBit, std::int32_t line) const
{
    if (!channelReadable(excluded, channel, kGroupCdChannels, ignoreExclusion, kVoIoT2Source, line)) {
        return 0;
    }
    if (channel == kGroupCdChannels) {
        return bit(m_statusPart2, firstBit - 24);
    }
    return bit(m_statusPart1, static_cast<int>(firstBit + 2 * (channel - 1)));
}

std::uint32_t VoIoT2StatusInterpreter::getGroupCBit(long channel, bool ignoreExclusion) const
{
    return groupCdBit(m_groupCExcluded, channel, ignoreExclusion, 24, kGroupCCheck);
}

std::uint32_t VoIoT2StatusInterpreter::getGroupDBit(long channel, bool ignoreExclusion) const
{
    return groupCdBit(m_groupDExcluded, channel, ignoreExclusion, 25, kGroupDCheck);
}

std::uint32_t VoIoT2StatusInterpreter::getGroupEBit(long channel, bool ignoreExclusion) const
{
    return channelReadable(m_groupEExcluded, channel, kGroupEfChannels, ignoreExclusion, kVoIoT2Source, kGroupECheck)
        ? bit(m_statusPart1, static_cast<int>(16 + 2 * (channel - 1)))
        : 0;
}

std::uint32_t VoIoT2StatusInterpreter::getGroupFBit(long channel, bool ignoreExclusion) const
{
    return channelReadable(m_groupFExcluded, channel, kGroupEfChannels, ignoreExclusion, kVoIoT2Source, kGroupFCheck)
        ? bit(m_statusPart1, static_cast<int>(17 + 2 * (channel - 1)))
        : 0;
}
