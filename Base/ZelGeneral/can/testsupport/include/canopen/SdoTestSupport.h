// Test world of the SDO transfers over the simulated bus: net 0 and net 1
// share one bus name, so the client engines on net 0 reach the server task
// on net 1. This program is module 10; the client addresses module 20 on
// net 0, whose node (0x21) is module 10's node on net 1, so requests go to
// 0x621 and answers come from 0x5A1. A raw peer on the bus sees every
// frame and can play either side. Module 10 has node 0x30 on net 0 and
// module 30 that node on net 1, the client of broadcasts.
//
// Files live in the temporary disk folders of TestDisks (disk 2, "S1D").
// The SDO time-outs are short while the world lives (EngineTimeouts gives
// the engines' own back).
#ifndef ZELGENERAL_TESTS_CANOPEN_SDOTESTSUPPORT_H
#define ZELGENERAL_TESTS_CANOPEN_SDOTESTSUPPORT_H

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Hw/os_shell_tasks.h"
#include "ZelGeneral/can/CanNetTable.h"
#include "ZelGeneral/can/ICan.h"
#include "ZelGeneral/canopen/CanOpenSdoTimeouts.h"
#include "ZelGeneral/canopen/CanOpenServerDictionaryItem.h"
#include "ZelGeneral/canopen/CanOpenServerObserver.h"
#include "ZelGeneral/canopen/ICanOpenServerActor.h"
#include "ZelGeneral/canopen/TextBuffer.h"
#include "can/CanTestSupport.h"
#include "canopen/SdoTestDataBase.h"
#include "file/FileTestSupport.h"
#include "process/ProcessTestSupport.h"

namespace sdotest {

constexpr std::int32_t kOwnModule = 10;
constexpr std::int32_t kServerModule = 20;
constexpr std::int32_t kBroadcastClientModule = 30;
constexpr std::uint32_t kServerNode = 0x21;
// A second server module (module 11 on net 1, node 0x22).
constexpr std::int32_t kSecondOwnModule = 11;
constexpr std::int32_t kSecondServerModule = 21;
constexpr std::uint32_t kSecondServerNode = 0x22;
constexpr std::uint32_t kBroadcastClientNode = 0x30;
constexpr std::uint32_t kRequestId = 0x600 + kServerNode;
constexpr std::uint32_t kAnswerId = 0x580 + kServerNode;
constexpr std::uint32_t kShortTimeout = 600;

// CanModuleInfo that also finds the module of a node.
class SdoModuleInfo : public cantest::CanModuleInfo {
public:
    explicit SdoModuleInfo(const std::string& netName) : cantest::CanModuleInfo(netName) {}
    // Uninstalled before its own parts go, not only in the base's destructor.
    ~SdoModuleInfo() override { ModuleInfoProvider::instance()->setModuleInfo(nullptr); }
    SdoModuleInfo(const SdoModuleInfo&) = delete;
    SdoModuleInfo& operator=(const SdoModuleInfo&) = delete;

    void addModule(std::int32_t net, std::int32_t module, std::int32_t node)
    {
        addNode(net, module, node);
        m_modules[{net, node}] = module;
    }
    std::int32_t getModuleNumberByNode(std::int32_t net, std::int32_t node) const override
    {
        const auto found = m_modules.find({net, node});
        return found == m_modules.end() ? -1 : found->second;
    }

private:
    std::map<std::pair<std::int32_t, std::int32_t>, std::int32_t> m_modules;
};

// Short time-outs while it lives.
struct ShortTimeouts {
    ShortTimeouts()
    {
        using zel::can_open::CanOpenSdoTimeouts;
        CanOpenSdoTimeouts::clientUpload.set(kShortTimeout);
        CanOpenSdoTimeouts::compressedUpload.set(kShortTimeout);
        CanOpenSdoTimeouts::clientDownload.set(kShortTimeout);
        CanOpenSdoTimeouts::server.set(kShortTimeout);
        CanOpenSdoTimeouts::broadcast.set(kShortTimeout);
        CanOpenSdoTimeouts::blockRetryPause.set(50);
    }
    ~ShortTimeouts() { zel::can_open::CanOpenSdoTimeouts::restoreDefaults(); }
};

// The engines' own time-outs from its making, inside a world of short ones:
// for the transfers that are to be answered, which a loaded machine (the
// ThreadSanitizer build among other builds) may hold back beyond the short
// ones between two frames. A test that waits for a time-out makes them
// short again (ShortTimeouts).
struct EngineTimeouts {
    EngineTimeouts() { zel::can_open::CanOpenSdoTimeouts::restoreDefaults(); }
};

// The bus with both nets, their tasks running, and a raw peer.
struct SdoBus {
    SdoBus()
    {
        info.addModule(0, kServerModule, kServerNode);
        info.addModule(1, kOwnModule, kServerNode);
        info.addModule(0, kOwnModule, kBroadcastClientNode);
        info.addModule(1, kBroadcastClientModule, kBroadcastClientNode);
        info.addModule(0, kSecondServerModule, kSecondServerNode);
        info.addModule(1, kSecondOwnModule, kSecondServerNode);
        canInit(true, true);
        cantest::startTask(0);
        cantest::startTask(1);
    }

    // The next frame the peer sees with the identifier (others skipped).
    bool nextWithId(std::uint32_t id, DDCanFrame& frame, std::uint32_t waitMs = 3000)
    {
        while (peer.next(frame, waitMs)) {
            if (frame.id == id) {
                return true;
            }
        }
        return false;
    }
    std::vector<DDCanFrame> framesWithId(std::uint32_t id, std::uint32_t quietMs = 200)
    {
        std::vector<DDCanFrame> frames;
        DDCanFrame frame{};
        while (peer.next(frame, quietMs)) {
            if (frame.id == id) {
                frames.push_back(frame);
            }
        }
        return frames;
    }

    cantest::Ready ready;
    ShortTimeouts timeouts;
    std::string name = cantest::uniqueNetName();
    SdoModuleInfo info{name};
    CanNetTable table;
    cantest::Peer peer{name};
};

inline void resume(std::int32_t taskIndex)
{
    OSH_resumeTask(taskIndex);
}

// Waits, at most waitMs, for what another task does after the last frame
// (a server removes its staging file once the client's final answer came).
// The bound only ends a failing wait: a loaded machine may hold the other
// tasks back for seconds.
inline bool eventually(const std::function<bool()>& condition, std::uint32_t waitMs = 20000)
{
    return proctest::waitFor(condition, waitMs);
}

inline std::vector<std::uint8_t> bytesOf(const DDCanFrame& frame)
{
    return std::vector<std::uint8_t>(frame.data, frame.data + (frame.length > 8 ? 8 : frame.length));
}

// An actor over memory: a value for expedited and segmented transfers, a
// source of block uploads and a target of block downloads; it records the
// sizes it was given.
class MemoryActor : public zel::can_open::ICanOpenServerActor {
public:
    std::int32_t readValue(const zel::can_open::CanOpenServerDictionaryItem&, unsigned char* buffer,
                           std::int32_t room) override
    {
        const std::int32_t count = static_cast<std::int32_t>(value.size()) < room
                                       ? static_cast<std::int32_t>(value.size())
                                       : room;
        std::copy(value.begin(), value.begin() + count, buffer);
        return count;
    }
    std::int32_t writeValue(const zel::can_open::CanOpenServerDictionaryItem&, const unsigned char* bytes,
                            std::int32_t count) override
    {
        value.assign(bytes, bytes + count);
        return count;
    }
    ZelText* getBlockText(const zel::can_open::CanOpenServerDictionaryItem& entry, std::uint32_t& size) override
    {
        if (entry.getSubIndex() == kUploadSubIndex) {
            size = static_cast<std::uint32_t>(source.getLength());
            return &source;
        }
        announced = size;
        return &target;
    }

    static constexpr std::uint8_t kUploadSubIndex = 1;
    std::vector<std::uint8_t> value;
    zel::can_open::TextBuffer source{4096};
    zel::can_open::TextBuffer target{4096};
    std::uint32_t announced = 0;
};

// Counts the transfers a server entry tells done and failed.
class TransferOutcomes : public zel::can_open::CanOpenServerObserver {
public:
    void transferDone(const zel::can_open::CanOpenServerDictionaryItem&) override { ++done; }
    void transferFailed(const zel::can_open::CanOpenServerDictionaryItem&) override { ++failed; }
    std::atomic<int> done{0};
    std::atomic<int> failed{0};
};

inline std::string readAll(zel::can_open::TextBuffer& buffer)
{
    std::string text;
    char c = 0;
    while (buffer.readChar(c)) {
        text += c;
    }
    return text;
}

} // namespace sdotest

#endif
