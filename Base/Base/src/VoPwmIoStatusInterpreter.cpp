#include "Base/VoPwmIoStatusInterpreter.h"

#include "Base/ModuleStatusWords.h"
#include "ZelBasic/DebugInfo.h"

using namespace modulestatus;

namespace {


const StatusItem kPwmIoStatusPart1{-67, -68};
const StatusItem kPwmIoStatusPart2{-69, -70};
const StatusItem kPwmIoModuleStatusPart1{-113, -115};
const StatusItem kPwmIoModuleStatusPart2{-114, -116};
const StatusItem kPwmIoModuleInfoPart1{-118, -120};
const StatusItem kPwmIoModuleInfoPart2{-119, -121};

constexpr std::int32_t kPwmIoChannelLine = 65;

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
    readWord(db, kPwmIoStatusPart1, local, parentIndex, ownIndex, m_statusPart1);
    readWord(db, kPwmIoStatusPart2, local, parentIndex, ownIndex, m_statusPart2);
    readWord(db, kPwmIoModuleStatusPart1, local, parentIndex, ownIndex, m_moduleStatusPart1);
    readWord(db, kPwmIoModuleStatusPart2, local, parentIndex, ownIndex, m_moduleStatusPart2);
    readWord(db, kPwmIoModuleInfoPart1, local, parentIndex, ownIndex, m_moduleInfoPart1);
    readWord(db, kPwmIoModuleInfoPart2, local, parentIndex, ownIndex, m_moduleInfoPart2);
}

std::uint32_t VoPwmIoStatusInterpreter::getTwoBitState(long channel) const
{
    if (channel < 1 || channel > kChannels) {
        DebugInfo::reportAssertValue(__FILE__, kPwmIoChannelLine, static_cast<std::int32_t>(channel - 1));
        return 0;
    }
    return m_excluded[channel - 1] ? 0 : twoBits(m_statusPart1, static_cast<int>(2 * (channel - 1)));
}
