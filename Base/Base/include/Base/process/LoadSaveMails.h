// The two small mails of the load/save GUI process:
//
//     LoadSaveControlMail (-122)        payload: the control value (4 bytes, 0 when new)
//     FileListNotificationMail (-138)   no payload: a file list has changed
#ifndef BASE_PROCESS_LOADSAVEMAILS_H
#define BASE_PROCESS_LOADSAVEMAILS_H

#include <cstdint>

#include "ZelGeneral/mail/EmptyMail.h"
#include "ZelGeneral/mail/Message.h"

class LoadSaveControlMail : public Message {
public:
    static constexpr std::int32_t kMessageId = -122;

    explicit LoadSaveControlMail(std::int32_t control = 0) : Message(kMessageId), m_control(control) {}

    std::int32_t getControl() const { return m_control; }
    void setControl(std::int32_t control) { m_control = control; }

    void write(ZelMail& mail) const override;
    void read(ZelMail& mail) override;

private:
    std::int32_t m_control;
};

class FileListNotificationMail : public EmptyMail {
public:
    static constexpr std::int32_t kMessageId = -138;

    FileListNotificationMail() : EmptyMail(kMessageId) {}
};

#endif
