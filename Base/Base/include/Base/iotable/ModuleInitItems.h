// The init records of the I/O module families: the values of the init
// messages of a module that do not come from its channel assignments, one
// record per module, found in the I/O table by net and module number (and,
// for resolvers, the channel). A module without a record uses the defaults
// below. Flags named m_bInitFlag are sent together with the table's common
// init flag. The power, PWM and MMI records are in ChannelInitItems.h.
#ifndef BASE_IOTABLE_MODULEINITITEMS_H
#define BASE_IOTABLE_MODULEINITITEMS_H

#include <cstdint>

#include "ZelBasic/ZelString.h"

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

struct IoDccmInitItem {
    std::int32_t m_lNet = 0;
    std::int32_t m_lModule = 0;
    std::int32_t m_lValue = 100;
};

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

// What the decoder T2 and T3 records share: the module's kind, marking and
// keyboard, four send modes, the send times and the first sync values.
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

struct DecT3InitItem : DecInitItemBase {
    std::int32_t m_lSync2B = 1;
    std::int32_t m_lSync2C = 22;
};

#endif
