// The mails of the rig-common allocation protocol, by which the machine
// functions order drilling, pumping and aborts and report their outcome.
// Payloads are little-endian (short 16, long 32 bits signed, float 32-bit
// IEEE); read takes the fields in the order write puts them.
//
// DrillOrder (-32737), text "\t DrillOrder type = %d":
//     0  2  type (short, default 0)
//     2  4  value (float; the double is narrowed on write, widened on read)
//
// AbortOrder (-32734): status 0 orders an abort, 1 a recovery (default 1);
// text "\t AbortOrder Status = %d" with 1 for any non-zero status:
//     0  1  status (byte, read as 0 .. 255)
//
// AbortReport (-32733), text "\t AbortReport Status = %s, EvId = %d" with
// "Recover" for a non-zero status, else "Abort":
//     0  1  status (byte, default 1 recover)
//     1  2  spare value (short, default 0)
//     3  4  event id (long, default -100000: none)
//
// PumpOrder (-32732), no text of its own:
//     0  2  code (short, default -16001: unset)
//     2  4  first value (long, default -100000)
//
// PumpReport (-32731), no text of its own:
//     0  2  code (short, default -16001)
//     2  4  first value (long, default -100000)
//     6  4  second value (long, default -1)
//
// MoveReport (-32723), text "\t MoveReport Type %d, StepNo %d, EvId %d,
// FailuredLinks (%s)", the list " i" for each failed link i, or "None":
//     0  2  type (short, default -16000)
//     2  4  step number (long, default 0)
//     6  4  event id (long, default -100000)
//    10  2  n, the number of failed-link flags (short), then n bytes 0/1
//        2  m, the number of cylinder states (short), then m bytes
//
// A received MoveReport takes a count only as far as the payload holds
// values: a negative count, or one beyond what remains of the payload, is
// a failed check and the vector is cut there; nothing is read past the
// payload.
#ifndef ALLOC_ALLOCATIONMAILS_H
#define ALLOC_ALLOCATIONMAILS_H

#include <cstdint>

#include "ZelBasic/ZelVector.h"
#include "ZelGeneral/mail/Message.h"

class DrillOrder : public Message {
public:
    static constexpr std::int32_t kMessageId = -32737;

    DrillOrder() : Message(kMessageId) {}

    void toText(ZelString& text) const override;
    void write(ZelMail& mail) const override;
    void read(ZelMail& mail) override;

    std::int16_t getType() const { return m_type; }
    void setType(std::int16_t type) { m_type = type; }
    double getValue() const { return m_value; }
    void setValue(double value) { m_value = value; }

private:
    std::int16_t m_type = 0;
    double m_value = 0.0;
};

class AbortOrder : public Message {
public:
    static constexpr std::int32_t kMessageId = -32734;
    static constexpr std::int32_t kAbort = 0;
    static constexpr std::int32_t kRecover = 1;

    AbortOrder() : Message(kMessageId) {}

    void toText(ZelString& text) const override;
    void write(ZelMail& mail) const override;
    void read(ZelMail& mail) override;

    std::int32_t getStatus() const { return m_status; }
    void setStatus(std::int32_t status) { m_status = status; }

private:
    std::int32_t m_status = kRecover;
};

class AbortReport : public Message {
public:
    static constexpr std::int32_t kMessageId = -32733;

    AbortReport() : Message(kMessageId) {}

    void toText(ZelString& text) const override;
    void write(ZelMail& mail) const override;
    void read(ZelMail& mail) override;

    void setEventId(std::int32_t eventId) { m_eventId = eventId; }
    void setAbort() { m_status = AbortOrder::kAbort; }
    void setRecover() { m_status = AbortOrder::kRecover; }
    void setSpare(std::int16_t spare) { m_spare = spare; }
    std::int32_t getStatus() const { return m_status; }
    std::int32_t getEventId() const { return m_eventId; }
    std::int16_t getSpare() const { return m_spare; }

private:
    std::int32_t m_status = AbortOrder::kRecover;
    std::int32_t m_eventId = -100000;
    std::int16_t m_spare = 0;
};

// What a pump order and its report both carry: the code and the first value.
class PumpMessage : public Message {
public:
    void write(ZelMail& mail) const override;
    void read(ZelMail& mail) override;

    std::int32_t getFirstValue() const { return m_firstValue; }
    void setFirstValue(std::int32_t value) { m_firstValue = value; }
    std::int16_t getCode() const { return m_code; }
    void setCode(std::int16_t code) { m_code = code; }

protected:
    explicit PumpMessage(std::int32_t messageId) : Message(messageId) {}

private:
    std::int32_t m_firstValue = -100000;
    std::int16_t m_code = -16001;
};

class PumpOrder : public PumpMessage {
public:
    static constexpr std::int32_t kMessageId = -32732;

    PumpOrder() : PumpMessage(kMessageId) {}
};

class PumpReport : public PumpMessage {
public:
    static constexpr std::int32_t kMessageId = -32731;

    PumpReport() : PumpMessage(kMessageId) {}

    void write(ZelMail& mail) const override;
    void read(ZelMail& mail) override;

    std::int32_t getSecondValue() const { return m_secondValue; }
    void setSecondValue(std::int32_t value) { m_secondValue = value; }

private:
    std::int32_t m_secondValue = -1;
};

// The state of one cylinder in a move report; the positioning gives the
// values their meaning.
enum CylinderStatus : std::uint8_t { CylinderStatusNone = 0 };

class MoveReport : public Message {
public:
    static constexpr std::int32_t kMessageId = -32723;

    MoveReport() : Message(kMessageId) {}

    void toText(ZelString& text) const override;
    void write(ZelMail& mail) const override;
    void read(ZelMail& mail) override;
    // Back to the defaults, both vectors emptied.
    void clear();

    std::int16_t getType() const { return m_type; }
    void setType(std::int16_t type) { m_type = type; }
    std::int32_t getStepNumber() const { return m_stepNumber; }
    void setStepNumber(std::int32_t step) { m_stepNumber = step; }
    std::int32_t getEventId() const { return m_eventId; }
    void setEventId(std::int32_t eventId) { m_eventId = eventId; }
    const ZelVector<bool>& getFailedLinks() const { return m_failedLinks; }
    void setFailedLinks(const ZelVector<bool>& links) { m_failedLinks = links; }
    const ZelVector<CylinderStatus>& getCylinderStates() const { return m_cylinderStates; }
    void setCylinderStates(const ZelVector<CylinderStatus>& states) { m_cylinderStates = states; }

private:
    std::int16_t m_type = -16000;
    std::int32_t m_stepNumber = 0;
    std::int32_t m_eventId = -100000;
    ZelVector<bool> m_failedLinks;
    ZelVector<CylinderStatus> m_cylinderStates;
};

#endif
