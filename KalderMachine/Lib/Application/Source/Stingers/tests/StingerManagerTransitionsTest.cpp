// Every external transition of the stinger manager machine, from the table
// the machine is built from: its source reached by the table's own
// transitions, its guard's inputs set, its event dispatched, and the
// target and the state number checked.
#include <algorithm>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "StingerManagerRig.h"
#include "ZelBasic/IllegalStateException.h"
#include "Stingers/Fsm/StingerManagerTransitions.h"

namespace {

using kalder::stinger::StingerManagerTransition;
using stingertest::StingerManagerRig;

// Checks the stinger manager machine against its own transition table, using the table both as the
// plan and as the expected result. StingerGraph joins the rows with the super states read from the
// built machine, and works out from which leaf a row can fire and which events lead there. The
// tests then dispatch those events on the rig and compare the state's name and number with the
// row. The machine must be started before a graph is built from it, and started again before each
// row is tried. The keys of the map below also serve as the graph's list of leaves, so a leaf
// missing here is never tried as a starting point.
const std::map<std::string, std::int32_t> kStingerStateNumbers = {
    {"SStingerUsageConditionsOk", 1},  {"SBaseOutDown", 7},
    {"SBaseInUp", 8},                  {"STopOutUp", 9},
    {"STopInDown", 10},                {"SAbort", 11},
    {"STopPressurizedStart", 13},      {"STopRampUpPressure", 14},
    {"STopValveOpenAuto", 15},         {"STopValveClosed", 16},
    {"STopPressurizedTopOutUp", 18},   {"STopFrontLeftOutUpInDown", 19},
    {"STopRearLeftOutUpInDown", 20},   {"STopRearRightOutUpInDown", 21},
    {"STopFrontRightOutUpInDown", 22}, {"STopPressurizedBaseOutDown", 23},
    {"SFrontLeftBaseOutDownInUp", 25}, {"SRearLeftBaseOutDownInUp", 26},
    {"SRearRightBaseOutDownInUp", 27}, {"SFrontRightBaseOutDownInUp", 28},
    {"STopPressurizedLeverNeutral", 29}, {"SMovePassiveStingers1", 30},
    {"SMovePassiveStingers2", 30},     {"SMovePassiveStingers3", 30},
    {"SMovePassiveStingers4", 30},     {"SMovePassiveStingers5", 30},
    {"SBasePressurizedStart", 32},     {"SBaseRampUpPressure", 33},
    {"SBaseValveOpenAuto", 34},        {"SBaseValveClosed", 35},
    {"SDisabledInterlockBaseOutDown", 37}, {"SDisabledInterlockBaseInUp", 38},
    {"SDisabledInterlockTopOutUp", 39}, {"SDisabledInterlockTopInDown", 40},
    {"SEmergencyStop", 41},
};

// Gives pointers into the table instead of copies, because a row's address is its identity here:
// leavesFor and findPaths compare the result of rowTaken with the address of the row they ask
// about.
const std::vector<const StingerManagerTransition*>& allStingerRows()
{
    static const std::vector<const StingerManagerTransition*> rows = [] {
        std::vector<const StingerManagerTransition*> all;
        for (std::size_t i = 0; i < kalder::stinger::stingerManagerTransitionCount(); ++i) {
            all.push_back(&kalder::stinger::stingerManagerTransitions()[i]);
        }
        return all;
    }();
    return rows;
}

bool isHistory(const std::string& target)
{
    // The prefix is eight characters long. A shorter target is compared over its whole length and
    // simply comes out unequal, so no length check is needed.
    return target.compare(0, 8, "history:") == 0;
}

// The leaves of the machine and their chains of super states, read from
// the built machine.
class StingerGraph {
public:
    explicit StingerGraph(StingerManagerRig& rig)
    {
        for (const auto& entry : kStingerStateNumbers) {
            // The chain begins with the leaf itself and goes on to the outermost super state.
            // rowTaken relies on this order to let an inner state's row win over an outer one.
            std::vector<std::string> chain{entry.first};
            for (zel::fsm::IState* s = rig.fsm->stateNamed(entry.first)->getSuperState(); s != nullptr;
                 s = s->getSuperState()) {
                chain.push_back(s->getName().c_str());
            }
            m_chains[entry.first] = chain;
        }
        // Must come after the loop, since the search calls rowTaken, which looks up the finished
        // chains.
        findPaths();
    }

    // The row that an event takes in the leaf: the first row of that event
    // from the leaf outwards; rows listed as refused are passed over.
    const StingerManagerTransition* rowTaken(const std::string& leaf, const std::string& event,
                                             const std::set<int>& refused) const
    {
        // Throws std::out_of_range for a name that is not a leaf in kStingerStateNumbers. Within
        // one state the rows are tried in table order, so of two rows for the same event the
        // earlier one wins unless it is refused.
        for (const std::string& state : m_chains.at(leaf)) {
            for (const StingerManagerTransition* row : allStingerRows()) {
                if (state == row->source && event == row->event && refused.count(row->number) == 0) {
                    return row;
                }
            }
        }
        return nullptr;
    }

    // A leaf inside the row's source from which its event takes this row.
    std::vector<std::string> leavesFor(const StingerManagerTransition& row) const
    {
        std::vector<std::string> leaves;
        for (const auto& chain : m_chains) {
            const std::vector<std::string>& supers = chain.second;
            // Being inside the source is not enough: if the leaf or a nearer super state has its
            // own row for the event, rowTaken returns that one and the leaf is left out. The
            // search of the chain only spares the scan for leaves outside the source.
            if (std::find(supers.begin(), supers.end(), std::string(row.source)) != supers.end() &&
                rowTaken(chain.first, row.event, refusedBesides(row)) == &row) {
                leaves.push_back(chain.first);
            }
        }
        return leaves;
    }

    // The steps from SStingerUsageConditionsOk to the leaf, over rows that
    // lead to leaves.
    std::vector<const StingerManagerTransition*> pathTo(const std::string& leaf) const
    {
        std::vector<const StingerManagerTransition*> path;
        // Walks backwards from the leaf and inserts at the front, so the steps come out in the
        // order of dispatch. The start state gives an empty path, and a leaf the search never
        // reached makes at() throw.
        for (std::string at = leaf; at != "SStingerUsageConditionsOk"; at = m_from.at(at)) {
            path.insert(path.begin(), m_via.at(at));
        }
        return path;
    }

    // The other guarded rows of the same source and event: set up for this
    // row, their guards refuse.
    static std::set<int> refusedBesides(const StingerManagerTransition& row)
    {
        std::set<int> refused;
        for (const StingerManagerTransition* other : allStingerRows()) {
            // Rows with guard "-" are not collected, as nothing can make them refuse. With two
            // guarded rows A and B on one source and event, asking for B gives {A}, so rowTaken
            // passes over A and finds B.
            if (other != &row && std::string(other->guard) != "-" && std::string(other->source) == row.source &&
                std::string(other->event) == row.event) {
                refused.insert(other->number);
            }
        }
        return refused;
    }

private:
    // The shortest paths from SStingerUsageConditionsOk to every state the
    // table's rows reach, breadth first.
    void findPaths()
    {
        std::deque<std::string> open{"SStingerUsageConditionsOk"};
        // The start state counts as seen from the outset, so it never gets a predecessor and the
        // backward walk in pathTo ends there.
        std::set<std::string> seen{"SStingerUsageConditionsOk"};
        while (!open.empty()) {
            const std::string current = open.front();
            open.pop_front();
            for (const StingerManagerTransition* row : allStingerRows()) {
                // A history target names no fixed state, as where it leads depends on what was
                // active before, so such rows cannot be steps of a path.
                if (isHistory(row->target) || seen.count(row->target) != 0 ||
                    rowTaken(current, row->event, refusedBesides(*row)) != row) {
                    continue;
                }
                // Marked when found, not when taken from the queue, so the first and therefore
                // shortest way in is kept and later rows to the same state do not overwrite it.
                seen.insert(row->target);
                m_via[row->target] = row;
                m_from[row->target] = current;
                // The target is later passed to rowTaken as a leaf, so a row with a plain target
                // must name a key of kStingerStateNumbers.
                open.push_back(row->target);
            }
        }
    }

    std::map<std::string, std::vector<std::string>> m_chains;
    // The row that enters a state, paired with the state it was entered from in m_from. Both are
    // filled together for each state reached except the start.
    std::map<std::string, const StingerManagerTransition*> m_via;
    std::map<std::string, std::string> m_from;
};

// The guard's inputs that make it accept.
void acceptStingerGuard(StingerManagerRig& rig, const StingerManagerTransition& row)
{
    const std::string guard = row.guard;
    if (guard == "TTopOutBaseRockContactGuardedTransition") {
        rig.rig.onContext([&rig] { rig.baseActive.contact = true; });
    } else if (guard == "TSTopOutUpToPressurizedStart:true" || guard == "EvMoveStingersFinishedTopStingersActive") {
        // The guard's suffix does not follow the bit: the ":true" guard is accepted with the bit
        // false, the ":false" guard with it true. Guards not named in this function leave the
        // inputs as they are.
        rig.rig.setBool(DBI_DOWNREAMING_ACTIVE, false);
    } else if (guard == "TSTopOutUpToPressurizedStart:false" ||
               guard == "EvMoveStingersFinishedBaseStingersActive") {
        rig.rig.setBool(DBI_DOWNREAMING_ACTIVE, true);
    }
}

class StingerManagerTransitionsTest : public ::testing::Test {
protected:
    StingerManagerRig rig;
};

TEST_F(StingerManagerTransitionsTest, AfterBuildTheMachineWaitsForTheUsageConditions)
{
    rig.start();
    EXPECT_EQ("SStingerUsageConditionsOk", rig.state());
    EXPECT_EQ(1, rig.stateId());
    bool inNormalMode = false;
    bool inTop = false;
    // The machine is queried inside onContext and the answers are copied out, so the expectations
    // run afterwards in the test body.
    rig.rig.onContext([&] {
        inNormalMode = rig.fsm->isInState(rig.fsm->stateNamed("SNormalMode"));
        inTop = rig.fsm->isInState(rig.fsm->stateNamed("STop"));
    });
    EXPECT_TRUE(inNormalMode);
    EXPECT_TRUE(inTop);
}

TEST_F(StingerManagerTransitionsTest, AnEventBeforeTheBuildIsRefused)
{
    rig.start(false);
    EXPECT_THROW(rig.dispatch("EvBaseOutDown"), zel::exception::IllegalStateException);
}

TEST_F(StingerManagerTransitionsTest, EachStateHoldsItsTransitionsInTheOrderOfTheTable)
{
    rig.start();
    std::map<std::string, std::vector<const StingerManagerTransition*>> bySource;
    for (const StingerManagerTransition* row : allStingerRows()) {
        bySource[row->source].push_back(row);
    }
    // Pins the size of the table, so adding or removing a row means changing this number too.
    EXPECT_EQ(114U, allStingerRows().size());
    rig.rig.onContext([&] {
        for (const auto& source : bySource) {
            zel::fsm::IState* state = rig.fsm->stateNamed(source.first);
            ASSERT_NE(nullptr, state) << source.first;
            // Asserted before the loop so that the index stays within the state's transitions. A
            // failed ASSERT leaves the lambda, not the test function itself.
            ASSERT_EQ(source.second.size(), state->getExternalTransitionCount()) << source.first;
            for (std::size_t i = 0; i < source.second.size(); ++i) {
                zel::fsm::IExternalTransition* transition = state->getExternalTransition(static_cast<unsigned>(i));
                EXPECT_STREQ(source.second[i]->name, transition->getName().c_str());
                EXPECT_EQ(rig.fsm->stateNamed(source.second[i]->target), transition->getTarget())
                    << source.second[i]->number;
            }
        }
        // States without rows never enter bySource, so the loop above cannot cover them.
        for (const char* none : {"STop", "SStingerStart"}) {
            EXPECT_EQ(0U, rig.fsm->stateNamed(none)->getExternalTransitionCount()) << none;
        }
    });
}

TEST_F(StingerManagerTransitionsTest, EveryExternalTransitionLeadsToItsTarget)
{
    rig.start();
    // Built once for the whole loop. It keeps copied names and table pointers, not machine states,
    // so it stays usable after the restarts below.
    const StingerGraph graph(rig);
    for (const StingerManagerTransition* row : allStingerRows()) {
        SCOPED_TRACE("transition " + std::to_string(row->number) + ": " + row->name);
        const std::vector<std::string> leaves = graph.leavesFor(*row);
        ASSERT_FALSE(leaves.empty());
        const std::string leaf = leaves.front();
        const auto path = graph.pathTo(leaf);
        // Each path begins at SStingerUsageConditionsOk, so the machine has to be put back there
        // before the next row's steps.
        rig.start();
        std::string before = "SStingerUsageConditionsOk";
        for (const StingerManagerTransition* step : path) {
            // Read ahead of each step, so after the loop it holds the state from which the leaf
            // was entered. For a path A to B to the leaf that is B, which is where a history
            // target is expected to return.
            before = rig.state();
            acceptStingerGuard(rig, *step);
            rig.dispatch(step->event);
        }
        // Checked before the row's own event, so that a step going astray on the way is not
        // reported as a failure of this row.
        ASSERT_EQ(leaf, rig.state());
        acceptStingerGuard(rig, *row);
        rig.dispatch(row->event);
        const std::string expected = isHistory(row->target) ? before : std::string(row->target);
        EXPECT_EQ(expected, rig.state());
        // The number alone would not do: the five SMovePassiveStingers states share 30, and only
        // the name tells them apart.
        EXPECT_EQ(kStingerStateNumbers.at(expected), rig.stateId());
    }
}

} // namespace
