// zel::exception::OutputTimeoutMail (-28): a database output whose write
// timed out. Payload: item id, element index, unit (4 bytes each).
#ifndef ZELGENERAL_DATABASE_OUTPUTTIMEOUTMAIL_H
#define ZELGENERAL_DATABASE_OUTPUTTIMEOUTMAIL_H

#include <cstdint>

#include "ZelGeneral/database/DataBaseIdent.h"
#include "ZelGeneral/mail/Message.h"

namespace zel::exception {

class OutputTimeoutMail : public Message {
public:
    static constexpr std::int32_t kMessageId = -28;

    OutputTimeoutMail() : Message(kMessageId), m_ident(DataBaseIdent::own(-1)) {}

    void set(const DataBaseIdent& ident) { m_ident = ident; }
    const DataBaseIdent& getIdent() const { return m_ident; }

    void write(ZelMail& mail) const override;
    void read(ZelMail& mail) override;

private:
    DataBaseIdent m_ident;
};

} // namespace zel::exception

#endif
