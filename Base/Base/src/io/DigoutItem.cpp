#include "Base/io/DigoutItem.h"

DigoutItem::DigoutItem(DataBaseAccess database)
    : m_database(database), m_value(false), m_feedbackIdent(DataBaseIdent::kNoId, DataBaseIdent::kOwnUnit, 0),
      m_channel(database, "DigoutItem")
{
}

DigoutItem::~DigoutItem() = default;

void DigoutItem::setFeedback(bool value)
{
    if (m_feedbackIdent.id == DataBaseIdent::kNoId) {
        return;
    }
    if (m_database.getType(m_feedbackIdent) == DB_KIND_BOOL) {
        m_database.setBool(m_feedbackIdent, value);
    } else {
        m_database.setLong(m_feedbackIdent, value ? 1 : 0);
    }
}

void DigoutItem::update()
{
    if (m_channel.isConfigured()) {
        m_value = m_channel.value() != 0.0;
    }
}

void DigoutItem::configure(const ProcessIdent& process, const OutputDbTableItem& entry, std::int32_t ownModuleIndex)
{
    const std::int32_t element = entry.m_lQualifier;
    m_feedbackIdent = DataBaseIdent(entry.m_lOkItemId, ownModuleIndex, element);
    m_channel.configure(process, DataBaseIdent(entry.m_lRequestItemId, ownModuleIndex, element),
                        entry.m_lForceItemId, entry.m_bSupervised, entry.m_lMaxAgeMs);
}
