// The run-time binding of the simulated CAN bus library (libTrevo.so): its
// entries, resolved by name, and call-through functions that tolerate a
// missing library or entry.
//
// - connect loads the library from the program's folder while it is not
//   loaded yet (it then stays loaded) and resolves the eight entries; with no
//   library or no TrevoConnect entry the handle is TrevoBinding::kNoHandle.
// - init with no TrevoInit entry sets the out flag to 0 and does nothing
//   else; a bit rate of 250 is passed on as 0x2503, every other value as it
//   is.
// - send and disconnect do nothing without their entries.
//
// The entries are published once, before the first connect returns; the
// call-through functions may then be used from any thread.
#ifndef HW_TREVOBINDING_H
#define HW_TREVOBINDING_H

#include <trevo/Trevo.h>

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>

// The entries of the library; each may be missing (null).
struct TrevoEntries {
    TrevoConnectFn connect = nullptr;
    TrevoDisconnectFn disconnect = nullptr;
    TrevoInitFn init = nullptr;
    TrevoSendFn send = nullptr;
    TrevoSetErrorTextCallbackFn setErrorTextCallback = nullptr;
    TrevoGetClientDataFn getClientData = nullptr;
    TrevoVersionFn version = nullptr;
    TrevoDriverVersionFn driverVersion = nullptr;
};

class TrevoBinding {
public:
    static constexpr std::uint16_t kNoHandle = 0xFFFF;
    // The bit rate that the library knows as 250 kbit/s.
    static constexpr std::int32_t kBitRate250Code = 0x2503;

    // The process-wide binding of "libTrevo.so".
    static TrevoBinding& instance();

    // A binding of the library of this file name, loaded at the first
    // connect.
    explicit TrevoBinding(const char* libraryFileName);
    // A binding over the given entries (no library is loaded).
    explicit TrevoBinding(const TrevoEntries& entries);

    TrevoBinding(const TrevoBinding&) = delete;
    TrevoBinding& operator=(const TrevoBinding&) = delete;

    std::uint16_t connect(const char* netName);
    void init(std::uint16_t handle, std::int32_t bitRate, std::uint8_t byteA, std::uint8_t byteB,
              TrevoReceiveCallback receive, void* clientData, TrevoErrorCallback error, std::int32_t* ok);
    void send(std::uint16_t handle, const TrevoFrame& frame);
    void disconnect(std::uint16_t handle);

private:
    // The entries once published; null before.
    const TrevoEntries* entries() const;
    void loadLibrary();

    const std::string m_libraryFileName;
    std::mutex m_loadMutex;
    TrevoEntries m_entries;
    std::atomic<bool> m_published;
};

#endif
