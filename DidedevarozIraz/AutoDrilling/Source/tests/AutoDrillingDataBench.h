// The data object and the event reception of the automatic drilling over
// the rig's fakes, with a machine that only records what is dispatched to
// it: for the reception and for states driven one by one.
#ifndef AUTODRILLING_TESTS_AUTODRILLINGDATABENCH_H
#define AUTODRILLING_TESTS_AUTODRILLINGDATABENCH_H

#include "AutoDrilling/AutoDrillingData.h"
#include "AutoDrillingRig.h"
#include "ZelGeneralTest/ManualClocks.h"
#include "support/ManualTimerService.h"

namespace drilltest {

// A machine that keeps the events dispatched to it.
class RecordingFsm : public zel::fsm::IFsm {
public:
    const ZelString& getName() const override { return m_name; }
    zel::fsm::IState* getTopState() const override { return nullptr; }
    zel::fsm::IState* getCurrentState() const override { return nullptr; }
    bool isInState(const zel::fsm::IState*) const override { return false; }
    void dispatch(const boost::intrusive_ptr<zel::events::Event>& event) override { dispatched.push_back(event); }
    std::vector<boost::intrusive_ptr<zel::events::Event>> dispatched;

private:
    ZelString m_name{"RecordingFsm"};
};

// The data object over the fakes of the rig, its machine recording.
class DataBench : public AutoDrillingParts {
public:
    DataBench() : timer(clock), data(&fsm, inputs(), vectorsFirst(), 1.0), reception(&data, &events) {}
    rb::autoDrilling::AutoDrillingFsmData::Inputs inputs()
    {
        rb::autoDrilling::AutoDrillingFsmData::Inputs w = dataInputs();
        w.polledTimer = &timer;
        return w;
    }
    rb::autoDrilling::AutoDrillingFsmItems vectorsFirst()
    {
        makeFloatVectors();
        return rb::autoDrilling::bindAutoDrillingFsmItems(server);
    }
    void raise(const boost::intrusive_ptr<zel::events::Event>& event)
    {
        events.dispatch(event);
        events.deliver();
    }
    bool reported() const { return !report.reports().empty(); }

    RecordingFsm fsm;
    ruDedu::tools::PolledTimer timer;
    rb::autoDrilling::AutoDrillingFsmData data;
    rb::autoDrilling::AutoDrillingData reception;
};

} // namespace drilltest

#endif
