// The jog input manager hands the drilling states the jog input panel,
// with its enables refreshed at each request:
//
//     lever neutral                       wait for neutral cleared
//     blocked by datapoint A or B         nothing enabled
//     gear change running, or waiting     feed and Z, no rotation
//     for neutral after one
//     otherwise                           everything enabled
//
// With the gear change option the manager follows the automatic gear
// change events on the event service; a change that ends while the lever
// is deflected keeps rotation off until the lever has been neutral once.
// With the block subscription option it follows the two block datapoints,
// with the trigger-mode option the trigger-mode datapoint.
#ifndef MAINDRILLFSM_JOGINPUTMANAGER_H
#define MAINDRILLFSM_JOGINPUTMANAGER_H

#include <memory>

#include <boost/mpl/vector.hpp>

#include "MainDrillFSM/GearChangeEvents.h"
#include "MainDrillFSM/JogInput.h"
#include "ZelGeneral/activecxt/EventServiceEntry.h"
#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/datapoint/FollowedDatapoints.h"
#include "ZelGeneral/datapoint/IDatapointSubscriber.h"
#include "ZelGeneral/datapoint/ScalarDatapoints.h"
#include "ZelGeneral/event/EventHandler.h"

namespace rb::drillfsm {

class IJogInputManager {
public:
    virtual ~IJogInputManager() = default;
    virtual IJogInputPanel& getJogInputPanel() = 0;
    // 1 operator panel, 2 remote panel.
    virtual int getInputSource() = 0;
};

class JogInputManagerBaseClass : public zel::datapoint::IDatapointSubscriber {
public:
    using GearEvents = boost::mpl::vector<EvStartAutoGearChange, EvAutoGearChangeDone, EvAutoGearChangeFailed>;

    // Nothing is owned; a null event service throws AssertNotNullFailure.
    JogInputManagerBaseClass(zel::events::IEventService* eventService, bool subscribeBlocks, bool followGearChanges,
                             zel::datapoint::BoolDatapoint* blockA, zel::datapoint::BoolDatapoint* blockB);
    JogInputManagerBaseClass(const JogInputManagerBaseClass&) = delete;
    JogInputManagerBaseClass& operator=(const JogInputManagerBaseClass&) = delete;

    void onDatapointChanged(zel::datapoint::Datapoint& datapoint) override;
    virtual JogInputOpPanel& currentPanel() = 0;

    bool isGearChangeActive() const { return m_gearChangeActive; }
    bool isWaitingForNeutral() const { return m_waitForNeutral; }

protected:
    // Refreshes the enables of the panel (see the header's table).
    void refreshEnables(JogInputOpPanel& panel);

private:
    class GearEventHandler : public zel::events::EventHandler<GearEvents> {
    public:
        explicit GearEventHandler(JogInputManagerBaseClass& manager) : m_manager(manager) {}
        void handle(const EvStartAutoGearChange&) override { m_manager.m_gearChangeActive = true; }
        void handle(const EvAutoGearChangeDone&) override { m_manager.onGearChangeEnded(); }
        void handle(const EvAutoGearChangeFailed&) override { m_manager.onGearChangeEnded(); }

    private:
        JogInputManagerBaseClass& m_manager;
    };

    void onGearChangeEnded();

    bool m_blockedByA = false;
    bool m_blockedByB = false;
    bool m_gearChangeActive = false;
    bool m_waitForNeutral = false;
    std::unique_ptr<GearEventHandler> m_pGearEventHandler;
    zel::datapoint::FollowedDatapoints m_followed{this};
    zel::events::EventServiceEntry<GearEvents> m_gearEntry;
};

class JogInputManagerOnlyOpPanel : public IJogInputManager, public JogInputManagerBaseClass {
public:
    // A null panel throws AssertNotNullFailure; the datapoints may be null
    // when their option is off.
    JogInputManagerOnlyOpPanel(zel::events::IEventService* eventService, JogInputOpPanel* panel,
                               bool subscribeBlocks, bool followGearChanges, bool useTriggerMode,
                               zel::datapoint::BoolDatapoint* blockA, zel::datapoint::BoolDatapoint* blockB,
                               zel::datapoint::BoolDatapoint* triggerMode);

    IJogInputPanel& getJogInputPanel() override;
    int getInputSource() override { return 1; }
    JogInputOpPanel& currentPanel() override { return *m_pJogInputOpPanel; }
    void onDatapointChanged(zel::datapoint::Datapoint& datapoint) override;

private:
    JogInputOpPanel* m_pJogInputOpPanel;
    bool m_useTriggerMode;
    zel::datapoint::BoolDatapoint* m_pTriggerMode;
    zel::datapoint::FollowedDatapoints m_followedTriggerMode{this};
};

} // namespace rb::drillfsm

#endif
