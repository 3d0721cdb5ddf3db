#include "ZelGeneral/canftp/CanFtpClientAccess.h"

#include "ZelGeneral/canftp/CanFtpClientProxy.h"

CanFtpClientAccess::CanFtpClientAccess()
{
    CanFtpClientProxy::instance();
}

std::int32_t CanFtpClientAccess::listDirectory(const ZelFileInfo& directory, std::int32_t module,
                                               ZelList<ZelString>& lines, std::uint8_t withDate,
                                               std::uint8_t withTime)
{
    return CanFtpClientProxy::instance()->listDirectory(directory, module, lines, withDate, withTime);
}

std::int32_t CanFtpClientAccess::listDirectory(const ZelFileInfo& directory, std::int32_t module, ZelText& sink,
                                               std::uint8_t withDate, std::uint8_t withTime)
{
    return CanFtpClientProxy::instance()->listDirectory(directory, module, sink, withDate, withTime);
}

std::int32_t CanFtpClientAccess::download(const ZelFileInfo& source, const ZelFileInfo& destination,
                                          std::int32_t module)
{
    return CanFtpClientProxy::instance()->download(source, destination, module);
}

std::int32_t CanFtpClientAccess::upload(const ZelFileInfo& source, std::int32_t module,
                                        const ZelFileInfo& destination)
{
    return CanFtpClientProxy::instance()->upload(source, module, destination);
}

std::int32_t CanFtpClientAccess::upload(const ZelFileInfo& source, std::int32_t module,
                                        const ZelFileInfo& destination, std::int32_t clientModule)
{
    return CanFtpClientProxy::instance()->upload(source, module, destination, clientModule);
}

std::int32_t CanFtpClientAccess::createDirectory(const ZelFileInfo& directory, std::int32_t module)
{
    return CanFtpClientProxy::instance()->createDirectory(directory, module);
}

std::int32_t CanFtpClientAccess::removeDirectory(const ZelFileInfo& directory, std::int32_t module)
{
    return CanFtpClientProxy::instance()->removeDirectory(directory, module);
}

std::int32_t CanFtpClientAccess::deleteFile(const ZelFileInfo& file, std::int32_t module)
{
    return CanFtpClientProxy::instance()->deleteFile(file, module);
}

std::int32_t CanFtpClientAccess::setReadOnly(const ZelFileInfo& file, std::int32_t module, bool readOnly)
{
    return CanFtpClientProxy::instance()->setReadOnly(file, module, readOnly);
}

std::int32_t CanFtpClientAccess::queryReadOnly(const ZelFileInfo& file, std::int32_t module)
{
    return CanFtpClientProxy::instance()->queryReadOnly(file, module);
}

std::int32_t CanFtpClientAccess::rename(const ZelFileInfo& file, std::int32_t module, const ZelFileInfo& newName)
{
    return CanFtpClientProxy::instance()->rename(file, module, newName);
}

std::int32_t CanFtpClientAccess::downloadReleasingDisk(const ZelFileInfo& source, std::int32_t module,
                                                       const ZelFileInfo& destination, std::int32_t clientModule)
{
    return CanFtpClientProxy::instance()->downloadReleasingDisk(source, module, destination, clientModule);
}

std::int32_t CanFtpClientAccess::broadcast(const ZelFileInfo& source, const ZelFileInfo& destination,
                                           const HwModuleList& modules)
{
    const HwModuleList copy(modules);
    return CanFtpClientProxy::instance()->broadcast(source, destination, copy);
}
