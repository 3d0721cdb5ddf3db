#include "ZelGeneral/remotefile/CanFileHandler.h"

#include <algorithm>
#include <vector>

#include "ZelBasic/ByteOrder.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/canopen/ICanOpenSDOClientDownload.h"
#include "ZelGeneral/canopen/ICanOpenSDOClientUpload.h"
#include "ZelGeneral/canopen/RemoteFileObjects.h"
#include "ZelGeneral/canopen/ZelTextBufferAdapter.h"
#include "ZelGeneral/remotefile/SingletonLocalDiskFileIDFactory.h"

namespace zel::remotefile {

namespace {

using namespace fileserver;
constexpr std::uint16_t kNet = 0;

std::uint32_t secondsOf(const ZelSystemTime* time)
{
    return time != nullptr ? static_cast<std::uint32_t>(time->toTime()) : 0;
}

} // namespace

CanFileHandler::CanFileHandler(can_open::ICanOpenSDOClientDownload& download, can_open::ICanOpenSDOClientUpload& upload)
    : m_download(download), m_upload(upload)
{
}

CanFileHandler::Channel CanFileHandler::findChannel(int handle) const
{
    std::lock_guard<std::mutex> guard(m_lock);
    const auto found = m_open.find(handle);
    return found != m_open.end() ? found->second : Channel{0, -1};
}

std::uint16_t CanFileHandler::borrow(std::int32_t node)
{
    unsigned char bytes[4] = {};
    std::int32_t count = 0;
    if (!m_upload.expeditedUpload(kNet, node, kFileServerObject, kTakeHandle, bytes, count) || count < kHandleBytes) {
        return 0;
    }
    return zel::bytes::load16(bytes);
}

void CanFileHandler::giveBack(std::int32_t node, std::uint16_t channel)
{
    unsigned char bytes[kHandleBytes];
    zel::bytes::store16(bytes, channel);
    m_download.expeditedDownload(kNet, node, kFileServerObject, kGiveBackHandle, bytes, kHandleBytes);
}

bool CanFileHandler::sendName(std::int32_t node, std::uint16_t channel, std::uint8_t subIndex,
                              const ZelFileInfo& file)
{
    ZelFileInfo copy(file);
    ZelString text;
    try {
        copy.serializeText(text, true);
    } catch (const std::exception&) {
        DebugInfo::reportAssert(__FILE__, __LINE__);
    }
    std::vector<unsigned char> bytes(text.c_str(), text.c_str() + text.getLength() + 1);
    return m_download.segmentedDownload(kNet, node, channel, subIndex, bytes.data(),
                                        static_cast<std::int32_t>(bytes.size()));
}

bool CanFileHandler::sendValue(std::int32_t node, std::uint16_t channel, std::uint8_t subIndex, std::uint32_t value,
                               std::int32_t size)
{
    unsigned char bytes[4];
    zel::bytes::store32(bytes, value);
    return m_download.expeditedDownload(kNet, node, channel, subIndex, bytes, size);
}

bool CanFileHandler::fetchValue(std::int32_t node, std::uint16_t channel, std::uint8_t subIndex,
                                std::uint32_t& value)
{
    unsigned char bytes[4] = {};
    std::int32_t count = 0;
    if (!m_upload.expeditedUpload(kNet, node, channel, subIndex, bytes, count)) {
        return false;
    }
    value = zel::bytes::load32(bytes);
    return true;
}

int CanFileHandler::open(const ZelFileInfo& file, const unsigned& mode, long moduleNumber)
{
    const std::int32_t node = static_cast<std::int32_t>(moduleNumber);
    const std::uint16_t channel = borrow(node);
    if (channel == 0) {
        return 0;
    }
    sendName(node, channel, kName, file);
    sendValue(node, channel, kOpen, mode, 4);
    std::uint32_t opened = 0;
    if (!fetchValue(node, channel, kOpenResult, opened) || (opened & 0xFF) == 0) {
        giveBack(node, channel);
        return 0;
    }
    const int id = static_cast<int>(SingletonLocalDiskFileIDFactory::instance()->getNextId());
    std::lock_guard<std::mutex> guard(m_lock);
    m_open[id] = Channel{channel, node};
    return id;
}

void CanFileHandler::close(int handle)
{
    const Channel open = findChannel(handle);
    if (open.channel == 0) {
        return;
    }
    // The SDO client sends no empty expedited value: the close carries a 0.
    sendValue(open.node, open.channel, kClose, 0, 4);
    giveBack(open.node, open.channel);
    std::lock_guard<std::mutex> guard(m_lock);
    m_open.erase(handle);
}

int CanFileHandler::read(int handle, char* buffer, int wanted)
{
    const Channel open = findChannel(handle);
    if (open.channel == 0 || buffer == nullptr || wanted <= 0) {
        return 0;
    }
    const std::int32_t count = std::min(wanted, kFileChunkBytes);
    sendValue(open.node, open.channel, kReadLength, static_cast<std::uint32_t>(count), 4);
    can_open::ZelTextBufferPutCharAdapter received(buffer, count);
    std::uint32_t size = 0;
    if (!m_upload.blockUpload(kNet, open.node, open.channel, kReadData, received, size)) {
        return 0;
    }
    return received.getLength();
}

int CanFileHandler::write(int handle, const char* data, int length)
{
    const Channel open = findChannel(handle);
    if (open.channel == 0 || data == nullptr || length <= 0) {
        return 0;
    }
    can_open::ZelTextBufferGetCharAdapter source(data, length);
    const std::uint32_t size = static_cast<std::uint32_t>(length);
    if (!m_download.blockDownload(kNet, open.node, open.channel, kWriteData, source, &size)) {
        return 0;
    }
    std::uint32_t written = 0;
    return fetchValue(open.node, open.channel, kWrittenCount, written) ? static_cast<int>(written) : 0;
}

template <class Result, class Work>
Result CanFileHandler::onNamedChannel(const ZelFileInfo& file, long moduleNumber, std::uint8_t nameSub,
                                      Result fallback, Work work)
{
    const std::int32_t node = static_cast<std::int32_t>(moduleNumber);
    const std::uint16_t channel = borrow(node);
    if (channel == 0) {
        return fallback;
    }
    sendName(node, channel, nameSub, file);
    const Result result = work(node, channel);
    giveBack(node, channel);
    return result;
}

bool CanFileHandler::nameAndResult(const ZelFileInfo& file, long moduleNumber, std::uint8_t nameSub,
                                   std::uint8_t resultSub)
{
    return onNamedChannel(file, moduleNumber, nameSub, false, [&](std::int32_t node, std::uint16_t channel) {
        std::uint32_t result = 0;
        return fetchValue(node, channel, resultSub, result) && (result & 0xFF) != 0;
    });
}

bool CanFileHandler::erase(const ZelFileInfo& file, long moduleNumber)
{
    return nameAndResult(file, moduleNumber, kRemove, kRemoveResult);
}

bool CanFileHandler::compress(const ZelFileInfo& file, long moduleNumber)
{
    return nameAndResult(file, moduleNumber, kCompress, kCompressResult);
}

bool CanFileHandler::decompress(const ZelFileInfo& file, long moduleNumber)
{
    return nameAndResult(file, moduleNumber, kDecompress, kDecompressResult);
}

long CanFileHandler::getFileSize(const ZelFileInfo& file, long moduleNumber)
{
    return onNamedChannel(file, moduleNumber, kOtherName, 0L, [&](std::int32_t node, std::uint16_t channel) {
        std::uint32_t size = 0;
        return fetchValue(node, channel, kSize, size) ? static_cast<long>(size) : 0L;
    });
}

bool CanFileHandler::dirCreate(const ZelFileInfo& directory, bool recursive, long moduleNumber)
{
    const std::int32_t node = static_cast<std::int32_t>(moduleNumber);
    const std::uint16_t channel = borrow(node);
    if (channel == 0) {
        return false;
    }
    sendValue(node, channel, kCreateDirectoryFlag, recursive ? 1 : 0, 1);
    sendName(node, channel, kCreateDirectory, directory);
    std::uint32_t result = 0;
    const bool fetched = fetchValue(node, channel, kCreateDirectoryResult, result);
    giveBack(node, channel);
    return fetched && (result & 0xFF) != 0;
}

bool CanFileHandler::getFileTime(const ZelFileInfo& file, long moduleNumber, ZelSystemTime* creation,
                                 ZelSystemTime* lastAccess, ZelSystemTime* lastWrite)
{
    unsigned char block[kFileTimesBytes] = {};
    const bool fetched =
        onNamedChannel(file, moduleNumber, kOtherName, false, [&](std::int32_t node, std::uint16_t channel) {
            std::int32_t size = 0;
            return m_upload.segmentedUpload(kNet, node, channel, kTimes, block, kFileTimesBytes, size) &&
                   size == kFileTimesBytes;
        });
    if (!fetched) {
        return false;
    }
    ZelSystemTime* times[3] = {creation, lastAccess, lastWrite};
    for (int i = 0; i < 3; ++i) {
        if (times[i] != nullptr) {
            *times[i] = ZelSystemTime();
            times[i]->setTime(zel::bytes::load32(block + 4 * i));
        }
    }
    return true;
}

bool CanFileHandler::setFileTime(const ZelFileInfo& file, long moduleNumber, ZelSystemTime* creation,
                                 ZelSystemTime* lastAccess, ZelSystemTime* lastWrite)
{
    unsigned char block[kFileTimesBytes];
    zel::bytes::store32(block, secondsOf(creation));
    zel::bytes::store32(block + 4, secondsOf(lastAccess));
    zel::bytes::store32(block + 8, secondsOf(lastWrite));
    return onNamedChannel(file, moduleNumber, kOtherName, false, [&](std::int32_t node, std::uint16_t channel) {
        return m_download.segmentedDownload(kNet, node, channel, kSetTimes, block, kFileTimesBytes);
    });
}

} // namespace zel::remotefile
