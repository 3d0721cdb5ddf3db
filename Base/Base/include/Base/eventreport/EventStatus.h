// EventStatus: the status an event's status item had when the event was
// reported: a long (m_stringId, a string-table text id when m_useStringId
// is set) or a text of at most 10 UTF-16 units, always 0-terminated.
//
// Byte form, 27 bytes (integers little-endian):
//   0   1   use-string-id flag, 0 or 1 (any non-zero byte reads true)
//   1   4   string id (signed)
//   5  22   text, 11 UTF-16 units, low byte first
// The stream form writes the same bytes.
#ifndef BASE_EVENTREPORT_EVENTSTATUS_H
#define BASE_EVENTREPORT_EVENTSTATUS_H

#include <cstdint>

#include "Base/eventreport/IEventMapLookup.h"
#include "ZelBasic/ZelObject.h"
#include "ZelBasic/ZelStringUC.h"
#include "ZelGeneral/database/DataBaseAccess.h"

namespace zel::eventreport {

class EventStatus : public ZelObject {
public:
    static constexpr long kTextUnits = 11;
    static constexpr long kMaxTextLength = 10;
    static constexpr long kSerializedSize = 27;

    // String id -1, empty text, use-string-id false; the event map and the
    // database that setFromItem reads (neither owned; a null database is the
    // program's, looked up when setFromItem runs).
    explicit EventStatus(const IEventMapLookup& eventMap = IEventMapLookup::installed(),
                         ZelDataBase* dataBase = nullptr);
    EventStatus(const EventStatus& other) = default;
    EventStatus& operator=(const EventStatus& other) = default;
    ~EventStatus() override;

    // Clears the text and copies at most 10 units of it.
    void set(const ZelStringUC& text, std::int32_t stringId, bool useStringId);
    // Reads the event's status item: a long item gives the string id, an
    // 8-bit or 16-bit text item the text. The boom numbers 1 to 3 pick that
    // index of the item, any other boom index 0. An event without status
    // item keeps the status; an item of another type is a failed check.
    void setFromItem(std::int32_t eventId, std::int32_t boomNo);

    ZelStringUC getText() const;
    bool getUseStringId() const { return m_useStringId; }
    std::int32_t getStringId() const { return m_stringId; }

    long serialize(ZelText& stream, bool store) override;
    long serialize(unsigned char* buffer, long size, bool toBuffer) override;

private:
    std::int32_t m_stringId;
    char16_t m_text[kTextUnits];
    bool m_useStringId;
    const IEventMapLookup* m_eventMap;
    ZelDataBase* m_dataBase;
};

} // namespace zel::eventreport

#endif
