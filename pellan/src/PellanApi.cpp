// The entries of libPellan.so.
#include <pellan/Pellan.h>

#include "ConnectionFile.h"
#include "PortRelay.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace {

struct Library {
    // Guards both file and ports; the entries hold it while they use either.
    std::mutex mutex;
    // Holds no pairs until a file has been read successfully, so until then each request gets 0.
    pellan::ConnectionFile file;
    // Ports handed out, by namespace, pair and end.
    std::map<std::string, std::shared_ptr<pellan::PortRelay>> ports;
};

Library& library()
{
    // Never destroyed: relay threads outlive the static destructors.
    static Library* instance = new Library();
    return *instance;
}

// An unset variable and an empty one give the same namespace.
std::string currentNamespace()
{
    const char* space = std::getenv("PELLAN_NAMESPACE");
    return space != nullptr ? space : "";
}

void complain(const std::string& text)
{
    std::fprintf(stderr, "Pellan: %s\n", text.c_str());
}

}  // namespace

extern "C" {

PELLAN_API int32_t Pellan_initialize(const char* connectionFile)
{
    if (connectionFile == nullptr) {
        complain("no connection file named");
        return PELLAN_FAILURE;
    }
    // Read before the lock is taken and stored only when valid, so a refused file leaves the
    // earlier pairs in use.
    pellan::ConnectionFile file = pellan::ConnectionFile::read(connectionFile);
    if (!file.valid) {
        complain(file.error);
        return PELLAN_FAILURE;
    }
    Library& state = library();
    std::lock_guard<std::mutex> lock(state.mutex);
    state.file = std::move(file);
    return 0;
}

// The lock is held from the lookup to the copied name, so two threads asking for the same end
// can't both start a relay for it. When the result is 0, portName is left as it was.
PELLAN_API int32_t Pellan_getPort(PellanPortRequest* request)
{
    if (request == nullptr) {
        return 0;
    }
    Library& state = library();
    std::lock_guard<std::mutex> lock(state.mutex);
    const pellan::LineEnd wanted {request->moduleIndex, request->moduleType, request->lineIndex};
    for (const pellan::PortPair& pair : state.file.pairs) {
        for (int end = 0; end < 2; ++end) {
            if (!(pair.ends[end] == wanted)) {
                continue;
            }
            // With namespace "sim" and pair "A", the ends meet at "pellan.sim/A" and end 0 is held
            // through "pellan.sim/A/0".
            std::string pairSocket = "pellan." + currentNamespace() + "/" + pair.name;
            std::string endSocket = pairSocket + "/" + std::to_string(end);
            // A reference into the map: the first request for an end creates a null entry, and the
            // relay started below is stored through it. A failed start leaves null there, so the
            // next request tries again.
            std::shared_ptr<pellan::PortRelay>& relay = state.ports[endSocket];
            // A relay that has ended has closed its terminal, whose name may
            // belong to another terminal by now: the end gets a new port.
            if (!relay || !relay->running()) {
                std::string error;
                relay = pellan::PortRelay::start(pairSocket, endSocket, error);
                if (!relay) {
                    complain("pair \"" + pair.name + "\", end " + std::to_string(end + 1) + ": " + error);
                    return 0;
                }
            }
            const std::string& port = relay->deviceName();
            // At most 15 characters fit, as the last byte is kept for the terminating zero;
            // "/dev/pts/12" takes 11.
            if (port.size() >= PELLAN_PORT_NAME_SIZE) {
                complain("the port name " + port + " is too long");
                return 0;
            }
            // Clearing the whole field first supplies the terminating zero that memcpy doesn't
            // copy.
            std::memset(request->portName, 0, sizeof request->portName);
            std::memcpy(request->portName, port.data(), port.size());
            return 1;
        }
    }
    return 0;
}

PELLAN_API int32_t Pellan_noOfPortPairs(void)
{
    Library& state = library();
    std::lock_guard<std::mutex> lock(state.mutex);
    return static_cast<int32_t>(state.file.pairs.size());
}

}  // extern "C"
