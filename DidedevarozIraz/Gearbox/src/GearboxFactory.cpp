/*
 * Builds the gearboxes that the configuration asks for, binds them to their data items and hands
 * them to one GearControl. An electric drive gets a mechanical gearbox only; any other drive type
 * gets the planet stage, one of two hydraulic gearboxes and, if configured, a mechanical one as
 * well. The constructor does all of this in order: gearboxes, check of the combination, gear
 * control, connection. The factory keeps the gearboxes, while the gear control only receives plain
 * pointers to them.
 */
#include "Gearbox/GearboxFactory.h"

#include "Gearbox/HydCompactGearbox.h"
#include "Gearbox/HydGearbox.h"
#include "Gearbox/MechGearboxForElectricDrive.h"
#include "Gearbox/MechGearboxForHydDrive.h"
#include "RBInterface/RigDataPointIds.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/Exceptions.h"
#include "ZelGeneral/datapoint/DbDatapointConfig.h"

namespace {

constexpr long kGearboxFactoryElectricDrive = 1;

zel::datapoint::DbDatapointConfig ownElement(std::int32_t itemId)
{
    return zel::datapoint::DbDatapointConfig(DataBaseIdent::own(itemId));
}

} // namespace

GearboxFactory::GearboxFactory(rb::IConfiguration* conf, rb::IEventReport* eventReport,
                               rb::gearbox::IKeyLed* keyLed, IAuxValve* auxValve,
                               zel::datapoint::IDatapointServer* datapointServer,
                               zel::events::IEventService* eventService, zel::time::ITimerService* timerService,
                               long ledKey1, long ledKey2, long ledKey3)
    : m_pConf(conf),
      m_pEventReport(eventReport),
      m_pKeyLed(keyLed),
      m_pDatapointServer(datapointServer),
      m_pEventService(eventService)
{
    using namespace rb::gearbox;
    // Only the two services used right here are checked. The others are handed on:
    // GearControl::init() checks the event report, the key LED and the event service, and
    // MechGearboxBase checks the timer service and the auxiliary valve.
    zel::assert::assertNotNull(m_pConf, "GearboxFactory::m_pConf", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_pDatapointServer, "GearboxFactory::m_pDatapointServer", __FILE__, __LINE__);

    if (m_pConf->getDriveType() == kGearboxFactoryElectricDrive) {
        m_mechGearbox = std::make_unique<MechGearboxForElectricDrive>(
            boolDatapoint(DBI_OUT_R_GEAR_SHIFT_1_IN), boolDatapoint(DBI_OUT_R_GEAR_SHIFT_1_OUT),
            boolDatapoint(DBI_INP_V_GEAR_1), boolDatapoint(DBI_INP_V_GEAR_2),
            floatDatapoint(DBI_MACHINE_GEAR_RATIO_GEAR_1), floatDatapoint(DBI_MACHINE_GEAR_RATIO_GEAR_2),
            eventService, timerService, auxValve, eventReport);
    } else {
        m_planetGearbox = std::make_unique<PlanetGearbox>(floatDatapoint(DBI_HYD_PLANET_GEAR_RATIO));
        // This one setting asks for both gearboxes, so it takes part in both choices below and
        // wins over a plain HydGearbox.
        const bool compactAndMech = m_pConf->hasHydCompactAndMechGearbox();
        if (m_pConf->useHydCompactGearbox() || compactAndMech) {
            // The compact gearbox takes a single shift output, which is on for gear 2. HydGearbox
            // uses the same item as its gear 1 output.
            m_hydGearbox = std::make_unique<HydCompactGearbox>(boolDatapoint(DBI_OUT_R_GEAR_SHIFT_1_IN),
                                                               longDatapoint(DBI_HYD_GEAR_ENABLED), eventService,
                                                               timerService);
        } else {
            m_hydGearbox = std::make_unique<HydGearbox>(boolDatapoint(DBI_OUT_R_GEAR_SHIFT_1_IN),
                                                        boolDatapoint(DBI_OUT_R_GEAR_SHIFT_1_OUT),
                                                        longDatapoint(DBI_HYD_GEAR_ENABLED), eventService,
                                                        timerService);
        }
        if (m_pConf->useMechGearboxForHydDrive() || compactAndMech) {
            // Uses the same ratio items as the electric drive's gearbox, but its own gear sensors
            // and a numeric shift output.
            m_mechGearbox = std::make_unique<MechGearboxForHydDrive>(
                longDatapoint(DBI_OUT_R_MECHANICAL_GEARBOX), boolDatapoint(DBI_INP_V_MECH_GEAR_1),
                boolDatapoint(DBI_INP_V_MECH_GEAR_2), floatDatapoint(DBI_MACHINE_GEAR_RATIO_GEAR_1),
                floatDatapoint(DBI_MACHINE_GEAR_RATIO_GEAR_2), eventService, timerService, auxValve, eventReport);
        }
    }
    // Three gears combine both shiftable gearboxes: the gear control reads
    // and commands them without asking whether they exist.
    if (m_pConf->hasThreeGears() && (!m_mechGearbox || !m_hydGearbox)) {
        // An electric drive with three gears always ends here, because that branch builds no
        // hydraulic gearbox. The exception leaves the constructor, so the members built so far are
        // destroyed and no GearControl is created.
        throw zel::exception::IllegalStateException(
            __FILE__, __LINE__,
            "three gears need both a mechanical and a hydraulic gearbox; the configuration lacks one");
    }
    m_gearControl = std::make_unique<GearControl>(ledKey1, ledKey2, ledKey3);
    connectGearControl();
}

GearboxFactory::~GearboxFactory() = default;

void GearboxFactory::connectGearControl()
{
    // The gearboxes are set before init(), because from then on the gear control follows the
    // emergency stop and passes it to the gearboxes it knows. The null tests matter: a set gearbox
    // counts as present.
    if (m_mechGearbox) {
        m_gearControl->setMechGearbox(m_mechGearbox.get());
    }
    if (m_planetGearbox) {
        m_gearControl->setPlanetGearbox(m_planetGearbox.get());
    }
    if (m_hydGearbox) {
        m_gearControl->setHydGearbox(m_hydGearbox.get());
    }
    // Stay null unless the remote outputs are configured, so their items are not requested from
    // the server; GearControl accepts null for both.
    zel::datapoint::BoolDatapoint* remoteOut7 = nullptr;
    zel::datapoint::BoolDatapoint* remoteOut8 = nullptr;
    if (m_pConf->useRemoteGearOutputs()) {
        remoteOut7 = &boolDatapoint(DBI_REMOTE_OUT_FK7);
        remoteOut8 = &boolDatapoint(DBI_REMOTE_OUT_FK8);
    }
    m_gearControl->init(m_pConf, m_pEventReport, m_pKeyLed, m_pEventService,
                        &floatDatapoint(DBI_INP_V_ROTATION_PRESSURE_FWD),
                        &floatDatapoint(DBI_INP_V_ROTATION_PRESSURE_REW), &longDatapoint(DBI_GEAR_ENGAGED_STR_ID),
                        &boolDatapoint(DBI_EMERGENCY_STOP_ACTIVATED), remoteOut7, remoteOut8,
                        &longDatapoint(DBI_CURRENT_GEAR));
}

zel::datapoint::BoolDatapoint& GearboxFactory::boolDatapoint(std::int32_t itemId)
{
    return m_pDatapointServer->getBoolDatapoint(ownElement(itemId));
}

zel::datapoint::LongDatapoint& GearboxFactory::longDatapoint(std::int32_t itemId)
{
    return m_pDatapointServer->getLongDatapoint(ownElement(itemId));
}

zel::datapoint::FloatDatapoint& GearboxFactory::floatDatapoint(std::int32_t itemId)
{
    return m_pDatapointServer->getFloatDatapoint(ownElement(itemId));
}
