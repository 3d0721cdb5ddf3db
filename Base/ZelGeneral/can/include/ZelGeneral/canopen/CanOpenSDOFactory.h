// zel::can_open::CanOpenSDOFactory: creates and owns the two SDO
// dictionaries, the three SDO clients (download, upload, broadcast load),
// the client process and, per net, the SDO server task with its remote
// file server. The program's factory is made on first use under the
// singleton mutex, after the base system has installed the SDO mutex
// provider:
//
//     setSdoMutexProvider(SDOSingleModuleMutexProvider::instance());
//     CanOpenSDOFactory* sdo = CanOpenSDOFactory::instance();
//     addIoFunctionBlockClientEntries(sdo->getClientDictionary());
//     sdo->startServer(0);
//     sdo->startClient();
//
// The clients are created together when the first of them is asked for, so
// every getter and the client process see the same three. The program's
// factory, its clients, process, server tasks and file servers live to the
// end of the program; a factory of its own (tests) stops its server tasks
// when it is destroyed, and must outlive a client process it started.
#ifndef ZELGENERAL_CANOPEN_CANOPENSDOFACTORY_H
#define ZELGENERAL_CANOPEN_CANOPENSDOFACTORY_H

#include <cstdint>
#include <memory>

#include "Hw/ZelMutex.h"
#include "ZelGeneral/canopen/CanOpenClientDictionary.h"
#include "ZelGeneral/canopen/CanOpenServerDictionary.h"

class ZelDataBase;

namespace zel {
namespace hw {
class IOsShell;
}
namespace remotefile {
class CanRemoteFileServerActor;
}

namespace can_open {

class CanOpenSDOClientBroadcastLoad;
class CanOpenSDOClientDownload;
class CanOpenSDOClientProcess;
class CanOpenSDOClientUpload;
class CanOpenSDOServerTask;
class ICanOpenSDOClientBroadcastLoad;
class ICanOpenSDOClientDownload;
class ICanOpenSDOClientUpload;
class ISDOMutexProvider;

// Installs the program's SDO mutex provider (not owned, never removed). A
// second call throws zel::exception::IllegalStateException "The SDO Mutex
// Provider is already defined" (source "CanOpenSDOFactory", line 47).
void setSdoMutexProvider(ISDOMutexProvider* provider);
// Null until installed.
ISDOMutexProvider* getSdoMutexProvider();

class CanOpenSDOFactory {
public:
    static constexpr std::uint16_t kNets = 6;

    // The program's factory, over the installed provider, the program's
    // database and the process-wide OS shell.
    static CanOpenSDOFactory* instance();

    // Over the installed provider.
    CanOpenSDOFactory();
    // A factory of its own. A null provider throws
    // zel::exception::IllegalStateException "The SDO Mutex Provider is not
    // defined" (line 65); a null database takes the program's, a null OS
    // shell the process-wide one.
    CanOpenSDOFactory(ISDOMutexProvider* provider, ZelDataBase* database, zel::hw::IOsShell* osShell);
    ~CanOpenSDOFactory();
    CanOpenSDOFactory(const CanOpenSDOFactory&) = delete;
    CanOpenSDOFactory& operator=(const CanOpenSDOFactory&) = delete;

    CanOpenClientDictionary& getClientDictionary() { return m_clientDictionary; }
    CanOpenServerDictionary& getServerDictionary() { return m_serverDictionary; }

    ICanOpenSDOClientDownload& getDownloadClient();
    ICanOpenSDOClientUpload& getUploadClient();
    ICanOpenSDOClientBroadcastLoad& getBroadcastLoadClient();

    // Creates the client process once (held, like every process).
    void startClient();
    bool isClientProcessStarted() const { return m_clientProcessStarted; }
    // The process, once started; null before.
    CanOpenSDOClientProcess* getClientProcess() const { return m_clientProcess; }

    // For a net below 6 that has none: creates its remote file server in the
    // server dictionary, then its server task with the own module number.
    // Other calls do nothing.
    void startServer(std::uint16_t net);
    // The net's server task and remote file server; null when not started.
    CanOpenSDOServerTask* getServerTask(std::uint16_t net) const;
    zel::remotefile::CanRemoteFileServerActor* getFileServer(std::uint16_t net) const;

private:
    void createEngines();

    ISDOMutexProvider* m_provider;
    ZelDataBase* m_database;
    zel::hw::IOsShell* m_osShell;
    ZelMutex m_mutex;
    bool m_clientProcessStarted;
    CanOpenClientDictionary m_clientDictionary;
    CanOpenServerDictionary m_serverDictionary;
    std::unique_ptr<CanOpenSDOClientDownload> m_download;
    std::unique_ptr<CanOpenSDOClientUpload> m_upload;
    std::unique_ptr<CanOpenSDOClientBroadcastLoad> m_broadcast;
    CanOpenSDOClientProcess* m_clientProcess;
    std::unique_ptr<zel::remotefile::CanRemoteFileServerActor> m_fileServers[kNets];
    std::unique_ptr<CanOpenSDOServerTask> m_servers[kNets];
};

} // namespace can_open
} // namespace zel

#endif
