// The automatic drilling permission: the drilling mode and
// DBI_AUTO_DRILLING_ENABLED together, and never without the option.
#include "KMQuorSystem/KMAutoPermissionHandler.h"

#include <gtest/gtest.h>

#include "MiscTest/MachineCycleRig.h"
#include "RBInterface/RigDataPointIds.h"
#include "ZelBasic/AssertionFailure.h"

namespace {

class KMAutoPermissionHandlerTest : public ::testing::Test {
protected:
    KMAutoPermissionHandler* build(bool option)
    {
        // The lambda copies the option because it is a parameter of this method, and reaches the
        // rig through the fixture.
        return rig.make<KMAutoPermissionHandler>([this, option] {
            return new KMAutoPermissionHandler(option, rig.boolPoint(DBI_AUTO_DRILLING_ENABLED), rig.events());
        });
    }
    void mode(const boost::intrusive_ptr<zel::events::Event>& event)
    {
        // The event is dispatched on the rig's context and two cycles run before the caller looks
        // at the permission. The lambda holds its own counted reference to the event.
        rig.onContext([this, event] { rig.events()->dispatch(event); });
        rig.cycle(2);
    }

    kmtest::MachineCycleRig rig;
};

} // namespace

TEST_F(KMAutoPermissionHandlerTest, TruthTable)
{
    const struct {
        bool option;
        bool enabled;
        const char* mode; // the last mode event, "" for none
        bool permitted;
    } rows[] = {
        {true, true, "", false},         {true, true, "drilling", true},  {true, false, "drilling", false},
        {true, true, "setup", false},    {true, true, "idle", false},     {true, true, "diesel", true},
        {false, true, "drilling", false}, {false, false, "idle", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.option ? "option " : "no option ") + (row.enabled ? "enabled " : "") + row.mode);
        kmtest::MachineCycleRig& r = rig;
        // The item is cleared before the handler exists and gets the row's value only afterwards.
        // An enabled row thus tests that the handler notices the change, not just the value it
        // finds when it is built.
        r.setBool(DBI_AUTO_DRILLING_ENABLED, false);
        // This handler belongs to the loop, which deletes it at the end of the row.
        KMAutoPermissionHandler* handler = r.fromContext([&] {
            return new KMAutoPermissionHandler(row.option, r.boolPoint(DBI_AUTO_DRILLING_ENABLED), r.events());
        });
        r.setBool(DBI_AUTO_DRILLING_ENABLED, row.enabled);
        const std::string m = row.mode;
        // The diesel row passes through here too, so it enters drilling first and then diesel
        // drilling, and the permission has to hold after both events.
        if (m == "drilling" || m == "diesel") {
            mode(km::EvKMModeDrilling::prototype());
        }
        if (m == "diesel") {
            mode(km::EvKMModeDieselDrilling::prototype());
        } else if (m == "setup") {
            // Setup and idle are entered from drilling. The expected false therefore comes from
            // leaving the drilling mode, not from never having been in it.
            mode(km::EvKMModeDrilling::prototype());
            mode(km::EvKMModeSetup::prototype());
        } else if (m == "idle") {
            mode(km::EvKMModeDrilling::prototype());
            mode(km::EvKMModeIdle::prototype());
        }
        EXPECT_EQ(row.permitted, handler->isAutoDrillingPermitted());
        // Deleting the handler on the context ends the row, so two rows never have their handlers
        // alive together. The check above is an EXPECT, so a failing row still gets here.
        r.onContext([&] { delete handler; });
    }
}

TEST_F(KMAutoPermissionHandlerTest, FollowsTheModeAndTheItemInEitherOrder)
{
    KMAutoPermissionHandler* handler = build(true);
    rig.setBool(DBI_AUTO_DRILLING_ENABLED, false);
    // The mode comes first and the item second. The last step then withdraws the mode while the
    // item stays true, so each of the two is seen to block the permission alone.
    mode(km::EvKMModeDrilling::prototype());
    EXPECT_FALSE(handler->isAutoDrillingPermitted());
    rig.setBool(DBI_AUTO_DRILLING_ENABLED, true);
    EXPECT_TRUE(handler->isAutoDrillingPermitted());
    mode(km::EvKMModeIdle::prototype());
    EXPECT_FALSE(handler->isAutoDrillingPermitted());
}

TEST_F(KMAutoPermissionHandlerTest, RefusesAMissingEventService)
{
    rig.onContext([this] {
        EXPECT_THROW(KMAutoPermissionHandler(true, rig.boolPoint(DBI_AUTO_DRILLING_ENABLED), nullptr),
                     zel::assert::AssertNotNullFailure);
    });
}
