#include "Base/VoMmiIoStatusInterpreter.h"

#include "Base/ModuleStatusWords.h"
#include "ZelBasic/DebugInfo.h"

using namespace modulestatus;

namespace {


const StatusItem kMmiIoStatusPart1{-71, -72};
const StatusItem kMmiIoStatusPart2{-73, -74};
const StatusItem kMmiIoModuleStatusPart1{-123, -125};
const StatusItem kMmiIoModuleStatusPart2{-124, -126};
const StatusItem kMmiIoModuleInfoPart1{-128, -130};
const StatusItem kMmiIoModuleInfoPart2{-129, -131};

// The report lines of the three groups.
constexpr std::int32_t kTwoBitLine = 75;
constexpr std::int32_t kOneBitLine = 90;
constexpr std::int32_t kLastLine = 105;

} // namespace

VoMmiIoStatusInterpreter::VoMmiIoStatusInterpreter()
    : m_statusPart1(0), m_statusPart2(0), m_moduleStatusPart1(0), m_moduleStatusPart2(0), m_moduleInfoPart1(0),
      m_moduleInfoPart2(0), m_twoBitExcluded(kTwoBitChannels, false), m_oneBitExcluded(kOneBitChannels, false),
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

void VoMmiIoStatusInterpreter::update(bool local, std::int32_t parentIndex, std::int32_t ownIndex, DataBaseAccess db)
{
    readWord(db, kMmiIoStatusPart1, local, parentIndex, ownIndex, m_statusPart1);
    readWord(db, kMmiIoStatusPart2, local, parentIndex, ownIndex, m_statusPart2);
    readWord(db, kMmiIoModuleStatusPart1, local, parentIndex, ownIndex, m_moduleStatusPart1);
    readWord(db, kMmiIoModuleStatusPart2, local, parentIndex, ownIndex, m_moduleStatusPart2);
    readWord(db, kMmiIoModuleInfoPart1, local, parentIndex, ownIndex, m_moduleInfoPart1);
    readWord(db, kMmiIoModuleInfoPart2, local, parentIndex, ownIndex, m_moduleInfoPart2);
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
