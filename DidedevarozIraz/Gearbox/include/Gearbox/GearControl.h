// rb::gearbox::GearControl: combines the mechanical, hydraulic and planet
// gearboxes into the gears of the rotation drive. Two-gear configurations
// follow the gearboxes present (one alone stands for both); a three-gear
// configuration uses the mechanical and the hydraulic gearbox together:
//
//     mechanical 1, hydraulic 1: gear 1
//     mechanical 2, hydraulic 1: gear 2
//     mechanical 2, hydraulic 2: gear 3
//
// Shifts are refused while the auxiliary hydraulic system is stopped
// (event 39) or, with a hydraulic gearbox, while the forward and reverse
// rotation pressures differ by more than 10 (event 38). The engaged gear is
// shown on three key LEDs, the gear text item, the current gear item and,
// when configured, the two remote-control outputs.
//
//     GearControl control(122, 122, 122);
//     control.setHydGearbox(&hyd);
//     control.init(conf, report, leds, events, fwd, rew, text, estop, nullptr, nullptr, gear);
//     control.update();   // once per sync cycle
#ifndef GEARBOX_GEARCONTROL_H
#define GEARBOX_GEARCONTROL_H

#include <boost/mpl/vector.hpp>

#include "Gearbox/IGearControl.h"
#include "Gearbox/IKeyLed.h"
#include "QuorSystem/IEventReport.h"
#include "QuorSystem/MotorControlEvents.h"
#include "RBInterface/IConfiguration.h"
#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/datapoint/FollowedDatapoints.h"
#include "ZelGeneral/datapoint/IDatapointSubscriber.h"
#include "ZelGeneral/datapoint/ScalarDatapoints.h"
#include "ZelGeneral/event/EventHandler.h"
#include "ZelGeneral/event/MultiEventSubscription.h"

namespace rb::gearbox {

using GearControlEvents =
    boost::mpl::vector<motorcontrol::EvAuxilarySystemStarted, motorcontrol::EvAuxilarySystemStopped>;

class GearControl : public IGearControl,
                    public zel::datapoint::IDatapointSubscriber,
                    public zel::events::EventHandler<GearControlEvents> {
public:
    static constexpr long kTextNoGear = 2650;
    static constexpr long kTextGear1 = 2651;
    static constexpr long kTextGear2OfThree = 2652;
    static constexpr long kTextHighestGear = 2653;
    // Largest accepted difference of the two rotation pressures for a shift.
    static constexpr double kMaxPressureDifference = 10.0;

    GearControl(long ledKey1, long ledKey2, long ledKey3);
    // Leaves the datapoints and the event service it registered with.
    ~GearControl() override;
    GearControl(const GearControl&) = delete;
    GearControl& operator=(const GearControl&) = delete;

    void setMechGearbox(IMechGearbox* gearbox) override;
    void setHydGearbox(IShiftableGearbox* gearbox) override;
    void setPlanetGearbox(IGearbox* gearbox) override;

    // The services must not be null (zel::assert::AssertNotNullFailure);
    // the remote outputs may be.
    void init(IConfiguration* conf, IEventReport* eventReport, IKeyLed* keyLed,
              zel::events::IEventService* eventService, zel::datapoint::FloatDatapoint* forwardPressure,
              zel::datapoint::FloatDatapoint* reversePressure, zel::datapoint::LongDatapoint* gearText,
              zel::datapoint::BoolDatapoint* emergencyStop, zel::datapoint::BoolDatapoint* remoteOut7,
              zel::datapoint::BoolDatapoint* remoteOut8, zel::datapoint::LongDatapoint* currentGear);

    bool isGearEngaged() const override { return getCurrentGear() != 0; }
    void update() override;
    void selectGear1() override;
    void selectGear2() override;
    void selectGear3() override;
    long getCurrentGear() const override;
    double getCurrentGearRatio() const override;
    double getGearRatio(long gear) const override;
    bool isShifting() const override { return m_shifting; }
    bool isShiftAllowed() override;
    void stopShift() override;
    bool isRatioValid() const override;

    void onDatapointChanged(zel::datapoint::Datapoint& datapoint) override;
    void handle(const motorcontrol::EvAuxilarySystemStarted& event) override;
    void handle(const motorcontrol::EvAuxilarySystemStopped& event) override;

private:
    // The gear the gearbox states stand for (0 none); fault when a gearbox
    // reports one. Answers false when no gearbox is known.
    bool evaluate(long& gear, bool& fault) const;

    void showGear1();
    void showGear2();
    void showGear3();
    void showNoGear();
    void showGearFault();
    void startShift(long gear);
    // The operation on the hydraulic, then the mechanical gearbox, each
    // only when present.
    void forEachPresent(void (IShiftableGearbox::*operation)());
    void writeIndication(bool led1, bool led2, bool led3, bool out7, bool out8, long text, long gear);
    void writeRemoteOutputs(bool out7, bool out8);

    long m_ledKey1;
    long m_ledKey2;
    long m_ledKey3;
    bool m_mechPresent = false;
    bool m_hydPresent = false;
    bool m_planetPresent = false;
    bool m_initialised = false;
    bool m_shifting = false;
    double m_forwardPressure = 0.0;
    double m_reversePressure = 0.0;
    bool m_auxSystemRunning = false;

    zel::datapoint::FloatDatapoint* m_forwardPressureDp = nullptr;
    zel::datapoint::FloatDatapoint* m_reversePressureDp = nullptr;
    zel::datapoint::LongDatapoint* m_gearText = nullptr;
    zel::datapoint::BoolDatapoint* m_emergencyStop = nullptr;
    zel::datapoint::BoolDatapoint* m_remoteOut7 = nullptr;
    zel::datapoint::BoolDatapoint* m_remoteOut8 = nullptr;
    zel::datapoint::LongDatapoint* m_currentGear = nullptr;

    IMechGearbox* m_mechGearbox = nullptr;
    IShiftableGearbox* m_hydGearbox = nullptr;
    IGearbox* m_planetGearbox = nullptr;

    IConfiguration* m_pConf = nullptr;
    IEventReport* m_pEventReport = nullptr;
    IKeyLed* m_pKeyLed = nullptr;
    zel::events::IEventService* m_pEventService = nullptr;
    zel::events::MultiEventSubscription<GearControlEvents> m_subscription;
    zel::datapoint::FollowedDatapoints m_followed;
};

} // namespace rb::gearbox

#endif
