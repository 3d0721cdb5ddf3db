// The init record of the DCCM serial I/O unit (ModuleInitItems.h).
#ifndef BASE_IOTABLE_IODCCMINITITEM_H
#define BASE_IOTABLE_IODCCMINITITEM_H

#include <cstdint>

struct IoDccmInitItem {
    std::int32_t m_lNet = 0;
    std::int32_t m_lModule = 0;
    std::int32_t m_lValue = 100;
};

#endif
