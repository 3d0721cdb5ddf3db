/*
 * Turns raw analog readings into database values. configure binds the items of a table entry and
 * subscribes to the parameters; later changes of scale, offset and filter arrive through
 * onParameterChange. update then publishes m_raw, subtracts the offset, corrects a wrap or applies
 * the linearisation, scales, filters and writes the value. Until configure has bound a raw item,
 * update does nothing.
 */
#include "Base/io/AinItem.h"

#include "Base/io/OwnItemChange.h"
#include "ZelGeneral/database/DbParamOrder.h"
#include "ZelGeneral/database/IDbLinearScaling.h"

DataBaseIdent AinBase::ownItem(std::int32_t id, std::int32_t element)
{
    return DataBaseIdent(id, DataBaseIdent::kOwnUnit, element);
}

AinBase::AinBase(DataBaseAccess database)
    : m_database(database), m_value(0.0), m_offset(0), m_raw(0), m_valueIdent(unbound()), m_rawIdent(unbound()),
      m_offsetIdent(unbound()), m_statusIdent(unbound())
{
}

AinBase::~AinBase() = default;

void AinBase::subscribeParameters(const ProcessIdent& process, const Parameters& parameters)
{
    // Kept because unsubscribeParameters has to name the same process later.
    m_process = process;
    for (const DataBaseIdent* ident : parameters) {
        if (isBound(*ident)) {
            m_database.subscribe(*ident, m_process, false, true);
        }
    }
}

void AinBase::unsubscribeParameters(const Parameters& parameters)
{
    for (const DataBaseIdent* ident : parameters) {
        if (isBound(*ident)) {
            m_database.unsubscribe(*ident, m_process, true);
        }
    }
}

void AinBase::setStatus(bool ok)
{
    if (isBound(m_statusIdent)) {
        m_database.setBool(m_statusIdent, ok);
    }
}

AinItem::AinItem(DataBaseAccess database)
    : AinBase(database), m_filter(1.0), m_filterIdent(unbound()), m_pScaling(nullptr), m_halfRange(0),
      m_scale(1.0), m_scaleIdent(unbound()), m_valueIsFloat(true), m_symmetricWrap(true), m_wrapModulus(36000),
      m_wrapThreshold(0)
{
}

AinItem::~AinItem() = default;

void AinItem::configure(const ProcessIdent& process, const AnalogInputDbTableItem& entry)
{
    // Has to come before the idents are replaced, since the old ones are needed to end their
    // subscriptions. On the first call they are still unbound and nothing happens.
    unsubscribeParameters(parameters());
    const std::int32_t element = entry.m_lQualifier;
    m_rawIdent = ownItem(entry.m_lRawItemId, element);
    m_scaleIdent = ownItem(entry.m_lGainItemId, element);
    m_offsetIdent = ownItem(entry.m_lOffsetItemId, element);
    m_valueIdent = ownItem(entry.m_lValueItemId, element);
    m_statusIdent = ownItem(entry.m_lOkItemId, element);
    m_filterIdent = ownItem(entry.m_lFilterItemId, element);
    m_pScaling = entry.m_pScaling;
    // An unbound value item has no type to ask for and is treated as float.
    m_valueIsFloat = !isBound(m_valueIdent) || m_database.getType(m_valueIdent) == DB_KIND_FLOAT;
    subscribeParameters(process, parameters());
}

// Takes effect with a threshold other than 0; with 0, update falls through to the half range or to
// convert.
void AinItem::setAsymmetricWrap(std::int32_t threshold, std::int32_t modulus)
{
    m_symmetricWrap = false;
    m_wrapThreshold = threshold;
    m_wrapModulus = modulus;
}

// With a linearisation the raw reading is handed over, so diff and m_scale are not used here.
// Without one the result is plain scaling.
double AinItem::convert(double diff)
{
    if (m_pScaling != nullptr) {
        // The linearisation writes the value item itself; the value is read
        // back from it.
        m_pScaling->setIdent(m_valueIdent);
        m_pScaling->write(m_raw);
        bool ok = false;
        return m_database.getFloat(m_valueIdent, ok);
    }
    return diff * m_scale;
}

void AinItem::update()
{
    if (!isBound(m_rawIdent)) {
        return;
    }
    m_database.setLong(m_rawIdent, m_raw);
    if (!isBound(m_valueIdent)) {
        return;
    }
    double diff = static_cast<double>(m_raw) - m_offset;
    double value = 0.0;
    // Brings diff into the range from t - m to t by at most one modulus. With t = 27000 and m =
    // 36000, 35000 becomes -1000 and -10000 becomes 26000.
    if (!m_symmetricWrap && m_wrapThreshold != 0) {
        const double t = m_wrapThreshold;
        const double m = m_wrapModulus;
        if (diff > t) {
            diff -= m;
        } else if (diff < t - m) {
            diff += m;
        }
        // The wrapped branches scale directly and do not go through convert, so a linearisation
        // has no effect on them.
        value = diff * m_scale;
    } else if (m_halfRange != 0) {
        // The symmetric case, from -h to h: with h = 18000, 35000 becomes -1000 and -20000 becomes
        // 16000.
        const double h = m_halfRange;
        if (diff > h) {
            diff -= 2.0 * h;
        } else if (diff < -h) {
            diff += 2.0 * h;
        }
        value = diff * m_scale;
    } else {
        value = convert(diff);
    }
    if (isBound(m_filterIdent)) {
        // First-order smoothing against the previous result: with a filter of 0.25, an old value
        // of 10 and a new one of 20 it gives 12.5. A filter of 1.0 lets the new value through
        // unchanged.
        value = (1.0 - m_filter) * m_value + m_filter * value;
    }
    m_value = value;
    if (m_valueIsFloat) {
        m_database.setFloat(m_valueIdent, value);
    } else {
        m_database.setDouble(m_valueIdent, value);
    }
}

// Takes over the new parameter without recalculating; the next update uses it. Changes of other
// items are ignored.
void AinItem::onParameterChange(DbParamOrder& order)
{
    const DataBaseIdent changed = order.getDataBaseIdent();
    if (isOwnItemChange(m_scaleIdent, changed)) {
        m_scale = order.getFloat();
    } else if (isOwnItemChange(m_offsetIdent, changed)) {
        m_offset = order.getLong();
    } else if (isOwnItemChange(m_filterIdent, changed)) {
        m_filter = order.getFloat();
    }
}
