// zel::remotefile::RemoteFileHandlerProvider: remote file access over the
// network, one per process.
//
//     RemoteFileHandlerProvider::setProcessIdent(ident);   // once, at start-up
//     IRemoteFile* files = RemoteFileHandlerProvider::instance()->getRemoteFile();
//
// The first instance() builds the active context "Remote file handler
// context" (priority 50, an event log group of 1000 entries of the same
// name), the nine synchronous calls over its event service, the local disk
// files and the RemoteFileHandler, which serves the requests of other nodes
// on the context's thread from then on, and the EthernetMultiCopyRemoteFiles
// of getMultiCopy. The log datapoint server, the
// system event registry and the dispatcher proxy factory must be set up
// first. None of it is ever released.
//
// setProcessIdent a second time throws zel::exception::IllegalStateException
// "The process ident of the registry was already set." and keeps the first
// ident; instance() before it throws IllegalStateException and makes
// nothing, so that a later call may succeed.
#ifndef ZELGENERAL_REMOTEFILE_REMOTEFILEHANDLERPROVIDER_H
#define ZELGENERAL_REMOTEFILE_REMOTEFILEHANDLERPROVIDER_H

#include "ZelBasic/Singleton.h"
#include "ZelGeneral/remotefile/IRemoteFileHandlerProvider.h"

class ProcessIdent;

namespace zel::remotefile {

class EthernetMultiCopyRemoteFiles;
class LocalDiskFile;
class RemoteFileHandler;

class RemoteFileHandlerProvider : public IRemoteFileHandlerProvider {
public:
    static void setProcessIdent(const ProcessIdent& ident);
    static RemoteFileHandlerProvider* instance();

    IRemoteFile* getRemoteFile() override;
    IMultiCopyRemoteFiles* getMultiCopy() override;

    // The handler behind getRemoteFile.
    RemoteFileHandler* getHandler() const { return m_handler; }
    // The local disk files through which the handler serves other nodes.
    LocalDiskFile* getLocalFiles() const { return m_localFiles; }

    RemoteFileHandlerProvider(const RemoteFileHandlerProvider&) = delete;
    RemoteFileHandlerProvider& operator=(const RemoteFileHandlerProvider&) = delete;

private:
    friend class Singleton<RemoteFileHandlerProvider>;

    RemoteFileHandlerProvider();
    ~RemoteFileHandlerProvider() = default;

    RemoteFileHandler* m_handler = nullptr;
    LocalDiskFile* m_localFiles = nullptr;
    EthernetMultiCopyRemoteFiles* m_multiCopy = nullptr;
};

} // namespace zel::remotefile

#endif
