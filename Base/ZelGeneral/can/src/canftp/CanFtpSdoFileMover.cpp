#include "ZelGeneral/canftp/CanFtpSdoFileMover.h"

#include "ZelBasic/Singleton.h"
#include "ZelGeneral/canopen/ICanOpenBroadcastFile.h"
#include "ZelGeneral/canopen/ICanOpenDownloadFile.h"
#include "ZelGeneral/canopen/ICanOpenUploadFile.h"

namespace {

constexpr std::int32_t kDownloadNameItem = -110010;
constexpr std::int32_t kDownloadDataItem = -110011;
constexpr std::int32_t kUploadControlItem = -110021;
constexpr std::int32_t kUploadNameItem = -110020;
constexpr std::int32_t kBroadcastItem = -110030;

// The text form of a file description, as the string items carry it.
ZelString moverTextOf(const ZelFileInfo& file)
{
    ZelFileInfo copy(file);
    ZelString text;
    copy.serializeText(text, true);
    return text;
}

} // namespace

CanFtpSdoFileMover* CanFtpSdoFileMover::instance()
{
    return Singleton<CanFtpSdoFileMover>::getInstance();
}

bool CanFtpSdoFileMover::send(const ZelFileInfo& localSource, std::int32_t module, const ZelFileInfo& destination)
{
    std::lock_guard<std::mutex> guard(m_downloadLock);
    zel::can_open::ICanOpenDownloadFile transfer(kDownloadNameItem, kDownloadDataItem);
    return transfer.download(moverTextOf(destination), module, moverTextOf(localSource));
}

bool CanFtpSdoFileMover::fetch(const ZelFileInfo& source, std::int32_t module, const ZelFileInfo& localDestination)
{
    std::lock_guard<std::mutex> guard(m_uploadLock);
    zel::can_open::ICanOpenUploadFile transfer(kUploadControlItem, kUploadNameItem);
    return transfer.upload(moverTextOf(localDestination), module, moverTextOf(source));
}

bool CanFtpSdoFileMover::broadcast(const ZelFileInfo& localSource, const HwModuleList& modules,
                                   const ZelFileInfo& destination)
{
    std::lock_guard<std::mutex> guard(m_broadcastLock);
    zel::can_open::ICanOpenBroadcastFile transfer(kBroadcastItem, kDownloadDataItem);
    return transfer.broadcast(moverTextOf(localSource), modules, moverTextOf(destination));
}
