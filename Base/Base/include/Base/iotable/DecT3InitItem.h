// The init record of a decoder T3 module (ModuleInitItems.h): the shared
// decoder part and its sync values.
#ifndef BASE_IOTABLE_DECT3INITITEM_H
#define BASE_IOTABLE_DECT3INITITEM_H

#include <cstdint>

#include "Base/iotable/DecInitItemBase.h"

struct DecT3InitItem : DecInitItemBase {
    std::int32_t m_lSync2B = 1;
    std::int32_t m_lSync2C = 22;
};

#endif
