#include "Base/VoPowIoStatusInterpreter.h"

#include "Base/ModuleStatusWords.h"
#include "Base/iomodules/PowIoLayout.h"

using namespace modulestatus;

namespace {

constexpr std::int32_t kBit24Connector = 286;

const StatusItem& kStatus = powio::kStatusItems[0];
const StatusItem& kPowIoModuleStatusPart1 = powio::kStatusItems[1];
const StatusItem& kPowIoModuleStatusPart2 = powio::kStatusItems[2];
const StatusItem& kPowIoModuleInfoPart1 = powio::kStatusItems[3];
const StatusItem& kPowIoModuleInfoPart2 = powio::kStatusItems[4];

// The fixed source name of the failed checks below.
const char kVoPowIoSource[] = "VoPowIoStatusInterpreter.cpp";
constexpr std::int32_t kFirstCheck = 86;
constexpr std::int32_t kSecondCheck = 107;

} // namespace

VoPowIoStatusInterpreter::VoPowIoStatusInterpreter()
    : m_status(0), m_moduleStatusPart1(0), m_moduleStatusPart2(0), m_moduleInfoPart1(0), m_moduleInfoPart2(0),
      m_firstExcluded(kFirstChannels, false), m_secondExcluded(kSecondChannels, false), m_bit24Excluded(false)
{
}

void VoPowIoStatusInterpreter::initExclusions(bool local, std::int32_t unit, std::int32_t ownModule,
                                              const IChannelOptionsLookup& lookup)
{
    const ModuleRef module{lookup, local, unit, ownModule};
    for (long i = 0; i < kFirstChannels; ++i) {
        takeExclusion(module, kFirstConnectors[i], {42, 41, 40}, 2, m_firstExcluded[i]);
    }
    for (long i = 0; i < kSecondChannels; ++i) {
        takeExclusion(module, kSecondConnectors[i], {43, 44, 45, 46, 41, 40}, 2, m_secondExcluded[i]);
    }
    takeExclusion(module, kBit24Connector, {47, 48, 49}, 2, m_bit24Excluded);
}

void VoPowIoStatusInterpreter::update(bool local, std::int32_t parentIndex, std::int32_t ownIndex, DataBaseAccess db)
{
    readWord(db, kStatus, local, parentIndex, ownIndex, m_status);
    readWord(db, kPowIoModuleStatusPart1, local, parentIndex, ownIndex, m_moduleStatusPart1);
    readWord(db, kPowIoModuleStatusPart2, local, parentIndex, ownIndex, m_moduleStatusPart2);
    readWord(db, kPowIoModuleInfoPart1, local, parentIndex, ownIndex, m_moduleInfoPart1);
    readWord(db, kPowIoModuleInfoPart2, local, parentIndex, ownIndex, m_moduleInfoPart2);
}

std::uint32_t VoPowIoStatusInterpreter::getTwoBitState(long channel) const
{
    return channelReadable(m_firstExcluded, channel, kFirstChannels, false, kVoPowIoSource, kFirstCheck)
        ? twoBits(m_status, static_cast<int>(2 * (channel - 1)))
        : 0;
}

std::uint32_t VoPowIoStatusInterpreter::getSecondGroupState(long channel) const
{
    return channelReadable(m_secondExcluded, channel, kSecondChannels, false, kVoPowIoSource, kSecondCheck)
        ? twoBits(m_status, static_cast<int>(14 + 2 * channel))
        : 0;
}

bool VoPowIoStatusInterpreter::isBit24Set() const
{
    return !m_bit24Excluded && ((m_status >> 24) & 1U) != 0;
}
