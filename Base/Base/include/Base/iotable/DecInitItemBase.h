// DecInitItemBase: what the init records of the decoder T2 and T3 modules
// share (ModuleInitItems.h): the module's kind, marking and keyboard, four
// send modes, the send times and the first sync values.
#ifndef BASE_IOTABLE_DECINITITEMBASE_H
#define BASE_IOTABLE_DECINITITEMBASE_H

#include <cstdint>

#include "ZelBasic/ZelString.h"

struct DecInitItemBase {
    ZelString m_strModuleKind;
    ZelString m_strMarking;
    std::int32_t m_lKeyboard = 0;
    std::int32_t m_lNet = 0;
    std::int32_t m_lModule = 0;
    std::int32_t m_lSendMode1 = 2;
    std::int32_t m_lSendMode2 = 2;
    std::int32_t m_lSendMode3 = 2;
    std::int32_t m_lSendMode4 = 2;
    std::int32_t m_lSend1 = 0;
    std::int32_t m_lSend2 = 0;
    std::int32_t m_lSend3 = 0;
    std::int32_t m_lSend4 = 0;
    std::int32_t m_lSend5 = 0;
    std::int32_t m_lSend6 = 100;
    std::int32_t m_lSend7 = 200;
    std::int32_t m_lSyncA1 = 0;
    std::int32_t m_lSyncA2 = 0;
    std::int32_t m_lSyncA3 = 0;
    std::int32_t m_lSyncB1 = 1;
    std::int32_t m_lSyncB2 = 1;
    std::int32_t m_lSyncB3 = 1;
    std::int32_t m_lSync2A = 0;
};

#endif
