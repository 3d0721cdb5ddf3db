/*
 * Checks what the module base does for every I/O module, using RecordingModule as the probe:
 * connect and disconnect requests to the owner, dispatch flags, behaviour without an owner,
 * freezing on an emergency stop and the unit state lookup. Each test builds its own fixture and
 * modules.
 */
#include <gtest/gtest.h>

#include "Base/iotable/CanConnectMessage.h"
#include "IoFsmTest/IoFsmTestSupport.h"
#include "ZelBasicTest/FailedChecks.h"
#include "ZelGeneral/can/UnitId.h"
#include "ZelGeneral/can/UnitStatusCollection.h"

namespace {

using namespace fsmtest;

TEST(IOBaseTest, ConnectAsksTheOwnerAndKeepsTheDispatchFlagOfInputCodes)
{
    FsmFixture f;
    RecordingModule module(1, 171, f.table);
    // The four input codes start out not dispatched. Other codes, such as 11 and 1 below, count as
    // dispatched without any connect.
    for (std::uint16_t code : {3, 5, 7, 9}) {
        EXPECT_FALSE(module.isDispatched(code)) << code;
    }
    EXPECT_TRUE(module.isDispatched(11));
    EXPECT_TRUE(module.isDispatched(1));

    module.connect(5, true);
    module.connect(3, false);
    module.connect(11, false);
    module.disconnect(7);
    EXPECT_TRUE(module.isDispatched(5));
    EXPECT_FALSE(module.isDispatched(3));
    EXPECT_TRUE(module.isDispatched(11)) << "only the input PDO codes keep a flag";
    // Three connects and one disconnect post the same message number, so it does not tell them
    // apart; the next test reads the mail itself.
    EXPECT_EQ((std::vector<std::int32_t>{-111, -111, -111, -111}), module.posted);

    const CanMailHeader& address = module.getCanAddress();
    EXPECT_EQ(1, address.net);
    EXPECT_EQ(171, address.module);
    EXPECT_FALSE(address.isBroadcast());
}

TEST(IOBaseTest, TheConnectMailCarriesTheModulesHeaderWithTheCode)
{
    FsmFixture f;
    struct Owner : public IIoModuleOwner {
        ProcessIdent getProcessIdent() const override { return ProcessIdent(-11); }
        void postToSelf(const Message& message) override
        {
            // The message goes through a ZelMail and back, so the checks below see what survives
            // the mail and not just the object that was posted.
            ZelMail mail;
            message.toMail(mail);
            connect.fromMail(mail);
        }
        void canSend(const CanMail&) override {}
        CanConnectMessage connect;
    } owner;
    RecordingModule module(0, 172, f.table);
    module.setProcess(&owner);
    module.connect(9, true);
    EXPECT_TRUE(owner.connect.isConnect());
    EXPECT_EQ(CanMailHeader(0, 9, false, 172), owner.connect.getHeader());
    module.disconnect(9);
    EXPECT_FALSE(owner.connect.isConnect());
}

TEST(IOBaseTest, WithoutAnOwnerEveryOwnerOperationIsAFailedCheck)
{
    FsmFixture f;
    FailedChecks checks;
    RecordingModule module(0, 170, f.table);
    // Takes the owner away. The four calls that follow each need one and each leave one failed
    // check, listed below in call order.
    module.setProcess(nullptr);
    CanMail mail;
    module.connect(3, true);
    module.disconnect(3);
    module.sendCanMail(mail);
    static_cast<IOBase&>(module).getProcessIdent();
    EXPECT_EQ((std::vector<std::string>{"IOBase(170)@126", "IOBase(170)@139", "IOBase(170)@172", "IOBase(170)@182"}),
              checks.texts());
    EXPECT_TRUE(module.isDispatched(3)) << "the flag is kept all the same";

    EXPECT_EQ(nullptr, module.getAnalogInput(1));
    EXPECT_EQ(nullptr, module.getDigitalInput(2));
    // These two checks carry the requested input number, 1 and 2, in place of the module number
    // 170.
    EXPECT_TRUE(checks.contains("IOBase(1)@321"));
    EXPECT_TRUE(checks.contains("IOBase(2)@328"));
}

TEST(IOBaseTest, SerialDispatchFlagsOfTheInputPacketTypes)
{
    FsmFixture f;
    RecordingModule module(0, 170, f.table);
    for (std::uint8_t type : {2, 3, 4}) {
        EXPECT_FALSE(module.isSerialDispatched(type));
        module.setSerialDispatch(type, true);
        EXPECT_TRUE(module.isSerialDispatched(type));
    }
    // Type 5 was never set and still counts as dispatched; the flags exist for the input packet
    // types 2 to 4.
    EXPECT_TRUE(module.isSerialDispatched(5));
}

TEST(IOBaseTest, FreezeFollowsTheCommonInitRecordAndStopsTheWrites)
{
    FsmFixture f;
    f.keepRunningOnEmergencyStop(1, 171);
    RecordingModule frozen(1, 170, f.table);
    RecordingModule running(1, 171, f.table);
    EXPECT_TRUE(frozen.isFreezeOnEmergencyStop());
    EXPECT_FALSE(running.isFreezeOnEmergencyStop());
    frozen.freezeOnEmergencyStop();
    // Both modules are told to freeze. The record entered for 171 makes that one ignore the call,
    // so its write still goes through.
    running.freezeOnEmergencyStop();
    frozen.writeUnlessFrozen();
    running.writeUnlessFrozen();
    EXPECT_EQ(0, frozen.writes);
    EXPECT_EQ(1, running.writes);
}

TEST(IOBaseTest, UnitStateIsKeyedByModuleAndOwnerOnTheLocalNet)
{
    FsmFixture f;
    UnitStatusCollection units;
    RecordingModule central(0, 170, f.table);
    RecordingModule local(1, 170, f.table);
    central.setUnitStatusClient(UnitStatusClient(units));
    local.setUnitStatusClient(UnitStatusClient(units));
    // On net 0 the owner number is -1, on net 1 it is the owning process's module number, here 0.
    EXPECT_EQ(-1, central.getOwnerModuleNumber());
    EXPECT_EQ(0, local.getOwnerModuleNumber());
    // Both modules have number 170, so only the owner part of the unit id separates them: the
    // state stored under -1 must not show up in the local one.
    units.setAlive(makeUnitId(170, -1), 5);
    EXPECT_EQ(5, central.getUnitState());
    EXPECT_NE(5, local.getUnitState());
    units.setAlive(makeUnitId(170, 0), 4);
    EXPECT_EQ(4, local.getUnitState());
}

} // namespace
