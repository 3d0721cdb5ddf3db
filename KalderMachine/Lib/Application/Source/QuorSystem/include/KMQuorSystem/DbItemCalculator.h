// DbItemCalculator: keeps the stinger force parameters consistent. Given
// every database order of the drill context's process, it keeps each
// minimum force below its maximum and the set force inside the range,
// turns forces (kN) into pressures (bar) over the stinger cylinder area of
// 122.7 cm², derives the low-pressure warning and abort forces from their
// percentages (the warning above the abort), keeps each rock-contact force
// above its lost-contact force, picks the active stinger (top for drill
// direction types 0 and 2, base for 1) and copies its values to the
// generic active-stinger items. DBI_ABS_SWING_YOKE_ANGLE_ENC_FACTOR is
// set back to its fixed value whenever it is written.
//
// Corrections are written back to the database, whose order for the
// changed item then recomputes what depends on it; the database notifies
// only real changes, so this ends.
#ifndef KMQUORSYSTEM_DBITEMCALCULATOR_H
#define KMQUORSYSTEM_DBITEMCALCULATOR_H

#include <cstdint>

#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/database/DbParamOrder.h"
#include "ZelGeneral/mail/ProcessIdent.h"

class DbItemCalculator {
public:
    DbItemCalculator();

    // Subscribes the process that receives the orders to the 18 items.
    void init(const ProcessIdent& process);
    void onDbParamOrder(const DbParamOrder& order);

    // The pressure in bar of a stinger force in kN.
    double toPressure(double forceKn) const;

    // The items of one stinger level.
    struct LevelIds;

private:

    void onRangeChanged(const LevelIds& level, double& kept);
    void onContactForce(const LevelIds& level, double value, double& contact, double lost);
    void onLostForce(const LevelIds& level, double value, double contact, double& lost);
    void onWarningPercent(const LevelIds& level);
    void onAbortPercent(const LevelIds& level);
    void onDrillDirection(std::int32_t type);
    void updateActiveStinger();
    bool isTopActive() const { return m_drillDirectionType == 0 || m_drillDirectionType == 2; }
    bool isLevelActive(const LevelIds& level) const;

    double readFloat(std::int32_t id);
    std::int32_t readLong(std::int32_t id);

    DataBaseAccess m_db;
    double m_cylinderArea = 122.7;
    std::int32_t m_drillDirectionType = 0;
    double m_activeForce = 0.0;
    double m_topForce = 0.0;
    double m_baseForce = 0.0;
    double m_topContactForce = 0.0;
    double m_topLostForce = 0.0;
    double m_baseContactForce = 0.0;
    double m_baseLostForce = 0.0;
    bool m_parametersReady = false;
};

#endif
