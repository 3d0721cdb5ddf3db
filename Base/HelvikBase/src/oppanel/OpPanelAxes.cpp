/*
 * Translates between a lever deflection of -1 to 1 and the simulated inputs behind it. Setting an
 * axis writes the inputs, and getting it computes the deflection back from them, so the inputs
 * hold the state and changes made elsewhere show up too. Inversion is applied on the way in and
 * again on the way out, which keeps it hidden from callers. Each axis observes its bound inputs
 * and has to deregister before it is destroyed. Signals are bound first, because the main input of
 * an analog axis supplies its value range.
 */
#include "HelvikBase/oppanel/OpPanelAxes.h"

#include <algorithm>

#include "HelvikBase/IoType.h"
#include "HelvikBase/SimulatedInputItem.h"
#include "HelvikBase/oppanel/PanelSignals.h"
#include "ZelBasic/DebugInfo.h"

namespace {

// Looks the signal up (none for -2; a failed check with the id when no net
// knows it) and, when found, moves the observation of the axis from the
// bound item to the new one.
template <class Item, class Find>
bool rebind(std::int32_t signal, Item*& bound, Observer* axis, bool observe, Find find)
{
    // No signal means no change here: an item bound earlier stays bound and observed.
    if (signal == kNoPanelSignal) {
        return false;
    }
    Item* found = nullptr;
    if (!find(signal, found)) {
        DebugInfo::reportAssertValue(__FILE__, __LINE__, signal);
        return false;
    }
    // Must come before bound is overwritten; otherwise the axis would stay registered with an item
    // that it can no longer release.
    if (observe && bound != nullptr) {
        bound->deleteObserver(axis);
    }
    bound = found;
    if (observe) {
        bound->addObserver(axis);
    }
    return true;
}

template <class Item>
void release(Item* item, Observer* axis)
{
    if (item != nullptr) {
        item->deleteObserver(axis);
    }
}

// The ends of a lever or slider axis keep a margin of 5 % of its input's
// range.
constexpr double kLowEndFraction = 0.05;
constexpr double kHighEndFraction = 0.95;

// With a range of 0 to 1000, 0.05 gives 50 and 0.95 gives 950. The cast drops any fraction.
std::int32_t toward(std::int32_t min, std::int32_t max, double fraction)
{
    return static_cast<std::int32_t>(min + (max - min) * fraction);
}

} // namespace

// OpPanelLeverAxis

OpPanelLeverAxis::~OpPanelLeverAxis()
{
    // Without this the inputs would go on notifying an axis that no longer exists.
    release(m_main, this);
    release(m_twin, this);
}

void OpPanelLeverAxis::setMainSignal(std::int32_t signal)
{
    // The range changes only together with the item, so after a failed lookup the old item and the
    // old range still fit each other.
    if (rebind(signal, m_main, this, true, findAnalogInput)) {
        const std::int32_t type = m_main->getIoType();
        m_min = minValueOf(type);
        m_neutral = centreValueOf(type);
        m_max = maxValueOf(type);
    }
}

// The twin brings no range of its own; set computes its value with the range of the main input.
void OpPanelLeverAxis::setTwinSignal(std::int32_t signal) { rebind(signal, m_twin, this, true, findAnalogInput); }

void OpPanelLeverAxis::setMiddlePositionSignal(std::int32_t signal)
{
    if (signal == kNoPanelSignal) {
        return;
    }
    SimulatedDiginItem* digital = nullptr;
    SimulatedAinItem* analog = nullptr;
    // A digital input is preferred. An analog one serves as a two-state signal, with the top of
    // its range for on and the bottom for off. Neither is observed, unlike the main and twin
    // inputs.
    if (findDigitalInput(signal, digital)) {
        m_middle = MiddlePositionOutput();
        m_middle.digital = digital;
    } else if (findAnalogInput(signal, analog)) {
        m_middle = MiddlePositionOutput();
        m_middle.analog = analog;
        m_middle.on = maxValueOf(analog->getIoType());
        m_middle.off = minValueOf(analog->getIoType());
    } else {
        DebugInfo::reportAssertValue(__FILE__, __LINE__, signal);
    }
}

std::int32_t OpPanelLeverAxis::highEnd() const { return toward(m_min, m_max, kHighEndFraction); }

std::int32_t OpPanelLeverAxis::lowEnd() const { return toward(m_min, m_max, kLowEndFraction); }

std::int32_t OpPanelLeverAxis::toRaw(double x) const
{
    x = clampDeflection(x);
    if (x == 0.0) {
        return m_neutral;
    }
    // Each side is scaled on its own, so the neutral value need not lie midway. With a range of 0
    // to 1000 and neutral 500, 1.0 gives 950, 0.5 gives 725 and -1.0 gives 50.
    if (x > 0.0) {
        return m_neutral + static_cast<std::int32_t>(x * (highEnd() - m_neutral));
    }
    return m_neutral - static_cast<std::int32_t>(x * (lowEnd() - m_neutral));
}

// Each side of the band is a fraction of the range on that side, and its limits do not belong to
// it.
bool OpPanelLeverAxis::inMiddleBand(std::int32_t raw) const
{
    if (raw >= m_neutral) {
        return raw < m_neutral + kMiddlePositionFraction * (m_max - m_neutral);
    }
    return raw > m_neutral - kMiddlePositionFraction * (m_neutral - m_min);
}

void OpPanelLeverAxis::set(double x)
{
    if (isInverted()) {
        x = -x;
    }
    std::int32_t raw = 0;
    if (m_main != nullptr) {
        raw = toRaw(x);
        m_main->setValue(raw);
    }
    if (m_twin != nullptr) {
        // The twin mirrors the main input about neutral: in the range 0 to 1000, 725 on the main
        // input goes with 275 here.
        m_twin->setValue(toRaw(-x));
    }
    // The middle signal follows from the main input's raw value, so without that input it is left
    // alone.
    if (m_main == nullptr) {
        return;
    }
    const bool middle = inMiddleBand(raw);
    if (m_middle.digital != nullptr) {
        m_middle.digital->setValue(middle);
    }
    if (m_middle.analog != nullptr) {
        m_middle.analog->setValue(middle ? m_middle.on : m_middle.off);
    }
}

double OpPanelLeverAxis::get()
{
    if (m_main == nullptr) {
        DebugInfo::reportAssert(__FILE__, __LINE__);
        return 0.0;
    }
    const std::int32_t v = m_main->getValue();
    // Divides by the span of the side the value lies on, as toRaw multiplies by it: 725 gives 225
    // / 450 = 0.5. A span of 0 gives 0.0 instead of a division by zero.
    const std::int32_t span = v > m_neutral ? highEnd() - m_neutral : m_neutral - lowEnd();
    const double d = v == m_neutral || span == 0 ? 0.0 : static_cast<double>(v - m_neutral) / span;
    return isInverted() ? -d : d;
}

ZelString OpPanelLeverAxis::text()
{
    // Cleared first, so an axis without a main input does not show an old value.
    m_text = ZelString();
    if (m_main != nullptr) {
        m_text.format("%i", static_cast<int>(m_main->getValue()));
    }
    if (m_middle.digital != nullptr || m_middle.analog != nullptr) {
        const int state = m_middle.digital != nullptr && m_middle.digital->getValue() ? 1 : 0;
        // Copied because format writes to m_text while it reads the earlier part. With a digital
        // middle signal and a twin, the result looks like "500, MP:1, Twin:500".
        const ZelString head = m_text;
        m_text.format("%s, MP:%i", head.c_str(), state);
    }
    if (m_twin != nullptr) {
        const ZelString head = m_text;
        m_text.format("%s, Twin:%i", head.c_str(), static_cast<int>(m_twin->getValue()));
    }
    return m_text;
}

// OpPanelDigitalLeverAxis

OpPanelDigitalLeverAxis::~OpPanelDigitalLeverAxis()
{
    release(m_positive, this);
    release(m_negative, this);
}

void OpPanelDigitalLeverAxis::setPositiveSignal(std::int32_t signal)
{
    rebind(signal, m_positive, this, true, findCentralDigitalInput);
}

void OpPanelDigitalLeverAxis::setNegativeSignal(std::int32_t signal)
{
    rebind(signal, m_negative, this, true, findCentralDigitalInput);
}

void OpPanelDigitalLeverAxis::set(double x)
{
    x = clampDeflection(x);
    if (isInverted()) {
        x = -x;
    }
    // An input switches on beyond half the travel. At exactly 0.5 both are off, and they are never
    // switched on together here.
    if (m_positive != nullptr) {
        m_positive->setValue(x > 0.5);
    }
    if (m_negative != nullptr) {
        m_negative->setValue(x < -0.5);
    }
}

std::int32_t OpPanelDigitalLeverAxis::position() const
{
    // The positive input is asked first, so it wins if both are on.
    if (m_positive != nullptr && m_positive->getValue()) {
        return 1;
    }
    if (m_negative != nullptr && m_negative->getValue()) {
        return -1;
    }
    return 0;
}

// Only -1, 0 and 1 come back: with a positive input bound, a deflection of 0.7 that was set reads
// as 1.0.
double OpPanelDigitalLeverAxis::get()
{
    const double d = position();
    return isInverted() ? -d : d;
}

ZelString OpPanelDigitalLeverAxis::text()
{
    m_text.format("%i", static_cast<int>(position()));
    return m_text;
}

// OpPanelSliderAxis

OpPanelSliderAxis::~OpPanelSliderAxis()
{
    release(m_main, this);
    release(m_negated, this);
}

void OpPanelSliderAxis::setMainSignal(std::int32_t signal)
{
    if (rebind(signal, m_main, this, true, findCentralAnalogInput)) {
        m_min = minValueOf(m_main->getIoType());
        m_max = maxValueOf(m_main->getIoType());
    }
}

void OpPanelSliderAxis::setNegatedSignal(std::int32_t signal)
{
    rebind(signal, m_negated, this, true, findCentralAnalogInput);
}

std::int32_t OpPanelSliderAxis::lowEnd() const { return toward(m_min, m_max, kLowEndFraction); }

std::int32_t OpPanelSliderAxis::highEnd() const { return toward(m_min, m_max, kHighEndFraction); }

// One straight line over the whole range, without a neutral value: for 0 to 1000, -1.0 gives 50,
// 0.0 gives 500 and 1.0 gives 950.
std::int32_t OpPanelSliderAxis::toRaw(double x) const
{
    x = clampDeflection(x);
    const std::int32_t lo = lowEnd();
    return static_cast<std::int32_t>((highEnd() - lo) * (x + 1) * 0.5 + lo);
}

void OpPanelSliderAxis::set(double x)
{
    if (isInverted()) {
        x = -x;
    }
    if (m_main != nullptr) {
        m_main->setValue(toRaw(x));
    }
    if (m_negated != nullptr) {
        // Mirrored within the main input's range: 0.5 writes 725 there and 275 here.
        m_negated->setValue(toRaw(-x));
    }
}

double OpPanelSliderAxis::get()
{
    if (m_main == nullptr) {
        DebugInfo::reportAssert(__FILE__, __LINE__);
        return 0.0;
    }
    const std::int32_t lo = lowEnd();
    const std::int32_t hi = highEnd();
    // An empty range would make the division below fail.
    if (hi == lo) {
        return 0.0;
    }
    // Values in the end margins count as the ends, so 1000 reads as 1.0. Within them, 725 gives 2
    // * 675 / 900 - 1 = 0.5.
    const std::int32_t v = std::min(std::max(m_main->getValue(), lo), hi);
    const double d = 2.0 * (v - lo) / (hi - lo) - 1.0;
    return isInverted() ? -d : d;
}

ZelString OpPanelSliderAxis::text()
{
    m_text = ZelString();
    if (m_main != nullptr) {
        m_text.format("%i", static_cast<int>(m_main->getValue()));
    }
    if (m_negated != nullptr) {
        // The copy is needed for the same reason as in the lever's text; the result looks like
        // "725, N:275".
        const ZelString head = m_text;
        m_text.format("%s, N:%i", head.c_str(), static_cast<int>(m_negated->getValue()));
    }
    return m_text;
}
