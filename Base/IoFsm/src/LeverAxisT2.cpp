/*
 * Turns a raw lever reading into a signed deflection around a learned neutral and writes it to the
 * database with the raw value, the deviation and the error flags. setRaw() checks the limits and
 * scales the sample; readingStep() then checks it against the neutral switch and a second channel
 * and publishes it or, during calibration, feeds learn(). A set error flag forces the published
 * value to 0, and clearBits() drops a flag only near zero deflection or while parameters load.
 * configure() comes first; settings then arrive through onParameterChange(), which also starts and
 * ends calibration.
 */
#include "IoFsm/LeverAxisT2.h"

#include <algorithm>
#include <cmath>

#include "Base/io/DiginItem.h"
#include "Base/io/IOBase.h"
#include "Base/io/OwnItemChange.h"
#include "Base/items/BaseDbTable.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/can/CanOpenCodes.h"
#include "ZelGeneral/database/DataBaseTable.h"
#include "ZelGeneral/database/DbParamOrder.h"

namespace {

constexpr double kLeverLimitFraction = 0.04;
constexpr double kLeverNearZero = 0.0001;
constexpr std::int32_t kLeverSwitchThreshold = 500;
constexpr double kLeverSupplySum = 1023.0;
// Compared after counting up, so the fourth disagreeing reading is the one that sets a flag.
constexpr std::int32_t kLeverDisagreementLimit = 3;
// Compared before counting up: three supervise() calls without a reading are tolerated and the
// fourth reports.
constexpr std::int32_t kLeverMissingLimit = 2;

// One side of the lever's travel from neutral: the raw distance it stays
// at zero, and the gain beyond it.
struct LeverSide {
    double zone;
    double gain;
};

// The side of the given gain: a positive gain widens the offset by the k
// whole gain steps of the dead band and becomes 1 / (1 / gain - k);
// another leaves both as they are.
LeverSide leverSide(double gain, double offset, double deadBand)
{
    if (gain > 0.0) {
        // With gain 0.004, offset 20 and dead band 0.05, 0.05 / 0.004 = 12.5 gives k = 12, so the
        // zone is 32 and the gain 1 / (250 - 12) = 1 / 238. A raw distance of 270 still gives (270
        // - 32) / 238 = 1, so full travel is kept. The dead band must stay below 1, or the divisor
        // could reach zero.
        const double k = std::trunc(deadBand / gain);
        return {offset + k, 1.0 / (1.0 / gain - k)};
    }
    return {offset, gain};
}

// The order's number whatever kind its item is.
double leverNumber(const DbParamOrder& order)
{
    return order.getType() == DB_KIND_FLOAT ? static_cast<double>(order.getFloat())
                                            : static_cast<double>(order.getLong());
}

} // namespace

// Both gains start at 0, so the scaled value stays 0 until gains arrive as parameters or from a
// calibration.
LeverAxisT2::LeverAxisT2(DataBaseAccess database, IDataBaseTable* table)
    : AinBase(database), m_pTable(table), m_rawMax(10000.0), m_rawMin(0.0), m_deadBand(0.0),
      m_deadBandIdent(unbound()), m_pOwner(nullptr), m_pSwitchAnalog(nullptr), m_pSwitchDigital(nullptr),
      m_switchChannel(-1), m_pSupply(nullptr), m_supplyChannel(0), m_switchBand(0),
      m_switchBandIdent(unbound()), m_switchActive(false), m_scale(1.0), m_errorFlags(0),
      m_errorFlagsIdent(unbound()), m_lowerLimit(0), m_upperLimit(10000), m_upperFractionIdent(unbound()),
      m_lowerFractionIdent(unbound()), m_calibrated(false), m_calibrating(false), m_gainUp(0.0),
      m_gainDown(0.0), m_gainUpIdent(unbound()), m_gainDownIdent(unbound()), m_neutral(0),
      m_neutralIdent(unbound()), m_learnedMax(0.0), m_learnedMin(0.0), m_minTravel(0),
      m_minTravelIdent(unbound()), m_minReachedIdent(unbound()), m_maxReachedIdent(unbound()),
      m_supplyTolerance(0.0), m_supplyToleranceIdent(unbound()), m_oneSided(false),
      m_loadingParameters(false), m_loadingIdent(unbound()), m_deviationIdent(unbound()),
      m_calibSwitchIdent(unbound()), m_calibResultIdent(unbound()), m_disagreementCount(0),
      m_missingCount(0), m_newReading(false), m_supervisionStarted(false)
{
}

LeverAxisT2::~LeverAxisT2() = default;

IDataBaseTable& LeverAxisT2::table() { return m_pTable != nullptr ? *m_pTable : *DataBaseTable::instance(); }

void LeverAxisT2::configure(const ProcessIdent& process, const LeverAxisDbTableItem& entry)
{
    // The old subscriptions are dropped while the idents still name the old items; the assignments
    // below overwrite them.
    unsubscribeParameters(parameters());
    const std::int32_t element = entry.m_lQualifier;
    m_rawIdent = ownItem(entry.m_lRawItemId, element);
    m_valueIdent = ownItem(entry.m_lValueItemId, element);
    m_statusIdent = ownItem(entry.m_lOkItemId, element);
    m_deviationIdent = ownItem(entry.m_lDeflectionItemId, element);
    m_errorFlagsIdent = ownItem(entry.m_lStatusItemId, element);
    m_offsetIdent = ownItem(entry.m_lOffsetItemId, element);
    m_neutralIdent = ownItem(entry.m_lZeroItemId, element);
    m_gainUpIdent = ownItem(entry.m_lGainPosItemId, element);
    m_gainDownIdent = ownItem(entry.m_lGainNegItemId, element);
    m_upperFractionIdent = ownItem(entry.m_lUpperLimitItemId, element);
    m_lowerFractionIdent = ownItem(entry.m_lLowerLimitItemId, element);
    m_deadBandIdent = ownItem(entry.m_lDeadZoneItemId, entry.m_lDeadZoneQualifier);
    m_calibSwitchIdent = ownItem(entry.m_lCalibModeItemId, entry.m_lCalibQualifier);
    m_calibResultIdent = ownItem(entry.m_lCalibratedItemId, element);
    m_minTravelIdent = ownItem(entry.m_lMinDeflectionItemId, element);
    m_minReachedIdent = ownItem(entry.m_lLowerReachedItemId, element);
    m_maxReachedIdent = ownItem(entry.m_lUpperReachedItemId, element);
    m_switchChannel = entry.m_lResolveId > 0 ? entry.m_lResolveId : -1;
    m_switchBandIdent = ownItem(entry.m_lZeroZoneItemId, element);
    m_supplyChannel = entry.m_lLinkedObjectId > 0 ? entry.m_lLinkedObjectId : 0;
    m_supplyToleranceIdent = ownItem(entry.m_lFactorItemId, entry.m_lFactorQualifier);
    m_scale = entry.m_dScale;
    m_oneSided = entry.m_bOneSided;
    m_loadingIdent = ownItem(BaseDbTable::DBI_DB_LOADING_PARAMETERS, 0);
    subscribeParameters(process, parameters());
    if (isBound(m_rawIdent)) {
        table().getMaxValue(m_rawIdent.id, m_rawMax);
        table().getMinValue(m_rawIdent.id, m_rawMin);
    }
    // Until fraction parameters arrive, 4 % of the range at each end is out of limits: a range of
    // 0 to 10000 gives 400 and 9600.
    const double span = m_rawMax - m_rawMin;
    m_upperLimit = static_cast<std::int32_t>(m_rawMax - kLeverLimitFraction * span);
    m_lowerLimit = static_cast<std::int32_t>(m_rawMin + kLeverLimitFraction * span);
    bool ok = false;
    // A failed read counts as not calibrated, just like an unbound result item.
    m_calibrated = isBound(m_calibResultIdent) && m_database.getBool(m_calibResultIdent, ok) && ok;
    if (m_calibrated) {
        clearBits(kNotCalibrated);
    } else {
        setBits(kNotCalibrated);
    }
}

void LeverAxisT2::writeErrorFlags(std::uint32_t flags)
{
    // Flags are set and cleared several times per reading; only a real change reaches the
    // database.
    if (flags == m_errorFlags) {
        return;
    }
    m_errorFlags = flags;
    if (isBound(m_errorFlagsIdent)) {
        m_database.setLong(m_errorFlagsIdent, static_cast<std::int32_t>(flags));
    }
}

void LeverAxisT2::setBits(std::uint32_t bits) { writeErrorFlags(m_errorFlags | bits); }

void LeverAxisT2::clearBits(std::uint32_t bits)
{
    // Latches a flag while the lever is deflected, so an error that ends in mid-travel does not
    // let the output jump from 0 to the current deflection. m_value is that of the last scaled
    // sample, so a flag cleared from setRaw() goes one reading after the return to neutral.
    if (std::fabs(m_value) < kLeverNearZero || m_loadingParameters) {
        writeErrorFlags(m_errorFlags & ~bits);
    }
}

void LeverAxisT2::computeScaled()
{
    const double r = m_raw;
    const double n = m_neutral;
    const LeverSide up = leverSide(m_gainUp, m_offset, m_deadBand);
    const LeverSide down = leverSide(m_gainDown, m_offset, m_deadBand);
    // With neutral 5000, both zones 20 and both gains 0.004, 5145 gives 0.004 * 125 = 0.5, 4855
    // gives -0.5 and 4980 to 5020 give 0. Subtracting the zone lets the value grow from 0 at its
    // edge instead of jumping. A one-sided lever reads 0 everywhere below.
    if (r > n + up.zone) {
        m_value = up.gain * (r - n - up.zone);
    } else if (r >= n - down.zone || m_oneSided) {
        m_value = 0.0;
    } else {
        m_value = down.gain * (r - (n - down.zone));
    }
}

void LeverAxisT2::setRaw(std::int32_t raw)
{
    m_raw = raw;
    // A sample outside the limits leaves m_value at the last scaled deflection; the flag set here
    // is what makes readingStep() publish 0.
    if (raw < m_lowerLimit) {
        setBits(kBelowLowerLimit);
        return;
    }
    clearBits(kBelowLowerLimit);
    if (raw > m_upperLimit) {
        setBits(kAboveUpperLimit);
        return;
    }
    clearBits(kAboveUpperLimit);
    computeScaled();
}

bool LeverAxisT2::supplyOk()
{
    if (m_pSupply == nullptr) {
        return true;
    }
    // The two channels are expected to mirror each other: 500 and 503 add up to 1003, 20 short of
    // 1023, a deviation of about 0.02. The result describes this reading alone, while the flag may
    // outlast it through clearBits().
    const double deviation = std::fabs(m_pSupply->getRaw() + m_raw - kLeverSupplySum) / kLeverSupplySum;
    if (deviation > m_supplyTolerance) {
        setBits(kSupplyFault);
        return false;
    }
    clearBits(kSupplyFault);
    return true;
}

// Checks the switch against the raw position. One counter serves both kinds of disagreement and
// restarts when switch and position agree, so a brief mismatch at the edge sets no flag.
void LeverAxisT2::superviseNeutralSwitch(bool active)
{
    m_switchActive = active;
    const std::int32_t deviation = m_raw - m_neutral;
    const bool outOfNeutral = deviation > m_offset || deviation < -m_offset;
    // The band is a full width centred on neutral, and 2.0 keeps the half of an odd one: 5 gives
    // 2.5. A band of 0 makes inSwitchBand false at every position, which turns off the check for
    // an inactive switch in neutral.
    const double halfBand = m_switchBand / 2.0;
    const bool inSwitchBand = deviation > -halfBand && deviation < halfBand;
    if (active) {
        if (outOfNeutral) {
            if (++m_disagreementCount > kLeverDisagreementLimit) {
                setBits(kSwitchActiveOutOfNeutral);
            }
        } else {
            m_disagreementCount = 0;
            clearBits(kSwitchActiveOutOfNeutral);
        }
        // A band wider than the offset overrules the count made just above, so an active switch
        // inside it never adds up to a fault.
        if (inSwitchBand) {
            m_disagreementCount = 0;
            clearBits(kSwitchInactiveInNeutral);
        }
        return;
    }
    if (outOfNeutral) {
        m_disagreementCount = 0;
        clearBits(kSwitchActiveOutOfNeutral);
    } else if (inSwitchBand) {
        if (++m_disagreementCount > kLeverDisagreementLimit) {
            setBits(kSwitchInactiveInNeutral);
        }
    } else {
        m_disagreementCount = 0;
        clearBits(kSwitchInactiveInNeutral);
    }
}

void LeverAxisT2::readingStep()
{
    if (m_pSwitchAnalog != nullptr) {
        superviseNeutralSwitch(m_pSwitchAnalog->getRaw() > kLeverSwitchThreshold);
    } else if (m_pSwitchDigital != nullptr) {
        superviseNeutralSwitch(m_pSwitchDigital->value());
    }
    if (m_calibrating) {
        learn();
    } else if (isBound(m_rawIdent)) {
        // Any flag gives 0, including one the switch check has just set. supplyOk() runs after
        // this line, so its fault has to zero the value separately.
        double value = m_errorFlags != 0 ? 0.0 : m_scale * m_value;
        if (!supplyOk()) {
            value = 0.0;
        }
        m_database.setLong(m_rawIdent, m_raw);
        if (isBound(m_deviationIdent)) {
            m_database.setFloat(m_deviationIdent, static_cast<float>(m_raw - m_neutral));
        }
        if (isBound(m_valueIdent)) {
            m_database.setFloat(m_valueIdent, value);
        }
    }
    m_newReading = true;
}

// Takes the reading when there is a digital switch, and update() takes it otherwise, so a cycle
// that calls both counts disagreements once.
void LeverAxisT2::neutralSwitchStep()
{
    if (m_pSwitchDigital != nullptr) {
        readingStep();
    }
}

void LeverAxisT2::update()
{
    if (m_pSwitchDigital == nullptr) {
        readingStep();
    }
    m_supervisionStarted = true;
}

void LeverAxisT2::supervise()
{
    if (m_supervisionStarted && m_pOwner != nullptr && m_pOwner->getUnitState() != canopen::kOperationalState) {
        setBits(kModuleNotOperational);
        // Neutral as a substitute sample brings the deflection to 0, provided neutral lies within
        // the limits, and readingStep() publishes it at once.
        setRaw(m_neutral);
        readingStep();
        return;
    }
    // m_newReading is not lowered here. It has to be lowered between calls, or one old reading
    // keeps passing as new; the substitute step below raises it too, and the next call would then
    // take the fault back.
    if (m_newReading) {
        clearBits(kNoReading);
        m_missingCount = 0;
        return;
    }
    if (m_missingCount > kLeverMissingLimit) {
        setBits(kNoReading);
        setRaw(m_neutral);
        readingStep();
    } else {
        ++m_missingCount;
    }
}

void LeverAxisT2::setExternalError(bool error)
{
    if (error) {
        setBits(kExternalError);
    } else {
        clearBits(kExternalError);
    }
}

void LeverAxisT2::startCalibration()
{
    // A fitted switch must confirm neutral, because the present raw value becomes the zero point.
    // A refusal leaves m_calibrating false, so the next switch-on order tries again.
    if ((m_pSwitchAnalog != nullptr || m_pSwitchDigital != nullptr) && !m_switchActive) {
        return;
    }
    m_neutral = m_raw;
    m_learnedMax = m_raw;
    m_learnedMin = m_raw;
    m_value = 0.0;
    if (isBound(m_valueIdent)) {
        m_database.setFloat(m_valueIdent, 0.0);
    }
    m_calibrated = false;
    setBits(kNotCalibrated);
    // learn() only ever sets the two reached items to true, so each run has to reset them here.
    for (const DataBaseIdent* ident : {&m_calibResultIdent, &m_minReachedIdent, &m_maxReachedIdent}) {
        if (isBound(*ident)) {
            m_database.setBool(*ident, false);
        }
    }
    m_calibrating = true;
}

void LeverAxisT2::learn()
{
    if (isBound(m_rawIdent)) {
        m_database.setLong(m_rawIdent, m_raw);
    }
    if (isBound(m_valueIdent)) {
        // Shows the position within the whole raw range instead of using the gains: with 0 to
        // 10000 and scale 1, 7500 gives 7500 / 5000 - 1 = 0.5.
        m_database.setFloat(m_valueIdent, m_scale * m_raw / ((m_rawMax - m_rawMin) / 2.0) - m_scale);
    }
    // A reading whose channels disagree must not stretch the learned extremes, since the gains are
    // derived from them.
    if (!supplyOk()) {
        return;
    }
    m_learnedMax = std::max<double>(m_learnedMax, m_raw);
    m_learnedMin = std::min<double>(m_learnedMin, m_raw);
    const double z = std::max(m_offset, m_minTravel);
    if (m_learnedMin - m_neutral < -z && isBound(m_minReachedIdent)) {
        m_database.setBool(m_minReachedIdent, true);
    }
    if (m_learnedMax - m_neutral > z && isBound(m_maxReachedIdent)) {
        m_database.setBool(m_maxReachedIdent, true);
    }
    if (isBound(m_deviationIdent)) {
        m_database.setFloat(m_deviationIdent, static_cast<float>(m_raw - m_neutral));
    }
}

void LeverAxisT2::endCalibration()
{
    // Giving up here keeps the previous gains and writes no item.
    if (!supplyOk()) {
        m_calibrating = false;
        return;
    }
    m_calibrated = true;
    const double z = std::max(m_offset, m_minTravel);
    if (!m_oneSided) {
        const double up = m_learnedMax - m_neutral;
        const double down = m_learnedMin - m_neutral;
        // With neutral 5000, extremes 1000 and 9000 and offset 50, both gains become 1 / 3950, so
        // the learned ends give 1 and -1. z is at least the offset, so the guard also keeps the
        // divisor from reaching zero.
        m_gainUp = up > z ? 1.0 / (up - m_offset) : 0.0;
        m_gainDown = down < -z ? -1.0 / (down + m_offset) : 0.0;
        m_calibrated = up > z && down < -z;
    } else {
        // A one-sided lever is measured from its lowest learned point, not from where calibration
        // began.
        m_neutral = static_cast<std::int32_t>(m_learnedMin);
        const double span = m_learnedMax - m_learnedMin;
        m_gainUp = span > z ? 1.0 / (span - m_offset) : 0.0;
        m_gainDown = 0.0;
        m_calibrated = span > z;
    }
    if (m_calibrated) {
        clearBits(kNotCalibrated);
    } else {
        setBits(kNotCalibrated);
    }
    // clearBits() above can refuse while m_value is away from zero, so a calibration ended with
    // the lever deflected is stored as failed, as is one with any other flag set. The gains are
    // written all the same.
    if (m_errorFlags != 0) {
        m_calibrated = false;
    }
    if (isBound(m_gainUpIdent)) {
        m_database.setFloat(m_gainUpIdent, m_gainUp);
    }
    if (isBound(m_gainDownIdent)) {
        m_database.setFloat(m_gainDownIdent, m_gainDown);
    }
    if (isBound(m_neutralIdent)) {
        m_database.setLong(m_neutralIdent, m_neutral);
    }
    if (isBound(m_calibResultIdent)) {
        m_database.setBool(m_calibResultIdent, m_calibrated);
    }
    m_calibrating = false;
}

void LeverAxisT2::onParameterChange(DbParamOrder& order)
{
    const DataBaseIdent changed = order.getDataBaseIdent();
    const double span = m_rawMax - m_rawMin;
    if (isOwnItemChange(m_gainUpIdent, changed)) {
        m_gainUp = order.getFloat();
    } else if (isOwnItemChange(m_gainDownIdent, changed)) {
        m_gainDown = order.getFloat();
    } else if (isOwnItemChange(m_offsetIdent, changed)) {
        m_offset = order.getLong();
    } else if (isOwnItemChange(m_neutralIdent, changed)) {
        m_neutral = order.getLong();
    } else if (isOwnItemChange(m_switchBandIdent, changed)) {
        m_switchBand = order.getLong();
    } else if (isOwnItemChange(m_deadBandIdent, changed)) {
        // The item holds percent: 5 becomes 0.05. The cap at 0.9 keeps the divisor 1 / gain - k in
        // leverSide() positive.
        m_deadBand = leverNumber(order) / 100.0;
        if (m_deadBand < 0.0) {
            DebugInfo::reportAssert("LeverAxisT2", 257);
            m_deadBand = 0.0;
        } else if (m_deadBand > 0.9) {
            DebugInfo::reportAssert("LeverAxisT2", 262);
            m_deadBand = 0.9;
        }
    } else if (isOwnItemChange(m_calibSwitchIdent, changed)) {
        // Only a change of state acts; a repeated order neither restarts nor ends a run.
        const bool on = order.getBool();
        if (on && !m_calibrating) {
            startCalibration();
        } else if (!on && m_calibrating) {
            endCalibration();
        }
    } else if (isOwnItemChange(m_calibResultIdent, changed)) {
        m_calibrated = order.getBool();
        if (m_calibrated) {
            clearBits(kNotCalibrated);
        } else {
            setBits(kNotCalibrated);
        }
    } else if (isOwnItemChange(m_upperFractionIdent, changed)) {
        // The fraction is taken off the top of the range: 0.25 of 0 to 10000 gives 7500.
        m_upperLimit = static_cast<std::int32_t>(m_rawMax - order.getFloat() * span);
    } else if (isOwnItemChange(m_lowerFractionIdent, changed)) {
        m_lowerLimit = static_cast<std::int32_t>(m_rawMin + order.getFloat() * span);
    } else if (isOwnItemChange(m_supplyToleranceIdent, changed)) {
        m_supplyTolerance = leverNumber(order) / 100.0;
    } else if (isOwnItemChange(m_minTravelIdent, changed)) {
        m_minTravel = order.getLong();
    } else if (isOwnItemChange(m_loadingIdent, changed)) {
        m_loadingParameters = order.getBool();
    }
    // Runs after every order, matching or not, so the first one to arrive once an owner is set
    // finds the inputs.
    lookUpInputs();
}

void LeverAxisT2::lookUpInputs()
{
    if (m_pOwner == nullptr) {
        return;
    }
    if (m_pSwitchAnalog == nullptr && m_pSwitchDigital == nullptr && m_switchChannel > 0) {
        m_pSwitchAnalog = m_pOwner->getAnalogInput(m_switchChannel);
        if (m_pSwitchAnalog == nullptr) {
            m_pSwitchDigital = m_pOwner->getDigitalInput(m_switchChannel);
        }
        if (m_pSwitchAnalog == nullptr && m_pSwitchDigital == nullptr) {
            DebugInfo::reportAssertValue("LeverAxisT2", 324, m_switchChannel);
            // Ends the search, so the missing channel is reported once and not on each later
            // order.
            m_switchChannel = -1;
        }
    }
    if (m_pSupply == nullptr && m_supplyChannel > 0) {
        m_pSupply = m_pOwner->getAnalogInput(m_supplyChannel);
        if (m_pSupply == nullptr) {
            DebugInfo::reportAssertValue("LeverAxisT2", 337, m_supplyChannel);
            m_supplyChannel = -1;
        }
    }
}
