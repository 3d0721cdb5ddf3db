/*
 * Moves a value up and down between two limits, one call of step at a time. The direction flag and
 * the hold counter carry the swing from one step to the next. The setters touch neither of them,
 * so new limits, step sizes or values take effect in the middle of a swing.
 */
#include "HelvikComponents/VariatedValue.h"

#include "ZelBasic/DebugInfo.h"

namespace {

const char kVariatedValueSource[] = "VariatedValue";
constexpr std::int32_t kVariatedValueArgumentsCheck = 20;
constexpr std::int32_t kVariatedValueStepsCheck = 70;

} // namespace

VariatedValue::VariatedValue(double value, bool rising, double minimum, double maximum, double risingStep,
                             double fallingStep, std::int32_t lowHold, std::int32_t highHold)
    : m_value(value),
      m_rising(rising),
      m_minimum(minimum),
      m_maximum(maximum),
      m_risingStep(risingStep),
      m_fallingStep(fallingStep),
      m_lowHold(lowHold),
      m_highHold(highHold)
{
    if (maximum < minimum || minimum > value || maximum < value || risingStep < 0 || fallingStep < 0 ||
        lowHold < 0 || highHold < 0) {
        DebugInfo::reportAssert(kVariatedValueSource, kVariatedValueArgumentsCheck);
    }
}

void VariatedValue::step()
{
    if (m_rising) {
        // A step that lands exactly on the maximum is still a move; the rest begins with the next
        // step, which cannot go further.
        if (m_value + m_risingStep <= m_maximum) {
            m_value += m_risingStep;
            return;
        }
        m_value = m_maximum;
        // With a highHold of 1 the counter goes from 0 to 2 over two steps, and the third, finding
        // 2 > 1, turns: three steps at the maximum.
        if (m_holdCounter > m_highHold) {
            m_rising = false;
            m_holdCounter = 0;
        } else {
            ++m_holdCounter;
        }
        return;
    }
    if (m_value - m_fallingStep >= m_minimum) {
        m_value -= m_fallingStep;
        return;
    }
    m_value = m_minimum;
    if (m_holdCounter > m_lowHold) {
        m_rising = true;
        m_holdCounter = 0;
    } else {
        ++m_holdCounter;
    }
}

void VariatedValue::setMin(double minimum)
{
    m_minimum = minimum;
    if (minimum > m_value) {
        m_value = minimum;
    }
}

void VariatedValue::setMax(double maximum)
{
    m_maximum = maximum;
    if (maximum < m_value) {
        m_value = maximum;
    }
}

void VariatedValue::setSteps(double risingStep, double fallingStep, std::int32_t lowHold, std::int32_t highHold)
{
    m_risingStep = risingStep;
    m_fallingStep = fallingStep;
    m_lowHold = lowHold;
    m_highHold = highHold;
    if (risingStep < 0 || fallingStep < 0 || lowHold < 0 || highHold < 0) {
        DebugInfo::reportAssert(kVariatedValueSource, kVariatedValueStepsCheck);
    }
}

void VariatedValue::setValue(double value)
{
    // The limits themselves are refused, as is a NaN, since a comparison with it is false.
    if (m_minimum < value && value < m_maximum) {
        m_value = value;
    }
}
