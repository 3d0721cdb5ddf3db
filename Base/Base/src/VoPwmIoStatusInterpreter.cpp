#include "Base/VoPwmIoStatusInterpreter.h"

#include "Base/ModuleStatusWords.h"
#include "ZelBasic/DebugInfo.h"

using namespace modulestatus;

namespace {


const StatusItem kStatusPart1{-67, -68};
const StatusItem kStatusPart2{-69, -70};
const StatusItem kModuleStatusPart1{-113, -115};
const StatusItem kModuleStatusPart2{-114, -116};
const StatusItem kModuleInfoPart1{-118, -120};
const StatusItem kModuleInfoPart2{-119, -121};

constexpr std::int32_t kChannelLine = 65;

} // namespace

VoPwmIoStatusInterpreter::VoPwmIoStatusInterpreter()
    : m_statusPart1(0), m_statusPart2(0), m_moduleStatusPart1(0), m_moduleStatusPart2(0), m_moduleInfoPart1(0),
      m_moduleInfoPart2(0), m_excluded(kChannels, false)
{
}

void VoPwmIoStatusInterpreter::initExclusions(bool local, std::int32_t unit, std::int32_t ownModule,
                                              const IChannelOptionsLookup& lookup)
{
    const ModuleRef module{lookup, local, unit, ownModule};
    for (long i = 0; i < kChannels; ++i) {
        takeExclusion(module, kConnectors[i], {52, 53, 51, 50}, 2, m_excluded[i]);
    }
}

void VoPwmIoStatusInterpreter::update(bool local, std::int32_t parentIndex, std::int32_t ownIndex, DataBaseAccess db)
{
    readWord(db, kStatusPart1, local, parentIndex, ownIndex, m_statusPart1);
    readWord(db, kStatusPart2, local, parentIndex, ownIndex, m_statusPart2);
    readWord(db, kModuleStatusPart1, local, parentIndex, ownIndex, m_moduleStatusPart1);
    readWord(db, kModuleStatusPart2, local, parentIndex, ownIndex, m_moduleStatusPart2);
    readWord(db, kModuleInfoPart1, local, parentIndex, ownIndex, m_moduleInfoPart1);
    readWord(db, kModuleInfoPart2, local, parentIndex, ownIndex, m_moduleInfoPart2);
}

std::uint32_t VoPwmIoStatusInterpreter::getTwoBitState(long channel) const
{
    if (channel < 1 || channel > kChannels) {
        DebugInfo::reportAssertValue(__FILE__, kChannelLine, static_cast<std::int32_t>(channel - 1));
        return 0;
    }
    return m_excluded[channel - 1] ? 0 : twoBits(m_statusPart1, static_cast<int>(2 * (channel - 1)));
}
