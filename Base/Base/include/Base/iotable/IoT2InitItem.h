// The init record of an IoT2 module (ModuleInitItems.h): its digital pin
// pair values, send times and modes and sync values.
#ifndef BASE_IOTABLE_IOT2INITITEM_H
#define BASE_IOTABLE_IOT2INITITEM_H

#include <cstdint>

struct IoT2InitItem {
    std::int32_t m_lNet = 0;
    std::int32_t m_lModule = 0;
    std::int32_t m_lDiop1Value = -1;
    std::uint8_t m_cDiop1Byte = 10;
    std::int32_t m_lDiop2Value = -1;
    std::uint8_t m_cDiop2Byte = 10;
    std::int32_t m_lSend2 = 50;
    std::int32_t m_lSend1 = 50;
    std::int32_t m_lSend3 = 50;
    std::int32_t m_lSend5 = 100;
    std::int32_t m_lSend4 = 100;
    std::int32_t m_lSendModeA = 2;
    std::int32_t m_lSendModeB = 2;
    std::int32_t m_lSendModeC = 2;
    std::int32_t m_lSync1 = 0;
    std::int32_t m_lSync2 = 1;
    std::int32_t m_lSync3 = 0;
    std::int32_t m_lSync4 = 1;
    std::int32_t m_lSync5 = 0;
    std::int32_t m_lSync6 = 1;
    std::int32_t m_lSync7 = 0;
    bool m_bInitFlag = false;
};

#endif
