// The library as the programs use it: loaded by file name from the program's
// folder, its entries resolved by name.
#include "BusFixture.h"

#include <dlfcn.h>
#include <unistd.h>

namespace trevo::test {
namespace {

using LibraryLoadTest = BusFixture;

std::string programFolder()
{
    char path[4096];
    // readlink() writes no terminating zero, so the text is built from the returned length. A
    // failure gives an empty folder.
    ssize_t length = ::readlink("/proc/self/exe", path, sizeof path - 1);
    std::string text(path, length > 0 ? static_cast<std::size_t>(length) : 0);
    // Cuts the program's own name off: "/a/b/tests" becomes "/a/b".
    return text.substr(0, text.rfind('/'));
}

template <typename Fn>
Fn resolve(void* library, const char* name)
{
    // A missing entry comes back as null, which the caller checks before the first call.
    return reinterpret_cast<Fn>(::dlsym(library, name));
}

TEST_F(LibraryLoadTest, EntriesResolveByNameAndCarryFramesToAPeer)
{
    // RTLD_NOW binds the library's functions at once, so an unresolved one fails here and not at
    // its first call.
    void* library = ::dlopen((programFolder() + "/libTrevo.so").c_str(), RTLD_NOW);
    ASSERT_NE(library, nullptr) << ::dlerror();
    auto connect = resolve<TrevoConnectFn>(library, "TrevoConnect");
    auto disconnect = resolve<TrevoDisconnectFn>(library, "TrevoDisconnect");
    auto init = resolve<TrevoInitFn>(library, "TrevoInit");
    auto send = resolve<TrevoSendFn>(library, "TrevoSend");
    auto clientData = resolve<TrevoGetClientDataFn>(library, "TrevoGetClientData");
    auto errorText = resolve<TrevoSetErrorTextCallbackFn>(library, "TrevoSetErrorTextCallback");
    auto version = resolve<TrevoVersionFn>(library, "TrevoVersion");
    auto driverVersion = resolve<TrevoDriverVersionFn>(library, "TrevoDriverVersion");
    ASSERT_TRUE(connect && disconnect && init && send && clientData && errorText && version && driverVersion);
    // This is the mangled name of trevo::Bus::instance(), which the library must not export.
    EXPECT_EQ(::dlsym(library, "_ZN5trevo3Bus8instanceEv"), nullptr) << "internals stay hidden";
    // Only the major number is compared, so a change of the lower 16 bits does not break this
    // check.
    EXPECT_EQ(version() >> 16, 1U);
    errorText(nullptr);

    BusPeer peer;
    ASSERT_TRUE(peer.ready());
    std::string name = net("load");
    // The peer joins first, so it is already on the net when the loaded library sends.
    int remote = peer.join(name);
    TrevoHandle local = connect(name.c_str());
    ASSERT_NE(local, TREVO_FAILURE);
    FrameSink sink;
    int32_t ok = 0;
    init(local, 0x2503, 255, 255, FrameSink::receive, &sink, nullptr, &ok);
    ASSERT_EQ(ok, 1);
    // The pointer given to init comes back unchanged, and it is also the sink that the callback
    // receives.
    EXPECT_EQ(clientData(local), &sink);

    TrevoFrame frame = makeFrame(0x181, {1, 2, 3});
    EXPECT_EQ(send(local, &frame), 0);
    EXPECT_EQ(peer.waitFor("rx "), rxLine(remote, 0x181, "010203"));
    EXPECT_EQ(peer.send(remote, 0x182, "0405"), "sent 0");
    ASSERT_TRUE(sink.waitForCount(1));
    EXPECT_EQ(sink.frames()[0].id, 0x182U);
    // Has to come before dlclose() and before the local sink goes away, as the connection holds
    // the address of both the callback and the sink.
    EXPECT_EQ(disconnect(local), 0);
    ::dlclose(library);
}

}  // namespace
}  // namespace trevo::test
