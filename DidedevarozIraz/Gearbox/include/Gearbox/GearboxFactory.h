// GearboxFactory: builds, once at start-up, the gearboxes that the machine
// configuration asks for, every datapoint they use (the own module's
// elements of their items), and the gear control over them, and
// initialises the gear control. An electric drive (drive type 1) has only
// its mechanical gearbox; a hydraulic drive has the planet gearbox, the
// hydraulic gearbox (the compact one when configured) and, when
// configured, the mechanical gearbox of the hydraulic drive. Everything
// built lives as long as the factory.
//
//     GearboxFactory factory(conf, report, leds, valve, server, events, timers, 122, 122, 122);
//     rb::gearbox::GearControl* gears = factory.getGearControl();
#ifndef GEARBOX_GEARBOXFACTORY_H
#define GEARBOX_GEARBOXFACTORY_H

#include <memory>

#include "Gearbox/GearControl.h"
#include "Gearbox/IAuxValve.h"
#include "Gearbox/PlanetGearbox.h"
#include "ZelGeneral/activecxt/ITimerService.h"
#include "ZelGeneral/datapoint/IDatapointServer.h"

class GearboxFactory {
public:
    // A three-gear configuration without both a mechanical and a hydraulic
    // gearbox throws zel::exception::IllegalStateException; null services
    // throw zel::assert::AssertNotNullFailure.
    GearboxFactory(rb::IConfiguration* conf, rb::IEventReport* eventReport, rb::gearbox::IKeyLed* keyLed,
                   IAuxValve* auxValve, zel::datapoint::IDatapointServer* datapointServer,
                   zel::events::IEventService* eventService, zel::time::ITimerService* timerService, long ledKey1,
                   long ledKey2, long ledKey3);
    ~GearboxFactory();
    GearboxFactory(const GearboxFactory&) = delete;
    GearboxFactory& operator=(const GearboxFactory&) = delete;

    rb::gearbox::GearControl* getGearControl() const { return m_gearControl.get(); }

private:
    void connectGearControl();
    zel::datapoint::BoolDatapoint& boolDatapoint(std::int32_t itemId);
    zel::datapoint::LongDatapoint& longDatapoint(std::int32_t itemId);
    zel::datapoint::FloatDatapoint& floatDatapoint(std::int32_t itemId);

    rb::IConfiguration* m_pConf;
    rb::IEventReport* m_pEventReport;
    rb::gearbox::IKeyLed* m_pKeyLed;
    zel::datapoint::IDatapointServer* m_pDatapointServer;
    zel::events::IEventService* m_pEventService;
    std::unique_ptr<rb::gearbox::IMechGearbox> m_mechGearbox;
    std::unique_ptr<rb::gearbox::IShiftableGearbox> m_hydGearbox;
    std::unique_ptr<rb::gearbox::PlanetGearbox> m_planetGearbox;
    std::unique_ptr<rb::gearbox::GearControl> m_gearControl;
};

#endif
