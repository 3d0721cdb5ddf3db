#include "DrillControl/ManualDrillFeedControlHandler.h"

#include "DrillControl/ManualDrillFeedControlData.h"
#include "DrillControl/ManualDrillFeedControlEvents.h"
#include "DrillControl/SharedEvent.h"
#include "ZelGeneral/fsm/ExternalTransition.h"
#include "ZelGeneral/fsm/InitialTransition.h"
#include "ZelGeneral/fsm/InternalTransition.h"
#include "ZelGeneral/fsm/State.h"

namespace rb {
namespace drillControl {
namespace drillFeedControl {

namespace {

using MData = ManualDrillFeedControlData;
using MState = zel::fsm::State<MData>;

class SMain : public MState {
public:
    explicit SMain(MData* data) : MState("SMain", data) {}
};

class SDisabled : public MState {
public:
    explicit SDisabled(MData* data) : MState("SDisabled", data) {}
    void onEntry(const zel::events::Event&) override { getFsm()->setSymbolStatus(5); }
};

class SDFCPending : public MState {
public:
    explicit SDFCPending(MData* data) : MState("SDFCPending", data) {}
    void onEntry(const zel::events::Event&) override { getFsm()->setSymbolStatus(0); }
};

class SDFCActiveDrilling : public MState {
public:
    explicit SDFCActiveDrilling(MData* data) : MState("SDFCActiveDrilling", data) {}
    void onEntry(const zel::events::Event&) override
    {
        getFsm()->setLowBitForceStopLatched(false);
        if (getFsm()->isCollaringActive()) {
            getFsm()->startCollaringRegulation();
        } else {
            getFsm()->startBitForceRegulation();
        }
    }
    void onExit(const zel::events::Event&) override { getFsm()->stopRegulation(); }
};

class SError : public MState {
public:
    explicit SError(MData* data) : MState("SError", data) {}
    void onEntry(const zel::events::Event&) override { getFsm()->setSymbolStatus(3); }
    void onExit(const zel::events::Event&) override { getFsm()->setSymbolStatus(0); }
};

class SErrorLengthSensor : public MState {
public:
    explicit SErrorLengthSensor(MData* data) : MState("SErrorLengthSensor", data) {}
    void onEntry(const zel::events::Event&) override { getFsm()->requestStopFeed(); }
};

class TLockedDrillTowardsRock
    : public zel::fsm::InternalTransition<rb::drillfsm::EvDrillRotationAndFeedTowardsRockEnter, 0, MData> {
public:
    explicit TLockedDrillTowardsRock(MData* data) : InternalTransition("TLockedDrillTowardsRock", data) {}
    void action(const rb::drillfsm::EvDrillRotationAndFeedTowardsRockEnter&) override
    {
        getFsm()->setLockedDrillTowardsRock(true);
    }
};

class TLockedDrillFeedOff : public zel::fsm::InternalTransition<rb::drillfsm::EvLockedDrillFeedOff, 0, MData> {
public:
    explicit TLockedDrillFeedOff(MData* data) : InternalTransition("TLockedDrillFeedOff", data) {}
    void action(const rb::drillfsm::EvLockedDrillFeedOff&) override { getFsm()->setLockedDrillTowardsRock(false); }
};

class TDisabled : public zel::fsm::InternalTransition<EvExecuteManDFC, 0, MData> {
public:
    explicit TDisabled(MData* data) : InternalTransition("TDisabled", data) {}
};

class TDFCPending : public zel::fsm::InternalTransition<EvExecuteManDFC, 0, MData> {
public:
    explicit TDFCPending(MData* data) : InternalTransition("TDFCPending", data) {}
    void action(const EvExecuteManDFC&) override
    {
        MData& d = *getFsm();
        if ((d.isBitForceStartReached() || d.isCollaringActive()) && d.isLockedDrillTowardsRock() &&
            !d.isNetForceResetRunning()) {
            d.post(sharedEvent<EvStartDFC>());
        }
    }
};

class TShowDFCBitForceSymbol : public zel::fsm::InternalTransition<EvDFCBitforceActive, 0, MData> {
public:
    explicit TShowDFCBitForceSymbol(MData* data) : InternalTransition("TShowDFCBitForceSymbol", data) {}
    void action(const EvDFCBitforceActive&) override { getFsm()->setSymbolStatus(1); }
};

class TShowDFCPenRateSymbol : public zel::fsm::InternalTransition<EvDFCPenetrationRateActive, 0, MData> {
public:
    explicit TShowDFCPenRateSymbol(MData* data) : InternalTransition("TShowDFCPenRateSymbol", data) {}
    void action(const EvDFCPenetrationRateActive&) override { getFsm()->setSymbolStatus(2); }
};

// The low bit force stop, once per stay in active drilling.
class TDFCActiveDrilling : public zel::fsm::InternalTransition<EvExecuteManDFC, 0, MData> {
public:
    explicit TDFCActiveDrilling(MData* data) : InternalTransition("SDFCActiveDrilling", data) {}
    void action(const EvExecuteManDFC&) override
    {
        MData& d = *getFsm();
        if (d.isBitForceSufficient() || d.isCollaringActive() || d.isLowBitForceStopLatched()) {
            return;
        }
        d.setLowBitForceStopLatched(true);
        d.reportEvent(MData::kLowBitForceEvent);
        d.post(sharedEvent<EvDrillStopError>());
        d.requestStopFeed();
    }
};

template <class Ev>
zel::fsm::ExternalTransition<Ev, 0, MData>* mdfcTransition(const char* name, zel::fsm::IState* target, MData* data)
{
    return new zel::fsm::ExternalTransition<Ev, 0, MData>(name, target, data);
}

} // namespace

ManualDrillFeedControlHandler::ManualDrillFeedControlHandler() : Fsm("ManualDrillFeedControlHandler", 200) {}

void ManualDrillFeedControlHandler::build(ManualDrillFeedControlData* data)
{
    auto* main = addElement(new SMain(data));
    auto* pending = addElement(new SDFCPending(data));
    auto* active = addElement(new SDFCActiveDrilling(data));
    auto* disabled = addElement(new SDisabled(data));
    auto* error = addElement(new SError(data));
    auto* lengthSensor = addElement(new SErrorLengthSensor(data));
    m_states[kMain] = main;
    m_states[kDFCPending] = pending;
    m_states[kDFCActiveDrilling] = active;
    m_states[kDisabled] = disabled;
    m_states[kError] = error;
    m_states[kErrorLengthSensor] = lengthSensor;

    main->addSubState(pending);
    main->addSubState(active);
    main->addSubState(disabled);
    main->addSubState(error);
    error->addSubState(lengthSensor);
    main->setInitialTransition(addElement(new zel::fsm::InitialTransition<MData>(disabled, data)));

    main->addTransition(addElement(new TLockedDrillTowardsRock(data)));
    main->addTransition(addElement(new TLockedDrillFeedOff(data)));

    disabled->addTransition(addElement(new TDisabled(data)));
    disabled->addTransition(addElement(mdfcTransition<EvEnableDFC>("pSDisabled -> pSDFCPending", pending, data)));

    pending->addTransition(addElement(new TDFCPending(data)));
    pending->addTransition(
        addElement(mdfcTransition<EvStartDFC>("pSDFCPending -> m_pSActiveStartDFC", active, data)));
    pending->addTransition(addElement(mdfcTransition<EvDisableDFC>("pSDFCPending -> pSDisabled", disabled, data)));

    active->addTransition(addElement(mdfcTransition<rb::drillfsm::EvLockedDrillFeedOff>(
        "pSDFCActiveDrilling -> pSDFCPending", pending, data)));
    active->addTransition(
        addElement(mdfcTransition<EvDisableDFC>("pSDFCActiveDrilling -> pSDisabled", disabled, data)));
    active->addTransition(addElement(mdfcTransition<EvDrillLengthSensorError>(
        "pSDFCActiveDrilling -> pSErrorLengthSensor", lengthSensor, data)));
    active->addTransition(addElement(mdfcTransition<rb::drillfsm::EvBitForceControlError>(
        "pSDFCActiveDrilling -> m_pSErrorDrilling", error, data)));
    active->addTransition(addElement(mdfcTransition<rb::drillfsm::EvPenetrationRateControlError>(
        "pSDFCActiveDrilling -> m_pSErrorDrilling", error, data)));
    active->addTransition(addElement(new TShowDFCBitForceSymbol(data)));
    active->addTransition(addElement(new TShowDFCPenRateSymbol(data)));
    active->addTransition(addElement(new TDFCActiveDrilling(data)));

    error->addTransition(addElement(mdfcTransition<EvDisableDFC>("pSError -> pSDisabled", disabled, data)));
    error->addTransition(addElement(mdfcTransition<rb::drillfsm::EvDrillRotationAndFeedTowardsRockEnter>(
        "pSError -> pSDFCPending", pending, data)));

    setTopState(main);
    initialize();
}

} // namespace drillFeedControl
} // namespace drillControl
} // namespace rb
