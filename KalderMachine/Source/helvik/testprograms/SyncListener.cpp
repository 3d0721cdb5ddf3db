// sync_listener: listens on simulated CAN nets for the start-up tests of
// Helvik and tells which nodes answer SYNC. Arguments: the net names, e.g.
// "MAIN/0" "BOOM/0". It only receives; it sends nothing.
//
// A node answers SYNC once it has sent a transmit PDO (function code 3, 5,
// 7 or 9, identifiers 0x180 to 0x4FF) after each of kAnsweredSyncs SYNCs
// (identifier 0x080) of its net in a row; a SYNC that passes without one
// of its PDOs starts its count again. For each such node it prints once
//
//     <net> node <node> answers SYNC
//
// For every heartbeat (identifiers 0x701 to 0x77F, one byte) whose state
// differs from the node's previous one it prints
//
//     <net> node <node> heartbeat <state>
//
// and, once the same state has come kRepeatedHeartbeats times in a row,
//
//     <net> node <node> heartbeat <state> repeated
//
// and "<net> connected" once its connection is up. SIGINT and SIGTERM end
// it with status 0.
#include <pthread.h>
#include <signal.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "trevo/Trevo.h"

namespace {

constexpr std::uint32_t kSyncIdentifier = 0x080;
constexpr std::uint32_t kHeartbeatCode = 14;
constexpr std::uint32_t kNodesPerFunction = 128;
constexpr std::uint32_t kTransmitPdoCodes[] = {3, 5, 7, 9};
constexpr int kAnsweredSyncs = 5;
constexpr int kRepeatedHeartbeats = 3;

struct NodeCount {
    // The SYNC of the node's latest PDO, and the SYNCs in a row it answered.
    std::uint64_t lastAnswered = 0;
    int inRow = 0;
    bool told = false;
};

struct HeartbeatCount {
    int state = -1;
    int inRow = 0;
};

struct NetListener {
    std::string name;
    std::mutex mutex;
    std::uint64_t syncs = 0;
    std::map<std::uint32_t, NodeCount> nodes;
    std::map<std::uint32_t, HeartbeatCount> heartbeats;
};

bool isTransmitPdo(std::uint32_t identifier)
{
    for (std::uint32_t code : kTransmitPdoCodes) {
        if (identifier / kNodesPerFunction == code && identifier % kNodesPerFunction != 0) {
            return true;
        }
    }
    return false;
}

void onFrame(const TrevoFrame* frame, void* clientData)
{
    auto* net = static_cast<NetListener*>(clientData);
    std::lock_guard<std::mutex> guard(net->mutex);
    if (frame->id == kSyncIdentifier) {
        ++net->syncs;
        return;
    }
    const std::uint32_t nodeId = frame->id % kNodesPerFunction;
    if (frame->id / kNodesPerFunction == kHeartbeatCode && nodeId != 0 && frame->length == 1) {
        HeartbeatCount& heartbeat = net->heartbeats[nodeId];
        if (heartbeat.state != frame->data[0]) {
            heartbeat.state = frame->data[0];
            heartbeat.inRow = 0;
            std::printf("%s node %u heartbeat %d\n", net->name.c_str(), static_cast<unsigned>(nodeId), heartbeat.state);
        }
        if (++heartbeat.inRow == kRepeatedHeartbeats) {
            std::printf("%s node %u heartbeat %d repeated\n", net->name.c_str(), static_cast<unsigned>(nodeId),
                        heartbeat.state);
        }
        return;
    }
    if (!isTransmitPdo(frame->id) || net->syncs == 0) {
        return;
    }
    NodeCount& node = net->nodes[nodeId];
    if (node.lastAnswered == net->syncs) {
        return;
    }
    node.inRow = node.lastAnswered + 1 == net->syncs ? node.inRow + 1 : 1;
    node.lastAnswered = net->syncs;
    if (!node.told && node.inRow >= kAnsweredSyncs) {
        node.told = true;
        std::printf("%s node %u answers SYNC\n", net->name.c_str(), static_cast<unsigned>(nodeId));
    }
}

} // namespace

int main(int argc, char** argv)
{
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    std::vector<std::unique_ptr<NetListener>> nets;
    std::vector<TrevoHandle> handles;
    for (int at = 1; at < argc; ++at) {
        nets.push_back(std::make_unique<NetListener>());
        nets.back()->name = argv[at];
        const TrevoHandle handle = TrevoConnect(argv[at]);
        std::int32_t ok = 0;
        if (handle != TREVO_FAILURE) {
            TrevoInit(handle, 0, 0, 0, &onFrame, nets.back().get(), nullptr, &ok);
        }
        if (ok == 0) {
            std::printf("%s: no connection\n", argv[at]);
            return 1;
        }
        handles.push_back(handle);
        std::printf("%s connected\n", argv[at]);
    }
    int signal = 0;
    sigwait(&signals, &signal);
    for (TrevoHandle handle : handles) {
        TrevoDisconnect(handle);
    }
    std::printf("Program ended by signal %d\n", signal);
    return 0;
}
