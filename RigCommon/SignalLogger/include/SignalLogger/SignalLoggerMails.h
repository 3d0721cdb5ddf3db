// The mails of the signal logging.
//
// SignalLoggerDataMail (-32712): one sample.
//     offset  width  field
//     0       4      signal id
//     4       4      value type: 0 long, 1 float
//     8       4      the long, or the value as a 32-bit IEEE float
// Another value type writes and reads no value (failed check).
//
// ConsolePrintMail (-32713): a number and a text; the signal logging uses it
// to register a signal: signal id + 256 x module number, and the alias.
//     0       4      the number
//     4       ...    the text and its zero byte
#ifndef SIGNALLOGGER_SIGNALLOGGERMAILS_H
#define SIGNALLOGGER_SIGNALLOGGERMAILS_H

#include <cstdint>

#include "ZelBasic/ZelString.h"
#include "ZelGeneral/mail/Message.h"

namespace siglog {

class SignalLoggerDataMail : public Message {
public:
    static constexpr std::int32_t kMessageId = -32712;

    SignalLoggerDataMail() : Message(kMessageId) {}

    void setLong(std::int32_t value);
    void setFloat(double value);
    // The value of type 0 (getLong) or 1 (getFloat); else a failed check
    // and 0.
    std::int32_t getLong() const;
    double getFloat() const;
    std::int32_t getValueType() const { return m_valueType; }
    void setSignalId(std::int32_t id) { m_signalId = id; }
    std::int32_t getSignalId() const { return m_signalId; }

    void write(ZelMail& mail) const override;
    void read(ZelMail& mail) override;

private:
    std::int32_t m_valueType = -1;
    std::int32_t m_signalId = 0;
    std::int32_t m_long = 0;
    double m_double = 0.0;
};

class ConsolePrintMail : public Message {
public:
    static constexpr std::int32_t kMessageId = -32713;

    ConsolePrintMail() : Message(kMessageId) {}
    ConsolePrintMail(std::int32_t number, const ZelString& text) : Message(kMessageId), m_number(number), m_text(text) {}

    std::int32_t getNumber() const { return m_number; }
    const ZelString& getText() const { return m_text; }

    void write(ZelMail& mail) const override;
    void read(ZelMail& mail) override;

private:
    std::int32_t m_number = 0;
    ZelString m_text;
};

} // namespace siglog

#endif
