// The init records of a resolver module (ModuleInitItems.h), found by net,
// module number and channel.
#ifndef BASE_IOTABLE_RESOLVERINITITEM_H
#define BASE_IOTABLE_RESOLVERINITITEM_H

#include <cstdint>

// Channel 0 is the module's record; 31 to 35 a resolver channel's, whose
// reading is folded over the wrap range when m_bNoWrap is false.
struct ResolverInitItem {
    std::int32_t m_lNet = 0;
    std::int32_t m_lModule = 0;
    std::int32_t m_lChannel = 0;
    bool m_bInitFlag = false;
    bool m_bNoWrap = true;
    std::int32_t m_lWrapRange = 36000;
    std::int32_t m_lWrapThreshold = 18000;
};

#endif
