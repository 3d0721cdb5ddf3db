#ifndef ZELGENERAL_CANFTP_CANFTPSERVERMAIL_H
#define ZELGENERAL_CANFTP_CANFTPSERVERMAIL_H

#include <cstdint>

#include "ZelGeneral/file/ZelFileInfo.h"
#include "ZelGeneral/mail/Message.h"

// One command for the file-transfer server of another module: the command,
// the module of the asking client, the owner process and two parameters of
// the load/save steps, two option bytes and the file.
class CanFtpServerMail : public Message {
public:
    static constexpr std::int32_t kMessageId = -10;
    static constexpr std::int32_t kDefaultOwner = -3;

    CanFtpServerMail();

    std::int32_t getCommand() const { return m_command; }
    void setCommand(std::int32_t command) { m_command = command; }
    std::int32_t getClientModule() const { return m_clientModule; }
    void setClientModule(std::int32_t module) { m_clientModule = module; }
    std::int32_t getOwnerProcess() const { return m_ownerProcess; }
    void setOwnerProcess(std::int32_t process) { m_ownerProcess = process; }
    std::int32_t getFirstParameter() const { return m_firstParameter; }
    std::int32_t getSecondParameter() const { return m_secondParameter; }
    void setParameters(std::int32_t first, std::int32_t second)
    {
        m_firstParameter = first;
        m_secondParameter = second;
    }
    std::uint8_t getOptionA() const { return m_optionA; }
    std::uint8_t getOptionB() const { return m_optionB; }
    void setOptions(std::uint8_t optionA, std::uint8_t optionB)
    {
        m_optionA = optionA;
        m_optionB = optionB;
    }
    const ZelFileInfo& getFile() const { return m_file; }
    void setFile(const ZelFileInfo& file) { m_file = file; }

    void write(ZelMail& mail) const override;
    void read(ZelMail& mail) override;

private:
    // The fields in their payload order, for a MailFieldWriter or a
    // MailFieldReader.
    template <class Self, class Fields>
    static void mailFields(Self& self, Fields&& fields);

    std::int32_t m_command;
    std::int32_t m_clientModule;
    std::int32_t m_ownerProcess;
    std::int32_t m_firstParameter;
    std::int32_t m_secondParameter;
    std::uint8_t m_optionA;
    std::uint8_t m_optionB;
    ZelFileInfo m_file;
};

#endif
