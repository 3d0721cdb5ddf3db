// EvrMessage (mail 4001 for requests and event reports, 4009 for client
// notices): what the two event-recorder servers and the handler tell each
// other. The payload never leaves the program.
//
// Payload: the request type (short), then by type
//
//     type  meaning              fields after the type
//     1     machine identity     none
//     2     parameter write      index (short), item id (long), qualifier
//                                (long), value type (short), 16-bit flag
//                                (short), item name (text), then the value:
//                                0 long, 1 the float as a double, 2 bool
//                                as a short, 3/4 the text (text16 when the
//                                flag is set), 5 word, 6 dword, 7 double
//     3     parameter read       index (short), item id (long), qualifier
//                                (long), item name (text)
//     4     item id by name      item name (text)
//     5     item description     by-position flag (short), then position or
//                                item id (long)
//     6     event id by name     event name (text)
//     7     event description    by-position flag (short), then position or
//                                event id (long)
//     8     event report         event id (long), boom (short), state
//                                (short), 16-bit flag (short), text
//     9     event raise          event id (long), state (short), name (text)
//     10-13 client notices       none
//     14    remote key           key code (long)
//
// A text is its bytes and a zero byte; text16 its 16-bit units, low byte
// first, and a zero unit. Writing an unknown type is a failed check and
// writes the short 0; reading one is a failed check and leaves type 0 and
// value type -1. The index is the item's hardware unit, the qualifier its
// element index (DataBaseIdent's unit and index).
#ifndef EVRHANDLER_EVRMESSAGE_H
#define EVRHANDLER_EVRMESSAGE_H

#include <cstdint>
#include <string>

#include "EvrHandler/EvrText.h"
#include "ZelBasic/ZelString.h"
#include "ZelBasic/ZelStringUC.h"
#include "ZelGeneral/mail/Message.h"

namespace evr {

enum MailId : std::int32_t {
    kRequestMail = 4001,
    kMachineIdReplyMail = 4002,
    kValueReplyMail = 4003,
    kItemIdReplyMail = 4004,
    kItemDescriptionReplyMail = 4005,
    kEventIdReplyMail = 4006,
    kEventDescriptionReplyMail = 4007,
    kWriteReplyMail = 4008,
    kNoticeMail = 4009
};

enum EvrRequestType : std::int32_t {
    kNoRequest = 0,
    kMachineIdentity = 1,
    kParameterWrite = 2,
    kParameterRead = 3,
    kItemIdByName = 4,
    kItemDescription = 5,
    kEventIdByName = 6,
    kEventDescription = 7,
    kEventReport = 8,
    kEventRaise = 9,
    kCmdClientAttached = 10,
    kCmdClientLost = 11,
    kEventClientAttached = 12,
    kEventClientLost = 13,
    kRemoteKey = 14
};

constexpr std::int32_t kNoEventId = -100000;

class EvrMessage : public Message {
public:
    explicit EvrMessage(std::int32_t mailId = kRequestMail);

    void write(ZelMail& mail) const override;
    void read(ZelMail& mail) override;

    // 1..14: true; anything else sets 0 and answers false.
    bool setRequestType(std::int32_t type);
    std::int32_t getRequestType() const { return m_requestType; }
    // 0..7: true; anything else sets -1 and answers false.
    bool setValueType(std::int32_t type);
    std::int32_t getValueType() const { return m_valueType; }
    // -1..7: true; anything else sets -2 and answers false.
    bool setItemIndex(std::int32_t index);
    std::int32_t getItemIndex() const { return m_itemIndex; }

    void setItemId(std::int32_t id) { m_itemId = id; }
    std::int32_t getItemId() const { return m_itemId; }
    void setQualifier(std::int32_t qualifier) { m_qualifier = qualifier; }
    std::int32_t getQualifier() const { return m_qualifier; }
    void setItemName(const ZelString& name) { m_itemName = name; }
    ZelString getItemName() const { return m_itemName; }
    void setEventName(const ZelString& name) { m_eventName = name; }
    ZelString getEventName() const { return m_eventName; }
    void setEventId(std::int32_t id) { m_eventId = id; }
    std::int32_t getEventId() const { return m_eventId; }

    void setItemPosition(bool byPosition, std::int32_t position)
    {
        m_itemByPosition = byPosition;
        m_itemPosition = position;
    }
    bool isItemByPosition() const { return m_itemByPosition; }
    std::int32_t getItemPosition() const { return m_itemPosition; }
    void setEventPosition(bool byPosition, std::int32_t position)
    {
        m_eventByPosition = byPosition;
        m_eventPosition = position;
    }
    bool isEventByPosition() const { return m_eventByPosition; }
    std::int32_t getEventPosition() const { return m_eventPosition; }

    void setState(bool state) { m_state = state; }
    bool getState() const { return m_state; }
    void setBoom(std::int32_t boom) { m_boom = boom; }
    std::int32_t getBoom() const { return m_boom; }
    void setKeyCode(std::int32_t code) { m_keyCode = code; }
    std::int32_t getKeyCode() const { return m_keyCode; }

    // The 8 value bytes, as the numeric value types read them.
    void getValueBytes(unsigned char (&bytes)[8]) const;
    void setLongValue(std::int32_t value);
    void setFloatValue(float value);
    void setBoolValue(bool value);
    void setWordValue(std::uint16_t value);
    void setDWordValue(std::uint32_t value);
    void setDoubleValue(double value);
    std::int32_t getLongValue() const;
    float getFloatValue() const;
    bool getBoolValue() const;
    std::uint16_t getWordValue() const;
    std::uint32_t getDWordValue() const;
    double getDoubleValue() const;

    // Setting the 8-bit text clears the 16-bit flag, the 16-bit text sets it.
    void setText(const ZelString& text);
    void setTextUC(const ZelStringUC& text);
    ZelString getText() const { return m_text.narrow(); }
    ZelStringUC getTextUC() const { return m_text.wide(); }
    bool isTextUC() const { return m_text.isWide(); }
    // The text in use as UTF-8.
    std::string getTextUtf8() const { return m_text.utf8(); }

private:
    template <class T>
    void putValue(const T& value);
    template <class T>
    T valueAs() const;

    std::int32_t m_keyCode;
    std::int32_t m_requestType;
    std::int32_t m_valueType;
    unsigned char m_value[8];
    EvrText m_text;
    std::int32_t m_itemId;
    std::int32_t m_itemIndex;
    std::int32_t m_qualifier;
    ZelString m_itemName;
    ZelString m_eventName;
    std::int32_t m_eventId;
    bool m_itemByPosition;
    std::int32_t m_itemPosition;
    bool m_eventByPosition;
    std::int32_t m_eventPosition;
    bool m_state;
    std::int32_t m_boom;
};

} // namespace evr

#endif
