/*
 * Gives the status bar kinds positions without gaps: an absent kind gets -1 and the later ones
 * move up. With kind 1 absent, kind 0 is at 0 and kind 2 at 1. Asking for an absent or unknown
 * kind is reported and gives -1.
 */
#include "QuorSystem/StatusBarIndex.h"

#include "ZelBasic/DebugInfo.h"

StatusBarIndex::StatusBarIndex(bool kind1Present, bool kind8Present, bool kind9Present, bool kind10Present)
    : m_count(0)
{
    const bool present[kKinds] = {true, kind1Present, true, true, true, true, true, true,
                                  kind8Present, kind9Present, kind10Present};
    for (std::int32_t kind = 0; kind < kKinds; ++kind) {
        m_positions[kind] = present[kind] ? m_count++ : -1;
    }
}

std::int32_t StatusBarIndex::getIndex(std::int32_t kind) const
{
    if (kind < 0 || kind >= kKinds || m_positions[kind] < 0) {
        DebugInfo::reportAssert(__FILE__, __LINE__);
        DebugInfo::reportAssertValue(__FILE__, __LINE__, kind);
        return -1;
    }
    return m_positions[kind];
}
