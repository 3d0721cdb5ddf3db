// EvrHandler: the work of the event-recorder handler process, on its own
// copies of the item and event tables:
//
//   - answers each request of types 1 to 7 with exactly one reply to the
//     OTA server (identity 4002, value 4003, item id 4004, item description
//     4005, event id 4006, event description 4007, write result 4008);
//     types 9 (raise an event) and 14 (remote key) have no reply;
//   - turns each event report into an event report message (type 8) for the
//     event server: sent at once while an event client is attached, else
//     kept, oldest first, in a ring of 100 (the newest is dropped when full)
//     and sent when the next client is attached.
//
// Searches walk the items by ascending id (or name, exact) and the events by
// ascending id and take the first match. Item positions are 1-based in the
// order of the database table. A write takes the request's 8 value bytes
// as the item's own type and is refused outside the item's limits.
#ifndef EVRHANDLER_EVRHANDLER_H
#define EVRHANDLER_EVRHANDLER_H

#include <cstdint>
#include <map>
#include <vector>

#include "Base/eventmap/EventMapItem.h"
#include "EvrHandler/EvrMessage.h"
#include "ZelBasic/ZelDateTimeProvider.h"
#include "ZelBasic/ZelRingBuffer.h"
#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/database/DataBaseTableItem.h"

class IDataBaseTable;
class Message;
class ReportMail;

namespace zel {
namespace eventreport {
class IEventMap;
}
namespace globalization {
class IStringTable;
}
} // namespace zel

namespace evr {

class IEvrKeySink;
class IEvrMachineIdentity;

// Where the handler's mails go.
class IEvrHandlerOutput {
public:
    virtual ~IEvrHandlerOutput() = default;
    virtual void toOtaServer(const Message& message) = 0;
    virtual void toEventServer(const Message& message) = 0;
};

class EvrHandler {
public:
    static constexpr long kEventBufferCapacity = 100;

    // None of the references is owned; the key sink and the string table
    // may be null.
    EvrHandler(std::uint16_t machineCodeBase, IEvrMachineIdentity& identity, DataBaseAccess database,
               zel::globalization::IStringTable* strings, IEvrKeySink* keySink, IEvrHandlerOutput& output,
               zel::time::ILocalClock* clock = nullptr);

    // Reads the machine type and copies the tables; prints "No Events: %i"
    // and "No dbItems: %i".
    void start(IDataBaseTable& items, zel::eventreport::IEventMap& events);

    void onRequest(const EvrMessage& request);
    void onReport(const ReportMail& report);
    void onEventClientAttached();
    void onEventClientLost();

    std::int32_t getEventCount() const { return m_eventCount; }

private:
    void machineIdentity();
    void parameterWrite(const EvrMessage& request);
    void parameterRead(const EvrMessage& request);
    void itemIdByName(const EvrMessage& request);
    void itemDescription(const EvrMessage& request);
    void eventIdByName(const EvrMessage& request);
    void eventDescription(const EvrMessage& request);
    void eventRaise(const EvrMessage& request);
    void remoteKey(const EvrMessage& request);

    // The first item, from the start, of the id (or of the name when the id
    // is -1) whose element (unit, index) the database holds.
    const DataBaseTableItem* findElement(const EvrMessage& request, DataBaseIdent& key);
    const DataBaseTableItem* findItemByName(const ZelString& name) const;
    bool writeValue(const DataBaseTableItem& item, const DataBaseIdent& key, const EvrMessage& request);
    ZelString now() const;

    std::uint16_t m_machineCodeBase;
    std::uint8_t m_machineType;
    IEvrMachineIdentity& m_identity;
    DataBaseAccess m_database;
    zel::globalization::IStringTable* m_strings;
    IEvrKeySink* m_keySink;
    IEvrHandlerOutput& m_output;
    ZelDateTimeProvider m_dateTime;

    std::map<std::int32_t, DataBaseTableItem> m_itemMap;
    std::vector<DataBaseTableItem> m_itemVector;
    std::map<std::int32_t, zel::eventreport::EventMapItem> m_eventMap;
    std::int32_t m_eventCount;
    std::int32_t m_eventClientState;
    ZelRingBuffer<EvrMessage> m_eventBuffer;
};

// The type letter of an item value type ('l', 'f', 'b', 's', 't', 'w', 'x',
// 'y'); 255 after a failed check for any other.
std::uint8_t typeLetterOf(std::int32_t type);

} // namespace evr

#endif
