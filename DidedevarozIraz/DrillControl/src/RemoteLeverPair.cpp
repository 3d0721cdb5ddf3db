/*
 * Reads two remote levers from the database and turns their positions into direction codes,
 * percentages and scaled integers. update has to run first: it reads the levers, then derives
 * codes and percentages, and the other methods work on that stored state. Second-lever queries
 * take the crane mode the caller expects and compare it with a fresh read of the panel's mode; on
 * a mismatch that lever is treated as neutral or left out.
 */
#include "DrillControl/RemoteLeverPair.h"

#include <algorithm>
#include <cmath>

#include "DrillControl/LeverRegionCode.h"
#include "RBInterface/RigDataPointIds.h"

namespace {

constexpr double kRemoteDeadZoneY = 0.1;
constexpr double kRemoteWeakX = 0.1;
constexpr double kRemoteStrongX = 0.8;
constexpr double kRemoteNeutral = 1e-15;

} // namespace

RemoteLeverPair::RemoteLeverPair()
    : m_secondCode(kNeutralCode), m_firstCode(kNeutralCode), m_secondProportional(0.0), m_firstProportional(0.0)
{
}

// The tolerance is practically zero, so a deflection of 0.05 is not neutral although it lies under
// the 0.1 thresholds used for the codes.
bool RemoteLeverPair::RemoteLever::neutral() const
{
    return std::fabs(x) < kRemoteNeutral && std::fabs(y) < kRemoteNeutral && std::fabs(button) < kRemoteNeutral;
}

void RemoteLeverPair::setFirstLeverButtons(const DataBaseIdent& buttonA, const DataBaseIdent& buttonB)
{
    m_first.buttonA = buttonA;
    m_first.buttonB = buttonB;
    m_first.buttonsConfigured = true;
}

void RemoteLeverPair::setSecondLeverButtons(const DataBaseIdent& buttonA, const DataBaseIdent& buttonB)
{
    m_second.buttonA = buttonA;
    m_second.buttonB = buttonB;
    m_second.buttonsConfigured = true;
}

bool RemoteLeverPair::readLever(RemoteLever& lever, std::int32_t index)
{
    lever.valid = true;
    bool ok = false;
    lever.key = DataBaseIdent(DBI_REMOTE_LEVER_V_X, DataBaseIdent::kOwnUnitAtConstruction, index);
    // A raw 100 becomes 1.0. The result of each read is folded into valid at once, since the next
    // read overwrites ok.
    lever.x = m_db.getFloat(lever.key, ok) * 0.01;
    lever.valid = lever.valid && ok;
    lever.key = DataBaseIdent(DBI_REMOTE_LEVER_V_Y, DataBaseIdent::kOwnUnitAtConstruction, index);
    lever.y = m_db.getFloat(lever.key, ok) * 0.01;
    lever.valid = lever.valid && ok;
    lever.button = 0.0;
    if (lever.buttonsConfigured) {
        const bool a = m_db.getBool(lever.buttonA, ok);
        lever.valid = lever.valid && ok;
        const bool b = m_db.getBool(lever.buttonB, ok);
        lever.valid = lever.valid && ok;
        // Button A wins when both are pressed. A lever without configured buttons keeps 0, and its
        // validity depends on the axes alone.
        lever.button = a ? 1.0 : (b ? -1.0 : 0.0);
    }
    // One failed read discards the whole lever, so no half-read position is left over; valid tells
    // this case from a lever at rest.
    if (!lever.valid) {
        lever.x = 0.0;
        lever.y = 0.0;
        lever.button = 0.0;
    }
    return lever.valid;
}

bool RemoteLeverPair::craneModeIs(bool craneMode)
{
    bool ok = false;
    const bool current =
        m_db.getBool(DataBaseIdent::own(DBI_REMOTEPANEL_IN_CRANE_MODE), ok);
    return current == craneMode;
}

int RemoteLeverPair::directionCode(double x, double y)
{
    return rb::drillControl::leverRegionCode(x, y, {kRemoteDeadZoneY, kRemoteWeakX, kRemoteStrongX});
}

// Maps the deflection within a region to a percentage from 0 to 100. Code 1 with x = 0.55 gives
// (0.55 - 0.1) / 0.9 = 0.5, so 50, while code 3 already ends at 0.8 and reaches 50 at x = 0.45.
// Codes 9 to 14 use negative x and flip its sign first.
double RemoteLeverPair::proportionalValue(int code, double x, double y)
{
    double value = 0.0;
    switch (code) {
    case 0:
        value = 1.0;
        break;
    case 1:
    case 2:
    case 4:
    case 5:
        value = (x - kRemoteWeakX) / (1.0 - kRemoteWeakX);
        break;
    case 3:
        value = (x - kRemoteWeakX) / (kRemoteStrongX - kRemoteWeakX);
        break;
    case 6:
        value = (y - kRemoteDeadZoneY) / (1.0 - kRemoteDeadZoneY);
        break;
    case 8:
        value = (kRemoteDeadZoneY - y) / (1.0 - kRemoteDeadZoneY);
        break;
    default:
        if (code >= 9 && code <= 14) {
            value = (-x - kRemoteWeakX) / (1.0 - kRemoteWeakX);
        }
        break;
    }
    return std::min(std::max(value, 0.0), 1.0) * 100.0;
}

bool RemoteLeverPair::update()
{
    const bool first = readLever(m_first, 0);
    const bool second = first && readLever(m_second, 1);
    m_secondCode = directionCode(m_second.x, m_second.y);
    m_firstCode = directionCode(m_first.x, m_first.y);
    m_secondProportional = craneModeIs(false) ? proportionalValue(m_secondCode, m_second.x, m_second.y) : 0.0;
    m_firstProportional = proportionalValue(m_firstCode, m_first.x, m_first.y);
    return first && second;
}

int RemoteLeverPair::buttonDirection(double button)
{
    if (button > 0.5) {
        return 1;
    }
    if (button < -0.5) {
        return -1;
    }
    return 0;
}

// On a mode mismatch the stored x is cleared as well, so later calls also get 0 until the lever is
// read again.
double RemoteLeverPair::getSecondLeverX(bool craneMode)
{
    if (!craneModeIs(craneMode)) {
        m_second.x = 0.0;
    }
    return m_second.x;
}

double RemoteLeverPair::getSecondLeverY(bool craneMode)
{
    if (!craneModeIs(craneMode)) {
        m_second.y = 0.0;
    }
    return m_second.y;
}

double RemoteLeverPair::getSecondLeverButton(bool craneMode)
{
    if (!craneModeIs(craneMode)) {
        m_second.button = 0.0;
    }
    return m_second.button;
}

int RemoteLeverPair::getSecondLeverButtonDirection(bool craneMode)
{
    return craneModeIs(craneMode) ? buttonDirection(m_second.button) : 0;
}

int RemoteLeverPair::getSecondLeverCode(bool craneMode)
{
    return craneModeIs(craneMode) ? m_secondCode : kNeutralCode;
}

bool RemoteLeverPair::areLeversValid(bool craneMode)
{
    return craneModeIs(craneMode) ? (m_first.valid && m_second.valid) : m_first.valid;
}

bool RemoteLeverPair::areLeversNeutral(bool craneMode)
{
    return craneModeIs(craneMode) ? (m_first.neutral() && m_second.neutral()) : m_first.neutral();
}

int RemoteLeverPair::scaleSecondLeverX(int low, int high, bool craneMode)
{
    if (!craneModeIs(craneMode)) {
        return 0;
    }
    const int h = std::max(high, low);
    const double x = getSecondLeverX(false);
    if (x > 0.0) {
        return static_cast<int>(x * (h - low)) + low;
    }
    return -static_cast<int>((h - low) * -x) - low;
}

int RemoteLeverPair::scaleFirstLever(int low, int high) const
{
    const double p = m_firstProportional;
    if (p > 0.0) {
        // With low 200 and high 1000, 50 percent gives 200 + 400 = 600. A high below low is raised
        // to low, which makes the result low. At 0 percent the result is 0, not low.
        return low + static_cast<int>(p * (std::max(high, low) - low) / 100.0);
    }
    return 0;
}
