#include "ZelGeneral/canopen/ICanOpenBroadcastFile.h"

#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/canopen/CanOpenDictionaryItem.h"
#include "ZelGeneral/canopen/ICanOpenProxy.h"

namespace zel::can_open {
namespace {

const char* const kICanOpenBroadcastFileSource = "ICanOpenBroadcastFile";
constexpr int kBroadcastLookUpLine = 42;
constexpr int kBroadcastFileDownloadLookUpLine = 46;
constexpr int kNoBroadcastLine = 54;
constexpr int kBroadcastFileNotStringLine = 63;
constexpr int kDownloadNotStringLine = 64;
constexpr int kBroadcastFileNoProxyLine = 70;

} // namespace

ICanOpenBroadcastFile::ICanOpenBroadcastFile(std::int32_t broadcastItemId, std::int32_t downloadItemId,
                                             const CanOpenFileTransferParts& parts)
    : CanOpenFileTransfer(parts),
      m_broadcast(lookUpBroadcast(broadcastItemId, kICanOpenBroadcastFileSource, kBroadcastLookUpLine)),
      m_download(lookUpDownload(downloadItemId, kICanOpenBroadcastFileSource, kBroadcastFileDownloadLookUpLine))
{
}

bool ICanOpenBroadcastFile::broadcast(const ZelString& file, const ZelList<std::int32_t>& modules,
                                      const ZelString& otherFile)
{
    if (m_broadcast == nullptr) {
        DebugInfo::reportAssert(kICanOpenBroadcastFileSource, kNoBroadcastLine);
        return false;
    }
    if (m_download == nullptr) {
        return false;
    }
    ICanOpenProxy* runner = stringTransferProxy(kICanOpenBroadcastFileSource,
                                                {{m_broadcast->getDataItemId(), kBroadcastFileNotStringLine},
                                                 {m_download->getDataItemId(), kDownloadNotStringLine}},
                                                kBroadcastFileNoProxyLine);
    return runner != nullptr && runner->broadcastFile(*m_broadcast, *m_download, file, modules, otherFile);
}

} // namespace zel::can_open
