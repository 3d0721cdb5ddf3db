/*
 * Holds the status part of an event: a short text, a string id, and a flag that tells which of the
 * two counts. The values come either directly through set or, in setFromItem, from the database
 * item that the event map names for the event. The serialize functions move the same fields to and
 * from a buffer or a stream.
 */
#include "Base/eventreport/EventStatus.h"

#include "Base/eventreport/StreamForm.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/ZelString.h"

namespace zel::eventreport {

EventStatus::EventStatus(const IEventMapLookup& eventMap, ZelDataBase* dataBase)
    : m_stringId(-1), m_text{}, m_useStringId(false), m_eventMap(&eventMap), m_dataBase(dataBase)
{
}

EventStatus::~EventStatus() = default;

void EventStatus::set(const ZelStringUC& text, std::int32_t stringId, bool useStringId)
{
    // The whole array is cleared first, so a shorter text leaves no tail of the previous one
    // behind. Longer texts are cut at kMaxTextLength.
    for (char16_t& unit : m_text) {
        unit = 0;
    }
    const long length = text.getLength() < kMaxTextLength ? text.getLength() : kMaxTextLength;
    for (long i = 0; i < length; ++i) {
        m_text[i] = text[i];
    }
    m_stringId = stringId;
    m_useStringId = useStringId;
}

void EventStatus::setFromItem(std::int32_t eventId, std::int32_t boomNo)
{
    m_useStringId = false;
    const EventReportInfo info = m_eventMap->lookup(eventId);
    // An event without a status item only clears the flag; text and string id keep their former
    // values.
    if (info.statusItem.id == DataBaseIdent::kNoId) {
        return;
    }
    DataBaseIdent key = info.statusItem;
    // Booms 1 to 3 select their own unit and anything else falls back to unit 0: boom 2 reads unit
    // 2, while -1 and 7 read unit 0.
    key.unit = boomNo >= 1 && boomNo <= 3 ? boomNo : 0;
    DataBaseAccess db(m_dataBase);
    bool ok = false;
    switch (db.getType(key)) {
    case DB_KIND_LONG:
        m_useStringId = true;
        m_stringId = db.getLong(key, ok);
        break;
    case DB_KIND_STRING: {
        ZelString text;
        db.getString(key, ok, text);
        set(ZelStringUC(text), m_stringId, false);
        break;
    }
    case DB_KIND_STRING_UC: {
        ZelStringUC text;
        db.getStringUC(key, ok, text);
        set(text, m_stringId, false);
        break;
    }
    default:
        DebugInfo::reportAssert(__FILE__, __LINE__);
        break;
    }
}

ZelStringUC EventStatus::getText() const
{
    return ZelStringUC(m_text);
}

// One routine serves both directions, so the order flag, string id, text units is the format. A
// new field also has to fit into kSerializedSize.
long EventStatus::serialize(unsigned char* buffer, long size, bool toBuffer)
{
    long used = ZelObject::serialize(&m_useStringId, buffer, size, toBuffer);
    used += ZelObject::serialize(&m_stringId, buffer + used, size - used, toBuffer);
    for (char16_t& unit : m_text) {
        used += ZelObject::serialize(&unit, buffer + used, size - used, toBuffer);
    }
    // Data read from outside may lack the closing zero, and getText relies on it to find the end.
    if (!toBuffer) {
        m_text[kTextUnits - 1] = 0;
    }
    return used;
}

long EventStatus::serialize(ZelText& stream, bool store)
{
    return serializeThroughBuffer<kSerializedSize>(*this, stream, store);
}

} // namespace zel::eventreport
