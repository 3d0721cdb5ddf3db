#include "Base/loadsave/ILoadSaveTransfer.h"

#include "ZelGeneral/canftp/CanFtpClientProxy.h"
#include "ZelGeneral/mail/ProcessIdentRecord.h"

std::int32_t CanFtpLoadSaveTransfer::load(std::int32_t module, const ProcessIdentRecord& target, std::int32_t key,
                                          const ZelFileInfo& file)
{
    return CanFtpClientProxy::instance()->putWithSave(module, target.getIdent(), key, file);
}

std::int32_t CanFtpLoadSaveTransfer::save(std::int32_t module, const ProcessIdentRecord& target, std::int32_t key,
                                          const ZelFileInfo& file)
{
    return CanFtpClientProxy::instance()->getWithLoad(module, target.getIdent(), key, file);
}

std::int32_t CanFtpLoadSaveTransfer::clear(std::int32_t module, const ProcessIdentRecord& target, std::int32_t key)
{
    return CanFtpClientProxy::instance()->ownerStep(module, target.getIdent(), key);
}
