// ZelMemoryPoolHandleMail (-29): hands a block of the buffer pool to another
// process of this program. Payload: the handle's byte form.
#ifndef ZELGENERAL_MAIL_ZELMEMORYPOOLHANDLEMAIL_H
#define ZELGENERAL_MAIL_ZELMEMORYPOOLHANDLEMAIL_H

#include "ZelBasic/ZelMemoryPoolHandle.h"
#include "ZelGeneral/mail/Message.h"

namespace zel::mail {

class ZelMemoryPoolHandleMail : public Message {
public:
    static constexpr std::int32_t kMessageId = -29;

    ZelMemoryPoolHandleMail() : Message(kMessageId), m_handle() {}
    explicit ZelMemoryPoolHandleMail(const ZelMemoryPoolHandle& handle) : Message(kMessageId), m_handle(handle) {}

    ZelMemoryPoolHandle getHandle() const { return m_handle; }

    void write(ZelMail& mail) const override;
    void read(ZelMail& mail) override;

private:
    ZelMemoryPoolHandle m_handle;
};

} // namespace zel::mail

#endif
