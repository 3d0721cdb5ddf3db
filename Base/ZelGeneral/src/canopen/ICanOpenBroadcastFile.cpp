#include "ZelGeneral/canopen/ICanOpenBroadcastFile.h"

#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/canopen/CanOpenDictionaryItem.h"
#include "ZelGeneral/canopen/ICanOpenProxy.h"

namespace zel {
namespace can_open {
namespace {

const char* const kSource = "ICanOpenBroadcastFile";
constexpr int kBroadcastLookUpLine = 42;
constexpr int kDownloadLookUpLine = 46;
constexpr int kNoBroadcastLine = 54;
constexpr int kBroadcastNotStringLine = 63;
constexpr int kDownloadNotStringLine = 64;
constexpr int kNoProxyLine = 70;

} // namespace

ICanOpenBroadcastFile::ICanOpenBroadcastFile(std::int32_t broadcastItemId, std::int32_t downloadItemId,
                                             const CanOpenFileTransferParts& parts)
    : CanOpenFileTransfer(parts),
      m_broadcast(lookUpBroadcast(broadcastItemId, kSource, kBroadcastLookUpLine)),
      m_download(lookUpDownload(downloadItemId, kSource, kDownloadLookUpLine))
{
}

bool ICanOpenBroadcastFile::broadcast(const ZelString& file, const ZelList<std::int32_t>& modules,
                                      const ZelString& otherFile)
{
    if (m_broadcast == nullptr) {
        DebugInfo::reportAssert(kSource, kNoBroadcastLine);
        return false;
    }
    if (m_download == nullptr) {
        return false;
    }
    if (!isStringItem(m_broadcast->getDataItemId())) {
        DebugInfo::reportAssertValue(kSource, kBroadcastNotStringLine, m_broadcast->getDataItemId());
        return false;
    }
    if (!isStringItem(m_download->getDataItemId())) {
        DebugInfo::reportAssertValue(kSource, kDownloadNotStringLine, m_download->getDataItemId());
        return false;
    }
    ICanOpenProxy* runner = proxy(kSource, kNoProxyLine);
    return runner != nullptr && runner->broadcastFile(*m_broadcast, *m_download, file, modules, otherFile);
}

} // namespace can_open
} // namespace zel
