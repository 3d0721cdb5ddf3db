// zel::can_open::CanOpenSDOClientBroadcastLoad: the broadcast engine of the
// SDO client, over its own CanService "CanOpenSDOClientBroadcastLoad".
//
// Frames (requests with function code 12 to each target, answers with
// function code 11 from it; the data frames go out once with function code
// 11 and the own module number, so every target hears them):
//
//     initiate   0xE0, index, subindex, own node, acknowledge interval 16
//                                                 answer 0xE0, same object
//     data       sequence 1..127 (wrapping to 1), | 0x80 on the last frame,
//                seven data bytes               answer 0xA2 every 16 frames
//     end        0xE1 | ((7 - n) << 2), frame count (u32, bytes 4-7)
//                                                 answer 0xE1, byte 1: 1
//                                                 matched
//     confirm    0xE3                             answer 0xE3
//     abort      0x80, object, 0x05040000 (unanswered initiate only)
//
// The answer time-out is CanOpenSdoTimeouts::broadcast.get(). A call answers
// true whenever it had a target; the outcome of each target (0 not served,
// 1 answered, 2 failed) is kept until the next call (getTargetStatus) and,
// for a broadcast file, written into the entry's status item. Failed checks
// name the source "CanOpenSDOClientBroadcastLoad"; the errors of single
// targets go to the console output.
//
// A call holds the SDO mutexes of all its targets, in list order, and then
// the engine's own mutex, for the whole transfer.
#ifndef ZELGENERAL_CANOPEN_CANOPENSDOCLIENTBROADCASTLOAD_H
#define ZELGENERAL_CANOPEN_CANOPENSDOCLIENTBROADCASTLOAD_H

#include <cstdint>
#include <memory>
#include <vector>

#include "Hw/ZelMutex.h"
#include "ZelGeneral/canopen/ICanOpenSDOClientBroadcastLoad.h"
#include "ZelGeneral/canopen/SdoFwd.h"

class DataBaseAccess;

namespace zel::can_open {

class CanOpenSDOClientBroadcastLoad final : public ICanOpenSDOClientBroadcastLoad {
public:
    enum TargetStatus : std::int32_t { kNotServed = 0, kAnswered = 1, kFailed = 2 };

    // None is owned. A null database takes the program's; a null OS shell
    // the process-wide one (it makes the pauses and names the disk folders
    // of the files).
    explicit CanOpenSDOClientBroadcastLoad(ISDOMutexProvider& mutexProvider, ZelDataBase* database = nullptr,
                                           zel::hw::IOsShell* osShell = nullptr);
    CanOpenSDOClientBroadcastLoad(const CanOpenSDOClientBroadcastLoad&) = delete;
    CanOpenSDOClientBroadcastLoad& operator=(const CanOpenSDOClientBroadcastLoad&) = delete;

    bool broadcast(std::uint16_t net, const ZelList<std::int32_t>& modules, const ZelList<std::uint16_t>& indexes,
                   std::uint8_t subIndex, ZelText& source) override;
    bool broadcast(std::uint16_t net, const ZelList<std::int32_t>& modules, const ZelList<std::uint16_t>& indexes,
                   std::uint8_t subIndex, ZelText& source, IDbLinearScaling* progress) override;
    bool broadcastFile(const DbParamOrder& order, const CanOpenBroadcastDictionaryItem& entry) override;

    // The outcome of each target of the last call, in list order.
    std::vector<std::int32_t> getTargetStatus() const;

private:
    struct Target {
        std::int32_t module;
        std::uint16_t index;
        std::int32_t status;
        bool acknowledged;
        bool registered;
    };

    bool run(std::uint16_t net, std::uint8_t subIndex, ZelText& source, IDbLinearScaling* progress,
             std::uint32_t confirmTimeout);
    bool initiate(SdoLink& link, std::uint16_t net, std::uint8_t subIndex);
    void sendData(SdoLink& link, std::uint16_t net, ZelText& source, IDbLinearScaling* progress,
                  std::uint32_t& frames, std::int32_t& lastBytes);
    void awaitAcknowledges(SdoLink& link);
    bool end(SdoLink& link, std::uint16_t net, std::uint32_t frames, std::int32_t lastBytes);
    void confirm(SdoLink& link, std::uint16_t net, std::uint32_t confirmTimeout);
    void unregister(std::uint16_t net, Target& target);
    void writeStatus(DataBaseAccess& database, std::int32_t statusItemId) const;

    ISDOMutexProvider& m_mutexProvider;
    ZelDataBase* m_database;
    zel::hw::IOsShell* m_osShell;
    ZelMutex m_transferMutex;
    std::shared_ptr<zel::can::CanService> m_service;
    std::vector<Target> m_targets;
};

} // namespace zel::can_open

#endif
