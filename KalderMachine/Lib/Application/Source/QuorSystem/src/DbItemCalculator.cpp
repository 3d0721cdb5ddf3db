#include "KMQuorSystem/DbItemCalculator.h"

#include "Base/items/BaseDbTable.h"

namespace {

constexpr std::int32_t kCalcFeedDirection = 1037;            // DBI_SW_FEED_DIRECTION
constexpr std::int32_t kCalcDownreaming = 2131;              // DBI_DOWNREAMING_ACTIVE
constexpr std::int32_t kCalcEncoderFactor = 20542;           // DBI_ABS_SWING_YOKE_ANGLE_ENC_FACTOR
constexpr std::int32_t kCalcActiveForce = 20609;             // DBI_ACTIVE_STINGER_FORCE_KN
constexpr std::int32_t kCalcActivePressure = 20610;          // DBI_ACTIVE_STINGER_PRESSURE_BAR
constexpr std::int32_t kCalcWarnPercent = 20629;             // DBI_STINGER_PRESSURE_LOW_WARN_PROCENT
constexpr std::int32_t kCalcAbortPercent = 20630;            // DBI_STINGER_PRESSURE_LOW_ABORT_PROCENT
constexpr std::int32_t kCalcDrillDirectionType = 20676;      // DBI_DRILL_DIRECTION_TYPE
constexpr std::int32_t kCalcDrillDirectionUpwards = 20731;   // DBI_KM_DRILL_DIRECTION_UPWARDS
constexpr double kCalcEncoderFactorValue = 0.001440829918032787;

DataBaseIdent calcItem(std::int32_t id)
{
    return DataBaseIdent(id, DataBaseIdent::kOwnUnit, 0);
}

} // namespace

// The items of one stinger level.
struct DbItemCalculator::LevelIds {
    std::int32_t force;
    std::int32_t minForce;
    std::int32_t maxForce;
    std::int32_t pressure;
    std::int32_t warnForce;
    std::int32_t abortForce;
    std::int32_t warnPercent;
    std::int32_t abortPercent;
    std::int32_t contactForce;
    std::int32_t lostForce;
    std::int32_t contactPressure;
    std::int32_t lostPressure;
    bool top;
};

namespace {

const DbItemCalculator::LevelIds* calcTopLevel();
const DbItemCalculator::LevelIds* calcBaseLevel();

} // namespace

DbItemCalculator::DbItemCalculator() = default;

void DbItemCalculator::init(const ProcessIdent& process)
{
    const std::int32_t items[] = {20638, 20639, 20645, 20646, 20676, 20609, 20620, 20621, 20622,
                                  20634, 20635, 20612, 20613, 20614, 20641, 20642, -88,   20542};
    for (std::int32_t id : items) {
        m_db.subscribe(calcItem(id), process, false, true);
    }
}

double DbItemCalculator::toPressure(double forceKn) const
{
    return forceKn / (m_cylinderArea * 0.0001) / 100.0;
}

void DbItemCalculator::onDbParamOrder(const DbParamOrder& order)
{
    const LevelIds& top = *calcTopLevel();
    const LevelIds& base = *calcBaseLevel();
    const std::int32_t id = order.getDataBaseIdent().id;
    if (id == kCalcEncoderFactor) {
        m_db.setFloat(calcItem(kCalcEncoderFactor), kCalcEncoderFactorValue);
    } else if (id == base.force || id == base.minForce || id == base.maxForce) {
        onRangeChanged(base, m_baseForce);
    } else if (id == top.force || id == top.minForce || id == top.maxForce) {
        onRangeChanged(top, m_topForce);
    } else if (id == top.contactForce) {
        onContactForce(top, order.getFloat(), m_topContactForce, m_topLostForce);
    } else if (id == top.lostForce) {
        onLostForce(top, order.getFloat(), m_topContactForce, m_topLostForce);
    } else if (id == base.contactForce) {
        onContactForce(base, order.getFloat(), m_baseContactForce, m_baseLostForce);
    } else if (id == base.lostForce) {
        onLostForce(base, order.getFloat(), m_baseContactForce, m_baseLostForce);
    } else if (id == top.warnPercent) {
        onWarningPercent(top);
    } else if (id == top.abortPercent) {
        onAbortPercent(top);
    } else if (id == base.warnPercent) {
        onWarningPercent(base);
    } else if (id == base.abortPercent) {
        onAbortPercent(base);
    } else if (id == kCalcDrillDirectionType) {
        onDrillDirection(order.getLong());
    } else if (id == BaseDbTable::DBI_DB_LOADING_PARAMETERS) {
        m_parametersReady = !order.getBool();
        updateActiveStinger();
    } else if (id == kCalcActiveForce) {
        updateActiveStinger();
    }
}

bool DbItemCalculator::isLevelActive(const LevelIds& level) const
{
    return level.top ? isTopActive() : m_drillDirectionType == 1;
}

void DbItemCalculator::onRangeChanged(const LevelIds& level, double& kept)
{
    double force = readFloat(level.force);
    double minimum = readFloat(level.minForce);
    const double maximum = readFloat(level.maxForce);
    if (maximum < minimum) {
        minimum = maximum - 1.0;
        m_db.setFloat(calcItem(level.minForce), minimum);
    }
    if (force < minimum) {
        force = minimum;
        m_db.setFloat(calcItem(level.force), force);
    } else if (force > maximum) {
        force = maximum;
        m_db.setFloat(calcItem(level.force), force);
    }
    kept = force;
    m_db.setFloat(calcItem(level.pressure), toPressure(force));
    if (kept != m_activeForce && isLevelActive(level)) {
        m_db.setFloat(calcItem(kCalcActiveForce), kept);
    }
    m_db.setFloat(calcItem(level.warnForce), readLong(level.warnPercent) * kept / 100.0);
    m_db.setFloat(calcItem(level.abortForce), readLong(level.abortPercent) * kept / 100.0);
}

void DbItemCalculator::onContactForce(const LevelIds& level, double value, double& contact, double lost)
{
    contact = value;
    if (contact > lost) {
        m_db.setFloat(calcItem(level.contactPressure), toPressure(contact));
    } else {
        m_db.setFloat(calcItem(level.contactForce), lost + 1.0);
    }
}

void DbItemCalculator::onLostForce(const LevelIds& level, double value, double contact, double& lost)
{
    lost = value;
    if (lost < contact) {
        m_db.setFloat(calcItem(level.lostPressure), toPressure(lost));
    } else {
        m_db.setFloat(calcItem(level.lostForce), contact - 1.0);
    }
}

void DbItemCalculator::onWarningPercent(const LevelIds& level)
{
    std::int32_t warning = readLong(level.warnPercent);
    const std::int32_t abort = readLong(level.abortPercent);
    if (abort >= warning) {
        warning = abort + 1;
        m_db.setLong(calcItem(level.warnPercent), warning);
    }
    m_db.setFloat(calcItem(level.warnForce), readFloat(level.force) * warning / 100.0);
    if (isLevelActive(level)) {
        m_db.setLong(calcItem(kCalcWarnPercent), warning);
    }
}

void DbItemCalculator::onAbortPercent(const LevelIds& level)
{
    const std::int32_t warning = readLong(level.warnPercent);
    std::int32_t abort = readLong(level.abortPercent);
    if (abort >= warning) {
        abort = warning - 1;
        m_db.setLong(calcItem(level.abortPercent), abort);
    }
    m_db.setFloat(calcItem(level.abortForce), readFloat(level.force) * abort / 100.0);
    if (isLevelActive(level)) {
        m_db.setLong(calcItem(kCalcAbortPercent), abort);
    }
}

void DbItemCalculator::onDrillDirection(std::int32_t type)
{
    m_drillDirectionType = type;
    if (type < 0 || type > 2) {
        return;
    }
    const LevelIds& level = type == 1 ? *calcBaseLevel() : *calcTopLevel();
    m_db.setBool(calcItem(kCalcDrillDirectionUpwards), type == 2);
    m_db.setBool(calcItem(kCalcDownreaming), type == 1);
    m_db.setLong(calcItem(kCalcFeedDirection), type == 2 ? 1 : 0);
    const double force = readFloat(level.force);
    m_db.setFloat(calcItem(kCalcActiveForce), force);
    m_db.setFloat(calcItem(kCalcActivePressure), toPressure(force));
    m_db.setLong(calcItem(kCalcWarnPercent), readLong(level.warnPercent));
    m_db.setLong(calcItem(kCalcAbortPercent), readLong(level.abortPercent));
}

void DbItemCalculator::updateActiveStinger()
{
    if (!m_parametersReady) {
        return;
    }
    m_activeForce = readFloat(kCalcActiveForce);
    m_db.setFloat(calcItem(kCalcActivePressure), toPressure(m_activeForce));
    if (m_drillDirectionType < 0 || m_drillDirectionType > 2) {
        return;
    }
    const bool top = isTopActive();
    const LevelIds& level = top ? *calcTopLevel() : *calcBaseLevel();
    const double levelForce = top ? m_topForce : m_baseForce;
    if (levelForce != m_activeForce) {
        m_db.setFloat(calcItem(level.force), m_activeForce);
    }
    m_db.setLong(calcItem(kCalcWarnPercent), readLong(level.warnPercent));
    m_db.setLong(calcItem(kCalcAbortPercent), readLong(level.abortPercent));
}

double DbItemCalculator::readFloat(std::int32_t id)
{
    bool ok = false;
    return m_db.getFloat(calcItem(id), ok);
}

std::int32_t DbItemCalculator::readLong(std::int32_t id)
{
    bool ok = false;
    return m_db.getLong(calcItem(id), ok);
}

namespace {

const DbItemCalculator::LevelIds* calcTopLevel()
{
    static const DbItemCalculator::LevelIds top = {20620, 20621, 20622, 20632, 20624, 20625, 20638,
                                                   20639, 20634, 20635, 20636, 20637, true};
    return &top;
}

const DbItemCalculator::LevelIds* calcBaseLevel()
{
    static const DbItemCalculator::LevelIds base = {20612, 20613, 20614, 20616, 20626, 20627, 20645,
                                                    20646, 20641, 20642, 20643, 20644, false};
    return &base;
}

} // namespace
