#include "ZelGeneral/canopen/ICanOpenUploadFile.h"

#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/canopen/CanOpenDictionaryItem.h"
#include "ZelGeneral/canopen/ICanOpenProxy.h"
#include "ZelGeneral/file/FileSelector.h"
#include "ZelGeneral/file/ZelFileInfo.h"

namespace zel::can_open {
namespace {

const char* const kICanOpenUploadFileSource = "ICanOpenUploadFile";
constexpr int kUploadFileLookUpCheck = 40;
constexpr int kUploadLookUpCheck = 44;
constexpr int kUploadFileDownloadLookUpCheck = 55;
constexpr int kNoDownloadCheck = 63;
constexpr int kControlNotStringCheck = 72;
constexpr int kUploadFileDataNotStringCheck = 73;
constexpr int kNoUploadCheck = 96;
constexpr int kUploadFileNoNameCheck = 114;
constexpr int kProxyFailedCheck = 121;
constexpr int kTooLargeCheck = 130;
constexpr int kNotOpenCheck = 136;
constexpr int kDataControlNotStringCheck = 144;
constexpr int kUploadFileNoProxyCheck = 150;

} // namespace

ICanOpenUploadFile::ICanOpenUploadFile(std::int32_t uploadItemId, const CanOpenFileTransferParts& parts)
    : CanOpenFileTransfer(parts),
      m_upload(lookUpUpload(uploadItemId, kICanOpenUploadFileSource, kUploadFileLookUpCheck)),
      m_download(nullptr)
{
}

ICanOpenUploadFile::ICanOpenUploadFile(std::int32_t uploadItemId, std::int32_t downloadItemId,
                                       const CanOpenFileTransferParts& parts)
    : CanOpenFileTransfer(parts),
      m_upload(lookUpUpload(uploadItemId, kICanOpenUploadFileSource, kUploadLookUpCheck)),
      m_download(lookUpDownload(downloadItemId, kICanOpenUploadFileSource, kUploadFileDownloadLookUpCheck))
{
}

bool ICanOpenUploadFile::upload(const ZelString& destinationFile, std::int32_t module, const ZelString& sourceFile)
{
    if (m_download == nullptr) {
        DebugInfo::reportAssert(kICanOpenUploadFileSource, kNoDownloadCheck);
        return false;
    }
    if (m_upload == nullptr) {
        return false;
    }
    ICanOpenProxy* runner = stringTransferProxy(kICanOpenUploadFileSource,
                                                {{m_upload->getControlItemId(), kControlNotStringCheck},
                                                 {m_download->getDataItemId(), kUploadFileDataNotStringCheck}},
                                                kUploadFileNoProxyCheck);
    return runner != nullptr && runner->uploadFile(*m_upload, *m_download, module, destinationFile, sourceFile);
}

std::int32_t ICanOpenUploadFile::uploadData(std::uint8_t* buffer, std::uint32_t room, std::int32_t module)
{
    if (m_upload == nullptr) {
        DebugInfo::reportAssert(kICanOpenUploadFileSource, kNoUploadCheck);
        return -1;
    }
    ICanOpenProxy* runner =
        stringTransferProxy(kICanOpenUploadFileSource, {{m_upload->getControlItemId(), kDataControlNotStringCheck}},
                            kUploadFileNoProxyCheck);
    if (runner == nullptr) {
        return -1;
    }
    ZelFileInfo staged;
    if (!freeTemporaryFile(".SDOUL", kICanOpenUploadFileSource, kUploadFileNoNameCheck, staged)) {
        return -1;
    }
    FileSelector selector;
    ZelFile& file = selector.select(staged);
    if (!runner->uploadLocalFile(*m_upload, module, staged)) {
        DebugInfo::reportAssert(kICanOpenUploadFileSource, kProxyFailedCheck);
        file.remove();
        return -1;
    }
    const std::uint32_t size = file.getSize();
    if (size > room) {
        DebugInfo::reportAssertValue(kICanOpenUploadFileSource, kTooLargeCheck, static_cast<std::int32_t>(size));
        file.remove();
        return -1;
    }
    if (!file.open(ZelText::BinaryRead)) {
        DebugInfo::reportAssert(kICanOpenUploadFileSource, kNotOpenCheck);
        return -1;
    }
    const std::int32_t read = size == 0 ? 0 : file.read(buffer, 1, static_cast<std::int32_t>(size));
    file.close();
    file.remove();
    return read == static_cast<std::int32_t>(size) ? read : -1;
}

} // namespace zel::can_open
