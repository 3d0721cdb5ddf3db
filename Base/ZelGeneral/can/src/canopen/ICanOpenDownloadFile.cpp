#include "ZelGeneral/canopen/ICanOpenDownloadFile.h"

#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/canopen/CanOpenDictionaryItem.h"
#include "ZelGeneral/canopen/ICanOpenProxy.h"
#include "ZelGeneral/file/FileSelector.h"
#include "ZelGeneral/file/ZelFileInfo.h"

namespace zel::can_open {
namespace {

const char* const kICanOpenDownloadFileSource = "ICanOpenDownloadFile";
constexpr int kDownloadFileLookUpLine = 43;
constexpr int kFirstLookUpLine = 56;
constexpr int kSecondLookUpLine = 60;
constexpr int kNoSecondLine = 93;
constexpr int kNoFirstLine = 98;
constexpr int kFirstNotStringLine = 105;
constexpr int kSecondNotStringLine = 106;
constexpr int kNoEntryLine = 151;
constexpr int kDownloadFileNoNameLine = 169;
constexpr int kDownloadFileDataNotStringLine = 184;
constexpr int kDownloadFileNoProxyLine = 190;

} // namespace

ICanOpenDownloadFile::ICanOpenDownloadFile(std::int32_t itemId, const CanOpenFileTransferParts& parts)
    : CanOpenFileTransfer(parts), m_first(lookUpDownload(itemId, kICanOpenDownloadFileSource, kDownloadFileLookUpLine)), m_second(nullptr)
{
}

ICanOpenDownloadFile::ICanOpenDownloadFile(std::int32_t firstItemId, std::int32_t secondItemId,
                                           const CanOpenFileTransferParts& parts)
    : CanOpenFileTransfer(parts),
      m_first(lookUpDownload(firstItemId, kICanOpenDownloadFileSource, kFirstLookUpLine)),
      m_second(lookUpDownload(secondItemId, kICanOpenDownloadFileSource, kSecondLookUpLine))
{
}

bool ICanOpenDownloadFile::download(const ZelString& destinationFile, std::int32_t module,
                                    const ZelString& sourceFile, std::int32_t timeoutMs)
{
    if (m_second == nullptr) {
        DebugInfo::reportAssert(kICanOpenDownloadFileSource, kNoSecondLine);
        return false;
    }
    if (m_first == nullptr) {
        DebugInfo::reportAssert(kICanOpenDownloadFileSource, kNoFirstLine);
        return false;
    }
    ICanOpenProxy* runner = stringTransferProxy(
        kICanOpenDownloadFileSource,
        {{m_first->getDataItemId(), kFirstNotStringLine}, {m_second->getDataItemId(), kSecondNotStringLine}},
        kDownloadFileNoProxyLine);
    return runner != nullptr &&
           runner->downloadFile(*m_first, *m_second, module, destinationFile, sourceFile, timeoutMs);
}

bool ICanOpenDownloadFile::downloadData(const std::uint8_t* bytes, std::uint32_t count, std::int32_t module,
                                        std::int32_t timeoutMs)
{
    if (m_first == nullptr) {
        DebugInfo::reportAssert(kICanOpenDownloadFileSource, kNoEntryLine);
        return false;
    }
    ICanOpenProxy* runner = stringTransferProxy(
        kICanOpenDownloadFileSource, {{m_first->getDataItemId(), kDownloadFileDataNotStringLine}},
        kDownloadFileNoProxyLine);
    if (runner == nullptr) {
        return false;
    }
    ZelFileInfo staged;
    if (!freeTemporaryFile(".SDODL", kICanOpenDownloadFileSource, kDownloadFileNoNameLine, staged)) {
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
