#include "ZelGeneral/canopen/CanRemoteFileServerActor.h"

#include "ZelBasic/ByteOrder.h"
#include "ZelGeneral/canopen/CanOpenDictionaryItem.h"
#include "ZelGeneral/canopen/CanOpenServerDictionaryItem.h"
#include "ZelGeneral/canopen/CanRemoteFileHandler.h"
#include "ZelGeneral/canopen/ICanOpenServerDictionary.h"
#include "ZelGeneral/canopen/RemoteFileObjects.h"

namespace zel::remotefile {

using namespace fileserver;

CanRemoteFileServerActor::CanRemoteFileServerActor(zel::can_open::ICanOpenServerDictionary& dictionary,
                                                   std::uint16_t net, zel::hw::IOsShell* osShell)
{
    for (std::int32_t i = 0; i < kFileChannels; ++i) {
        const std::uint16_t index = static_cast<std::uint16_t>(kFirstFileChannel + i);
        m_freeHandles.push(index);
        m_channels[i] = std::make_unique<CanRemoteFileHandler>(dictionary, net, this, index, osShell);
    }
    using zel::can_open::CanOpenServerDictionaryItem;
    dictionary.addUploadEntry(
        CanOpenServerDictionaryItem(zel::can_open::kSdoExpedited, net, kFileServerObject, kTakeHandle, this));
    dictionary.addDownloadEntry(
        CanOpenServerDictionaryItem(zel::can_open::kSdoExpedited, net, kFileServerObject, kGiveBackHandle, this));
}

CanRemoteFileServerActor::~CanRemoteFileServerActor() = default;

std::int32_t CanRemoteFileServerActor::readValue(const zel::can_open::CanOpenServerDictionaryItem& entry,
                                                 unsigned char* buffer, std::int32_t room)
{
    if (entry.getIndex() == kFileServerObject) {
        if (entry.getSubIndex() != kTakeHandle || room < kHandleBytes) {
            return 0;
        }
        zel::bytes::store16(buffer, takeHandle());
        return kHandleBytes;
    }
    CanRemoteFileHandler* channel = channelOf(entry.getIndex());
    return channel != nullptr ? channel->read(entry.getSubIndex(), buffer, room) : 0;
}

std::int32_t CanRemoteFileServerActor::writeValue(const zel::can_open::CanOpenServerDictionaryItem& entry,
                                                  const unsigned char* bytes, std::int32_t count)
{
    if (entry.getIndex() == kFileServerObject) {
        if (entry.getSubIndex() != kGiveBackHandle || count < kHandleBytes) {
            return 0;
        }
        giveBack(zel::bytes::load16(bytes));
        return kHandleBytes;
    }
    CanRemoteFileHandler* channel = channelOf(entry.getIndex());
    return channel != nullptr ? channel->write(entry.getSubIndex(), bytes, count) : 0;
}

ZelText* CanRemoteFileServerActor::getBlockText(const zel::can_open::CanOpenServerDictionaryItem& entry,
                                                std::uint32_t& size)
{
    CanRemoteFileHandler* channel = channelOf(entry.getIndex());
    return channel != nullptr ? channel->getText(entry.getSubIndex(), size) : nullptr;
}

CanRemoteFileHandler* CanRemoteFileServerActor::channelOf(std::uint16_t index) const
{
    if (index < kFirstFileChannel || index >= kFirstFileChannel + kFileChannels) {
        return nullptr;
    }
    return m_channels[index - kFirstFileChannel].get();
}

std::uint16_t CanRemoteFileServerActor::takeHandle()
{
    std::uint16_t handle = 0;
    if (!m_freeHandles.pop(handle)) {
        return 0;
    }
    m_givenOut.addTail(handle);
    return handle;
}

void CanRemoteFileServerActor::giveBack(std::uint16_t handle)
{
    ZelList<std::uint16_t>::Position position = nullptr;
    if (m_givenOut.find(handle, position)) {
        m_givenOut.removeAt(position);
        m_freeHandles.push(handle);
    }
}

} // namespace zel::remotefile
