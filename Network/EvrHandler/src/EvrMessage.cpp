#include "EvrHandler/EvrMessage.h"

#include <cstring>

#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/mail/ZelMail.h"

namespace evr {

namespace {

// The key of a description request: the position flag, then the position
// when it is set, else the id.
void putKey(ZelMail& mail, bool byPosition, std::int32_t position, std::int32_t id)
{
    putMailFlag(mail, byPosition);
    mail.putLong(byPosition ? position : id);
}

// Reads the key putKey writes; of the position and the id only the one it
// holds changes.
void getKey(ZelMail& mail, bool& byPosition, std::int32_t& position, std::int32_t& id)
{
    byPosition = getMailFlag(mail);
    if (byPosition) {
        position = mail.getLong();
    } else {
        id = mail.getLong();
    }
}

} // namespace

EvrMessage::EvrMessage(std::int32_t mailId)
    : Message(mailId), m_keyCode(-1), m_requestType(kNoRequest), m_valueType(-1), m_value{},
      m_itemId(-1), m_itemIndex(-3), m_qualifier(0), m_eventId(kNoEventId), m_itemByPosition(false),
      m_itemPosition(0), m_eventByPosition(false), m_eventPosition(0), m_state(false), m_boom(0)
{
}

bool EvrMessage::setRequestType(std::int32_t type)
{
    const bool valid = type >= kMachineIdentity && type <= kRemoteKey;
    m_requestType = valid ? type : kNoRequest;
    return valid;
}

bool EvrMessage::setValueType(std::int32_t type)
{
    const bool valid = type >= 0 && type <= 7;
    m_valueType = valid ? type : -1;
    return valid;
}

bool EvrMessage::setItemIndex(std::int32_t index)
{
    const bool valid = index >= -1 && index <= 7;
    m_itemIndex = valid ? index : -2;
    return valid;
}

void EvrMessage::getValueBytes(unsigned char (&bytes)[8]) const { std::memcpy(bytes, m_value, sizeof(m_value)); }

template <class T>
void EvrMessage::putValue(const T& value)
{
    std::memset(m_value, 0, sizeof(m_value));
    std::memcpy(m_value, &value, sizeof(T));
}

template <class T>
T EvrMessage::valueAs() const
{
    T value;
    std::memcpy(&value, m_value, sizeof(T));
    return value;
}

void EvrMessage::setLongValue(std::int32_t value) { putValue(value); }
void EvrMessage::setFloatValue(float value) { putValue(value); }
void EvrMessage::setBoolValue(bool value) { putValue(static_cast<unsigned char>(value ? 1 : 0)); }
void EvrMessage::setWordValue(std::uint16_t value) { putValue(value); }
void EvrMessage::setDWordValue(std::uint32_t value) { putValue(value); }
void EvrMessage::setDoubleValue(double value) { putValue(value); }
std::int32_t EvrMessage::getLongValue() const { return valueAs<std::int32_t>(); }
float EvrMessage::getFloatValue() const { return valueAs<float>(); }
bool EvrMessage::getBoolValue() const { return m_value[0] != 0; }
std::uint16_t EvrMessage::getWordValue() const { return valueAs<std::uint16_t>(); }
std::uint32_t EvrMessage::getDWordValue() const { return valueAs<std::uint32_t>(); }
double EvrMessage::getDoubleValue() const { return valueAs<double>(); }

void EvrMessage::setText(const ZelString& text) { m_text.set(text); }
void EvrMessage::setTextUC(const ZelStringUC& text) { m_text.set(text); }

void EvrMessage::write(ZelMail& mail) const
{
    const bool known = m_requestType >= kMachineIdentity && m_requestType <= kRemoteKey;
    if (!known) {
        DebugInfo::reportAssertValue(__FILE__, __LINE__, m_requestType);
        mail.putShort(0);
        return;
    }
    mail.putShort(static_cast<std::int16_t>(m_requestType));
    switch (m_requestType) {
    case kParameterWrite:
        mail.putShort(static_cast<std::int16_t>(m_itemIndex));
        mail.putLong(m_itemId);
        mail.putLong(m_qualifier);
        mail.putShort(static_cast<std::int16_t>(m_valueType));
        m_text.writeFlag(mail);
        mail.putObject(m_itemName);
        switch (m_valueType) {
        case 0: mail.putLong(getLongValue()); break;
        case 1: mail.putDouble(getFloatValue()); break;
        case 2: putMailFlag(mail, getBoolValue()); break;
        case 3:
        case 4: m_text.write(mail); break;
        case 5: mail.putWord(getWordValue()); break;
        case 6: mail.putDWord(getDWordValue()); break;
        case 7: mail.putDouble(getDoubleValue()); break;
        default:
            DebugInfo::reportAssertValue(__FILE__, __LINE__, m_valueType);
            break;
        }
        break;
    case kParameterRead:
        mail.putShort(static_cast<std::int16_t>(m_itemIndex));
        mail.putLong(m_itemId);
        mail.putLong(m_qualifier);
        mail.putObject(m_itemName);
        break;
    case kItemIdByName: mail.putObject(m_itemName); break;
    case kItemDescription:
        putKey(mail, m_itemByPosition, m_itemPosition, m_itemId);
        break;
    case kEventIdByName: mail.putObject(m_eventName); break;
    case kEventDescription:
        putKey(mail, m_eventByPosition, m_eventPosition, m_eventId);
        break;
    case kEventReport:
        mail.putLong(m_eventId);
        mail.putShort(static_cast<std::int16_t>(m_boom));
        putMailFlag(mail, m_state);
        m_text.writeFlag(mail);
        m_text.write(mail);
        break;
    case kEventRaise:
        mail.putLong(m_eventId);
        putMailFlag(mail, m_state);
        mail.putObject(m_eventName);
        break;
    case kRemoteKey: mail.putLong(m_keyCode); break;
    default: break;
    }
}

void EvrMessage::read(ZelMail& mail)
{
    if (!setRequestType(mail.getShort())) {
        DebugInfo::reportAssert(__FILE__, __LINE__);
        m_valueType = -1;
        return;
    }
    switch (m_requestType) {
    case kParameterWrite: {
        m_itemIndex = mail.getShort();
        m_itemId = mail.getLong();
        m_qualifier = mail.getLong();
        m_valueType = mail.getShort();
        m_text.readFlag(mail);
        mail.getObject(m_itemName);
        switch (m_valueType) {
        case 0: setLongValue(mail.getLong()); break;
        case 1: setFloatValue(static_cast<float>(mail.getDouble())); break;
        case 2: setBoolValue(getMailFlag(mail)); break;
        case 3:
        case 4: m_text.read(mail); break;
        case 5: setWordValue(mail.getWord()); break;
        case 6: setDWordValue(mail.getDWord()); break;
        case 7: setDoubleValue(mail.getDouble()); break;
        default:
            DebugInfo::reportAssertValue(__FILE__, __LINE__, m_valueType);
            break;
        }
        break;
    }
    case kParameterRead:
        m_itemIndex = mail.getShort();
        m_itemId = mail.getLong();
        m_qualifier = mail.getLong();
        mail.getObject(m_itemName);
        break;
    case kItemIdByName: mail.getObject(m_itemName); break;
    case kItemDescription:
        getKey(mail, m_itemByPosition, m_itemPosition, m_itemId);
        break;
    case kEventIdByName: mail.getObject(m_eventName); break;
    case kEventDescription:
        getKey(mail, m_eventByPosition, m_eventPosition, m_eventId);
        break;
    case kEventReport:
        m_eventId = mail.getLong();
        m_boom = mail.getShort();
        m_state = getMailFlag(mail);
        m_text.readFlag(mail);
        m_text.read(mail);
        break;
    case kEventRaise:
        m_eventId = mail.getLong();
        m_state = getMailFlag(mail);
        mail.getObject(m_eventName);
        break;
    case kRemoteKey: m_keyCode = mail.getLong(); break;
    default: break;
    }
}

} // namespace evr
