#include "ZelGeneral/canftp/CanFtpClientProxy.h"

#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/Singleton.h"
#include "ZelGeneral/canftp/CanFtpClient.h"
#include "ZelGeneral/canftp/CanFtpClientMail.h"
#include "ZelGeneral/canftp/CanFtpReplyMail.h"
#include "ZelGeneral/canftp/CanFtpResult.h"
#include "ZelGeneral/canftp/CanFtpSdoFileMover.h"
#include "ZelGeneral/canftp/CanFtpServer.h"
#include "ZelGeneral/process/ProcessMap.h"

CanFtpClientProxy* CanFtpClientProxy::instance()
{
    return Singleton<CanFtpClientProxy>::getInstance();
}

CanFtpClientProxy::CanFtpClientProxy()
    : ZelProcess(ProcessMap::instance()->getLocalProcessId(CanFtpProcesses::kProxy), kSetup, "CANFtpClientPx", nullptr,
                 true),
      m_server(new CanFtpServer()),
      m_client(new CanFtpClient()),
      m_mutex("CanFtpClientProxy"),
      m_signal(nullptr),
      m_result(CanFtpResult::kFailed)
{
    OSH_createEvent(&m_signal, "CanFtpClientProxy");
    if (CanFtpFileMover::installed() == nullptr) {
        CanFtpFileMover::install(CanFtpSdoFileMover::instance());
    }
    m_server->resume();
    m_client->resume();
    resume();
}

CanFtpClientProxy::~CanFtpClientProxy()
{
    OSH_deleteEvent(m_signal);
}

void CanFtpClientProxy::run()
{
    for (;;) {
        ZelMail mail;
        receive(mail);
        if (mail.getMsgId() != CanFtpReplyMail::kMessageId) {
            DebugInfo::reportAssertValue("CanFtpClientProxy", 268, mail.getMsgId());
            continue;
        }
        CanFtpReplyMail reply;
        reply.fromMail(mail);
        m_result = reply.getResult();
        OSH_setEvent(m_signal);
    }
}

std::int32_t CanFtpClientProxy::handOver(const CanFtpClientMail& mail, std::int32_t clientModule)
{
    m_mutex.lock();
    OSH_resetEvent(m_signal);
    const ProcessIdent client = ProcessMap::instance()->getProcessIdent(CanFtpProcesses::kClient, clientModule);
    std::int32_t result = CanFtpResult::kFailed;
    if (sendTimeout(client, mail, kHandOverMs)) {
        OSH_waitEvent(m_signal);
        result = m_result;
    }
    m_mutex.unlock();
    return result;
}

std::int32_t CanFtpClientProxy::ownerRequest(std::int32_t command, std::int32_t module, const ProcessIdent& owner,
                                             std::int32_t parameter, const ZelFileInfo& file)
{
    CanFtpClientMail mail = makeRequest(command, module, file, ZelFileInfo());
    mail.setOwner(ProcessIdentRecord(owner));
    mail.setParameter(parameter);
    return handOver(mail, ownModule());
}

std::int32_t CanFtpClientProxy::putWithSave(std::int32_t module, const ProcessIdent& owner, std::int32_t parameter,
                                            const ZelFileInfo& file)
{
    return ownerRequest(CanFtpCommand::kPutWithSave, module, owner, parameter, file);
}

std::int32_t CanFtpClientProxy::getWithLoad(std::int32_t module, const ProcessIdent& owner, std::int32_t parameter,
                                            const ZelFileInfo& file)
{
    return ownerRequest(CanFtpCommand::kGetWithLoad, module, owner, parameter, file);
}

std::int32_t CanFtpClientProxy::ownerStep(std::int32_t module, const ProcessIdent& owner, std::int32_t parameter)
{
    return ownerRequest(CanFtpCommand::kOwnerStep, module, owner, parameter, ZelFileInfo());
}
