#ifndef ZELGENERAL_CANFTP_CANFTPCLIENTMAIL_H
#define ZELGENERAL_CANFTP_CANFTPCLIENTMAIL_H

#include <cstdint>

#include "ZelGeneral/file/ZelFileInfo.h"
#include "ZelGeneral/hw/HwModuleList.h"
#include "ZelGeneral/mail/Message.h"
#include "ZelGeneral/mail/ProcessIdentRecord.h"

// One file-transfer request for the client process: the command, the target
// modules (the first is the target of the request), the owner process and
// parameter of the load/save steps, two option bytes and two files.
class CanFtpClientMail : public Message {
public:
    static constexpr std::int32_t kMessageId = -8;

    CanFtpClientMail();

    std::int32_t getCommand() const { return m_command; }
    void setCommand(std::int32_t command) { m_command = command; }
    const HwModuleList& getModules() const { return m_modules; }
    void setModules(const HwModuleList& modules);
    void setModule(std::int32_t module);
    // The first module of the list, -1 when the list is empty.
    std::int32_t getTargetModule() const;
    const ProcessIdentRecord& getOwner() const { return m_owner; }
    void setOwner(const ProcessIdentRecord& owner) { m_owner = owner; }
    std::int32_t getParameter() const { return m_parameter; }
    void setParameter(std::int32_t parameter) { m_parameter = parameter; }
    std::uint8_t getOptionA() const { return m_optionA; }
    std::uint8_t getOptionB() const { return m_optionB; }
    void setOptions(std::uint8_t optionA, std::uint8_t optionB)
    {
        m_optionA = optionA;
        m_optionB = optionB;
    }
    const ZelFileInfo& getFirstFile() const { return m_firstFile; }
    void setFirstFile(const ZelFileInfo& file) { m_firstFile = file; }
    const ZelFileInfo& getSecondFile() const { return m_secondFile; }
    void setSecondFile(const ZelFileInfo& file) { m_secondFile = file; }

    void write(ZelMail& mail) const override;
    void read(ZelMail& mail) override;

private:
    // The fields in their payload order, for a MailFieldWriter or a
    // MailFieldReader.
    template <class Self, class Fields>
    static void mailFields(Self& self, Fields&& fields);

    std::int32_t m_command;
    HwModuleList m_modules;
    ProcessIdentRecord m_owner;
    std::int32_t m_parameter;
    std::uint8_t m_optionA;
    std::uint8_t m_optionB;
    ZelFileInfo m_secondFile;
    ZelFileInfo m_firstFile;
};

#endif
