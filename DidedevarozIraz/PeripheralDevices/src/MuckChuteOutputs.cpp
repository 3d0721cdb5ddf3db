/*
 * Switches four outputs that share one auxiliary valve. setOutput() changes a single output when
 * no condition forbids it, while allOff() clears all four on an emergency stop and whenever the
 * auxiliary system starts or stops. Both record the wish in m_on, let updateValve() derive the
 * valve request from it and then write the database items.
 */
#include "PeripheralDevices/MuckChuteOutputs.h"

#include <algorithm>

#include "RBInterface/RigDataPointIds.h"
#include "RigCommon/RigCommonDbItemIds.h"
#include "ZelBasic/AssertionFailure.h"

namespace {

constexpr const char* kMuckChuteOutputsSource = "MuckChuteOutputs";

} // namespace

namespace {

// The position in this table is also the index into m_on, so the order must fit the indexes passed
// to setOutput().
const std::int32_t kMuckChuteOutputItems[] = {DBI_OUT_R_MUCK_SHUTE_UP, DBI_OUT_R_MUCK_SHUTE_DOWN,
                                              DBI_OUT_R_STINGER_UP_MUCK_OPEN, DBI_OUT_R_STINGER_DOWN_MUCK_CLOSE};

} // namespace

MuckChuteOutputs::MuckChuteOutputs(IAuxValve* auxValve, zel::events::IEventService* eventService)
    : m_pAuxValve(auxValve)
{
    zel::assert::assertNotNull(eventService, "AuxValve::pEventService", kMuckChuteOutputsSource, 16);
    zel::assert::assertNotNull(m_pAuxValve, "MuckChuteOutputs::m_pAuxValve", __FILE__, __LINE__);
    m_eventEntry.enter(eventService, this);
}

void MuckChuteOutputs::subscribeItems(const ProcessIdent& process)
{
    m_db.subscribe(DataBaseIdent::own(DBI_DRI_FORCED_OUTPUT), process, false, true);
    m_db.subscribe(DataBaseIdent::own(DBI_EMERGENCY_STOP_ACTIVATED), process, false, true);
}

void MuckChuteOutputs::onItemChanged(const DbParamOrder& order)
{
    const std::int32_t id = order.getDataBaseIdent().id;
    if (id == DBI_DRI_FORCED_OUTPUT) {
        // Forcing blocks later calls of setOutput() but leaves the present outputs as they are.
        m_forcedOutput = order.getBool();
    } else if (id == DBI_EMERGENCY_STOP_ACTIVATED && order.getBool()) {
        // The flag is latched: an order with the value false does not clear it, and setOutput()
        // keeps refusing afterwards.
        m_emergencyStopSeen = true;
        allOff();
    }
}

void MuckChuteOutputs::handle(const rb::motorcontrol::EvAuxilarySystemStarted&)
{
    m_auxSystemRunning = true;
    allOff();
}

void MuckChuteOutputs::handle(const rb::motorcontrol::EvAuxilarySystemStopped&)
{
    m_auxSystemRunning = false;
    allOff();
}

bool MuckChuteOutputs::setOutput(std::size_t index, bool on)
{
    // A refused call returns false and changes nothing, even when it asks for off.
    if (m_forcedOutput || m_emergencyStopSeen || !m_auxSystemRunning) {
        return false;
    }
    // m_on has to change first because updateValve() reads it.
    m_on[index] = on;
    updateValve();
    m_db.setBool(DataBaseIdent::own(kMuckChuteOutputItems[index]), on);
    return true;
}

void MuckChuteOutputs::allOff()
{
    m_on.fill(false);
    updateValve();
    for (std::int32_t id : kMuckChuteOutputItems) {
        m_db.setBool(DataBaseIdent::own(id), false);
    }
}

// The valve is shared by the four outputs: one request while any is on.
void MuckChuteOutputs::updateValve()
{
    const bool needed = std::any_of(m_on.begin(), m_on.end(), [](bool on) { return on; });
    // m_valveHeld pairs each request with one release. A second output switched on makes no new
    // request, and the valve is released when the last one goes off.
    if (needed && !m_valveHeld) {
        m_pAuxValve->request(kAuxValveUser);
    } else if (!needed && m_valveHeld) {
        m_pAuxValve->release(kAuxValveUser);
    }
    m_valveHeld = needed;
}
