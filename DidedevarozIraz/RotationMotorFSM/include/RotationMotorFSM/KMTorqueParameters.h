// KMTorqueParameters: the torque step is 2 % of the rotation's maximum
// torque (DBI_DRI_ROTA_MAX_TORQUE, read when asked), the same in every gear.
#ifndef ROTATIONMOTORFSM_KMTORQUEPARAMETERS_H
#define ROTATIONMOTORFSM_KMTORQUEPARAMETERS_H

#include "RotationMotorFSM/ITorqueParameters.h"
#include "ZelGeneral/database/DataBaseAccess.h"

class KMTorqueParameters : public rb::drillControl::ITorqueParameters {
public:
    double getTorqueStep(long gear) override;

private:
    DataBaseAccess m_db;
};

#endif
