#include "ZelGeneral/canopen/ICanOpenUploadFile.h"

#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/canopen/CanOpenDictionaryItem.h"
#include "ZelGeneral/canopen/ICanOpenProxy.h"
#include "ZelGeneral/file/FileSelector.h"
#include "ZelGeneral/file/ZelFileInfo.h"

namespace zel::can_open {
namespace {

const char* const kICanOpenUploadFileSource = "ICanOpenUploadFile";
constexpr int kUploadFileLookUpLine = 40;
constexpr int kUploadLookUpLine = 44;
constexpr int kUploadFileDownloadLookUpLine = 55;
constexpr int kNoDownloadLine = 63;
constexpr int kControlNotStringLine = 72;
constexpr int kUploadFileDataNotStringLine = 73;
constexpr int kNoUploadLine = 96;
constexpr int kUploadFileNoNameLine = 114;
constexpr int kProxyFailedLine = 121;
constexpr int kTooLargeLine = 130;
constexpr int kNotOpenLine = 136;
constexpr int kDataControlNotStringLine = 144;
constexpr int kUploadFileNoProxyLine = 150;

} // namespace

ICanOpenUploadFile::ICanOpenUploadFile(std::int32_t uploadItemId, const CanOpenFileTransferParts& parts)
    : CanOpenFileTransfer(parts), m_upload(lookUpUpload(uploadItemId, kICanOpenUploadFileSource, kUploadFileLookUpLine)), m_download(nullptr)
{
}

ICanOpenUploadFile::ICanOpenUploadFile(std::int32_t uploadItemId, std::int32_t downloadItemId,
                                       const CanOpenFileTransferParts& parts)
    : CanOpenFileTransfer(parts),
      m_upload(lookUpUpload(uploadItemId, kICanOpenUploadFileSource, kUploadLookUpLine)),
      m_download(lookUpDownload(downloadItemId, kICanOpenUploadFileSource, kUploadFileDownloadLookUpLine))
{
}

bool ICanOpenUploadFile::upload(const ZelString& destinationFile, std::int32_t module, const ZelString& sourceFile)
{
    if (m_download == nullptr) {
        DebugInfo::reportAssert(kICanOpenUploadFileSource, kNoDownloadLine);
        return false;
    }
    if (m_upload == nullptr) {
        return false;
    }
    ICanOpenProxy* runner = stringTransferProxy(kICanOpenUploadFileSource,
                                                {{m_upload->getControlItemId(), kControlNotStringLine},
                                                 {m_download->getDataItemId(), kUploadFileDataNotStringLine}},
                                                kUploadFileNoProxyLine);
    return runner != nullptr && runner->uploadFile(*m_upload, *m_download, module, destinationFile, sourceFile);
}

std::int32_t ICanOpenUploadFile::uploadData(std::uint8_t* buffer, std::uint32_t room, std::int32_t module)
{
    if (m_upload == nullptr) {
        DebugInfo::reportAssert(kICanOpenUploadFileSource, kNoUploadLine);
        return -1;
    }
    ICanOpenProxy* runner = stringTransferProxy(
        kICanOpenUploadFileSource, {{m_upload->getControlItemId(), kDataControlNotStringLine}},
        kUploadFileNoProxyLine);
    if (runner == nullptr) {
        return -1;
    }
    ZelFileInfo staged;
    if (!freeTemporaryFile(".SDOUL", kICanOpenUploadFileSource, kUploadFileNoNameLine, staged)) {
        return -1;
    }
    FileSelector selector;
    ZelFile& file = selector.select(staged);
    if (!runner->uploadLocalFile(*m_upload, module, staged)) {
        DebugInfo::reportAssert(kICanOpenUploadFileSource, kProxyFailedLine);
        file.remove();
        return -1;
    }
    const std::uint32_t size = file.getSize();
    if (size > room) {
        DebugInfo::reportAssertValue(kICanOpenUploadFileSource, kTooLargeLine, static_cast<std::int32_t>(size));
        file.remove();
        return -1;
    }
    if (!file.open(ZelText::BinaryRead)) {
        DebugInfo::reportAssert(kICanOpenUploadFileSource, kNotOpenLine);
        return -1;
    }
    const std::int32_t read = size == 0 ? 0 : file.read(buffer, 1, static_cast<std::int32_t>(size));
    file.close();
    file.remove();
    return read == static_cast<std::int32_t>(size) ? read : -1;
}

} // namespace zel::can_open
