#include "ZelGeneral/canftp/CanFtpDictionaryEntries.h"

#include <cstdint>

#include "ZelGeneral/canopen/CanOpenDictionaryItem.h"
#include "ZelGeneral/canopen/CanOpenServerDictionaryItem.h"
#include "ZelGeneral/canopen/ICanOpenClientDictionary.h"
#include "ZelGeneral/canopen/ICanOpenServerDictionary.h"

using namespace zel::can_open;

namespace {

constexpr std::int32_t kModuleItem = -110001;
constexpr std::int32_t kProgressItem = -110061;
constexpr std::int32_t kNone = CanOpenDictionaryItem::kNoItem;

CanOpenClientDictionaryItem clientEntry(std::uint32_t type, std::uint8_t subIndex, std::int32_t data,
                                        std::int32_t control)
{
    return CanOpenClientDictionaryItem(type, CanFtpDictionaryEntries::kNet, CanFtpDictionaryEntries::kIndex,
                                       subIndex, kModuleItem, ZelString(), data, control);
}

CanOpenServerDictionaryItem serverEntry(std::uint32_t type, std::uint8_t subIndex, std::int32_t data,
                                        std::int32_t control)
{
    return CanOpenServerDictionaryItem(type, CanFtpDictionaryEntries::kNet, CanFtpDictionaryEntries::kIndex,
                                       subIndex, ZelString(), data, control);
}

} // namespace

namespace CanFtpDictionaryEntries {

void addClientEntries(ICanOpenClientDictionary& dictionary)
{
    CanOpenClientDictionaryItem blockDownload = clientEntry(kSdoBlock, 0, -110010, -110012);
    blockDownload.setProgressItemId(kProgressItem);
    blockDownload.setViaRamFile(true);
    dictionary.addDownloadEntry(blockDownload);
    dictionary.addDownloadEntry(clientEntry(kSdoSegmented, 1, -110011, -110013));

    CanOpenClientDictionaryItem blockUpload = clientEntry(kSdoBlock, 3, -110023, -110021);
    blockUpload.setProgressItemId(kProgressItem);
    blockUpload.setTotalItemId(-110024);
    dictionary.addUploadEntry(blockUpload);
    dictionary.addDownloadEntry(clientEntry(kSdoSegmented, 2, -110020, -110022));
    dictionary.addUploadEntry(clientEntry(kSdoExpedited, 4, -110024, -110025));

    CanOpenBroadcastDictionaryItem broadcast(kSdoBroadcast, kNet, kIndex, 5, ZelString(), -110030, -110002, -110003,
                                             -110031);
    broadcast.setProgressItemId(kProgressItem);
    dictionary.addBroadcastEntry(broadcast);
}

void addServerEntries(ICanOpenServerDictionary& dictionary)
{
    CanOpenServerDictionaryItem block = serverEntry(kSdoBlock, 0, -110040, -110041);
    block.setViaRamFile(true);
    dictionary.addDownloadEntry(block);
    CanOpenServerDictionaryItem broadcast = serverEntry(kSdoBroadcast, 5, -110040, -110041);
    broadcast.setViaRamFile(true);
    dictionary.addDownloadEntry(broadcast);
    dictionary.addDownloadEntry(serverEntry(kSdoSegmented, 1, -110040, kNone));

    dictionary.addUploadEntry(serverEntry(kSdoBlock, 3, -110050, -110051));
    CanOpenServerDictionaryItem name = serverEntry(kSdoSegmented, 2, -110050, kNone);
    name.setTotalItemId(-110060);
    dictionary.addDownloadEntry(name);
    dictionary.addUploadEntry(serverEntry(kSdoExpedited, 4, -110060, kNone));
}

} // namespace CanFtpDictionaryEntries
