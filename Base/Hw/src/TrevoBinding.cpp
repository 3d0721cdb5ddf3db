#include "Hw/TrevoBinding.h"

#include "Hw/ProgramLibrary.h"

namespace {

template <typename Entry>
Entry entry(void* library, const char* name)
{
    return reinterpret_cast<Entry>(ProgramLibrary::resolve(library, name));
}

} // namespace

TrevoBinding& TrevoBinding::instance()
{
    static TrevoBinding binding("libTrevo.so");
    return binding;
}

TrevoBinding::TrevoBinding(const char* libraryFileName)
    : m_libraryFileName(libraryFileName != nullptr ? libraryFileName : ""), m_published(false)
{
}

TrevoBinding::TrevoBinding(const TrevoEntries& entries) : m_entries(entries), m_published(true) {}

const TrevoEntries* TrevoBinding::entries() const
{
    return m_published.load(std::memory_order_acquire) ? &m_entries : nullptr;
}

void TrevoBinding::loadLibrary()
{
    std::lock_guard<std::mutex> lock(m_loadMutex);
    if (m_published.load(std::memory_order_acquire)) {
        return;
    }
    void* library = ProgramLibrary::load(m_libraryFileName.c_str());
    if (library == nullptr) {
        return;
    }
    m_entries.connect = entry<TrevoConnectFn>(library, "TrevoConnect");
    m_entries.disconnect = entry<TrevoDisconnectFn>(library, "TrevoDisconnect");
    m_entries.init = entry<TrevoInitFn>(library, "TrevoInit");
    m_entries.send = entry<TrevoSendFn>(library, "TrevoSend");
    m_entries.setErrorTextCallback = entry<TrevoSetErrorTextCallbackFn>(library, "TrevoSetErrorTextCallback");
    m_entries.getClientData = entry<TrevoGetClientDataFn>(library, "TrevoGetClientData");
    m_entries.version = entry<TrevoVersionFn>(library, "TrevoVersion");
    m_entries.driverVersion = entry<TrevoDriverVersionFn>(library, "TrevoDriverVersion");
    m_published.store(true, std::memory_order_release);
}

std::uint16_t TrevoBinding::connect(const char* netName)
{
    loadLibrary();
    const TrevoEntries* bound = entries();
    if (bound == nullptr || bound->connect == nullptr) {
        return kNoHandle;
    }
    return static_cast<std::uint16_t>(bound->connect(netName));
}

void TrevoBinding::init(std::uint16_t handle, std::int32_t bitRate, std::uint8_t byteA, std::uint8_t byteB,
                        TrevoReceiveCallback receive, void* clientData, TrevoErrorCallback error, std::int32_t* ok)
{
    const TrevoEntries* bound = entries();
    if (bound == nullptr || bound->init == nullptr) {
        if (ok != nullptr) {
            *ok = 0;
        }
        return;
    }
    bound->init(handle, bitRate == 250 ? kBitRate250Code : bitRate, byteA, byteB, receive, clientData, error, ok);
}

void TrevoBinding::send(std::uint16_t handle, const TrevoFrame& frame)
{
    const TrevoEntries* bound = entries();
    if (bound != nullptr && bound->send != nullptr) {
        bound->send(handle, &frame);
    }
}

void TrevoBinding::disconnect(std::uint16_t handle)
{
    const TrevoEntries* bound = entries();
    if (bound != nullptr && bound->disconnect != nullptr) {
        bound->disconnect(handle);
    }
}
