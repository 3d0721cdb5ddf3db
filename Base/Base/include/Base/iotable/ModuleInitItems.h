// The init records of the I/O modules: the values of the init messages of a
// module that do not come from its channel assignments, one record per
// module, found in the I/O table by net and module number (ModuleInitRecords.h).
// A module without a record uses the defaults of its record. Flags named
// m_bInitFlag are sent together with the table's common init flag. Here the
// records of the operator units and of the older decoder and every module's
// common record; each I/O module type's record is in <Type>InitItem.h
// beside this file, those with channel groups over ChannelInitItems.h.
#ifndef BASE_IOTABLE_MODULEINITITEMS_H
#define BASE_IOTABLE_MODULEINITITEMS_H

#include <cstdint>

#include "ZelBasic/ZelString.h"

struct MuInitItem {
    std::int32_t m_lNet = 0;
    std::int32_t m_lModule = 0;
    bool m_bInitFlag = false;
    std::int32_t m_lSendValue = 50;
};

// Every module's record: whether the I/O emergency stop ends its output
// writing.
struct CommonInitItem {
    std::int32_t m_lNet = 0;
    std::int32_t m_lModule = 0;
    bool m_bStopOnEmergency = true;
};

// The older decoder type; kept, added and found, but not used.
struct DecoderInitItem {
    std::int32_t m_lValue0 = 0;
    std::int32_t m_lValue1 = 0;
    std::int32_t m_lValue2 = 1;
    std::int32_t m_lValue3 = 1;
    std::int32_t m_lValue4 = 1;
    std::int32_t m_lValue5 = 1000;
    bool m_bFlag0 = false;
    bool m_bFlag1 = false;
    std::int32_t m_lValue6 = 0;
    std::int32_t m_lNet = 0;
    std::int32_t m_lModule = 0;
    ZelString m_strText1;
    ZelString m_strText2;
    std::int32_t m_lValue7 = -1;
};

#endif
