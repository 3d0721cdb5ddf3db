// The order routing of a machine's positioning components (the link factor
// items to the link handler, the current items to the cylinder handler, any
// other order to every component that is set) and the start of the move
// chain's links and cylinders.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "Pos/CylinderControlFSM.h"
#include "Pos/LinkRegulatorFSM.h"
#include "Pos/PosMoveChain.h"
#include "PosTestRig.h"
#include "RigCommon/RigCommonDbItemIds.h"

namespace {

class RecordingOrders : public IExtraOrderHandler {
public:
    bool handleOrder(const DbParamOrder& order) override
    {
        ids.push_back(order.getDataBaseIdent().id);
        return true;
    }
    bool writeLogData() override { return false; }
    std::vector<std::int32_t> ids;
};

// The test components with a recording extra handler, the last one an
// order is offered to.
class RoutingRig : public postest::TestMoveImplementations {
public:
    RoutingRig() { m_extraOrderHandler = &extra; }
    ~RoutingRig() override { m_extraOrderHandler = nullptr; }
    RecordingOrders extra;
};

TEST(MoveImplementationsTest, FactorAndCurrentOrdersGoToTheirHandlerOnlyAndOthersToEveryComponent)
{
    RoutingRig rig;
    EXPECT_TRUE(rig.handleOrder(postest::floatOrder(DBI_MOVE_LINK_PROP_FACT, 3.0f, 1)));
    EXPECT_DOUBLE_EQ(3.0, rig.link(1).getRegulatorParams().gain);
    EXPECT_TRUE(rig.handleOrder(postest::longOrder(DBI_MOVE_CYL_POS_MAX_CURR, 750, 1)));
    EXPECT_EQ(750, rig.getCylinders()[1]->getCurrentLimits().positiveMax);
    EXPECT_TRUE(rig.extra.ids.empty()) << "factor and current items go to their handler only";

    EXPECT_TRUE(rig.handleOrder(postest::boolOrder(DBI_MOVE_FORCED_OUTPUT, true)));
    EXPECT_EQ(std::vector<std::int32_t>{DBI_MOVE_FORCED_OUTPUT}, rig.extra.ids);

    IRigSpecificMoveImplementations none(nullptr, 50);
    EXPECT_TRUE(none.handleOrder(postest::boolOrder(DBI_MOVE_FORCED_OUTPUT, true))) << "no components set";
    EXPECT_TRUE(none.handleOrder(postest::floatOrder(DBI_MOVE_LINK_PROP_FACT, 3.0f, 1)));
}

TEST(MoveImplementationsTest, TheChainStartsTheMarkedLinksAndEveryCylinder)
{
    postest::TestMoveImplementations rig(3);
    PosMoveChain chain("MoveImplementationsTest", rig, &postest::Ticks::ticks);
    chain.startLinks(ZelVector<bool>(3, false), true);
    chain.startLinks(ZelVector<bool>(1, true), false);
    ZelVector<bool> last(3, false);
    last[2] = true;
    chain.startLinks(last, true);
    EXPECT_TRUE(chain.linkRegulators[0]->isManual()) << "a shorter list marks its links only";
    EXPECT_TRUE(chain.linkRegulators[1]->isIdle());
    EXPECT_TRUE(chain.linkRegulators[2]->isControlMode());

    EXPECT_FALSE(chain.cylinderControls[0]->isManual());
    chain.startCylinders();
    for (const auto& control : chain.cylinderControls) {
        EXPECT_TRUE(control->isManual());
    }
}

} // namespace
