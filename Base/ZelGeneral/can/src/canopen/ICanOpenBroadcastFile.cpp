#include "ZelGeneral/canopen/ICanOpenBroadcastFile.h"

#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/canopen/CanOpenDictionaryItem.h"
#include "ZelGeneral/canopen/ICanOpenProxy.h"

namespace zel::can_open {
namespace {

const char* const kICanOpenBroadcastFileSource = "ICanOpenBroadcastFile";
constexpr int kBroadcastLookUpCheck = 42;
constexpr int kBroadcastFileDownloadLookUpCheck = 46;
constexpr int kNoBroadcastCheck = 54;
constexpr int kBroadcastFileNotStringCheck = 63;
constexpr int kDownloadNotStringCheck = 64;
constexpr int kBroadcastFileNoProxyCheck = 70;

} // namespace

ICanOpenBroadcastFile::ICanOpenBroadcastFile(std::int32_t broadcastItemId, std::int32_t downloadItemId,
                                             const CanOpenFileTransferParts& parts)
    : CanOpenFileTransfer(parts),
      m_broadcast(lookUpBroadcast(broadcastItemId, kICanOpenBroadcastFileSource, kBroadcastLookUpCheck)),
      m_download(lookUpDownload(downloadItemId, kICanOpenBroadcastFileSource, kBroadcastFileDownloadLookUpCheck))
{
}

bool ICanOpenBroadcastFile::broadcast(const ZelString& file, const ZelList<std::int32_t>& modules,
                                      const ZelString& otherFile)
{
    if (m_broadcast == nullptr) {
        DebugInfo::reportAssert(kICanOpenBroadcastFileSource, kNoBroadcastCheck);
        return false;
    }
    if (m_download == nullptr) {
        return false;
    }
    ICanOpenProxy* runner = stringTransferProxy(kICanOpenBroadcastFileSource,
                                                {{m_broadcast->getDataItemId(), kBroadcastFileNotStringCheck},
                                                 {m_download->getDataItemId(), kDownloadNotStringCheck}},
                                                kBroadcastFileNoProxyCheck);
    return runner != nullptr && runner->broadcastFile(*m_broadcast, *m_download, file, modules, otherFile);
}

} // namespace zel::can_open
