/*
 * Combines a mechanical, a hydraulic and a planet gearbox, as far as they are present, into one
 * gear number and one ratio, and shows the gear on key LEDs, data items and optional remote
 * outputs. The gearboxes are set first, then init() connects the rest. A select method checks the
 * interlocks, commands the gearboxes and marks a shift as running; nothing here waits for it to
 * finish. Instead update() reads the gearbox states afresh and decodes them through a table.
 * m_shifting links the two: it keeps the shift display standing while the states still give no
 * gear.
 */
#include "Gearbox/GearControl.h"

#include <cmath>
#include <cstddef>

#include "Base/eventreport/EventReporting.h"
#include "RBInterface/RigEventIds.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/DebugInfo.h"

namespace rb::gearbox {

namespace {

constexpr const char* kGearControlSource = "GearControl";
// The gear engaged for a pair of gearbox states (mechanical, hydraulic).
struct GearRow {
    long mech;
    long hyd;
    long gear;
};

// Gear 2 differs from gear 1 only in the mechanical gearbox and from gear 3 only in the hydraulic
// one. The pair (1, 2) has no row and so counts as no gear.
constexpr GearRow kThreeGears[] = {{1, 1, 1}, {2, 1, 2}, {2, 2, 3}};
// Both gearboxes must agree: (1, 2), with one of them still in the old gear, is no gear.
constexpr GearRow kTwoGears[] = {{1, 1, 1}, {2, 2, 2}};

// A fault of either gearbox is a fault; a pair not in the table no gear.
template <std::size_t kRows>
void decodeGear(long m, long h, const GearRow (&rows)[kRows], long& gear, bool& fault)
{
    if (m == IShiftableGearbox::kFault || h == IShiftableGearbox::kFault) {
        fault = true;
        return;
    }
    // Without a matching row gear stays untouched, so the caller must preset it; evaluate() sets
    // it to 0.
    for (const GearRow& row : rows) {
        if (row.mech == m && row.hyd == h) {
            gear = row.gear;
            return;
        }
    }
}

} // namespace

GearControl::GearControl(long ledKey1, long ledKey2, long ledKey3)
    : m_ledKey1(ledKey1), m_ledKey2(ledKey2), m_ledKey3(ledKey3), m_followed(this)
{
}

GearControl::~GearControl()
{
    // Before init() there is no event service to leave, and m_pEventService must not be used.
    if (!m_initialised) {
        return;
    }
    m_pEventService->unsubscribe(&m_subscription);
    m_pEventService->removeEventHandler(this);
}

void GearControl::setMechGearbox(IMechGearbox* gearbox)
{
    // The gearbox is not owned and must not be null: the present flag is set whatever the pointer,
    // and later calls go through it unchecked.
    m_mechGearbox = gearbox;
    m_mechPresent = true;
}

void GearControl::setHydGearbox(IShiftableGearbox* gearbox)
{
    m_hydGearbox = gearbox;
    m_hydPresent = true;
}

void GearControl::setPlanetGearbox(IGearbox* gearbox)
{
    m_planetGearbox = gearbox;
    m_planetPresent = true;
}

void GearControl::init(IConfiguration* conf, IEventReport* eventReport, IKeyLed* keyLed,
                       zel::events::IEventService* eventService, zel::datapoint::FloatDatapoint* forwardPressure,
                       zel::datapoint::FloatDatapoint* reversePressure, zel::datapoint::LongDatapoint* gearText,
                       zel::datapoint::BoolDatapoint* emergencyStop, zel::datapoint::BoolDatapoint* remoteOut7,
                       zel::datapoint::BoolDatapoint* remoteOut8, zel::datapoint::LongDatapoint* currentGear)
{
    m_pConf = conf;
    m_pEventReport = eventReport;
    m_pKeyLed = keyLed;
    m_pEventService = eventService;
    // The checks come before the first use of the pointers. The two remote outputs are not
    // checked, because null is allowed for them; writeRemoteOutputs() skips a null one.
    zel::assert::assertNotNull(m_pConf, "GearControl::m_pConf", kGearControlSource, 82);
    zel::assert::assertNotNull(m_pEventReport, "GearControl::m_pEventReport", kGearControlSource, 83);
    zel::assert::assertNotNull(m_pKeyLed, "GearControl::m_pKeyLed", kGearControlSource, 84);
    zel::assert::assertNotNull(m_pEventService, "GearControl::m_pEventService", kGearControlSource, 85);
    zel::assert::assertNotNull(forwardPressure, "GearControl::m_pForwardPressure", __FILE__, __LINE__);
    zel::assert::assertNotNull(reversePressure, "GearControl::m_pReversePressure", __FILE__, __LINE__);
    zel::assert::assertNotNull(gearText, "GearControl::m_pGearText", __FILE__, __LINE__);
    zel::assert::assertNotNull(emergencyStop, "GearControl::m_pEmergencyStop", __FILE__, __LINE__);
    zel::assert::assertNotNull(currentGear, "GearControl::m_pCurrentGear", __FILE__, __LINE__);

    m_forwardPressureDp = forwardPressure;
    m_reversePressureDp = reversePressure;
    m_gearText = gearText;
    m_emergencyStop = emergencyStop;
    m_remoteOut7 = remoteOut7;
    m_remoteOut8 = remoteOut8;
    m_currentGear = currentGear;

    // Read once here, so that the pressure check in isShiftAllowed() has values before a change is
    // reported.
    m_forwardPressure = m_forwardPressureDp->get();
    m_reversePressure = m_reversePressureDp->get();

    m_followed.follow(*m_forwardPressureDp);
    m_followed.follow(*m_reversePressureDp);
    m_followed.follow(*m_emergencyStop);

    m_pEventService->addEventHandler(this);
    m_pEventService->subscribe(&m_subscription);
    // Set last: update() does nothing and the destructor leaves the event service alone until
    // everything above is in place.
    m_initialised = true;
}

// Returns false only if there is no shiftable gearbox to ask. A fault comes back as true with
// fault set and gear 0.
bool GearControl::evaluate(long& gear, bool& fault) const
{
    gear = 0;
    fault = false;
    if (m_pConf->hasThreeGears()) {
        // Both pointers are used without asking for the present flags, so a three-gear
        // configuration needs both gearboxes set.
        const long m = m_mechGearbox->getState();
        const long h = m_hydGearbox->getState();
        decodeGear(m, h, kThreeGears, gear, fault);
        return true;
    }
    long m = 0;
    long h = 0;
    if (m_mechPresent && m_hydPresent) {
        m = m_mechGearbox->getState();
        h = m_hydGearbox->getState();
    } else if (m_mechPresent) {
        // A single gearbox stands in for both halves of the pair: state 2 becomes (2, 2) and
        // decodes to gear 2, state 0 becomes (0, 0) and gives no gear.
        m = h = m_mechGearbox->getState();
    } else if (m_hydPresent) {
        m = h = m_hydGearbox->getState();
    } else {
        return false;
    }
    decodeGear(m, h, kTwoGears, gear, fault);
    return true;
}

// Has to be called repeatedly to follow a shift, since the gearboxes do not announce a finished
// one here. The fault is tested first because it also leaves gear at 0.
void GearControl::update()
{
    if (!m_initialised) {
        return;
    }
    long gear = 0;
    bool fault = false;
    if (!evaluate(gear, fault)) {
        DebugInfo::reportAssert(kGearControlSource, 194);
        return;
    }
    if (fault) {
        showGearFault();
    } else if (gear == 1) {
        showGear1();
    } else if (gear == 2) {
        showGear2();
    } else if (gear == 3) {
        showGear3();
    } else if (!m_shifting) {
        showNoGear();
    }
}

// Returns 0 for no gear, for a running shift and for a fault alike.
long GearControl::getCurrentGear() const
{
    long gear = 0;
    bool fault = false;
    if (!evaluate(gear, fault)) {
        DebugInfo::reportAssert(kGearControlSource, 323);
        return 0;
    }
    return gear;
}

// Each refusal is reported as an event, so a call is more than a query. The pressures matter only
// with a hydraulic gearbox; the sign of their difference does not, and a difference of exactly
// kMaxPressureDifference still passes.
bool GearControl::isShiftAllowed()
{
    if (!m_auxSystemRunning) {
        m_pEventReport->report(EV_PUMP_OFF_WARNING, zel::eventreport::EventReporting::reportingIdent());
        return false;
    }
    if (m_hydPresent && std::fabs(m_forwardPressure - m_reversePressure) > kMaxPressureDifference) {
        m_pEventReport->report(EV_NO_GEAR_CHANGE_ROTA_PRESS_HIGH, zel::eventreport::EventReporting::reportingIdent());
        return false;
    }
    return true;
}

void GearControl::selectGear1()
{
    if (!isShiftAllowed()) {
        return;
    }
    // Gear 1 is state 1 of each gearbox in both tables, so three gears need no case of their own.
    forEachPresent(&IShiftableGearbox::shiftToGear1);
    startShift(1);
}

void GearControl::selectGear2()
{
    if (!isShiftAllowed()) {
        return;
    }
    if (m_pConf->hasThreeGears()) {
        // Matches the row {2, 1, 2}. Coming from gear 3 (2, 2) only the hydraulic gearbox moves,
        // coming from gear 1 (1, 1) only the mechanical one.
        m_hydGearbox->shiftToGear1();
        m_mechGearbox->shiftToGear2();
    } else {
        forEachPresent(&IShiftableGearbox::shiftToGear2);
    }
    startShift(2);
}

void GearControl::selectGear3()
{
    if (!m_pConf->hasThreeGears()) {
        DebugInfo::reportAssert(kGearControlSource, 251);
        return;
    }
    if (!isShiftAllowed()) {
        return;
    }
    m_hydGearbox->shiftToGear2();
    m_mechGearbox->shiftToGear2();
    startShift(3);
}

void GearControl::stopShift()
{
    forEachPresent(&IShiftableGearbox::stop);
    // With the flag cleared, the next update() may show no gear instead of keeping the shift
    // display.
    m_shifting = false;
}

// Calls the operation through the interface, hydraulic gearbox first, so each gearbox runs its own
// override.
void GearControl::forEachPresent(void (IShiftableGearbox::*operation)())
{
    if (m_hydPresent) {
        (m_hydGearbox->*operation)();
    }
    if (m_mechPresent) {
        (m_mechGearbox->*operation)();
    }
}

// The hydraulic gearbox has no ratio of its own and is not asked; an absent gearbox does not make
// the ratio invalid.
bool GearControl::isRatioValid() const
{
    if (m_mechPresent && !m_mechGearbox->isRatioValid()) {
        return false;
    }
    if (m_planetPresent && !m_planetGearbox->isRatioValid()) {
        return false;
    }
    return true;
}

double GearControl::getCurrentGearRatio() const
{
    // The hydraulic gearbox adds no factor, but without a gear in it the ratio is 0. A mechanical
    // gearbox without a gear gives 0 by its own getRatio(), which makes the product 0 too.
    if (m_hydPresent) {
        const long h = m_hydGearbox->getState();
        if (h == IShiftableGearbox::kNoGear || h == IShiftableGearbox::kFault) {
            return 0.0;
        }
    }
    // An absent stage counts as 1.0: planet 4.0 and mechanical 2.5 give 10.0, the planet stage
    // alone 4.0.
    const double planet = m_planetPresent ? m_planetGearbox->getRatio() : 1.0;
    const double mech = m_mechPresent ? m_mechGearbox->getRatio() : 1.0;
    return planet * mech;
}

double GearControl::getGearRatio(long gear) const
{
    if (gear < 1 || gear > 3) {
        DebugInfo::reportAssertValue(kGearControlSource, 363, static_cast<std::int32_t>(gear));
        return 0.0;
    }
    const double planet = m_planetPresent ? m_planetGearbox->getRatio() : 1.0;
    double mech = 1.0;
    if (m_mechPresent) {
        // Gears 2 and 3 both use mechanical gear 2, as in kThreeGears. The configured ratio is
        // taken, whatever gear is engaged.
        mech = gear == 1 ? m_mechGearbox->getRatioGear1() : m_mechGearbox->getRatioGear2();
    }
    return planet * mech;
}

void GearControl::onDatapointChanged(zel::datapoint::Datapoint& datapoint)
{
    if (&datapoint == m_forwardPressureDp) {
        m_forwardPressure = m_forwardPressureDp->get();
    } else if (&datapoint == m_reversePressureDp) {
        m_reversePressure = m_reversePressureDp->get();
    } else if (&datapoint == m_emergencyStop) {
        // Only the activation is passed on; releasing the emergency stop shifts nothing.
        if (m_emergencyStop->get()) {
            forEachPresent(&IShiftableGearbox::onEmergencyStop);
        }
    }
}

void GearControl::handle(const motorcontrol::EvAuxilarySystemStarted&)
{
    m_auxSystemRunning = true;
}

void GearControl::handle(const motorcontrol::EvAuxilarySystemStopped&)
{
    m_auxSystemRunning = false;
}

void GearControl::writeRemoteOutputs(bool out7, bool out8)
{
    if (!m_pConf->useRemoteGearOutputs()) {
        return;
    }
    if (m_remoteOut7 != nullptr) {
        m_remoteOut7->set(out7);
    }
    if (m_remoteOut8 != nullptr) {
        m_remoteOut8->set(out8);
    }
}

// Writes all indications together, so that LEDs, remote outputs, text and current gear item
// describe the same gear.
void GearControl::writeIndication(bool led1, bool led2, bool led3, bool out7, bool out8, long text, long gear)
{
    const long keys[] = {m_ledKey1, m_ledKey2, m_ledKey3};
    const bool on[] = {led1, led2, led3};
    for (int i = 0; i < 3; ++i) {
        if (on[i]) {
            m_pKeyLed->ledOn(keys[i]);
        } else {
            m_pKeyLed->ledOff(keys[i]);
        }
    }
    writeRemoteOutputs(out7, out8);
    m_gearText->set(static_cast<std::int32_t>(text));
    m_currentGear->set(static_cast<std::int32_t>(gear));
}

void GearControl::showGear1()
{
    writeIndication(true, false, false, false, true, kTextGear1, 1);
    m_shifting = false;
}

void GearControl::showGear2()
{
    if (m_pConf->hasThreeGears()) {
        // Gear 2 of three leaves both remote outputs off, the same pattern as no gear; the current
        // gear item tells them apart.
        writeIndication(false, true, false, false, false, kTextGear2OfThree, 2);
    } else {
        writeIndication(false, true, false, true, false, kTextHighestGear, 2);
    }
    m_shifting = false;
}

void GearControl::showGear3()
{
    if (!m_pConf->hasThreeGears()) {
        DebugInfo::reportAssert(kGearControlSource, 458);
        return;
    }
    writeIndication(false, false, true, true, false, kTextHighestGear, 3);
    m_shifting = false;
}

void GearControl::showNoGear()
{
    // m_shifting needs no reset, as update() comes here only when it is already false.
    writeIndication(false, false, false, false, false, kTextNoGear, 0);
}

void GearControl::showGearFault()
{
    writeIndication(false, false, false, false, false, kTextNoGear, 0);
    // A fault ends the shift display. If the gearbox still reaches its gear later, the next
    // update() shows it.
    m_shifting = false;
}

void GearControl::startShift(long gear)
{
    const long keys[] = {m_ledKey1, m_ledKey2, m_ledKey3};
    if (gear < 1 || gear > 3) {
        // A wrong gear leaves the LEDs as they are, but the items below are still written.
        DebugInfo::reportAssertValue(kGearControlSource, 521, static_cast<std::int32_t>(gear));
    } else {
        for (long i = 1; i <= 3; ++i) {
            if (i == gear) {
                m_pKeyLed->setLed(keys[i - 1], 2);
            } else {
                m_pKeyLed->ledOff(keys[i - 1]);
            }
        }
    }
    writeRemoteOutputs(false, false);
    m_gearText->set(static_cast<std::int32_t>(kTextNoGear));
    m_currentGear->set(0);
    // Holds this display until update() finds a gear or a fault, or stopShift() clears it. A gear
    // that was already engaged is therefore shown again at the next update().
    m_shifting = true;
}

} // namespace rb::gearbox
