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

SimulatedAinItem::SimulatedAinItem(const ItemDescriptor& descriptor)
    : SimulatedInputItem(descriptor),
      m_variationSign(1),
      m_value(centreValueOf(descriptor.ioType)),
      m_currentValue(0),
      m_overrideValue(0)
{
}

void SimulatedAinItem::write(std::int32_t value)
{
    m_currentValue = value;
    DataBaseAccess().setLong(getValueIdent(), value);
    setChanged();
    notifyObservers();
}

bool SimulatedAinItem::setValue(std::int32_t value)
{
    if (m_locked) {
        return false;
    }
    m_value = value;
    if (m_override || m_variation) {
        return false;
    }
    write(value);
    return true;
}

bool SimulatedAinItem::setValueLocked(std::int32_t value)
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

bool SimulatedAinItem::setOverrideValue(std::int32_t value)
{
    m_overrideValue = value;
    if (!m_override || m_variation) {
        return false;
    }
    write(value);
    return true;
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

void SimulatedAinItem::reapplyValue(bool asHolder)
{
    if (asHolder && m_locked) {
        setValueLocked(m_value);
    } else {
        setValue(m_value);
    }
}

void SimulatedAinItem::reapplyOverrideValue()
{
    setOverrideValue(m_overrideValue);
}

SimulatedDiginItem::SimulatedDiginItem(const ItemDescriptor& descriptor)
    : SimulatedInputItem(descriptor), m_value(false), m_currentValue(false), m_overrideValue(false)
{
}

void SimulatedDiginItem::write(bool value)
{
    m_currentValue = value;
    DataBaseAccess().setBool(getValueIdent(), value);
    setChanged();
    notifyObservers();
}

bool SimulatedDiginItem::setValue(bool value)
{
    if (m_locked) {
        return false;
    }
    m_value = value;
    if (m_override) {
        return false;
    }
    write(value);
    return true;
}

bool SimulatedDiginItem::setValueLocked(bool value)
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

bool SimulatedDiginItem::setOverrideValue(bool value)
{
    m_overrideValue = value;
    if (!m_override) {
        return false;
    }
    write(value);
    return true;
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

void SimulatedDiginItem::reapplyValue(bool asHolder)
{
    if (asHolder && m_locked) {
        setValueLocked(m_value);
    } else {
        setValue(m_value);
    }
}

void SimulatedDiginItem::reapplyOverrideValue()
{
    setOverrideValue(m_overrideValue);
}
