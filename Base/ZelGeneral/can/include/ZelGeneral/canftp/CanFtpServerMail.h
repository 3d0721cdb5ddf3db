#ifndef ZELGENERAL_CANFTP_CANFTPSERVERMAIL_H
#define ZELGENERAL_CANFTP_CANFTPSERVERMAIL_H

#include <cstdint>

#include "ZelGeneral/canftp/CanFtpCommandMail.h"
#include "ZelGeneral/file/ZelFileInfo.h"

// One command for the file-transfer server of another module: the command,
// the module of the asking client, the owner process and two parameters of
// the load/save steps, two option bytes and the file.
class CanFtpServerMail : public CanFtpCommandMail {
public:
    static constexpr std::int32_t kMessageId = -10;
    static constexpr std::int32_t kDefaultOwner = -3;

    CanFtpServerMail();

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
    const ZelFileInfo& getFile() const { return m_file; }
    void setFile(const ZelFileInfo& file) { m_file = file; }

    void write(ZelMail& mail) const override;
    void read(ZelMail& mail) override;

private:
    // The fields in their payload order, for a MailFieldWriter or a
    // MailFieldReader.
    template <class Self, class Fields>
    static void mailFields(Self& self, Fields&& fields);

    std::int32_t m_clientModule;
    std::int32_t m_ownerProcess;
    std::int32_t m_firstParameter;
    std::int32_t m_secondParameter;
    ZelFileInfo m_file;
};

#endif
