/*
 * Publishes a digital input as a raw state and as a value that can be inverted. configure binds
 * the items, reads the inversion and subscribes to it; onParameterChange keeps it current, and
 * update writes both items from m_raw. The type of the raw item, found in configure, decides
 * whether numbers or bools are written.
 */
#include "Base/io/DiginItem.h"

#include "Base/io/OwnItemChange.h"
#include "ZelGeneral/database/DbParamOrder.h"

namespace {
DataBaseIdent diginIdent(std::int32_t id, std::int32_t element)
{
    return DataBaseIdent(id, DataBaseIdent::kOwnUnit, element);
}
const DataBaseIdent kNoDiginIdent(DataBaseIdent::kNoId, DataBaseIdent::kOwnUnit, 0);
} // namespace

DiginItem::DiginItem(DataBaseAccess database)
    : m_database(database), m_statusIdent(kNoDiginIdent), m_value(false), m_valueIdent(kNoDiginIdent), m_raw(false),
      m_rawIdent(kNoDiginIdent), m_invert(false), m_invertIdent(kNoDiginIdent), m_numeric(false)
{
}

DiginItem::~DiginItem() = default;

void DiginItem::setStatus(bool ok)
{
    if (m_statusIdent.id != DataBaseIdent::kNoId) {
        m_database.setBool(m_statusIdent, ok);
    }
}

// Can be called again for a new entry. The result tells whether the raw item is of type long, the
// numeric mode of update.
bool DiginItem::configure(const ProcessIdent& process, const DigitalInputDbTableItem& entry)
{
    // Ends the old subscription while m_invertIdent and m_process still hold the values it was
    // made with; both are overwritten below.
    if (m_invertIdent.id != DataBaseIdent::kNoId) {
        m_database.unsubscribe(m_invertIdent, m_process, true);
    }
    m_process = process;
    const std::int32_t element = entry.m_lQualifier;
    m_rawIdent = diginIdent(entry.m_lRawItemId, element);
    m_invertIdent = diginIdent(entry.m_lInvertItemId, element);
    m_valueIdent = diginIdent(entry.m_lValueItemId, element);
    m_statusIdent = diginIdent(entry.m_lOkItemId, element);
    m_numeric = m_rawIdent.id != DataBaseIdent::kNoId && m_database.getType(m_rawIdent) == DB_KIND_LONG;
    // The inversion starts from the parameter's stored value (an inverted
    // contact reads inverted from the first cycle), then follows its changes.
    m_invert = false;
    if (m_invertIdent.id != DataBaseIdent::kNoId) {
        bool ok = false;
        // The parameter may be stored as bool or as a number, where anything but 0 means inverted.
        m_invert = m_database.getType(m_invertIdent) == DB_KIND_BOOL ? m_database.getBool(m_invertIdent, ok)
                                                                      : m_database.getLong(m_invertIdent, ok) != 0;
        // If the read fails, the input counts as not inverted.
        m_invert = ok && m_invert;
        m_database.subscribe(m_invertIdent, process, false, true);
    }
    return m_numeric;
}

void DiginItem::update()
{
    if (m_rawIdent.id == DataBaseIdent::kNoId) {
        return;
    }
    // Unequal bools act as an exclusive or: with m_invert set, a raw true gives false and a raw
    // false gives true.
    m_value = m_raw != m_invert;
    if (m_numeric) {
        // The raw item gets the state before inversion, as 1 or 0; the value item gets the
        // inverted result as a float.
        m_database.setLong(m_rawIdent, m_raw ? 1 : 0);
        if (m_valueIdent.id != DataBaseIdent::kNoId) {
            m_database.setFloat(m_valueIdent, m_value ? 1.0 : 0.0);
        }
        return;
    }
    m_database.setBool(m_rawIdent, m_raw);
    if (m_valueIdent.id != DataBaseIdent::kNoId) {
        m_database.setBool(m_valueIdent, m_value);
    }
}

// Changes just the flag; the value item follows with the next update.
void DiginItem::onParameterChange(DbParamOrder& order)
{
    if (!isOwnItemChange(m_invertIdent, order.getDataBaseIdent())) {
        return;
    }
    // Decoded by the type of the order, in the same way as the stored value in configure.
    m_invert = order.getType() == DB_KIND_BOOL ? order.getBool() : order.getLong() != 0;
}
