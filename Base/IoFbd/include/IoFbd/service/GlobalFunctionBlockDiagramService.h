// GlobalFunctionBlockDiagramService: the program's FBD service on its own
// active context "FunctionBlockContext" (priority 20, the System log, started
// with the system's processes). Events dispatched before its thread runs
// wait in its queue.
//
//     GlobalFunctionBlockDiagramService::setProcessIdent(ProcessIdent(-119));
//     IFunctionBlockDiagramService* fbd = GlobalFunctionBlockDiagramService::instance();
//
// setProcessIdent once (a second call throws AssertNullFailure), then
// instance (before it throws AssertNotNullFailure, and a later call tries
// again).
#ifndef IOFBD_SERVICE_GLOBALFUNCTIONBLOCKDIAGRAMSERVICE_H
#define IOFBD_SERVICE_GLOBALFUNCTIONBLOCKDIAGRAMSERVICE_H

#include <memory>

#include "IoFbd/service/DownloadHandler.h"
#include "IoFbd/service/IFunctionBlockDiagramService.h"
#include "IoFbd/service/SdoUploadAdapter.h"
#include "IoFbd/service/UploadHandler.h"
#include "ZelGeneral/canopen/ICanOpenDownloadFile.h"

class ProcessIdent;

namespace zel {
namespace activecxt {
class ActiveContext;
}
namespace iofbd {

class GlobalFunctionBlockDiagramService : public IFunctionBlockDiagramService {
public:
    static void setProcessIdent(const ProcessIdent& ident);
    // Created on first use under the singleton mutex.
    static GlobalFunctionBlockDiagramService* instance();

    // A service of its own on the stored ident (the program's is instance).
    GlobalFunctionBlockDiagramService();
    ~GlobalFunctionBlockDiagramService() override;
    GlobalFunctionBlockDiagramService(const GlobalFunctionBlockDiagramService&) = delete;
    GlobalFunctionBlockDiagramService& operator=(const GlobalFunctionBlockDiagramService&) = delete;

    void downloadAsync(const FbdIoAddress& address, const boost::shared_ptr<FbdMessage>& message) override;
    void download(const FbdIoAddress& address, const boost::shared_ptr<FbdMessage>& message) override;
    void enableUpload(const FbdIoAddress& address, zel::events::IEventDispatcher* dispatcher) override;
    void disableUpload(const FbdIoAddress& address, zel::events::IEventDispatcher* dispatcher) override;
    bool checkVersion(const FbdIoAddress& address) override;

    zel::activecxt::ActiveContext& getContext() const { return *m_context; }

private:
    std::unique_ptr<zel::activecxt::ActiveContext> m_context;
    zel::events::IEventService* m_events;
    std::unique_ptr<detail::DownloadHandler<zel::can_open::ICanOpenDownloadFile>> m_downloadHandler;
    SdoUploadAdapter m_uploadAdapter;
    std::unique_ptr<detail::UploadHandler> m_uploadHandler;
};

} // namespace iofbd
} // namespace zel

#endif
