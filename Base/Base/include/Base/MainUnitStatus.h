// MainUnitStatus: the status word and the layout id of a main unit, read
// from -36 DBI_MU_STATUS_STATUS and -37 DBI_MU_STATUS_LAYOUT_ID (index 0,
// qualifier the unit's own index).
#ifndef BASE_MAINUNITSTATUS_H
#define BASE_MAINUNITSTATUS_H

#include <cstdint>

#include "ZelGeneral/database/DataBaseAccess.h"

class MainUnitStatus {
public:
    MainUnitStatus() : m_status(0), m_layoutId(0) {}

    // A failed read leaves the value as it was.
    void update(std::int32_t ownIndex, DataBaseAccess db = DataBaseAccess());

    std::uint32_t m_status;
    std::uint16_t m_layoutId;
};

#endif
