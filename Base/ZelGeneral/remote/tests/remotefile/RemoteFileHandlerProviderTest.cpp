// The process's network provider of remote files, each case in a process
// of its own (the provider, its ident and the system event registry are
// made once per process): the ident rules, and the handler it builds
// serving the own module through its context while a silent module times
// out.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include <boost/make_shared.hpp>

#include "Hw/os_shell_tasks.h"
#include "ZelBasic/Exceptions.h"
#include "ZelGeneral/event/IEventRegistryFactory.h"
#include "ZelGeneral/event/SystemEventDispatcherProxyFactory.h"
#include "ZelGeneral/event/SystemEventRegistry.h"
#include "ZelGeneral/log/SingletonLogDatapointServer.h"
#include "ZelGeneral/remotefile/RemoteFileHandler.h"
#include "ZelGeneral/remotefile/RemoteFileHandlerProvider.h"
#include "activecxt/ContextTestSupport.h"
#include "event/RemoteTestSupport.h"
#include "file/FileTestSupport.h"

using namespace zel::remotefile;

namespace {

// Checks the process-wide provider in child processes, because its state can be set up once per
// process. Each body first installs a registry that routes module 12 to whoever subscribed to the
// remote file requests and any other module to a dispatcher that never replies. It then sets the
// ident, asks for the instance and uses its handler. A body returns 0 when all went well and
// otherwise the number of the step that failed.
constexpr long kProviderOwnModule = 12;
constexpr long kProviderSilentModule = 13;

// The own module is the service that subscribed to the remote file
// requests; the silent one takes every request and never answers.
class ProviderRegistry : public remotetest::RecordingRegistry {
public:
    void subscribe(zel::events::IEventSubscription* subscription, zel::events::IEventDispatcher* receiver) override
    {
        // Picks out the subscription for the remote file requests by its type; its receiver
        // becomes the service of the own module. Others are passed to the recording base just the
        // same.
        if (dynamic_cast<zel::events::MultiEventSubscription<RemoteFileRequests>*>(subscription) != nullptr) {
            m_requestReceiver.store(receiver);
        }
        remotetest::RecordingRegistry::subscribe(subscription, receiver);
    }
    // Until the handler has subscribed, the own module gives null, so requests to it make sense
    // only after the provider has been built.
    zel::events::IEventDispatcher* getNodeDispatcher(std::int32_t moduleId) override
    {
        return moduleId == kProviderOwnModule ? m_requestReceiver.load() : &m_silent;
    }

private:
    // Atomic, so that a subscription on one thread and a lookup on another do not race.
    std::atomic<zel::events::IEventDispatcher*> m_requestReceiver{nullptr};
    remotetest::RemoteRecordingDispatcher m_silent;
};

class ProviderRegistryFactory : public zel::events::IEventRegistryFactory {
public:
    zel::events::IEventRegistry* create() override { return new ProviderRegistry(); }
};

// The threadsafe style starts the test program anew for the child, which therefore does not
// inherit singletons made by earlier tests. The body's result becomes the exit code, and _Exit
// skips static destructors and exit handlers, so leftover threads meet no half-destroyed objects.
void inOwnProcess(int (*body)())
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::_Exit(body()), ::testing::ExitedWithCode(0), "");
}

// The collaborators the provider is built over, as the start-up sets them.
void setUpSystem()
{
    zel::log::SingletonLogDatapointServer::setProcessIdents(ProcessIdent(actxtest::freshProcessId()),
                                                            ProcessIdent(actxtest::freshProcessId()));
    zel::events::SystemEventRegistry::initialize(boost::make_shared<ProviderRegistryFactory>());
    // Static because the proxy factory is given their addresses and they must still exist after
    // this function returns.
    static remotetest::RemoteRecordingDispatcher distributed;
    static remotetest::NodeTable nodes;
    zel::events::detail::SystemEventDispatcherProxyFactory::initialize(&distributed, &nodes);
}

int identRules()
{
    setUpSystem();
    try {
        // Asking for the instance before an ident is set must throw, and the failed attempt must
        // not block the proper start that follows.
        RemoteFileHandlerProvider::instance();
        return 1;
    } catch (const zel::exception::IllegalStateException&) {
    }
    RemoteFileHandlerProvider::setProcessIdent(ProcessIdent(actxtest::freshProcessId()));
    try {
        RemoteFileHandlerProvider::setProcessIdent(ProcessIdent(actxtest::freshProcessId()));
        return 2;
    } catch (const zel::exception::IllegalStateException& e) {
        // The text is compared too, since the same exception class is thrown for the missing ident
        // above.
        if (e.getText() != "The process ident of the registry was already set.") {
            return 3;
        }
    }
    RemoteFileHandlerProvider* provider = RemoteFileHandlerProvider::instance();
    if (provider == nullptr || provider != RemoteFileHandlerProvider::instance()) {
        return 4;
    }
    IRemoteFile* files = provider->getRemoteFile();
    // The remote file interface and the handler must be one object, so files opened through either
    // share their handles.
    if (files == nullptr || files != provider->getHandler() || provider->getMultiCopy() == nullptr) {
        return 5;
    }
    ZelFileInfo any(FILE_TYPE_DISK, DISK_SLOT1, ZelString("A.TXT"), FORMAT_STANDARD, false);
    // Compression is refused even for the own module, and by a false result, not an exception.
    if (files->isCompressionSupported() || files->compress(any, kProviderOwnModule) ||
        files->decompress(any, kProviderOwnModule)) {
        return 6;
    }
    return 0;
}

TEST(RemoteFileHandlerProviderTest, NeedsItsIdentOnceBeforeItIsMadeAndStaysOne)
{
    inOwnProcess(identRules);
}

int servesTheOwnModuleAndTimesOutOnASilentOne()
{
    setUpSystem();
    TestDisks disks;
    RemoteFileHandlerProvider::setProcessIdent(ProcessIdent(actxtest::freshProcessId()));
    IRemoteFile* files = RemoteFileHandlerProvider::instance()->getRemoteFile();
    OSH_start();

    const ZelFileInfo info(FILE_TYPE_DISK, DISK_SLOT1, ZelString("PROV.BIN"), FORMAT_STANDARD, false, &disks);
    const std::string content(100000, 'q');
    // Zero is the failure value for a handle, so it is tested before the write; the whole 100000
    // bytes go out in one call.
    const int writing = files->open(info, 6, kProviderOwnModule);
    if (writing == 0 || files->write(writing, content.data(), static_cast<int>(content.size())) !=
                            static_cast<int>(content.size())) {
        return 1;
    }
    files->close(writing);
    // Reads the file straight from the test disk, past the handler, which proves that the bytes
    // reached DISK_SLOT1, number 2 for TestDisks.
    if (disks.read(2, "PROV.BIN") != content || files->getFileSize(info, kProviderOwnModule) != 100000) {
        return 2;
    }
    const int reading = files->open(info, 5, kProviderOwnModule);
    std::string back(content.size(), '\0');
    // Reads half of the file in one call and compares just that part; the rest of back is still
    // zero bytes.
    if (reading == 0 || files->read(reading, &back[0], 50000) != 50000 || back.compare(0, 50000, content, 0, 50000) != 0) {
        return 3;
    }
    files->close(reading);

    // Opening on the silent module throws, while getFileSize below turns the same lack of an
    // answer into 0.
    try {
        files->open(info, 5, kProviderSilentModule);
        return 4;
    } catch (const zel::exception::RequestTimeoutException&) {
    }
    if (files->getFileSize(info, kProviderSilentModule) != 0) {
        return 5;
    }
    // Counts the handles left after both closes and after the open that timed out; one kept for
    // the failed open would give code 6.
    return RemoteFileHandlerProvider::instance()->getHandler()->getOpenHandleCount() == 0 ? 0 : 6;
}

TEST(RemoteFileHandlerProviderTest, ItsHandlerServesTheOwnModuleThroughItsContextAndASilentModuleTimesOut)
{
    inOwnProcess(servesTheOwnModuleAndTimesOutOnASilentOne);
}

} // namespace
