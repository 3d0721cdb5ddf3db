/*
 * Writes the positioning currents to the three derrick outputs, requests or releases the auxiliary
 * valve to match them, and maps link values to cylinder values. Orders keep two drive flags up to
 * date; setOutputs reads them before it lets a current out, so a change of drive state acts at the
 * next setOutputs call. Index 0 is traverse, 1 rotation and 2 tilt.
 */
#include "KMPositioning/KalderOutputs.h"

#include "Gearbox/IAuxValve.h"
#include "KMInterface/KMItemIds.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelGeneral/database/DbParamOrder.h"

CylinderOutputKalder::CylinderOutputKalder(const ProcessIdent& process, const PosParameterInterface* params,
                                           IAuxValve* auxValve, std::int32_t thrustMotorRunningItem,
                                           std::int32_t dieselOnItem, std::int32_t highVoltageItem)
    : ICylinderOutput(process, params),
      m_auxValve(auxValve),
      m_thrustMotorRunning(DataBaseIdent::own(thrustMotorRunningItem)),
      m_dieselOn(DataBaseIdent::own(dieselOnItem)),
      m_highVoltage(DataBaseIdent::own(highVoltageItem))
{
    // stopOutputs and setOutputs call the valve without testing the pointer, so it must not be
    // null.
    zel::assert::assertNotNull(auxValve, "CylinderOutputKalder::m_pAuxValve", __FILE__, __LINE__);
    m_db.subscribe(m_thrustMotorRunning, process, false, true);
    m_db.subscribe(m_dieselOn, process, false, true);
    m_db.subscribe(m_highVoltage, process, false, true);
}

bool CylinderOutputKalder::handleOrder(const DbParamOrder& order)
{
    // The base class is asked first; an item it takes does not reach the flags below.
    if (ICylinderOutput::handleOrder(order)) {
        return true;
    }
    const std::int32_t id = order.getDataBaseIdent().id;
    if (id == m_thrustMotorRunning.id) {
        m_thrustMotorRunningOn = order.getBool();
        return true;
    }
    if (id == m_dieselOn.id) {
        m_dieselEngineOn = order.getBool();
        return true;
    }
    return id == m_highVoltage.id;
}

void CylinderOutputKalder::stopOutputs()
{
    m_db.setLong(DataBaseIdent::own(DBI_OUT_R_DERRICK_TRAVERSE), 0);
    m_db.setLong(DataBaseIdent::own(DBI_OUT_R_DERRICK_ROTATION), 0);
    m_db.setLong(DataBaseIdent::own(DBI_OUT_R_DERRICK_TILT), 0);
    m_auxValve->release(kTraverseRotationUser);
    m_auxValve->release(kTiltUser);
}

void CylinderOutputKalder::setOutputs(const ZelVector<long>& currents)
{
    // One running drive is enough. With neither, the requested currents are ignored: all three
    // outputs go to 0 and both valve users are released.
    if (!m_thrustMotorRunningOn && !m_dieselEngineOn) {
        stopOutputs();
        return;
    }
    const std::int32_t traverse = static_cast<std::int32_t>(currents[0]);
    const std::int32_t rotation = static_cast<std::int32_t>(currents[1]);
    const std::int32_t tilt = static_cast<std::int32_t>(currents[2]);
    m_db.setLong(DataBaseIdent::own(DBI_OUT_R_DERRICK_TRAVERSE), traverse);
    m_db.setLong(DataBaseIdent::own(DBI_OUT_R_DERRICK_ROTATION), rotation);
    m_db.setLong(DataBaseIdent::own(DBI_OUT_R_DERRICK_TILT), tilt);
    if (tilt > 0) {
        m_db.setBool(DataBaseIdent::own(DBI_OUT_R_DERRICK_TILT_SUPPORT_BYPASS_PRESSURE_RELIEF), true);
    }
    // Traverse and rotation share one valve user, which is released only when both currents are 0.
    // Currents 0, 300, 0 request it and release the tilt user; 0, 0, -200 do the reverse.
    if (traverse != 0 || rotation != 0) {
        m_auxValve->request(kTraverseRotationUser);
    } else {
        m_auxValve->release(kTraverseRotationUser);
    }
    if (tilt != 0) {
        m_auxValve->request(kTiltUser);
    } else {
        m_auxValve->release(kTiltUser);
    }
}

void GeometryTransformationKalder::linkToCylinderVelocities(const ZelVector<double>& linkVelocities,
                                                            const ZelVector<double>&,
                                                            ZelVector<double>& cylinderVelocities, bool)
{
    // Each link has the cylinder of the same index and needs no conversion: 0.01 for link 0 stays
    // 0.01 for cylinder 0. The two unnamed arguments have no influence.
    for (long i = 0; i < 3; ++i) {
        cylinderVelocities[i] = linkVelocities[i];
    }
}

void GeometryTransformationKalder::linkToCylinderPositions(const ZelVector<double>& linkPositions,
                                                           ZelVector<double>& cylinderPositions)
{
    for (long i = 0; i < 3; ++i) {
        cylinderPositions[i] = linkPositions[i];
    }
}
