#include "HelvikBase/SimulatedInputItem.h"

#include <algorithm>
#include <cstdint>

#include "HelvikBase/DbIdFactory.h"
#include "ZelGeneral/database/DataBaseAccess.h"

SimulatedInputItem::SimulatedInputItem(const ItemDescriptor& descriptor)
    : SimulatedItem(descriptor),
      m_locked(false),
      m_variation(false),
      m_override(false),
      m_overrideValueIdent(createItem(DbIdFactory::instance()->nextId(), valueTypeOf(descriptor.ioType),
                                      minValueOf(descriptor.ioType), centreValueOf(descriptor.ioType),
                                      maxValueOf(descriptor.ioType))),
      m_overrideIdent(createItem(DbIdFactory::instance()->nextId(), DB_KIND_BOOL, 0.0, 0.0, 1.0)),
      m_variationIdent(createItem(DbIdFactory::instance()->nextId(), DB_KIND_BOOL, 0.0, 0.0, 1.0)),
      m_valueIdent(createItem(DbIdFactory::instance()->nextId(), valueTypeOf(descriptor.ioType),
                              minValueOf(descriptor.ioType), centreValueOf(descriptor.ioType),
                              maxValueOf(descriptor.ioType)))
{
}

SimulatedInputItem::~SimulatedInputItem() = default;

void SimulatedInputItem::setOverride(bool on)
{
    m_override = on;
    if (m_override) {
        reapplyOverrideValue();
    } else {
        reapplyValue(true);
    }
}

void SimulatedInputItem::setVariation(bool on)
{
    m_variation = on;
    if (m_override) {
        reapplyOverrideValue();
    } else {
        reapplyValue(false);
    }
}

namespace {

void storeSimulatedInput(const DataBaseIdent& ident, std::int32_t value) { DataBaseAccess().setLong(ident, value); }

void storeSimulatedInput(const DataBaseIdent& ident, bool value) { DataBaseAccess().setBool(ident, value); }

} // namespace

template <typename T>
SimulatedValueInput<T>::SimulatedValueInput(const ItemDescriptor& descriptor, T initial, bool variationHolds)
    : SimulatedInputItem(descriptor), m_value(initial), m_overrideValue(T()), m_variationHolds(variationHolds)
{
}

template <typename T>
void SimulatedValueInput<T>::write(T value)
{
    storeSimulatedInput(getValueIdent(), value);
    setChanged();
    notifyObservers();
}

template <typename T>
bool SimulatedValueInput<T>::setValue(T value)
{
    if (m_locked) {
        return false;
    }
    m_value = value;
    if (m_override || (m_variationHolds && m_variation)) {
        return false;
    }
    write(value);
    return true;
}

template <typename T>
bool SimulatedValueInput<T>::setValueLocked(T value)
{
    if (!m_locked) {
        return false;
    }
    m_value = value;
    if (m_override) {
        return false;
    }
    write(value);
    return true;
}

template <typename T>
bool SimulatedValueInput<T>::setOverrideValue(T value)
{
    m_overrideValue = value;
    if (!m_override || (m_variationHolds && m_variation)) {
        return false;
    }
    write(value);
    return true;
}

template <typename T>
void SimulatedValueInput<T>::reapplyValue(bool asHolder)
{
    if (asHolder && m_locked) {
        setValueLocked(m_value);
    } else {
        setValue(m_value);
    }
}

template <typename T>
void SimulatedValueInput<T>::reapplyOverrideValue()
{
    setOverrideValue(m_overrideValue);
}

template class SimulatedValueInput<std::int32_t>;
template class SimulatedValueInput<bool>;

SimulatedAinItem::SimulatedAinItem(const ItemDescriptor& descriptor)
    : SimulatedValueInput<std::int32_t>(descriptor, centreValueOf(descriptor.ioType), true), m_variationSign(1)
{
}

std::int32_t SimulatedAinItem::getValue() const
{
    bool ok = false;
    return DataBaseAccess().getLong(getValueIdent(), ok);
}

void SimulatedAinItem::tick()
{
    if (!m_variation) {
        return;
    }
    const std::int32_t base = m_override ? m_overrideValue.load() : m_value.load();
    const std::int32_t sign = m_variationSign.load();
    m_variationSign = -sign;
    // A base at the end of the 32-bit range varies to that end, never past it.
    const std::int64_t varied = static_cast<std::int64_t>(base) + sign * kVariationAmplitude;
    write(static_cast<std::int32_t>(std::clamp<std::int64_t>(varied, INT32_MIN, INT32_MAX)));
}

SimulatedDiginItem::SimulatedDiginItem(const ItemDescriptor& descriptor)
    : SimulatedValueInput<bool>(descriptor, false, false)
{
}

bool SimulatedDiginItem::getValue() const
{
    bool ok = false;
    return DataBaseAccess().getBool(getValueIdent(), ok);
}

void SimulatedDiginItem::tick()
{
    if (!m_variation) {
        return;
    }
    DataBaseAccess db;
    bool ok = false;
    const bool now = db.getBool(getValueIdent(), ok);
    db.setBool(getValueIdent(), !now);
}
