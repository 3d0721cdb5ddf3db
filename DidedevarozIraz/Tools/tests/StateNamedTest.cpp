/*
 * Checks the lookup of a state by name in a list: the earliest match wins, and no match gives
 * null.
 */
#include "Tools/StateNamed.h"

#include <gtest/gtest.h>

#include "ZelGeneral/fsm/Fsm.h"
#include "ZelGeneral/fsm/State.h"

TEST(StateNamedTest, TheFirstStateOfTheNameOrNull)
{
    zel::fsm::Fsm<> fsm(ZelString("Machine"));
    using State = zel::fsm::State<zel::fsm::IFsm>;
    zel::fsm::IState* idle = fsm.addElement(new State(ZelString("SIdle"), &fsm));
    zel::fsm::IState* run = fsm.addElement(new State(ZelString("SRun"), &fsm));
    // A second state with the same name shows that list order decides.
    zel::fsm::IState* again = fsm.addElement(new State(ZelString("SIdle"), &fsm));
    const std::vector<zel::fsm::IState*> states{idle, run, again};

    EXPECT_EQ(run, ruDedu::tools::stateNamed(states, "SRun"));
    EXPECT_EQ(idle, ruDedu::tools::stateNamed(states, "SIdle"));
    // The whole name must match; the beginning of SRun is not enough.
    EXPECT_EQ(nullptr, ruDedu::tools::stateNamed(states, "SRu"));
    EXPECT_EQ(nullptr, ruDedu::tools::stateNamed({}, "SIdle"));
}
