/*
 * Computes an analog output from one or two requested values. configure has to come first, because
 * update leaves m_output alone while channel A is not configured; configureSecond and
 * configureRamp are optional. update picks one of three ways: two channels joined into one signed
 * value, a ramp towards the request, or the request as it is. The ramp keeps its state between
 * calls, so its timing relies on one update per cycle interval.
 */
#include "Base/io/AoutItem.h"

#include <cmath>

#include "Base/io/IoCycleInterval.h"

namespace {
const DataBaseIdent kNoAoutIdent(DataBaseIdent::kNoId, DataBaseIdent::kOwnUnit, 0);
bool isSetAout(const DataBaseIdent& ident) { return ident.id != DataBaseIdent::kNoId; }
} // namespace

AoutItem::AoutItem(DataBaseAccess database)
    : m_database(database), m_feedbackIdent(kNoAoutIdent), m_channelA(database, "AoutItem"),
      m_channelB(database, "AoutItem"), m_rampUpIdent(kNoAoutIdent), m_rampDownIdent(kNoAoutIdent),
      m_rampedIdent(kNoAoutIdent), m_output(0.0), m_twoChannels(false), m_rampMode(false), m_rampingUp(false),
      m_rampingDown(false), m_lastTargetUp(0.0), m_stepUp(0.0), m_stepDown(0.0),
      m_lastOutput(0.0)
{
}

AoutItem::~AoutItem() = default;

// The cast cuts off the fraction: -12.7 gives 12.
std::int32_t AoutItem::absInt() const { return static_cast<std::int32_t>(std::fabs(m_output)); }

double AoutItem::absValue() const { return std::fabs(m_output); }

// The value is converted to the type of the feedback item: for a bool anything but 0 is true, for
// a long the fraction is dropped.
void AoutItem::setFeedback(double value)
{
    if (!isSetAout(m_feedbackIdent)) {
        return;
    }
    const std::int32_t kind = m_database.getType(m_feedbackIdent);
    if (kind == DB_KIND_BOOL) {
        m_database.setBool(m_feedbackIdent, value != 0.0);
    } else if (kind == DB_KIND_LONG) {
        m_database.setLong(m_feedbackIdent, static_cast<std::int32_t>(value));
    } else {
        m_database.setFloat(m_feedbackIdent, value);
    }
}

void AoutItem::configure(const ProcessIdent& process, const OutputAnalogDbTableItem& entry,
                         std::int32_t ownModuleIndex)
{
    const std::int32_t element = entry.m_lQualifier;
    m_feedbackIdent = DataBaseIdent(entry.m_lOkItemId, ownModuleIndex, element);
    m_channelA.configure(process, DataBaseIdent(entry.m_lRequestItemId, ownModuleIndex, element),
                         entry.m_lForceItemId, entry.m_bSupervised, entry.m_lMaxAgeMs);
}

void AoutItem::configureSecond(const ProcessIdent& process, const OutputAnalogDbTableItem& entry,
                               std::int32_t ownModuleIndex)
{
    m_twoChannels = true;
    m_channelB.configure(process, DataBaseIdent(entry.m_lRequestItemId, ownModuleIndex, entry.m_lQualifier),
                         entry.m_lForceItemId, entry.m_bSupervised, entry.m_lMaxAgeMs);
}

void AoutItem::configureRamp(const OutputAnalogDbTableItem& entry, std::int32_t ownModuleIndex)
{
    const std::int32_t element = entry.m_lQualifier;
    m_rampUpIdent = DataBaseIdent(entry.m_lRampUpTimeItemId, ownModuleIndex, element);
    m_rampDownIdent = DataBaseIdent(entry.m_lRampDownTimeItemId, ownModuleIndex, element);
    m_rampedIdent = DataBaseIdent(entry.m_lRampedValueItemId, ownModuleIndex, element);
    // Ramping needs both times and the item for the ramped value; if one of them is not set, the
    // request is passed on directly.
    m_rampMode = isSetAout(m_rampUpIdent) && isSetAout(m_rampDownIdent) && isSetAout(m_rampedIdent);
}

void AoutItem::setSupervision(bool on)
{
    m_channelA.setSupervision(on);
    m_channelB.setSupervision(on);
}

// The time item may be a long or a floating-point number; its type decides how it is read.
double AoutItem::readRampTime(const DataBaseIdent& ident)
{
    int error = 0;
    double value = 0.0;
    if (m_database.getType(ident) == DB_KIND_LONG) {
        std::int32_t number = 0;
        m_database.getLong(ident, number, error);
        value = number;
    } else {
        m_database.getDouble(ident, value, error);
    }
    return value;
}

// Moves the output one step towards target and returns it. "Up" means away from zero and "down"
// towards zero, for negative values as well.
double AoutItem::ramp(double target)
{
    // A change of sign goes through zero first: from 40 with a request of -30 the target is 0
    // until the output has reached it, and then the ramp up to -30 begins.
    if (m_lastOutput != 0.0 && target != 0.0 && (m_lastOutput > 0.0) != (target > 0.0)) {
        target = 0.0;
    }
    const double interval = zel::io::getCycleIntervalMs();
    double output = m_lastOutput;
    if (std::fabs(target) > std::fabs(m_lastOutput)) {
        // Time and step are taken once, when the ramp begins, so a target changed on the way keeps
        // the old step. With a target of 100, a time of 2000 and an interval of 20 the step is 1,
        // which makes 100 cycles from zero.
        if (!m_rampingUp) {
            m_rampingUp = true;
            m_rampingDown = false;
            const double time = readRampTime(m_rampUpIdent);
            if (time > 0.0) {
                m_stepUp = interval * target / time;
            } else {
                // Without a time the step is the whole target, so it is reached in this cycle.
                m_stepUp = target;
            }
            m_lastTargetUp = target;
        }
        output += m_stepUp;
        if (std::fabs(output) >= std::fabs(target)) {
            output = target;
            m_rampingUp = false;
        }
    } else if (std::fabs(target) < std::fabs(m_lastOutput)) {
        if (!m_rampingDown) {
            m_rampingDown = true;
            m_rampingUp = false;
            const double time = readRampTime(m_rampDownIdent);
            // The step down is based on the target of the last ramp up, so the time describes the
            // way from there to zero: with 100, a time of 1000 and an interval of 20 the step is
            // 2. If no ramp up has taken place, the present output serves as reference.
            const double reference = m_lastTargetUp != 0.0 ? m_lastTargetUp : m_lastOutput;
            m_stepDown = time > 0.0 ? interval * reference / time : reference;
        }
        output -= m_stepDown;
        // m_lastOutput is not 0 in this branch, so its sign tells from which side target is
        // approached; the output stops at target instead of running past it.
        const bool passed = m_lastOutput > 0.0 ? output <= target : output >= target;
        if (passed) {
            output = target;
            m_rampingDown = false;
        }
    } else {
        // Opposite signs were replaced by a target of 0 above, so equal magnitudes mean equal
        // values here.
        output = target;
        m_rampingUp = false;
        m_rampingDown = false;
    }
    m_lastOutput = output;
    m_database.setFloat(m_rampedIdent, output);
    return output;
}

void AoutItem::update()
{
    if (!m_channelA.isConfigured()) {
        return;
    }
    if (m_twoChannels) {
        const double a = m_channelA.value();
        const double b = m_channelB.value();
        // Channel A drives the positive direction and B the negative one, with A taking
        // precedence: 30 and 50 give 30, 0 and 50 give -50. Requests of 0 or below count as none.
        m_output = a > 0.0 ? a : (b > 0.0 ? -b : 0.0);
    } else if (m_rampMode) {
        m_output = ramp(m_channelA.value());
    } else {
        m_output = m_channelA.value();
    }
}
