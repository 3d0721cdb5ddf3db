// zel::remotefile::RemoteFileHandler: remote file access over the network,
// both ends in one object.
//
// Client: every IRemoteFile operation becomes a request event sent through
// the operation's synchronous call to the dispatcher of the node named by
// the module number (the event registry gives the local dispatcher for the
// own module number, so a node reaches its own files the same way) and
// waits at most 4000 ms for the response. Only open lets a failed call
// (RequestTimeoutException and the like) reach its caller; the others
// answer their failure value (0, false). Compression is not offered.
//
// The handles handed out are this object's own, from 1 upwards; each names
// the module number and the handle that module gave out, so the files of
// two nodes that both answer handle 1 stay apart. A handle not known here
// sends nothing (read, write: 0). close forgets the handle also when its
// call failed. getFileTime answers false when the serving node could not
// read the times (all three come back with year 0).
//
// Server: attached to an event service, it receives the nine request
// events from every node (its own included), performs them through the
// local files (whose descriptions are confined to their disks) or an IDisk
// for directories, and answers through the same call objects to the
// request's reply-to. A read is served with at most 65,536 bytes; a write
// of 0 bytes is answered 0 without touching the file. Each file opened for
// a node (named by the NetGuid of the request's reply-to) is closed when
// that node becomes unavailable (EvQuorNodeUnavailable), so a client that
// died or timed out leaves no open files behind.
//
// Client operations may run on any thread but the attached service's (a
// call made there always times out); the server side runs on that thread.
#ifndef ZELGENERAL_REMOTEFILE_REMOTEFILEHANDLER_H
#define ZELGENERAL_REMOTEFILE_REMOTEFILEHANDLER_H

#include <cstdint>
#include <map>
#include <mutex>
#include <vector>

#include <boost/mpl/vector.hpp>
#include <boost/shared_ptr.hpp>

#include "ZelGeneral/event/EventHandler.h"
#include "ZelGeneral/event/ISynchronousCall.h"
#include "ZelGeneral/event/MultiEventSubscription.h"
#include "ZelGeneral/event/QuorNodeEvent.h"
#include "ZelGeneral/quornet/service/NetGuid.h"
#include "ZelGeneral/remotefile/ILocalFile.h"
#include "ZelGeneral/remotefile/IRemoteFile.h"
#include "ZelGeneral/remotefile/RemoteDirCreateEvents.h"
#include "ZelGeneral/remotefile/RemoteFileCloseEvents.h"
#include "ZelGeneral/remotefile/RemoteFileEraseEvents.h"
#include "ZelGeneral/remotefile/RemoteFileGetFileSizeEvents.h"
#include "ZelGeneral/remotefile/RemoteFileGetFileTimeEvents.h"
#include "ZelGeneral/remotefile/RemoteFileOpenEvents.h"
#include "ZelGeneral/remotefile/RemoteFileReadEvents.h"
#include "ZelGeneral/remotefile/RemoteFileSetFileTimeEvents.h"
#include "ZelGeneral/remotefile/RemoteFileWriteEvents.h"

namespace zel {
namespace events {
class IEventRegistry;
class IEventService;
namespace detail {
class IEventDispatcherProxyFactory;
}
} // namespace events
namespace thread {
class IOsEventPool;
}

namespace remotefile {

using RemoteFileRequests =
    boost::mpl::vector<RemoteFileOpenReqEvent, RemoteFileCloseReqEvent, RemoteFileReadReqEvent, RemoteFileWriteReqEvent,
                       RemoteFileEraseReqEvent, RemoteFileGetFileSizeReqEvent, RemoteDirCreateReqEvent,
                       RemoteFileGetFileTimeReqEvent, RemoteFileSetFileTimeReqEvent>;

using RemoteFileServedEvents =
    boost::mpl::vector<RemoteFileOpenReqEvent, RemoteFileCloseReqEvent, RemoteFileReadReqEvent, RemoteFileWriteReqEvent,
                       RemoteFileEraseReqEvent, RemoteFileGetFileSizeReqEvent, RemoteDirCreateReqEvent,
                       RemoteFileGetFileTimeReqEvent, RemoteFileSetFileTimeReqEvent,
                       zel::quornet::node::EvQuorNodeUnavailable>;

template <class Req, class Rsp>
using RemoteFileCallPtr = boost::shared_ptr<events::ISynchronousCall<Req, Rsp>>;

// The synchronous calls through which a handler asks other nodes and
// answers them, one per request.
struct RemoteFileCallSet {
    RemoteFileCallPtr<RemoteFileOpenReqEvent, RemoteFileOpenRspEvent> open;
    RemoteFileCallPtr<RemoteFileCloseReqEvent, RemoteFileCloseRspEvent> close;
    RemoteFileCallPtr<RemoteFileReadReqEvent, RemoteFileReadRspEvent> read;
    RemoteFileCallPtr<RemoteFileWriteReqEvent, RemoteFileWriteRspEvent> write;
    RemoteFileCallPtr<RemoteFileEraseReqEvent, RemoteFileEraseRspEvent> erase;
    RemoteFileCallPtr<RemoteFileGetFileSizeReqEvent, RemoteFileGetFileSizeRspEvent> size;
    RemoteFileCallPtr<RemoteDirCreateReqEvent, RemoteDirCreateRspEvent> dirCreate;
    RemoteFileCallPtr<RemoteFileGetFileTimeReqEvent, RemoteFileGetFileTimeRspEvent> getTime;
    RemoteFileCallPtr<RemoteFileSetFileTimeReqEvent, RemoteFileSetFileTimeRspEvent> setTime;
};

// Every call over the event service, with the proxy factory and the event
// pool (none owned).
RemoteFileCallSet makeRemoteFileCalls(events::IEventService* service,
                                      events::detail::IEventDispatcherProxyFactory* factory,
                                      zel::thread::IOsEventPool* pool);

class RemoteFileHandler : public IRemoteFile, public events::EventHandler<RemoteFileServedEvents> {
public:
    // The largest read a request is served with.
    static constexpr std::int32_t kReadBufferSize = 65536;

    // None may be null (nor any call); the local files and the registry are
    // not owned.
    RemoteFileHandler(ILocalFile* localFiles, const RemoteFileCallSet& calls, events::IEventRegistry* registry);
    virtual ~RemoteFileHandler() = default;
    RemoteFileHandler(const RemoteFileHandler&) = delete;
    RemoteFileHandler& operator=(const RemoteFileHandler&) = delete;

    int open(const ZelFileInfo& file, const unsigned& mode, long moduleNumber) override;
    void close(int handle) override;
    int read(int handle, char* buffer, int wanted) override;
    int write(int handle, const char* data, int length) override;
    bool erase(const ZelFileInfo& file, long moduleNumber) override;
    long getFileSize(const ZelFileInfo& file, long moduleNumber) override;
    bool isCompressionSupported() override { return false; }
    bool compress(const ZelFileInfo&, long) override { return false; }
    bool decompress(const ZelFileInfo&, long) override { return false; }
    bool dirCreate(const ZelFileInfo& directory, bool recursive, long moduleNumber) override;
    bool getFileTime(const ZelFileInfo& file, long moduleNumber, ZelSystemTime* creation, ZelSystemTime* lastAccess,
                     ZelSystemTime* lastWrite) override;
    bool setFileTime(const ZelFileInfo& file, long moduleNumber, ZelSystemTime* creation, ZelSystemTime* lastAccess,
                     ZelSystemTime* lastWrite) override;

    // Serves the requests that reach the service from now on; once only.
    virtual void attach(events::IEventService* service);

    // The handles this process holds open.
    std::size_t getOpenHandleCount() const;

    void handle(const RemoteFileOpenReqEvent& request) override;
    void handle(const RemoteFileCloseReqEvent& request) override;
    void handle(const RemoteFileReadReqEvent& request) override;
    void handle(const RemoteFileWriteReqEvent& request) override;
    void handle(const RemoteFileEraseReqEvent& request) override;
    void handle(const RemoteFileGetFileSizeReqEvent& request) override;
    void handle(const RemoteDirCreateReqEvent& request) override;
    void handle(const RemoteFileGetFileTimeReqEvent& request) override;
    void handle(const RemoteFileSetFileTimeReqEvent& request) override;
    void handle(const zel::quornet::node::EvQuorNodeUnavailable& event) override;

private:
    struct OpenFile {
        long moduleNumber;
        std::uint32_t handle;
    };

    events::IEventDispatcher* nodeDispatcher(long moduleNumber) const;
    // The open file of a handle of this object; false when unknown.
    bool lookUp(int handle, OpenFile& file) const;

    std::map<int, OpenFile> m_openFiles;
    int m_lastHandle = 0;
    mutable std::mutex m_openFilesLock;
    ILocalFile* m_localFiles;
    events::IEventRegistry* m_registry;
    RemoteFileCallSet m_calls;
    events::MultiEventSubscription<RemoteFileRequests> m_requestSubscription;
    events::MultiEventSubscription<boost::mpl::vector<zel::quornet::node::EvQuorNodeUnavailable>> m_nodeSubscription;
    // The node each served file was opened for; on the service's thread.
    std::map<std::uint32_t, zel::quornet::service::NetGuid> m_servedFiles;
    // Filled by read requests on the service's thread.
    std::vector<unsigned char> m_readBuffer;
};

} // namespace remotefile
} // namespace zel

#endif
