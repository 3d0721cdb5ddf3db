#include "ZelGeneral/remotefile/RemoteFileHandler.h"

#include <algorithm>
#include <cstring>

#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/BaseException.h"
#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/event/IEventRegistry.h"
#include "ZelGeneral/event/detail/LocalEventDispatcherProxy.h"
#include "ZelGeneral/event/detail/RequestEventD.h"
#include "ZelGeneral/quornet/node/IQuorNode.h"
#include "ZelGeneral/file/IDisk.h"
#include "ZelGeneral/remotefile/LocalDiskFile.h"
#include "ZelGeneral/remotefile/RemoteFileCalls.h"

namespace zel::remotefile {
namespace {

template <class Rsp, class Call, class Req>
boost::intrusive_ptr<Rsp> callFor(Call& call, events::IEventDispatcher* target, Req* request)
{
    const boost::intrusive_ptr<events::Event> reply = call.call(target, boost::intrusive_ptr<events::Event>(request));
    boost::intrusive_ptr<Rsp> typed(dynamic_cast<Rsp*>(reply.get()));
    if (!typed) {
        throw zel::exception::BaseException(__FILE__, __LINE__, "wrong type.");
    }
    return typed;
}

} // namespace

RemoteFileCallSet makeRemoteFileCalls(events::IEventService* service,
                                      events::detail::IEventDispatcherProxyFactory* factory,
                                      zel::thread::IOsEventPool* pool)
{
    RemoteFileCallSet calls;
    calls.open.reset(new RemoteFileOpenCall(service, factory, pool));
    calls.close.reset(new RemoteFileCloseCall(service, factory, pool));
    calls.write.reset(new RemoteFileWriteCall(service, factory, pool));
    calls.read.reset(new RemoteFileReadCall(service, factory, pool));
    calls.erase.reset(new RemoteFileEraseCall(service, factory, pool));
    calls.size.reset(new RemoteFileGetFileSizeCall(service, factory, pool));
    calls.dirCreate.reset(new RemoteDirCreateCall(service, factory, pool));
    calls.getTime.reset(new RemoteFileGetFileTimeCall(service, factory, pool));
    calls.setTime.reset(new RemoteFileSetFileTimeCall(service, factory, pool));
    return calls;
}

RemoteFileHandler::RemoteFileHandler(ILocalFile* localFiles, const RemoteFileCallSet& calls,
                                     events::IEventRegistry* registry)
    : m_localFiles(localFiles), m_registry(registry), m_calls(calls),
      m_readBuffer(static_cast<std::size_t>(kReadBufferSize))
{
    zel::assert::assertNotNull(localFiles, "localFiles", __FILE__, __LINE__);
    zel::assert::assertNotNull(registry, "registry", __FILE__, __LINE__);
    const void* each[] = {calls.open.get(),      calls.close.get(),   calls.write.get(),
                          calls.read.get(),      calls.erase.get(),   calls.size.get(),
                          calls.dirCreate.get(), calls.getTime.get(), calls.setTime.get()};
    for (const void* call : each) {
        zel::assert::assertNotNull(call, "call", __FILE__, __LINE__);
    }
}

void RemoteFileHandler::attach(events::IEventService* service)
{
    zel::assert::assertNotNull(service, "service", __FILE__, __LINE__);
    service->addEventHandler(this);
    service->subscribe(&m_requestSubscription);
    service->subscribe(&m_nodeSubscription);
}

std::size_t RemoteFileHandler::getOpenHandleCount() const
{
    std::lock_guard<std::mutex> lock(m_openFilesLock);
    return m_openFiles.size();
}

events::IEventDispatcher* RemoteFileHandler::nodeDispatcher(long moduleNumber) const
{
    return m_registry->getNodeDispatcher(static_cast<std::int32_t>(moduleNumber));
}

bool RemoteFileHandler::lookUp(int handle, OpenFile& file) const
{
    std::lock_guard<std::mutex> lock(m_openFilesLock);
    const auto found = m_openFiles.find(handle);
    if (found == m_openFiles.end()) {
        return false;
    }
    file = found->second;
    return true;
}

int RemoteFileHandler::open(const ZelFileInfo& file, const unsigned& mode, long moduleNumber)
{
    const auto response = callFor<RemoteFileOpenRspEvent>(*m_calls.open, nodeDispatcher(moduleNumber),
                                                          new RemoteFileOpenReqEvent(file, mode));
    if (response->getFileHandle() == 0) {
        return 0;
    }
    std::lock_guard<std::mutex> lock(m_openFilesLock);
    const int handle = ++m_lastHandle;
    m_openFiles[handle] = OpenFile{moduleNumber, response->getFileHandle()};
    return handle;
}

void RemoteFileHandler::close(int handle)
{
    OpenFile file{};
    if (!lookUp(handle, file)) {
        return;
    }
    try {
        callFor<RemoteFileCloseRspEvent>(*m_calls.close, nodeDispatcher(file.moduleNumber),
                                         new RemoteFileCloseReqEvent(file.handle));
    } catch (...) {
        // The handle is forgotten all the same.
    }
    std::lock_guard<std::mutex> lock(m_openFilesLock);
    m_openFiles.erase(handle);
}

int RemoteFileHandler::read(int handle, char* buffer, int wanted)
{
    OpenFile file{};
    if (buffer == nullptr || wanted <= 0 || !lookUp(handle, file)) {
        return 0;
    }
    try {
        const auto response = callFor<RemoteFileReadRspEvent>(*m_calls.read, nodeDispatcher(file.moduleNumber),
                                                              new RemoteFileReadReqEvent(file.handle, wanted));
        const unsigned char* data = response->getData();
        if (data == nullptr || response->getLength() <= 0) {
            return 0;
        }
        const int count = std::min(response->getLength(), wanted);
        std::memcpy(buffer, data, static_cast<std::size_t>(count));
        return count;
    } catch (...) {
        return 0;
    }
}

int RemoteFileHandler::write(int handle, const char* data, int length)
{
    OpenFile file{};
    if (data == nullptr || length <= 0 || !lookUp(handle, file)) {
        return 0;
    }
    try {
        const auto response = callFor<RemoteFileWriteRspEvent>(
            *m_calls.write, nodeDispatcher(file.moduleNumber),
            new RemoteFileWriteReqEvent(file.handle, reinterpret_cast<const unsigned char*>(data), length));
        return response->getBytesWritten();
    } catch (...) {
        return 0;
    }
}

bool RemoteFileHandler::erase(const ZelFileInfo& file, long moduleNumber)
{
    try {
        return callFor<RemoteFileEraseRspEvent>(*m_calls.erase, nodeDispatcher(moduleNumber),
                                                new RemoteFileEraseReqEvent(file))
            ->getResult();
    } catch (...) {
        return false;
    }
}

long RemoteFileHandler::getFileSize(const ZelFileInfo& file, long moduleNumber)
{
    try {
        return static_cast<long>(callFor<RemoteFileGetFileSizeRspEvent>(*m_calls.size, nodeDispatcher(moduleNumber),
                                                                         new RemoteFileGetFileSizeReqEvent(file))
                                     ->getFileSize());
    } catch (...) {
        return 0;
    }
}

bool RemoteFileHandler::dirCreate(const ZelFileInfo& directory, bool recursive, long moduleNumber)
{
    try {
        return callFor<RemoteDirCreateRspEvent>(*m_calls.dirCreate, nodeDispatcher(moduleNumber),
                                                new RemoteDirCreateReqEvent(directory, recursive))
            ->getResult();
    } catch (...) {
        return false;
    }
}

bool RemoteFileHandler::getFileTime(const ZelFileInfo& file, long moduleNumber, ZelSystemTime* creation,
                                    ZelSystemTime* lastAccess, ZelSystemTime* lastWrite)
{
    try {
        const auto response = callFor<RemoteFileGetFileTimeRspEvent>(
            *m_calls.getTime, nodeDispatcher(moduleNumber), new RemoteFileGetFileTimeReqEvent(file));
        ZelSystemTime times[3];
        response->getFileTimes(&times[0], &times[1], &times[2]);
        ZelSystemTime* wanted[3] = {creation, lastAccess, lastWrite};
        for (int i = 0; i < 3; ++i) {
            if (wanted[i] != nullptr) {
                *wanted[i] = times[i];
            }
        }
        // The serving node answers year 0 for every time it could not read.
        return !(times[0].isEmpty() && times[1].isEmpty() && times[2].isEmpty());
    } catch (...) {
        return false;
    }
}

bool RemoteFileHandler::setFileTime(const ZelFileInfo& file, long moduleNumber, ZelSystemTime* creation,
                                    ZelSystemTime* lastAccess, ZelSystemTime* lastWrite)
{
    try {
        return callFor<RemoteFileSetFileTimeRspEvent>(
                   *m_calls.setTime, nodeDispatcher(moduleNumber),
                   new RemoteFileSetFileTimeReqEvent(file, creation, lastAccess, lastWrite))
            ->getResult();
    } catch (...) {
        return false;
    }
}

void RemoteFileHandler::handle(const RemoteFileOpenReqEvent& request)
{
    const std::uint32_t mode = request.getOpenMode();
    const std::uint32_t id = m_localFiles->open(request.getFileInfo(), &mode);
    const auto* wrapped = dynamic_cast<const events::detail::RequestEventD<RemoteFileOpenReqEvent>*>(&request);
    const auto* client = wrapped != nullptr ? dynamic_cast<const events::detail::LocalEventDispatcherProxy*>(
                                                  wrapped->getReplyTo().get())
                                            : nullptr;
    if (id != 0 && client != nullptr) {
        m_servedFiles[id] = client->getNodeGuid();
    }
    m_calls.open->reply(request, new RemoteFileOpenRspEvent(id));
}

void RemoteFileHandler::handle(const zel::quornet::node::EvQuorNodeUnavailable& event)
{
    if (!event.getNode()) {
        return;
    }
    const zel::quornet::service::NetGuid gone = event.getNode()->getGuid();
    for (auto it = m_servedFiles.begin(); it != m_servedFiles.end();) {
        if (it->second == gone) {
            m_localFiles->close(it->first);
            it = m_servedFiles.erase(it);
        } else {
            ++it;
        }
    }
}

void RemoteFileHandler::handle(const RemoteFileCloseReqEvent& request)
{
    m_servedFiles.erase(request.getFileHandle());
    m_localFiles->close(request.getFileHandle());
    m_calls.close->reply(request, new RemoteFileCloseRspEvent());
}

void RemoteFileHandler::handle(const RemoteFileReadReqEvent& request)
{
    const std::int32_t wanted = std::min(std::max(request.getSize(), 0), kReadBufferSize);
    std::int32_t count = wanted == 0 ? 0 : m_localFiles->read(request.getFileHandle(), m_readBuffer.data(), wanted);
    count = std::min(std::max(count, 0), wanted);
    m_calls.read->reply(request, new RemoteFileReadRspEvent(m_readBuffer.data(), count));
}

void RemoteFileHandler::handle(const RemoteFileWriteReqEvent& request)
{
    const unsigned char* data = request.getData();
    const std::int32_t length = data == nullptr ? 0 : request.getLength();
    const std::int32_t written = length <= 0 ? 0 : m_localFiles->write(request.getFileHandle(), data, length);
    m_calls.write->reply(request, new RemoteFileWriteRspEvent(written));
}

void RemoteFileHandler::handle(const RemoteFileEraseReqEvent& request)
{
    m_calls.erase->reply(request, new RemoteFileEraseRspEvent(m_localFiles->erase(request.getFileInfo())));
}

void RemoteFileHandler::handle(const RemoteFileGetFileSizeReqEvent& request)
{
    const auto size = static_cast<std::int32_t>(m_localFiles->getFileSize(request.getFileInfo()));
    m_calls.size->reply(request, new RemoteFileGetFileSizeRspEvent(size));
}

void RemoteFileHandler::handle(const RemoteDirCreateReqEvent& request)
{
    bool created = false;
    if (LocalDiskFile::isConfined(request.getFileInfo())) {
        IDisk disk;
        created = disk.createDirectory(request.getFileInfo(), request.isRecursive());
    }
    m_calls.dirCreate->reply(request, new RemoteDirCreateRspEvent(created));
}

void RemoteFileHandler::handle(const RemoteFileGetFileTimeReqEvent& request)
{
    ZelSystemTime creation;
    ZelSystemTime lastAccess;
    ZelSystemTime lastWrite;
    if (!m_localFiles->getFileTime(request.getFileInfo(), &creation, &lastAccess, &lastWrite)) {
        creation = ZelSystemTime();
        lastAccess = ZelSystemTime();
        lastWrite = ZelSystemTime();
    }
    m_calls.getTime->reply(request, new RemoteFileGetFileTimeRspEvent(&creation, &lastAccess, &lastWrite));
}

void RemoteFileHandler::handle(const RemoteFileSetFileTimeReqEvent& request)
{
    m_calls.setTime->reply(request, new RemoteFileSetFileTimeRspEvent(m_localFiles->setFileTime(
                                      request.getFileInfo(), request.getCreationTime(), request.getLastAccessTime(),
                                      request.getLastWriteTime())));
}

} // namespace zel::remotefile
