// The init record of a decoder T2 module (ModuleInitItems.h): the shared
// decoder part, its output parameters, fifth send mode and sync values.
#ifndef BASE_IOTABLE_DECT2INITITEM_H
#define BASE_IOTABLE_DECT2INITITEM_H

#include <cstdint>

#include "Base/iotable/DecInitItemBase.h"

struct DecT2InitItem : DecInitItemBase {
    std::int32_t m_lOut1Param = 0;
    std::int32_t m_lOut2Param = 0;
    std::int32_t m_lOut3Param = 0;
    std::int32_t m_lSendMode5 = 2;
    std::int32_t m_lSync2B = 0;
    std::int32_t m_lSync2C = 1;
    std::int32_t m_lSync2D = 1;
    std::int32_t m_lSync2E = 22;
    bool m_bInitFlag = false;
};

#endif
