/*
 * Reads the maximum on each call and ignores the gear; 5000 gives 100.
 */
#include "RotationMotorFSM/KMTorqueParameters.h"

#include "RBInterface/RigDataPointIds.h"

double KMTorqueParameters::getTorqueStep(long)
{
    bool ok = false;
    return 0.02 * m_db.getFloat(DataBaseIdent(DBI_DRI_ROTA_MAX_TORQUE, DataBaseIdent::kOwnUnitAtConstruction, 0), ok);
}
