#include "ZelGeneral/canopen/CanRemoteFileHandler.h"

#include <algorithm>

#include "ZelBasic/ByteOrder.h"
#include "ZelGeneral/canopen/CanOpenDictionaryItem.h"
#include "ZelGeneral/canopen/CanOpenServerDictionaryItem.h"
#include "ZelGeneral/canopen/ICanOpenServerDictionary.h"
#include "ZelGeneral/canopen/RemoteFileObjects.h"
#include "ZelGeneral/file/IDisk.h"
#include "canopen/SdoFileSupport.h"

namespace zel::remotefile {

namespace {

using namespace fileserver;
using zel::can_open::CanOpenServerDictionaryItem;
using zel::can_open::kSdoBlock;
using zel::can_open::kSdoExpedited;
using zel::can_open::kSdoSegmented;

std::uint8_t handlerResultOf(bool success)
{
    return success ? 1 : 0;
}

// The text of the bytes, up to a NUL.
ZelString handlerTextOf(const unsigned char* bytes, std::int32_t count)
{
    ZelString text("");
    for (std::int32_t i = 0; i < count && bytes[i] != 0; ++i) {
        text.appendChar(static_cast<char>(bytes[i]));
    }
    return text;
}

std::uint32_t secondsOf(const ZelSystemTime& time)
{
    return time.isEmpty() ? 0u : static_cast<std::uint32_t>(time.toTime());
}

std::int32_t putByte(std::uint8_t value, unsigned char* buffer, std::int32_t room)
{
    if (room < 1) {
        return 0;
    }
    buffer[0] = value;
    return 1;
}

std::int32_t putWord32(std::uint32_t value, unsigned char* buffer, std::int32_t room)
{
    if (room < 4) {
        return 0;
    }
    zel::bytes::store32(buffer, value);
    return 4;
}

} // namespace

CanRemoteFileHandler::CanRemoteFileHandler(zel::can_open::ICanOpenServerDictionary& dictionary,
                                           std::uint16_t net, zel::can_open::ICanOpenServerActor* actor,
                                           std::uint16_t index, zel::hw::IOsShell* osShell)
    : TextBuffer(kFileChunkBytes),
      m_osShell(osShell),
      m_readLength(0),
      m_openResult(0),
      m_removeResult(0),
      m_decompressResult(0),
      m_compressResult(0),
      m_createDirectoryResult(0),
      m_createDirectoryFlag(0)
{
    for (std::uint8_t subIndex : {kOpenResult, kRemoveResult, kSize, kWrittenCount, kDecompressResult,
                                  kCompressResult, kCreateDirectoryResult}) {
        dictionary.addUploadEntry(CanOpenServerDictionaryItem(kSdoExpedited, net, index, subIndex, actor));
    }
    dictionary.addUploadEntry(CanOpenServerDictionaryItem(kSdoSegmented, net, index, kTimes, actor));
    CanOpenServerDictionaryItem readData(kSdoBlock, net, index, kReadData, actor);
    readData.setSizeIndicated(true);
    dictionary.addUploadEntry(readData);

    for (std::uint8_t subIndex : {kName, kRemove, kOtherName, kDecompress, kCompress, kCreateDirectory, kSetTimes}) {
        dictionary.addDownloadEntry(CanOpenServerDictionaryItem(kSdoSegmented, net, index, subIndex, actor));
    }
    for (std::uint8_t subIndex : {kOpen, kClose, kReadLength, kCreateDirectoryFlag}) {
        dictionary.addDownloadEntry(CanOpenServerDictionaryItem(kSdoExpedited, net, index, subIndex, actor));
    }
    for (std::uint8_t subIndex : {kWriteData, kOtherWriteData}) {
        dictionary.addDownloadEntry(CanOpenServerDictionaryItem(kSdoBlock, net, index, subIndex, actor));
    }
}

std::int32_t CanRemoteFileHandler::read(std::uint8_t subIndex, unsigned char* buffer, std::int32_t room)
{
    switch (subIndex) {
    case kOpenResult:
        return putByte(m_openResult, buffer, room);
    case kRemoveResult:
        return putByte(m_removeResult, buffer, room);
    case kDecompressResult:
        return putByte(m_decompressResult, buffer, room);
    case kCompressResult:
        return putByte(m_compressResult, buffer, room);
    case kCreateDirectoryResult:
        return putByte(m_createDirectoryResult, buffer, room);
    case kSize:
        return putWord32(m_selector.getFile().getSize(), buffer, room);
    case kWrittenCount:
        return putWord32(static_cast<std::uint32_t>(m_counter.getCount()), buffer, room);
    case kTimes:
        return readFileTimes(buffer, room);
    default:
        return 0;
    }
}

std::int32_t CanRemoteFileHandler::write(std::uint8_t subIndex, const unsigned char* bytes, std::int32_t count)
{
    switch (subIndex) {
    case kName:
    case kOtherName:
        selectFile(bytes, count);
        break;
    case kOpen:
        if (count >= 4) {
            m_openResult = handlerResultOf(m_selector.getFile().open(static_cast<int>(zel::bytes::load32(bytes))));
            if (m_openResult != 0) {
                m_removeResult = 0;
            }
        }
        break;
    case kClose:
        m_selector.getFile().close();
        m_openResult = 0;
        break;
    case kRemove:
        m_removeResult = handlerResultOf(selectFile(bytes, count).remove());
        break;
    case kReadLength:
        if (count >= 4) {
            m_readLength = zel::bytes::load32(bytes);
        }
        break;
    case kDecompress:
        m_decompressResult = handlerResultOf(selectFile(bytes, count).decompress());
        break;
    case kCompress:
        m_compressResult = handlerResultOf(selectFile(bytes, count).compress());
        break;
    case kCreateDirectory:
        m_createDirectoryResult = handlerResultOf(createDirectory(bytes, count));
        break;
    case kCreateDirectoryFlag:
        if (count >= 1) {
            m_createDirectoryFlag = bytes[0];
        }
        break;
    case kSetTimes:
        setFileTimes(bytes, count);
        break;
    default:
        break;
    }
    return count;
}

ZelText* CanRemoteFileHandler::getText(std::uint8_t subIndex, std::uint32_t& size)
{
    switch (subIndex) {
    case kReadData:
        fillFromFile();
        size = static_cast<std::uint32_t>(getLength());
        return this;
    case kWriteData:
    case kOtherWriteData:
        m_counter.init(&m_selector.getFile());
        return &m_counter;
    default:
        return nullptr;
    }
}

ZelFile& CanRemoteFileHandler::selectFile(const unsigned char* bytes, std::int32_t count)
{
    ZelFileInfo named;
    if (!zel::can_open::parseFileInfo(handlerTextOf(bytes, count), m_osShell, named)) {
        named = ZelFileInfo();
    }
    return m_selector.select(named);
}

void CanRemoteFileHandler::fillFromFile()
{
    remove();
    const std::int32_t wanted = static_cast<std::int32_t>(std::min<std::uint32_t>(m_readLength, kFileChunkBytes));
    ZelFile& file = m_selector.getFile();
    if (wanted == 0 || !file.isOpen()) {
        return;
    }
    char chunk[kFileChunkBytes];
    const std::int32_t got = file.read(chunk, 1, wanted);
    for (std::int32_t i = 0; i < got; ++i) {
        writeChar(chunk[i]);
    }
}

bool CanRemoteFileHandler::createDirectory(const unsigned char* bytes, std::int32_t count)
{
    ZelFileInfo directory;
    return zel::can_open::parseFileInfo(handlerTextOf(bytes, count), m_osShell, directory) &&
           IDisk(nullptr, m_osShell).createDirectory(directory, m_createDirectoryFlag != 0);
}

void CanRemoteFileHandler::setFileTimes(const unsigned char* bytes, std::int32_t count)
{
    if (count < kFileTimesBytes) {
        return;
    }
    ZelSystemTime times[3];
    const ZelSystemTime* given[3] = {};
    for (int i = 0; i < 3; ++i) {
        const std::uint32_t seconds = zel::bytes::load32(bytes + 4 * i);
        if (seconds != 0) {
            times[i].setTime(seconds);
            given[i] = &times[i];
        }
    }
    m_selector.getFile().setFileTime(given[0], given[1], given[2]);
}

std::int32_t CanRemoteFileHandler::readFileTimes(unsigned char* buffer, std::int32_t room)
{
    if (room < kFileTimesBytes) {
        return 0;
    }
    ZelSystemTime creation;
    ZelSystemTime lastAccess;
    ZelSystemTime lastWrite;
    if (!m_selector.getFile().getFileTime(&creation, &lastAccess, &lastWrite)) {
        creation = lastAccess = lastWrite = ZelSystemTime();
    }
    zel::bytes::store32(buffer, secondsOf(creation));
    zel::bytes::store32(buffer + 4, secondsOf(lastAccess));
    zel::bytes::store32(buffer + 8, secondsOf(lastWrite));
    return kFileTimesBytes;
}

} // namespace zel::remotefile
