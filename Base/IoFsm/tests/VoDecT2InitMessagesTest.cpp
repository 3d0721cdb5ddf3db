/*
 * Binds points to channels of a T2 decoder in the table, builds the initialisation messages from
 * it and compares their packed bytes. The first test goes through digital channel modes case by
 * case, including bindings that are refused or reported. The second puts several bindings and a
 * record into one table and checks four messages built from it. In both, the table has to be
 * filled before a message is constructed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Base/iotable/DecT2InitItem.h"
#include "IoFsm/VoDecT2InitMessages.h"
#include "IoFsmTest/IoFsmTestSupport.h"
#include "IoFsmTest/ModuleRig.h"
#include "ZelBasicTest/FailedChecks.h"

namespace {

using namespace fsmtest;
typedef std::vector<unsigned char> DecT2Bytes;

TEST(VoDecT2InitMessagesTest, DigitalModesWithTheirChannelRules)
{
    struct Binding {
        IoType type;
        std::int32_t channel;
    };
    struct Case {
        const char* name;
        std::vector<Binding> bindings;
        DecT2Bytes bytes;
        // With nullptr the case must raise no failed check at all; otherwise the named one must be
        // among those raised.
        const char* check;
    };
    // After the leading 0x01 each byte holds two channels from 54 on, the even one in the low
    // half. Counter 2 on 54 and input 1 on 55 give 0x12; a timer on 65 is the upper half of the
    // last byte, 0x30. That timer is set and still reported, whereas the refused bindings leave
    // their channel as it was.
    const Case cases[] = {
        {"counter on 54, digital input on 55", {{VoDecT2CounterIn, 54}, {VoDecT2DigitalIn, 55}},
         {0x01, 0x12, 0, 0, 0, 0, 0}, nullptr},
        {"an encoder on an even channel takes the next one", {{VoDecT2Encoder, 56}}, {0x01, 0, 0x44, 0, 0, 0, 0},
         nullptr},
        {"an encoder on an odd channel only its own", {{VoDecT2Encoder, 55}}, {0x01, 0x40, 0, 0, 0, 0, 0}, nullptr},
        {"no counter on channel 60", {{VoDecT2CounterIn, 60}}, {0x01, 0, 0, 0, 0, 0, 0}, "VoDecT2Init(60)@182"},
        {"a timer on 65", {{VoDecT2Timer, 65}}, {0x01, 0, 0, 0, 0, 0, 0x30}, "VoDecT2Init(65)@198"},
        {"no timer on 63", {{VoDecT2Timer, 63}}, {0x01, 0, 0, 0, 0, 0, 0}, "VoDecT2Init(63)@203"},
        {"an encoder keeps its channel against a counter", {{VoDecT2Encoder, 54}, {VoDecT2CounterIn, 55}},
         {0x01, 0x44, 0, 0, 0, 0, 0}, "VoDecT2Init(55)@176"},
    };
    for (const Case& c : cases) {
        // A new table and new checks for each case, so that no binding or failed check carries
        // over into the next.
        FsmFixture f;
        FailedChecks checks;
        f.table.setMachineType(BitMask128(1));
        for (const Binding& binding : c.bindings) {
            addInitPoint(f, binding.type, binding.channel);
        }
        VoDecT2InitDin din(1, 171, false, f.table);
        EXPECT_EQ(c.bytes, packed(din)) << c.name;
        if (c.check != nullptr) {
            EXPECT_TRUE(checks.contains(c.check)) << c.name;
        } else {
            EXPECT_TRUE(checks.empty()) << c.name;
        }
    }
}

TEST(VoDecT2InitMessagesTest, AnalogKeysAndOutputsFromTheirBindings)
{
    FsmFixture f;
    FailedChecks checks;
    f.table.setMachineType(BitMask128(1));
    addInitPoint(f, VoDecT2AnalogIn, 44);
    addInitPoint(f, VoDecT2LeverAxis, 53);
    addInitPoint(f, VoDecT2DigitalIn, 94);
    addInitPoint(f, VoDecT2PWM, 90);
    addInitPoint(f, VoDecT2Freq, 91);
    addInitPoint(f, VoDecT2DigitalOut, 66);
    DecT2InitItem record;
    // Net and module must equal those the messages are built with, as the record is meant for that
    // one module.
    record.m_lNet = 1;
    record.m_lModule = 171;
    record.m_lKeyboard = 1;
    record.m_lOut1Param = 0x1234;
    record.m_lOut3Param = 7;
    record.m_lSendMode5 = 1;
    record.m_bInitFlag = true;
    f.table.initRecords().add(record);
    VoDecT2InitAin ain(1, 171, false, f.table);
    VoDecT2InitKEYB keyboard(1, 171, false, f.table);
    VoDecT2InitDout dout(1, 171, f.table);
    VoDecT2InitSend2 send2(1, 171, f.table);
    // Channel 44 is bit 0 of the first byte after the 0x00; channel 53, nine further on, is bit 1
    // of the second.
    EXPECT_EQ((DecT2Bytes{0x00, 0x01, 0x02}), packed(ain));
    EXPECT_EQ((DecT2Bytes{0x02, 0x01, 0x04}), packed(keyboard));
    EXPECT_TRUE(checks.contains("VoDecT2Init(1)@305")) << "a keyboard setting with keys bound as inputs";
    // Parameters are two bytes, low byte first: 0x1234 goes out as 34 12. The second output has no
    // setting and stays 0 between the first and the third.
    EXPECT_EQ((DecT2Bytes{0x03, 0x1B, 0x34, 0x12, 0, 0, 0x07, 0}), packed(dout));
    // Without a record the last byte is 0x02, so 0x81 shows that the record's settings arrive.
    EXPECT_EQ((DecT2Bytes{0x07, 0xAA, 0x81}), packed(send2));
}

} // namespace
