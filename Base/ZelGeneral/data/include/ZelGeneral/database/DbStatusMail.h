// DbStatusMail (-21): the mail by which the database tells its listeners
// that a unit has connected or disconnected.
//
// Payload, in order: connected (1 or 0), the unit's module number; 4 bytes
// each, little-endian.
#ifndef ZELGENERAL_DATABASE_DBSTATUSMAIL_H
#define ZELGENERAL_DATABASE_DBSTATUSMAIL_H

#include <cstdint>

#include "ZelGeneral/mail/Message.h"

class DbStatusMail : public Message {
public:
    static constexpr std::int32_t kMessageId = -21;

    // Not connected, module -1.
    DbStatusMail();
    DbStatusMail(bool connected, std::int32_t moduleNumber);

    bool isConnected() const { return m_connected != 0; }
    std::int32_t getModuleNumber() const { return m_moduleNumber; }

    void write(ZelMail& mail) const override;
    void read(ZelMail& mail) override;

private:
    std::int32_t m_connected;
    std::int32_t m_moduleNumber;
};

#endif
