// The exported entries of the library.
#include "Bus.h"

#include <trevo/Trevo.h>

namespace {

// The major number sits in the upper 16 bits: 0x00010000 >> 16 is 1.
constexpr std::uint32_t kLibraryVersion = 0x00010000;  // 1.0
constexpr std::uint32_t kLayoutVersion = 2;

}  // namespace

extern "C" {

TrevoHandle TrevoConnect(const char* netName)
{
    return trevo::Bus::instance().connect(netName);
}

int32_t TrevoDisconnect(TrevoHandle handle)
{
    return trevo::Bus::instance().disconnect(handle);
}

void* TrevoGetClientData(TrevoHandle handle)
{
    auto connection = trevo::Bus::instance().find(handle);
    return connection ? connection->clientData() : nullptr;
}

void TrevoInit(TrevoHandle handle, int32_t /*bitRate*/, uint8_t byteA, uint8_t byteB, TrevoReceiveCallback receive,
               void* clientData, TrevoErrorCallback error, int32_t* ok)
{
    auto connection = trevo::Bus::instance().find(handle);
    if (connection) {
        connection->init(receive, clientData, error, byteA, byteB);
    }
    // A caller may pass null for ok; the connection is initialised all the same, but an unknown
    // handle then goes unreported.
    if (ok != nullptr) {
        *ok = connection ? 1 : 0;
    }
}

int32_t TrevoSend(TrevoHandle handle, const TrevoFrame* frame)
{
    // Checked before the handle is looked up, so a null or too long frame is refused whatever the
    // handle. A length of exactly TREVO_MAX_DATA passes.
    if (frame == nullptr || frame->length > TREVO_MAX_DATA) {
        return TREVO_FAILURE;
    }
    auto connection = trevo::Bus::instance().find(handle);
    return connection ? connection->send(*frame) : TREVO_FAILURE;
}

void TrevoSetErrorTextCallback(TrevoErrorTextCallback /*callback*/) {}

uint32_t TrevoGetDropCount(TrevoHandle handle)
{
    auto connection = trevo::Bus::instance().find(handle);
    // An unknown handle gives 0 too, so 0 alone does not tell a connection without drops from a
    // missing one.
    return connection ? connection->dropCount() : 0;
}

uint32_t TrevoVersion(void)
{
    return kLibraryVersion;
}

uint32_t TrevoDriverVersion(void)
{
    return kLayoutVersion;
}

}  // extern "C"
