// LoadSaveReplyMail (-13): the answer of a service process to a
// LoadSaveMail, with the service's result code (4 until one is set).
//
// Payload, in order: result, number (4 bytes each); the process (process
// id, instance, module index, 4 bytes each); the transfer file; the file
// (each as file type, disk and format, 4 bytes each, then the name with its
// NUL).
#ifndef ZELGENERAL_DATABASE_LOADSAVEREPLYMAIL_H
#define ZELGENERAL_DATABASE_LOADSAVEREPLYMAIL_H

#include <cstdint>

#include "ZelGeneral/file/ZelFileInfo.h"
#include "ZelGeneral/mail/Message.h"
#include "ZelGeneral/mail/ProcessIdent.h"

class LoadSaveReplyMail : public Message {
public:
    static constexpr std::int32_t kMessageId = -13;
    static constexpr std::int32_t kNoResult = 4;

    // Number 0, no process, default file descriptions, result 4.
    LoadSaveReplyMail();

    void setReply(std::int32_t result, const ZelFileInfo& file, const ZelFileInfo& transferFile,
                  const ProcessIdent& process, std::int32_t number);
    void setResult(std::int32_t result) { m_result = result; }
    std::int32_t getResult() const { return m_result; }
    const ProcessIdent& getProcess() const { return m_process; }
    const ZelFileInfo& getFile() const { return m_file; }
    const ZelFileInfo& getTransferFile() const { return m_transferFile; }
    std::int32_t getNumber() const { return m_number; }

    void write(ZelMail& mail) const override;
    void read(ZelMail& mail) override;

private:
    // The fields in their payload order, for a MailFieldWriter or a
    // MailFieldReader.
    template <class Self, class Fields>
    static void mailFields(Self& self, Fields&& fields);

    std::int32_t m_number;
    ProcessIdent m_process;
    ZelFileInfo m_file;
    ZelFileInfo m_transferFile;
    std::int32_t m_result;
};

#endif
