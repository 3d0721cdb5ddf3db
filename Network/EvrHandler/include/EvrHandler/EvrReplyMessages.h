// The handler's answers to the OTA server, read back in the order written.
//
// EvrMachineIdRespMsg (4002): machine code (word), serial number (text),
// event count (word), item count (word), version (text), boom count
// (byte), date and time (text).
//
// EvrDbRespMsg (4003 value, 4004 item id, 4005 item description, 4008
// write accepted): item id (long), name (text), index (long), type letter
// (short), 16-bit flag (short), the value by type letter ('b' short, 'f'
// double, 'l' long, 's'/'t' text or text16 by the flag, 'w' word, 'x'
// dword, 'y' double, nothing for another letter), spare (long), storage
// place (long), count (short), minimum (double, cut toward zero), textA
// (text), textB (text), textC (text16), maximum (double, cut toward zero),
// spare2 (long), the 8-bit string value (text), the 16-bit one (text16).
//
// EvrEventRespMsg (4006 event id, 4007 event description): event id,
// attribute1, kind, attribute2 (longs), name (text), event text (text16),
// the text cut to the units that still fit with their zero unit.
#ifndef EVRHANDLER_EVRREPLYMESSAGES_H
#define EVRHANDLER_EVRREPLYMESSAGES_H

#include <cstdint>
#include <string>

#include "EvrHandler/EvrMessage.h"
#include "EvrHandler/EvrText.h"
#include "ZelBasic/ZelString.h"
#include "ZelBasic/ZelStringUC.h"
#include "ZelGeneral/mail/Message.h"

namespace evr {

class EvrMachineIdRespMsg : public Message {
public:
    explicit EvrMachineIdRespMsg(std::int32_t mailId = kMachineIdReplyMail) : Message(mailId) {}
    void write(ZelMail& mail) const override;
    void read(ZelMail& mail) override;

    std::uint16_t machineCode = 0;
    ZelString serialNumber;
    std::uint16_t eventCount = 0;
    std::uint16_t itemCount = 0;
    ZelString versionText;
    std::uint8_t boomCount = 0;
    ZelString dateTime;
};

class EvrDbRespMsg : public Message {
public:
    static constexpr std::uint8_t kNoType = 255;

    explicit EvrDbRespMsg(std::int32_t mailId) : Message(mailId) {}
    void write(ZelMail& mail) const override;
    void read(ZelMail& mail) override;

    // Setting the 8-bit string value clears the 16-bit flag, the 16-bit
    // value sets it.
    void setTextValue(const ZelString& text) { m_textValue.set(text); }
    void setTextValueUC(const ZelStringUC& text) { m_textValue.set(text); }
    const ZelString& getTextValue() const { return m_textValue.narrow(); }
    const ZelStringUC& getTextValueUC() const { return m_textValue.wide(); }
    bool isTextUC() const { return m_textValue.isWide(); }
    // The string value in use as UTF-8.
    std::string getTextValueUtf8() const { return m_textValue.utf8(); }

    std::int32_t itemId = -1;
    ZelString itemName;
    std::int32_t index = -2;
    std::uint8_t typeLetter = kNoType;
    // The numeric value; which member counts follows the type letter.
    bool boolValue = false;
    double realValue = 0.0;
    std::int32_t longValue = 0;
    std::uint16_t wordValue = 0;
    std::uint32_t dwordValue = 0;
    std::int32_t spare = 0;
    std::int32_t storagePlace = 0;
    std::int16_t count = 1;
    double minValue = 0.0;
    ZelString textA;
    ZelString textB;
    ZelStringUC textC;
    double maxValue = 0.0;
    std::int32_t spare2 = 0;

private:
    EvrText m_textValue;
};

class EvrEventRespMsg : public Message {
public:
    explicit EvrEventRespMsg(std::int32_t mailId) : Message(mailId) {}
    void write(ZelMail& mail) const override;
    void read(ZelMail& mail) override;

    std::int32_t eventId = kNoEventId;
    std::int32_t attribute1 = 0;
    std::int32_t kind = 0;
    std::int32_t attribute2 = 0;
    ZelString eventName;
    ZelStringUC eventText;
};

} // namespace evr

#endif
