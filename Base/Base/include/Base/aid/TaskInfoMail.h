// TaskInfoMail (-126): one task of the task list; payload the byte-buffer
// form of a TaskInfoItem.
#ifndef BASE_AID_TASKINFOMAIL_H
#define BASE_AID_TASKINFOMAIL_H

#include <cstdint>

#include "Base/aid/TaskInfoItem.h"
#include "ZelGeneral/mail/Message.h"

class TaskInfoMail : public Message {
public:
    static constexpr std::int32_t kMessageId = -126;

    TaskInfoMail() : Message(kMessageId) {}

    TaskInfoItem& item() { return m_item; }
    const TaskInfoItem& item() const { return m_item; }

    void write(ZelMail& mail) const override;
    void read(ZelMail& mail) override;

private:
    TaskInfoItem m_item;
};

#endif
