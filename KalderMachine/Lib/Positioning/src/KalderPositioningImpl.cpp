/*
 * Creates the machine's own positioning parts and stores them in the component pointers of the
 * base class. The order of creation matters: the handlers come first because later parts take
 * their links and cylinders, the geometry precedes the position data that uses it, and the rig
 * position functions come last because they need the position data.
 */
#include "KMPositioning/KalderPositioningImpl.h"

#include "KMInterface/KMItemIds.h"
#include "KMPositioning/KalderOutputs.h"
#include "KMPositioning/KalderPosData.h"
#include "KMPositioning/PositionDataKalder.h"
#include "KMPositioning/RigPosFunctionsKalder.h"
#include "RBInterface/RigDataPointIds.h"

KalderPositioningItems KalderPositioningImpl::moveProcessItems()
{
    // The values are assigned by position, so their order must follow the members of
    // KalderPositioningItems.
    return {DBI_INP_V_LENGTH_SENS,          DBI_THRUST_MOTOR_RUNNING,    DBI_MIN_CROSSHEAD_POS_TRANSPORT,
            DBI_MIN_TILT_ANGLE_DRILLING,    DBI_DIESEL_ENGINE_ON,        DBI_INP_V_HIGH_VOLTAGE_QUOR4,
            DBI_MAX_DERRICK_ROTATION_ANGLE};
}

KalderPositioningImpl::KalderPositioningImpl(ZelProcessBase* process, std::int32_t cycleTimeMs, IAuxValve* auxValve,
                                             LinkModelCalcData* linkModel, const KalderPositioningItems& items,
                                             KalderPosStingerInterlock& interlock, ZelStopWatch::TickSource ticks)
    : IRigSpecificMoveImplementations(process, cycleTimeMs)
{
    const ProcessIdent ident = getProcessIdent();
    // The parts receive this object while it is still being constructed, so their constructors
    // must not use a component that is created further down.
    m_linkDataHandler = new LinkDataHandlerKalder(ident, this);
    m_cylinderDataHandler = new CylinderDataHandlerKalder(ident, this);
    m_geometry = new GeometryTransformationKalder(this);
    m_cylinderOutput =
        new CylinderOutputKalder(ident, this, auxValve, items.thrustMotorRunning, items.dieselOn, items.highVoltage);
    m_positionData = new PositionDataKalder(getLinks(), getCylinders().getSize(), cycleTimeMs, m_geometry, *this, ticks);
    m_rigPosFunctions = new RigPosFunctionsKalder(getLinks(), getCylinders(), cycleTimeMs, m_positionData, linkModel,
                                                  this, items.lengthSens, items.minCrossheadPos, items.minTiltAngle,
                                                  items.maxDerrickRotation, interlock, ticks);
}

KalderPositioningImpl::~KalderPositioningImpl()
{
    // The parts are held as plain pointers from new, so they need this explicit release.
    deleteComponents();
}

bool KalderPositioningImpl::handleOrder(const DbParamOrder& order)
{
    return !isKalderUnhandledOrder(order) && IRigSpecificMoveImplementations::handleOrder(order);
}

PositionDataKalder& KalderPositioningImpl::getKalderPositionData() const
{
    // The cast is unchecked and holds only because the constructor stores a PositionDataKalder
    // here; another type would make the access undefined. The same goes for the getter below.
    return *static_cast<PositionDataKalder*>(m_positionData);
}

RigPosFunctionsKalder& KalderPositioningImpl::getKalderRigPosFunctions() const
{
    return *static_cast<RigPosFunctionsKalder*>(m_rigPosFunctions);
}
