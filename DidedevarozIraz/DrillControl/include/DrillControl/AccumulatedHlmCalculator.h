// rb::drillControl::AccumulatedHlmCalculator: the hole length the rig has
// drilled over its life. Every small change (at most 0.01 m) of
// DBI_HOLE_LENGTH_M is added, as its absolute value, to
// DBI_TOTAL_HOLE_LENGTH_M and to the piloting or reaming total by
// DBI_DRI_REAMING_ON (0 piloting, 1 reaming). Larger jumps (resets,
// corrections) are not added; nothing is added before the system is up or
// while the database loads parameters.
//
// The totals are summed in doubles, so that millimetre steps still count on
// totals of many thousand metres; the items are written from them, and a
// value written to a total's item from outside becomes that total's base.
#ifndef DRILLCONTROL_ACCUMULATEDHLMCALCULATOR_H
#define DRILLCONTROL_ACCUMULATEDHLMCALCULATOR_H

#include <cstdint>

#include <boost/mpl/vector.hpp>

#include "QuorSystem/RBSystemEvents.h"
#include "ZelGeneral/activecxt/EventServiceEntry.h"
#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/datapoint/FollowedDatapoints.h"
#include "ZelGeneral/datapoint/IDatapointSubscriber.h"
#include "ZelGeneral/datapoint/ScalarDatapoints.h"
#include "ZelGeneral/event/EventHandler.h"

namespace rb::drillControl {

class AccumulatedHlmCalculator : public zel::datapoint::IDatapointSubscriber {
public:
    static constexpr float kMaxStep = 0.01F;

    // The event service must not be null (zel::assert::AssertNotNullFailure);
    // nothing is owned.
    AccumulatedHlmCalculator(zel::events::IEventService* pEventService, zel::datapoint::BoolDatapoint& loading,
                             zel::datapoint::LongDatapoint& reaming, zel::datapoint::FloatDatapoint& holeLength,
                             zel::datapoint::FloatDatapoint& total, zel::datapoint::FloatDatapoint& reamingTotal,
                             zel::datapoint::FloatDatapoint& pilotingTotal);
    AccumulatedHlmCalculator(const AccumulatedHlmCalculator&) = delete;
    AccumulatedHlmCalculator& operator=(const AccumulatedHlmCalculator&) = delete;

    void onDatapointChanged(zel::datapoint::Datapoint& datapoint) override;

private:
    class InternalEventHandler : public zel::events::EventHandler<boost::mpl::vector<EvSystemUpAndRunning>> {
    public:
        explicit InternalEventHandler(AccumulatedHlmCalculator* pCalculator) : m_pCalculator(pCalculator) {}
        void handle(const EvSystemUpAndRunning&) override { m_pCalculator->onSystemUp(); }

    private:
        AccumulatedHlmCalculator* m_pCalculator;
    };

    void onSystemUp();
    void takeReference();
    void add(double delta);
    static void addTo(double& total, zel::datapoint::FloatDatapoint& datapoint, double delta);

    zel::datapoint::BoolDatapoint& m_loadingDp;
    zel::datapoint::LongDatapoint& m_reamingDp;
    zel::datapoint::FloatDatapoint& m_holeLengthDp;
    zel::datapoint::FloatDatapoint& m_totalDp;
    zel::datapoint::FloatDatapoint& m_reamingTotalDp;
    zel::datapoint::FloatDatapoint& m_pilotingTotalDp;
    bool m_systemUp = false;
    bool m_loading = false;
    std::int32_t m_reamingMode = 0;
    float m_lastHoleLength = 0.0F;
    double m_total = 0.0;
    double m_reamingTotal = 0.0;
    double m_pilotingTotal = 0.0;
    InternalEventHandler m_handler;
    zel::datapoint::FollowedDatapoints m_followed{this};
    zel::events::EventServiceEntry<boost::mpl::vector<EvSystemUpAndRunning>> m_eventEntry;
};

} // namespace rb::drillControl

#endif
