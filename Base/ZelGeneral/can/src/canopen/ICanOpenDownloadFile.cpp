#include "ZelGeneral/canopen/ICanOpenDownloadFile.h"

#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/canopen/CanOpenDictionaryItem.h"
#include "ZelGeneral/canopen/ICanOpenProxy.h"
#include "ZelGeneral/file/FileSelector.h"
#include "ZelGeneral/file/ZelFileInfo.h"

namespace zel::can_open {
namespace {

const char* const kICanOpenDownloadFileSource = "ICanOpenDownloadFile";
constexpr int kDownloadFileLookUpCheck = 43;
constexpr int kFirstLookUpCheck = 56;
constexpr int kSecondLookUpCheck = 60;
constexpr int kNoSecondCheck = 93;
constexpr int kNoFirstCheck = 98;
constexpr int kFirstNotStringCheck = 105;
constexpr int kSecondNotStringCheck = 106;
constexpr int kNoEntryCheck = 151;
constexpr int kDownloadFileNoNameCheck = 169;
constexpr int kDownloadFileDataNotStringCheck = 184;
constexpr int kDownloadFileNoProxyCheck = 190;

} // namespace

ICanOpenDownloadFile::ICanOpenDownloadFile(std::int32_t itemId, const CanOpenFileTransferParts& parts)
    : CanOpenFileTransfer(parts),
      m_first(lookUpDownload(itemId, kICanOpenDownloadFileSource, kDownloadFileLookUpCheck)),
      m_second(nullptr)
{
}

ICanOpenDownloadFile::ICanOpenDownloadFile(std::int32_t firstItemId, std::int32_t secondItemId,
                                           const CanOpenFileTransferParts& parts)
    : CanOpenFileTransfer(parts),
      m_first(lookUpDownload(firstItemId, kICanOpenDownloadFileSource, kFirstLookUpCheck)),
      m_second(lookUpDownload(secondItemId, kICanOpenDownloadFileSource, kSecondLookUpCheck))
{
}

bool ICanOpenDownloadFile::download(const ZelString& destinationFile, std::int32_t module,
                                    const ZelString& sourceFile, std::int32_t timeoutMs)
{
    if (m_second == nullptr) {
        DebugInfo::reportAssert(kICanOpenDownloadFileSource, kNoSecondCheck);
        return false;
    }
    if (m_first == nullptr) {
        DebugInfo::reportAssert(kICanOpenDownloadFileSource, kNoFirstCheck);
        return false;
    }
    ICanOpenProxy* runner = stringTransferProxy(
        kICanOpenDownloadFileSource,
        {{m_first->getDataItemId(), kFirstNotStringCheck}, {m_second->getDataItemId(), kSecondNotStringCheck}},
        kDownloadFileNoProxyCheck);
    return runner != nullptr &&
           runner->downloadFile(*m_first, *m_second, module, destinationFile, sourceFile, timeoutMs);
}

bool ICanOpenDownloadFile::downloadData(const std::uint8_t* bytes, std::uint32_t count, std::int32_t module,
                                        std::int32_t timeoutMs)
{
    if (m_first == nullptr) {
        DebugInfo::reportAssert(kICanOpenDownloadFileSource, kNoEntryCheck);
        return false;
    }
    ICanOpenProxy* runner =
        stringTransferProxy(kICanOpenDownloadFileSource, {{m_first->getDataItemId(), kDownloadFileDataNotStringCheck}},
                            kDownloadFileNoProxyCheck);
    if (runner == nullptr) {
        return false;
    }
    ZelFileInfo staged;
    if (!freeTemporaryFile(".SDODL", kICanOpenDownloadFileSource, kDownloadFileNoNameCheck, staged)) {
        return false;
    }
    FileSelector selector;
    ZelFile& file = selector.select(staged);
    if (!file.open(ZelText::BinaryWrite)) {
        return false;
    }
    const std::int32_t written = count == 0 ? 0 : file.write(bytes, 1, static_cast<std::int32_t>(count));
    file.close();
    bool result = false;
    if (written == static_cast<std::int32_t>(count)) {
        result = runner->downloadLocalFile(*m_first, module, staged, timeoutMs);
    }
    file.remove();
    return result;
}

} // namespace zel::can_open
