#ifndef ZELGENERAL_CANFTP_CANFTPCLIENTMAIL_H
#define ZELGENERAL_CANFTP_CANFTPCLIENTMAIL_H

#include <cstdint>

#include "ZelGeneral/canftp/CanFtpCommandMail.h"
#include "ZelGeneral/file/ZelFileInfo.h"
#include "ZelGeneral/hw/HwModuleList.h"
#include "ZelGeneral/mail/ProcessIdentRecord.h"

// One file-transfer request for the client process: the command, the target
// modules (the first is the target of the request), the owner process and
// parameter of the load/save steps, two option bytes and two files.
class CanFtpClientMail : public CanFtpCommandMail {
public:
    static constexpr std::int32_t kMessageId = -8;

    CanFtpClientMail();

    const HwModuleList& getModules() const { return m_modules; }
    void setModules(const HwModuleList& modules);
    void setModule(std::int32_t module);
    // The first module of the list, -1 when the list is empty.
    std::int32_t getTargetModule() const;
    const ProcessIdentRecord& getOwner() const { return m_owner; }
    void setOwner(const ProcessIdentRecord& owner) { m_owner = owner; }
    std::int32_t getParameter() const { return m_parameter; }
    void setParameter(std::int32_t parameter) { m_parameter = parameter; }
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

    HwModuleList m_modules;
    ProcessIdentRecord m_owner;
    std::int32_t m_parameter;
    ZelFileInfo m_secondFile;
    ZelFileInfo m_firstFile;
};

#endif
