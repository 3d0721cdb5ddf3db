#include "EvrHandler/EvrHandler.h"

#include <cmath>

#include "Base/Mail/ReportMail.h"
#include "Base/eventmap/IEventMap.h"
#include "Base/eventreport/EventReporting.h"
#include "Base/globalization/IStringTable.h"
#include "EvrHandler/EvrReplyMessages.h"
#include "EvrHandler/IEvrMachineIdentity.h"
#include "Hw/PrintList.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/database/IDataBaseTable.h"

namespace evr {

std::uint8_t typeLetterOf(std::int32_t type)
{
    static const char kLetters[] = "lfbstwxy";
    if (type < 0 || type > 7) {
        DebugInfo::reportAssertValue(__FILE__, __LINE__, type);
        return EvrDbRespMsg::kNoType;
    }
    return static_cast<std::uint8_t>(kLetters[type]);
}

EvrHandler::EvrHandler(std::uint16_t machineCodeBase, IEvrMachineIdentity& identity, DataBaseAccess database,
                       zel::globalization::IStringTable* strings, IEvrKeySink* keySink, IEvrHandlerOutput& output,
                       zel::time::ILocalClock* clock)
    : m_machineCodeBase(machineCodeBase), m_machineType(0), m_identity(identity), m_database(database),
      m_strings(strings), m_keySink(keySink), m_output(output), m_dateTime(clock), m_eventCount(0),
      m_eventClientState(0), m_eventBuffer(kEventBufferCapacity)
{
}

void EvrHandler::start(IDataBaseTable& items, zel::eventreport::IEventMap& events)
{
    m_machineType = static_cast<std::uint8_t>(m_identity.getMachineType());

    // A map filled to its capacity is copied like any other.
    m_eventCount = events.getCount();
    ZelList<zel::eventreport::EventMapItem> list;
    if (m_eventCount > 0 && events.getAllItems(list)) {
        std::int32_t copied = 0;
        for (auto it = list.begin(); it != list.end(); ++it) {
            m_eventMap[it->id] = *it;
            ++copied;
        }
        if (copied == m_eventCount) {
            printText("No Events: %i", static_cast<int>(copied));
        }
    }

    const ZelList<DataBaseTableItem>& rows = items.getItems();
    for (auto it = rows.begin(); it != rows.end(); ++it) {
        m_itemVector.push_back(*it);
        m_itemMap.emplace(it->id, *it);
    }
    if (!m_itemVector.empty()) {
        printText("No dbItems: %i", static_cast<int>(m_itemVector.size()));
    }
}

ZelString EvrHandler::now() const
{
    ZelString text;
    return m_dateTime.getDateTimeString(text);
}

void EvrHandler::onRequest(const EvrMessage& request)
{
    switch (request.getRequestType()) {
    case kMachineIdentity: machineIdentity(); break;
    case kParameterWrite: parameterWrite(request); break;
    case kParameterRead: parameterRead(request); break;
    case kItemIdByName: itemIdByName(request); break;
    case kItemDescription: itemDescription(request); break;
    case kEventIdByName: eventIdByName(request); break;
    case kEventDescription: eventDescription(request); break;
    case kEventRaise: eventRaise(request); break;
    case kRemoteKey: remoteKey(request); break;
    default:
        DebugInfo::reportAssertValue(__FILE__, __LINE__, request.getRequestType());
        break;
    }
}

void EvrHandler::onReport(const ReportMail& report)
{
    EvrMessage message(kRequestMail);
    message.setRequestType(kEventReport);
    message.setEventId(report.getEventId());
    message.setState(report.getState());
    std::int32_t boom = 0;
    report.getReportTypeRaw(boom);
    message.setBoom(boom >= 0 && boom <= 3 ? boom + 1 : 0);
    message.setText(now());
    if (m_eventClientState == 1) {
        m_output.toEventServer(message);
    } else {
        m_eventBuffer.push(message);
    }
}

void EvrHandler::onEventClientAttached()
{
    printText("Event Client found!!");
    EvrMessage message(kRequestMail);
    while (m_eventBuffer.pop(message)) {
        m_output.toEventServer(message);
    }
    m_eventClientState = 1;
}

void EvrHandler::onEventClientLost()
{
    printText("No Client attached on event channel");
    m_eventClientState = -1;
}

void EvrHandler::machineIdentity()
{
    EvrMachineIdRespMsg reply;
    reply.machineCode = static_cast<std::uint16_t>(m_machineCodeBase | m_machineType);
    reply.serialNumber = m_identity.getSerialNumberText();
    reply.eventCount = static_cast<std::uint16_t>(m_eventCount);
    reply.itemCount = static_cast<std::uint16_t>(m_itemVector.size());
    reply.versionText = m_identity.getSystemVersion();
    reply.boomCount = static_cast<std::uint8_t>(m_identity.getConfiguredBoomUnitCount());
    reply.dateTime = now();
    m_output.toOtaServer(reply);
}

const DataBaseTableItem* EvrHandler::findItemByName(const ZelString& name) const
{
    for (const auto& entry : m_itemMap) {
        if (entry.second.name == name) {
            return &entry.second;
        }
    }
    return nullptr;
}

const DataBaseTableItem* EvrHandler::findElement(const EvrMessage& request, DataBaseIdent& key)
{
    const bool byName = request.getItemId() == -1;
    for (const auto& entry : m_itemMap) {
        const DataBaseTableItem& item = entry.second;
        if (byName ? !(item.name == request.getItemName()) : item.id != request.getItemId()) {
            continue;
        }
        key = DataBaseIdent(item.id, request.getItemIndex(), request.getQualifier());
        if (m_database.isValid(key)) {
            return &item;
        }
    }
    return nullptr;
}

namespace {

// Hands v to set when it lies within the limits; a NaN never does.
template <class T, class Bound, class Set>
bool setWithin(T v, Bound low, Bound high, Set set)
{
    if (std::isnan(static_cast<double>(v)) || v < low || v > high) {
        return false;
    }
    set(v);
    return true;
}

} // namespace

bool EvrHandler::writeValue(const DataBaseTableItem& item, const DataBaseIdent& key, const EvrMessage& request)
{
    const double low = item.minValue;
    const double high = item.maxValue;
    switch (item.type) {
    case 0: return setWithin(request.getLongValue(), low, high, [&](std::int32_t v) { m_database.setLong(key, v); });
    case 1:
        // The limits as floats, as the value is.
        return setWithin(request.getFloatValue(), static_cast<float>(low), static_cast<float>(high),
                         [&](float v) { m_database.setFloat(key, v); });
    case 2: {
        unsigned char bytes[8];
        request.getValueBytes(bytes);
        return setWithin(bytes[0], low, high, [&](unsigned char v) { m_database.setBool(key, v != 0); });
    }
    case 3: m_database.setString(key, request.getText()); return true;
    case 4: m_database.setStringUC(key, request.getTextUC()); return true;
    case 5: return setWithin(request.getWordValue(), low, high, [&](std::uint16_t v) { m_database.setWord(key, v); });
    case 6:
        return setWithin(request.getDWordValue(), low, high, [&](std::uint32_t v) { m_database.setDWord(key, v); });
    case 7: return setWithin(request.getDoubleValue(), low, high, [&](double v) { m_database.setDouble(key, v); });
    default: return false;
    }
}

void EvrHandler::parameterWrite(const EvrMessage& request)
{
    DataBaseIdent key = DataBaseIdent::own(-1);
    const DataBaseTableItem* item = findElement(request, key);
    EvrDbRespMsg reply(kWriteReplyMail);
    reply.typeLetter = 'b';
    reply.boolValue = item != nullptr && writeValue(*item, key, request);
    m_output.toOtaServer(reply);
}

void EvrHandler::parameterRead(const EvrMessage& request)
{
    EvrDbRespMsg reply(kValueReplyMail);
    reply.index = request.getItemIndex();
    reply.count = static_cast<std::int16_t>(request.getQualifier());
    DataBaseIdent key = DataBaseIdent::own(-1);
    const DataBaseTableItem* item = findElement(request, key);
    if (item == nullptr) {
        m_output.toOtaServer(reply);
        return;
    }
    reply.itemId = item->id;
    reply.typeLetter = typeLetterOf(item->type);
    bool ok = false;
    int error = 0;
    switch (item->type) {
    case 0:
        reply.longValue = m_database.getLong(key, ok);
        break;
    case 1: reply.realValue = m_database.getFloat(key, ok); break;
    case 2: reply.boolValue = m_database.getBool(key, ok); break;
    case 3: {
        ZelString text;
        m_database.getString(key, ok, text);
        reply.setTextValue(text);
        break;
    }
    case 4: {
        ZelStringUC text;
        m_database.getStringUC(key, ok, text);
        reply.setTextValueUC(text);
        break;
    }
    case 5: reply.wordValue = m_database.getWord(key, ok); break;
    case 6: ok = m_database.getDWord(key, reply.dwordValue, error); break;
    case 7: ok = m_database.getDouble(key, reply.realValue, error); break;
    default: break;
    }
    if (!ok) {
        DebugInfo::reportAssertValue(__FILE__, __LINE__, item->id);
    }
    m_output.toOtaServer(reply);
}

void EvrHandler::itemIdByName(const EvrMessage& request)
{
    EvrDbRespMsg reply(kItemIdReplyMail);
    const DataBaseTableItem* item = findItemByName(request.getItemName());
    reply.itemId = item != nullptr ? item->id : -1;
    m_output.toOtaServer(reply);
}

void EvrHandler::itemDescription(const EvrMessage& request)
{
    const DataBaseTableItem* item = nullptr;
    if (request.isItemByPosition()) {
        const std::int32_t p = request.getItemPosition();
        if (p >= 1 && p <= static_cast<std::int32_t>(m_itemVector.size())) {
            item = &m_itemVector[static_cast<std::size_t>(p - 1)];
        }
    } else {
        const auto it = m_itemMap.find(request.getItemId());
        item = it != m_itemMap.end() ? &it->second : nullptr;
    }
    EvrDbRespMsg reply(kItemDescriptionReplyMail);
    if (item == nullptr) {
        reply.itemId = request.isItemByPosition() ? -1 : request.getItemId();
        reply.itemName = "Error";
        reply.textB = "DbId not found";
        reply.count = 0;
        m_output.toOtaServer(reply);
        return;
    }
    reply.itemId = item->id;
    reply.itemName = item->name;
    reply.typeLetter = typeLetterOf(item->type);
    reply.storagePlace = item->storagePlace;
    reply.count = static_cast<std::int16_t>(item->numberOfItems);
    reply.minValue = item->minValue;
    reply.maxValue = item->maxValue;
    m_output.toOtaServer(reply);
}

void EvrHandler::eventIdByName(const EvrMessage& request)
{
    EvrEventRespMsg reply(kEventIdReplyMail);
    for (const auto& entry : m_eventMap) {
        if (entry.second.name == request.getEventName()) {
            reply.eventId = entry.first;
            break;
        }
    }
    m_output.toOtaServer(reply);
}

void EvrHandler::eventDescription(const EvrMessage& request)
{
    zel::eventreport::EventMapItem event;
    bool found = false;
    if (request.isEventByPosition()) {
        const std::int32_t p = request.getEventPosition();
        std::int32_t position = 0;
        for (const auto& entry : m_eventMap) {
            event = entry.second;
            found = true;
            if (++position == p) {
                break;
            }
        }
    } else {
        const auto it = m_eventMap.find(request.getEventId());
        if (it != m_eventMap.end()) {
            event = it->second;
            found = true;
        }
    }
    EvrEventRespMsg reply(kEventDescriptionReplyMail);
    if (found) {
        reply.eventId = event.id;
        reply.attribute1 = event.level;
        reply.kind = event.detailKind;
        reply.attribute2 = event.eventClass;
        reply.eventName = event.name;
    }
    // An event without a text (text id -1) answers the table's text for
    // a missing id, as every other unknown id does.
    if (m_strings != nullptr) {
        const std::int32_t language = m_strings->getCurrentLanguage();
        m_strings->setCurrentLanguage(0);
        m_strings->getText(found ? event.textId : -1, reply.eventText);
        m_strings->setCurrentLanguage(language);
    }
    m_output.toOtaServer(reply);
}

void EvrHandler::eventRaise(const EvrMessage& request)
{
    const zel::eventreport::EventMapItem* event = nullptr;
    for (const auto& entry : m_eventMap) {
        const bool match = request.getEventId() == kNoEventId ? entry.second.name == request.getEventName()
                                                              : entry.first == request.getEventId();
        if (match) {
            event = &entry.second;
            break;
        }
    }
    if (event == nullptr) {
        return;
    }
    if (event->detailKind == 0) {
        zel::eventreport::reportEvent(event->id);
    } else if (event->detailKind == 1) {
        zel::eventreport::reportEventState(event->id, request.getState());
    }
}

void EvrHandler::remoteKey(const EvrMessage& request)
{
    if (m_keySink == nullptr) {
        return;
    }
    const std::int32_t moduleId = ProcessIdent().getModuleIndex();
    m_keySink->keyEvent(request.getKeyCode() + 3000, 0, moduleId);
    m_keySink->keyEvent(request.getKeyCode() + 3000, 1, moduleId);
}

} // namespace evr
