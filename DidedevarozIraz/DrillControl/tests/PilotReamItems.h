// The feed control tests' two-element items in an in-memory datapoint
// server (element 0 pilot drilling, 1 reaming), and a valve's pair of
// regulators on them.
#ifndef DRILLCONTROL_TESTS_PILOTREAMITEMS_H
#define DRILLCONTROL_TESTS_PILOTREAMITEMS_H

#include <cstdint>

#include "DrillControl/RBPidRegulator.h"
#include "GearboxTest/InMemoryDatapointServer.h"
#include "RBInterface/RigDataPointIds.h"

namespace feedcontroltest {

inline rb::test::InMemoryDatapointServer::FloatVector& pilotReamItem(rb::test::InMemoryDatapointServer& server,
                                                                     std::int32_t id)
{
    return server.floatVector(id, 2);
}

inline void setPilotReam(rb::test::InMemoryDatapointServer& server, std::int32_t id, float pilot, float ream)
{
    pilotReamItem(server, id).at(0).set(pilot);
    pilotReamItem(server, id).at(1).set(ream);
}

// The same value in both modes.
inline void setPilotReam(rb::test::InMemoryDatapointServer& server, std::int32_t id, float value)
{
    setPilotReam(server, id, value, value);
}

// The server of a feed control test's items and the short ways to them; a
// fixture takes it as a base so that its valves and the machine under test
// are built on the server.
struct PilotReamServer {
    rb::test::InMemoryDatapointServer::FloatVector& vector(std::int32_t id) { return pilotReamItem(server, id); }
    // The same value in both modes.
    void pair(std::int32_t id, float value) { setPilotReam(server, id, value); }

    rb::test::InMemoryDatapointServer server;
};

// A valve's regulators on the items of its maximum and minimum actuation
// (100 and 0), gain, integral time (0.1) and derivative time.
struct PilotReamValve {
    PilotReamValve(rb::test::InMemoryDatapointServer& items, std::int32_t maxId, std::int32_t minId,
                   std::int32_t gain, std::int32_t integralId, std::int32_t derivativeId)
        : server(items),
          gainId(gain),
          pair(pilot, ream, items.longPoint(DBI_DRI_REAMING_ON), pilotReamItem(items, maxId),
               pilotReamItem(items, minId), pilotReamItem(items, gain), pilotReamItem(items, integralId),
               pilotReamItem(items, derivativeId))
    {
        setPilotReam(items, maxId, 100.0f);
        setPilotReam(items, minId, 0.0f);
        setPilotReam(items, integralId, 0.1f);
    }
    void setGain(float gain) { setPilotReam(server, gainId, gain); }

    rb::test::InMemoryDatapointServer& server;
    std::int32_t gainId;
    rb::drillControl::drillFeedControl::RBPidRegulator pilot{100.0};
    rb::drillControl::drillFeedControl::RBPidRegulator ream{100.0};
    rb::drillControl::drillFeedControl::FeedPilotReamRegulator pair;
};

} // namespace feedcontroltest

#endif
