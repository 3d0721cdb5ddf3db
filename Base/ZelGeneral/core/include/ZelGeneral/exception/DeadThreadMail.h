// The two mails about a thread that died with catching on:
//
//     DeadThreadMail    -26  ident (process id, instance, module index) and
//                            name of the dead thread, to every subscriber
//     DisableOutputMail -27  no payload, to the owner of the outputs
#ifndef ZELGENERAL_EXCEPTION_DEADTHREADMAIL_H
#define ZELGENERAL_EXCEPTION_DEADTHREADMAIL_H

#include <cstdint>

#include "ZelBasic/ZelString.h"
#include "ZelGeneral/mail/Message.h"
#include "ZelGeneral/mail/ProcessIdent.h"

namespace zel::exception {

class DeadThreadMail : public Message {
public:
    static constexpr std::int32_t kMessageId = -26;

    DeadThreadMail();
    DeadThreadMail(std::int32_t moduleIndex, std::int32_t instance, std::int32_t processId, const ZelString& name);

    const ProcessIdent& getIdent() const { return m_ident; }
    const ZelString& getName() const { return m_name; }

    void write(ZelMail& mail) const override;
    void read(ZelMail& mail) override;

private:
    ProcessIdent m_ident;
    ZelString m_name;
};

class DisableOutputMail : public Message {
public:
    static constexpr std::int32_t kMessageId = -27;

    DisableOutputMail() : Message(kMessageId) {}
    void write(ZelMail&) const override {}
    void read(ZelMail&) override {}
};

} // namespace zel::exception

#endif
