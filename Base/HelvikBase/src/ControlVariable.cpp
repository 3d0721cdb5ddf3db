/*
 * Holds named bool, long and double variables with a default and limits, each with a database id
 * of its own. A setter stores a value that differs, writes it to the database and then notifies
 * the observers, in that order, because an observer such as ControlVariableFile reads the value
 * back from the variable. The limits go into the database item; the setters do not apply them.
 */
#include "HelvikBase/ControlVariable.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

#include "HelvikBase/DbIdFactory.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/database/DataBaseAccess.h"

namespace {

const char kControlVariableSource[] = "ControlVariable";
constexpr std::int32_t kDWordCheck = 72;
constexpr std::int32_t kBoolCheck = 66;
constexpr std::int32_t kLongCheck = 60;
constexpr std::int32_t kDoubleCheck = 54;
constexpr std::int32_t kControlVariableStoragePlace = 7;

// 2 to the power -48.
const double kRelativeTolerance = std::ldexp(1.0, -48);

} // namespace

ControlVariable::ControlVariable(std::int32_t valueType, const char* name, double minimum, double defaultValue,
                                 double maximum)
    : m_valueType(valueType),
      m_name(name != nullptr ? name : ""),
      m_ident(DataBaseIdent::own(DbIdFactory::instance()->nextId())),
      m_default(defaultValue),
      m_minimum(minimum),
      m_maximum(maximum)
{
}

ControlVariable::~ControlVariable() = default;

// The base setters only report a failed check; a kind overrides the one that fits its value.
void ControlVariable::setDWord(std::uint32_t)
{
    DebugInfo::reportAssert(kControlVariableSource, kDWordCheck);
}

void ControlVariable::setBool(bool)
{
    DebugInfo::reportAssert(kControlVariableSource, kBoolCheck);
}

void ControlVariable::setLong(std::int32_t)
{
    DebugInfo::reportAssert(kControlVariableSource, kLongCheck);
}

void ControlVariable::setDouble(double)
{
    DebugInfo::reportAssert(kControlVariableSource, kDoubleCheck);
}

DataBaseTableItem ControlVariable::makeItem(std::int32_t memoryType) const
{
    return DataBaseTableItem(m_ident.id, "", m_valueType, memoryType, kControlVariableStoragePlace, 1, m_minimum, m_default,
                             m_maximum, 0, nullptr, -1);
}

void ControlVariable::changed()
{
    setChanged();
    notifyObservers();
}

ControlBool::ControlBool(const char* name, double defaultValue)
    : ControlVariable(DB_KIND_BOOL, name, 0.0, defaultValue, 1.0), m_value(defaultValue > 0.0)
{
}

void ControlBool::setBool(bool value)
{
    if (m_value.load() == value) {
        return;
    }
    m_value = value;
    DataBaseAccess().setBool(getIdent(), value);
    changed();
}

// The default is held to the 32-bit range before the cast and loses its fraction: 2.9 gives 2 and
// -2.9 gives -2.
ControlLong::ControlLong(const char* name, double minimum, double defaultValue, double maximum)
    : ControlVariable(DB_KIND_LONG, name, minimum, defaultValue, maximum),
      m_value(static_cast<std::int32_t>(std::trunc(std::fmin(std::fmax(defaultValue, INT32_MIN), INT32_MAX))))
{
}

void ControlLong::setLong(std::int32_t value)
{
    if (m_value.load() == value) {
        return;
    }
    m_value = value;
    DataBaseAccess().setLong(getIdent(), value);
    changed();
}

ControlDouble::ControlDouble(const char* name, double minimum, double defaultValue, double maximum)
    : ControlVariable(DB_KIND_DOUBLE, name, minimum, defaultValue, maximum), m_value(defaultValue)
{
}

void ControlDouble::setDouble(double value)
{
    const double old = m_value.load();
    // The tolerance grows with the values: near 1000 a change below about 3.6e-12 is dropped. From
    // 0 any other value counts as a change, since the difference is then the larger value itself.
    if (std::fabs(old - value) <= std::fmax(std::fabs(old), std::fabs(value)) * kRelativeTolerance) {
        return;
    }
    m_value = value;
    DataBaseAccess().setDouble(getIdent(), value);
    changed();
}

// Digits of the larger limit plus extra, but at least 7: limits -20000 and 500 with extra 3 give 5
// + 3 = 8. The minus sign is not counted, so extra has to cover it.
int displayWidthOf(const ControlVariable& variable, int extra)
{
    const double larger = std::fmax(std::fabs(variable.getMinimum()), variable.getMaximum());
    char text[64];
    const int length = std::snprintf(text, sizeof text, "%.0f", std::round(larger));
    const int width = (length > 0 ? length : 0) + extra;
    return width < 7 ? 7 : width;
}
