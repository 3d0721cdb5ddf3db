/*
 * Reads the three axes of an operator lever for one unit from the database and scales them from
 * percent to fractions. The kind and unit given at construction fix the items; read() then stores
 * the axes, or zeroes them when an axis cannot be read or the unit's error byte is set. The
 * neutral and direction tests work on those stored values, so read() comes first.
 */
#include "RigCommon/LeverData.h"

#include <cmath>

#include "RigCommon/RigCommonDbItemIds.h"
#include "ZelBasic/DebugInfo.h"

namespace {

constexpr const char* kLeverDataSource = "RigCommon/RigCommon/Source/LeverData";
constexpr double kLeverPercent = 0.01;
constexpr double kLeverNeutral = 1e-15;

DataBaseIdent noLeverItem() { return DataBaseIdent::own(DataBaseIdent::kNoId); }

struct LeverItems {
    std::int32_t x;
    std::int32_t y;
    std::int32_t z;
    std::int32_t error;
};

// Indexed by the lever kind, so the order of the rows matters.
constexpr LeverItems kLeverItems[] = {
    {DBI_LEVER_V_X, DBI_LEVER_V_Y, DBI_LEVER_V_Z, DBI_CONNECTED_LEVER_ERROR},
    {DBI_OPT_1_LEVER_V_X, DBI_OPT_1_LEVER_V_Y, DBI_OPT_1_LEVER_V_Z, DBI_OPT_1_CONNECTED_LEVER_ERROR},
    {DBI_OPT_2_LEVER_V_X, DBI_OPT_2_LEVER_V_Y, DBI_OPT_2_LEVER_V_Z, DBI_OPT_2_CONNECTED_LEVER_ERROR},
};

} // namespace

LeverData::LeverData(std::int32_t leverKind, std::int32_t unit)
    : m_x(0.0),
      m_y(0.0),
      m_z(0.0),
      m_valid(false),
      m_unit(unit),
      m_xItem(noLeverItem()),
      m_yItem(noLeverItem()),
      m_zItem(noLeverItem()),
      m_errorItem(noLeverItem())
{
    // The unit later picks one of the four bytes in a 32-bit error word, so it has to stay within
    // 0 to 3.
    if (m_unit < 0) {
        DebugInfo::reportAssert(kLeverDataSource, 32);
        m_unit = 0;
    } else if (m_unit > 3) {
        DebugInfo::reportAssert(kLeverDataSource, 38);
        m_unit = 3;
    }
    if (leverKind >= 0 && leverKind <= 2) {
        const LeverItems& items = kLeverItems[leverKind];
        m_xItem = DataBaseIdent(items.x, DataBaseIdent::kOwnUnitAtConstruction, m_unit);
        m_yItem = DataBaseIdent(items.y, DataBaseIdent::kOwnUnitAtConstruction, m_unit);
        m_zItem = DataBaseIdent(items.z, DataBaseIdent::kOwnUnitAtConstruction, m_unit);
        m_errorItem = DataBaseIdent::own(items.error);
    }
}

void LeverData::readAxis(const DataBaseIdent& key, double& axis)
{
    // Stays false for a lever kind without items, which makes read() fail.
    bool ok = false;
    if (key.id != DataBaseIdent::kNoId) {
        axis = m_db.getFloat(key, ok) * kLeverPercent;
    }
    m_valid = m_valid && ok;
}

bool LeverData::read()
{
    m_valid = true;
    readAxis(m_xItem, m_x);
    readAxis(m_yItem, m_y);
    readAxis(m_zItem, m_z);
    std::uint32_t errors = 0;
    if (m_errorItem.id != DataBaseIdent::kNoId) {
        bool ok = false;
        errors = static_cast<std::uint32_t>(m_db.getLong(m_errorItem, ok));
    }
    // Each unit owns one byte: for unit 2, errors 65536 shifted by 16 gives 1 and fails, while 256
    // gives 0 and passes.
    m_valid = m_valid && ((errors >> (8 * m_unit)) & 0xFFu) == 0;
    if (!m_valid) {
        m_x = 0.0;
        m_y = 0.0;
        m_z = 0.0;
    }
    return m_valid;
}

bool LeverData::isNeutral() const
{
    return std::fabs(m_z) < kLeverNeutral && std::fabs(m_y) < kLeverNeutral && std::fabs(m_x) < kLeverNeutral;
}

std::int32_t LeverData::zDirection() const
{
    if (m_z > 0.5) {
        return 1;
    }
    if (m_z < -0.5) {
        return -1;
    }
    return 0;
}

LeverPair::LeverPair(std::int32_t leverKind, std::int32_t firstUnit, std::int32_t secondUnit)
    : m_first(leverKind, firstUnit), m_second(leverKind, secondUnit)
{
}

bool LeverPair::read()
{
    // Both reads run before the results are combined; a direct && would skip the second lever when
    // the first fails.
    const bool first = m_first.read();
    const bool second = m_second.read();
    return first && second;
}
