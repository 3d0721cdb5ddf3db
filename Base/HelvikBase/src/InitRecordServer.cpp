#include "HelvikBase/InitRecordServer.h"

#include <algorithm>

#include "ZelGeneral/canopen/CanOpenSDOServerTask.h"
#include "ZelGeneral/canopen/CanOpenServerDictionaryItem.h"

namespace {

constexpr std::uint32_t kInitRecordFileKind = 3;

} // namespace

TextBufferActor::TextBufferActor(std::int32_t size) : m_buffer(static_cast<std::size_t>(size), 0), m_adapter() {}

std::int32_t TextBufferActor::readValue(const zel::can_open::CanOpenServerDictionaryItem&, unsigned char*,
                                        std::int32_t)
{
    return 0;
}

std::int32_t TextBufferActor::writeValue(const zel::can_open::CanOpenServerDictionaryItem&, const unsigned char*,
                                         std::int32_t)
{
    return 0;
}

ZelText* TextBufferActor::getBlockText(const zel::can_open::CanOpenServerDictionaryItem&, std::uint32_t&)
{
    std::fill(m_buffer.begin(), m_buffer.end(), 0);
    m_fresh = true;
    m_adapter = std::make_unique<zel::can_open::ZelTextBufferPutCharAdapter>(m_buffer.data(),
                                                                             static_cast<std::int32_t>(m_buffer.size()));
    return m_adapter.get();
}

bool TextBufferActor::takeFresh()
{
    const bool fresh = m_fresh;
    m_fresh = false;
    return fresh;
}

InitRecordServer::InitRecordServer(std::uint16_t index, std::int32_t size, Apply apply)
    : m_index(index), m_actor(size), m_apply(std::move(apply)), m_dictionary(), m_server()
{
}

InitRecordServer::~InitRecordServer() = default;

void InitRecordServer::start(std::uint16_t net, std::int32_t moduleNumber)
{
    zel::can_open::CanOpenServerDictionaryItem item(kInitRecordFileKind, net, m_index, 0, &m_actor);
    item.addObserver(this);
    m_dictionary.addDownloadEntry(item);
    m_server = std::make_unique<zel::can_open::CanOpenSDOServerTask>(net, moduleNumber, m_dictionary);
}

std::int32_t InitRecordServer::getTaskIndex() const
{
    return m_server ? m_server->getTaskIndex() : 0;
}

void InitRecordServer::transferDone(const zel::can_open::CanOpenServerDictionaryItem&)
{
    if (m_actor.takeFresh()) {
        m_apply(m_actor.data(), m_actor.length());
    }
}

void InitRecordServer::transferFailed(const zel::can_open::CanOpenServerDictionaryItem&) {}
