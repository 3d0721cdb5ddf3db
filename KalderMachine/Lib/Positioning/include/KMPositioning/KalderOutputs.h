// CylinderOutputKalder: the Kalder machine's cylinder outputs. The three
// derrick valve currents (-1500 .. 1500) are written only while the thrust
// motor runs or the diesel engine is on; otherwise all three are 0. The
// auxiliary valve is requested for user 18 while the traverse or rotation
// current is not 0 and for user 24 while the tilt current is not 0, and
// DBI_OUT_R_DERRICK_TILT_SUPPORT_BYPASS_PRESSURE_RELIEF goes true with a
// positive tilt current.
//
// GeometryTransformationKalder: each cylinder moves its own link, so
// positions and velocities are copied one to one.
#ifndef KMPOSITIONING_KALDEROUTPUTS_H
#define KMPOSITIONING_KALDEROUTPUTS_H

#include <cstdint>

#include "Pos/ICylinderOutput.h"
#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/mail/ProcessIdent.h"

class IAuxValve;

class CylinderOutputKalder : public ICylinderOutput {
public:
    static constexpr long kTraverseRotationUser = 18;
    static constexpr long kTiltUser = 24;

    // Subscribes the process to the three items; the valve is not owned.
    CylinderOutputKalder(const ProcessIdent& process, const PosParameterInterface* params, IAuxValve* auxValve,
                         std::int32_t thrustMotorRunningItem, std::int32_t dieselOnItem,
                         std::int32_t highVoltageItem);

    bool handleOrder(const DbParamOrder& order) override;
    void stopOutputs() override;
    void setOutputs(const ZelVector<long>& currents) override;

private:
    IAuxValve* m_auxValve;
    DataBaseIdent m_thrustMotorRunning;
    DataBaseIdent m_dieselOn;
    DataBaseIdent m_highVoltage;
    bool m_thrustMotorRunningOn = false;
    bool m_dieselEngineOn = false;
    DataBaseAccess m_db;
};

class GeometryTransformationKalder : public IGeometryTransformations {
public:
    explicit GeometryTransformationKalder(const PosParameterInterface* params) : IGeometryTransformations(params) {}

    void linkToCylinderVelocities(const ZelVector<double>& linkVelocities, const ZelVector<double>& linkPositions,
                                  ZelVector<double>& cylinderVelocities, bool regulating) override;
    void linkToCylinderPositions(const ZelVector<double>& linkPositions,
                                 ZelVector<double>& cylinderPositions) override;
};

#endif
