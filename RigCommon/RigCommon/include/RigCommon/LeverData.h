// LeverData: one operator lever (joystick) of up to three axes, read from
// the items the lever modules fill, and LeverPair, two levers of one kind.
//
// Items by lever kind (axes: element = unit, -100 .. 100 percent; error:
// one 32-bit word whose byte n is non-zero while the lever of unit n has a
// connection error):
//
//     0  DBI_LEVER_V_X / _Y / _Z, DBI_CONNECTED_LEVER_ERROR
//     1  DBI_OPT_1_LEVER_V_X / _Y / _Z, DBI_OPT_1_CONNECTED_LEVER_ERROR
//     2  DBI_OPT_2_LEVER_V_X / _Y / _Z, DBI_OPT_2_CONNECTED_LEVER_ERROR
//     any other kind has no items and never reads valid
//
// A read scales the axes to -1 .. 1 (value times 0.01); a failed read or a
// connection error of the lever's unit makes it invalid with all axes 0. A
// unit outside 0 .. 3 is a failed check and taken as 0 or 3.
//
//     LeverData lever(0, 1);
//     if (lever.read() && lever.zDirection() > 0) { ... }
#ifndef RIGCOMMON_LEVERDATA_H
#define RIGCOMMON_LEVERDATA_H

#include <cstdint>

#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/database/DataBaseIdent.h"

class LeverData {
public:
    LeverData(std::int32_t leverKind, std::int32_t unit);

    // Reads the three axes and the connection error; answers validity.
    bool read();
    // All three axes below 1e-15 in magnitude.
    bool isNeutral() const;
    // 1 when z > 0.5, -1 when z < -0.5, else 0.
    std::int32_t zDirection() const;

    double getX() const { return m_x; }
    double getY() const { return m_y; }
    double getZ() const { return m_z; }
    bool isValid() const { return m_valid; }
    // The unit after correction.
    std::int32_t getUnit() const { return m_unit; }

private:
    // Adds one axis to the read: the value times 0.01, or invalid.
    void readAxis(const DataBaseIdent& key, double& axis);

    double m_x;
    double m_y;
    double m_z;
    bool m_valid;
    DataBaseAccess m_db;
    std::int32_t m_unit;
    DataBaseIdent m_xItem;
    DataBaseIdent m_yItem;
    DataBaseIdent m_zItem;
    DataBaseIdent m_errorItem;
};

class LeverPair {
public:
    LeverPair(std::int32_t leverKind, std::int32_t firstUnit, std::int32_t secondUnit);
    virtual ~LeverPair() = default;

    // Reads both levers, always both; true when both are valid.
    virtual bool read();

    const LeverData& first() const { return m_first; }
    const LeverData& second() const { return m_second; }

private:
    LeverData m_first;
    LeverData m_second;
};

#endif
