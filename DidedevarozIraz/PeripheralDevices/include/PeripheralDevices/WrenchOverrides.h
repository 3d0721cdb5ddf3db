// WrenchOverrides: the operator's choice to ignore the wrench sensors until
// the next make-up or break-out ends; reported as a state event while it
// holds and cleared (through its item) when a make-up or break-out ends.
#ifndef PERIPHERALDEVICES_WRENCHOVERRIDES_H
#define PERIPHERALDEVICES_WRENCHOVERRIDES_H

#include <cstdint>

#include <boost/mpl/vector.hpp>

#include "QuorSystem/IEventReport.h"
#include "QuorSystem/RBSystemEvents.h"
#include "ZelGeneral/activecxt/EventServiceEntry.h"
#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/datapoint/FollowedDatapoints.h"
#include "ZelGeneral/datapoint/IDatapointSubscriber.h"
#include "ZelGeneral/datapoint/ScalarDatapoints.h"
#include "ZelGeneral/event/EventHandler.h"

class IWrenchOverrides {
public:
    virtual bool isOverrideActive() const = 0;
    virtual bool isSensorCheckOverridden() const = 0;

protected:
    ~IWrenchOverrides() = default;
};

using WrenchOverrideEvents = boost::mpl::vector<rb::EvMakeupProgress, rb::EvBreakInProgress>;

class WrenchOverrides : public IWrenchOverrides,
                        public zel::events::EventHandler<WrenchOverrideEvents>,
                        public zel::datapoint::IDatapointSubscriber {
public:
    // The services must not be null (zel::assert::AssertNotNullFailure).
    WrenchOverrides(zel::events::IEventService* eventService, rb::IEventReport* eventReport,
                    zel::datapoint::BoolDatapoint* overrideItem, long eventId);
    ~WrenchOverrides() override = default;
    WrenchOverrides(const WrenchOverrides&) = delete;
    WrenchOverrides& operator=(const WrenchOverrides&) = delete;

    bool isOverrideActive() const override { return m_overrideActive; }
    bool isSensorCheckOverridden() const override { return m_overrideActive; }

    void handle(const rb::EvMakeupProgress& event) override;
    void handle(const rb::EvBreakInProgress& event) override;
    void onDatapointChanged(zel::datapoint::Datapoint& datapoint) override;

private:
    rb::IEventReport* m_pEventReport;
    zel::datapoint::BoolDatapoint* m_dpOverrideWrenchSensorsUntilNextMakeOrBreak;
    std::int32_t m_eventId;
    bool m_overrideActive = false;
    zel::datapoint::FollowedDatapoints m_followed{this};
    zel::events::EventServiceEntry<WrenchOverrideEvents> m_eventEntry;
};

#endif
