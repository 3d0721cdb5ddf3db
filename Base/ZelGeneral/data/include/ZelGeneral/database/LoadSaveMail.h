// LoadSaveMail (-12): an order to a service process to load, save, copy or
// transfer a file. The command codes and the meaning of the number belong
// to the receiving service.
//
// Payload, in order: command, number, param (4 bytes each); the requester
// record (process id, instance, module index and its two words, 4 bytes
// each); the transfer file; the file (each as file type, disk and format,
// 4 bytes each, then the name with its NUL).
#ifndef ZELGENERAL_DATABASE_LOADSAVEMAIL_H
#define ZELGENERAL_DATABASE_LOADSAVEMAIL_H

#include <cstdint>

#include "ZelGeneral/file/ZelFileInfo.h"
#include "ZelGeneral/mail/Message.h"
#include "ZelGeneral/mail/ProcessIdentRecord.h"

class LoadSaveMail : public Message {
public:
    static constexpr std::int32_t kMessageId = -12;

    // Default file descriptions, a requester record without process,
    // command, number and param 0.
    LoadSaveMail();

    void setRequest(std::int32_t command, std::int32_t number, const ProcessIdentRecord& requester,
                    const ZelFileInfo& file);
    void setTransfer(std::int32_t command, std::int32_t number, const ZelFileInfo& transferFile,
                     std::int32_t param);

    std::int32_t getCommand() const { return m_command; }
    std::int32_t getNumber() const { return m_number; }
    const ProcessIdentRecord& getRequester() const { return m_requester; }
    // The file of a request.
    const ZelFileInfo& getFile() const { return m_file; }
    // The log processes' view of a transfer order: the number of the log a
    // command is about (the param) and the file to write (the transfer
    // file).
    std::int32_t getFileNumber() const { return m_param; }
    const ZelFileInfo& getTargetFileInfo() const { return m_transferFile; }

    void write(ZelMail& mail) const override;
    void read(ZelMail& mail) override;

private:
    // The fields in their payload order, for a MailFieldWriter or a
    // MailFieldReader.
    template <class Self, class Fields>
    static void mailFields(Self& self, Fields&& fields);

    ZelFileInfo m_file;
    std::int32_t m_param;
    ProcessIdentRecord m_requester;
    ZelFileInfo m_transferFile;
    std::int32_t m_number;
    std::int32_t m_command;
};

#endif
