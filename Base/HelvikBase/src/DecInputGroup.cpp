#include "HelvikBase/DecInputGroup.h"

#include "HelvikBase/ModuleIdentity.h"
#include "ZelBasic/DebugInfo.h"

DecStatus::DecStatus(const DecInputRules& rules, std::uint16_t functionCode, std::uint16_t length,
                     const InputTiming& timing, std::int32_t moduleType)
    : StatusFrame(functionCode, length), m_rules(rules), m_length(length), m_timing(timing), m_moduleType(moduleType)
{
}

void DecStatus::start(std::uint16_t net, std::int32_t moduleNumber)
{
    StatusFrame::start(net, moduleNumber);
    const ModuleIdentity::Version version = ModuleIdentity::moduleVersion(m_moduleType);
    setByte(1, 120);
    setByte(m_length - 2, version.major);
    setByte(m_length - 1, version.minor);
}

void DecStatus::configure(const CanMail& init)
{
    if (!takeTiming(init, m_rules.periodsMessage, m_rules.modesMessage, m_timing, m_rules.periodUnitMs)) {
        DebugInfo::reportAssertValue(m_rules.source, kDecStatusRefusedCheck, init.data[0]);
    }
}
