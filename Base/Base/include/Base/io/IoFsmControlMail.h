// IoFsmControlMail (-143): a command to the I/O process.
//
// Payload, little-endian, 18 bytes:
//
//     offset  0  command (4)      1 set interval, 2 set shares,
//     offset  4  interval (4)     3 set alive flag, 4 set output supervision
//     offset  8  share A (4)      the read share of command 2
//     offset 12  share B (4)      the calculation share of command 2
//     offset 16  alive (1)
//     offset 17  supervision (1)
//
// A new mail is all zero. Reading the field of another command than the
// mail's (interval, shares, alive) is a failed check that answers the field.
#ifndef BASE_IO_IOFSMCONTROLMAIL_H
#define BASE_IO_IOFSMCONTROLMAIL_H

#include <cstdint>

#include "ZelGeneral/mail/Message.h"

class IoFsmControlMail : public Message {
public:
    static constexpr std::int32_t kMessageId = -143;

    enum Command : std::int32_t {
        kSetInterval = 1,
        kSetShares = 2,
        kSetAlive = 3,
        kSetOutputSupervision = 4
    };

    IoFsmControlMail();

    void setInterval(std::int32_t milliseconds);
    void setShares(std::int32_t readShare, std::int32_t calculationShare);
    void setAlive(bool alive);
    void setOutputSupervision(bool on);

    std::int32_t getCommand() const { return m_command; }
    std::int32_t getInterval() const;
    std::int32_t getShareA() const;
    std::int32_t getShareB() const;
    bool getAlive() const;
    bool getOutputSupervision() const { return m_supervision != 0; }

    void write(ZelMail& mail) const override;
    void read(ZelMail& mail) override;

private:
    // The fields in their payload order, for a MailFieldWriter or a
    // MailFieldReader.
    template <class Self, class Fields>
    static void mailFields(Self& self, Fields&& fields);

    std::int32_t m_command;
    std::int32_t m_interval;
    std::int32_t m_shareA;
    std::int32_t m_shareB;
    std::uint8_t m_alive;
    std::uint8_t m_supervision;
};

#endif
