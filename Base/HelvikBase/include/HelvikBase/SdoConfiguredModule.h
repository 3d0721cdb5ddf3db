// SdoConfiguredModule: the common run of the modules that App configures
// with an init record by SDO (the module classes derived from it). The
// mailbox takes requests (fc 10) from the module's creation, and the output
// frames of the type after the first NMT frame; from then on it answers
// SYNC in every state (the type's input frames, then the heartbeat). Requests, data[0]: 0 the
// status frame after 20 ms (request mode), 1 the module status frame, 2
// the module information after 20 ms. Each output frame restarts the
// 500 ms watchdog of its block and goes to the block, which the module
// then publishes; an expired watchdog clears the block and the module
// publishes it once. It runs the heartbeat module's loop
// (HeartbeatCanModule.h); a disconnected module drops every frame.
//
// The init record arrives on the SDO server task and is applied under the
// module lock.
#ifndef HELVIKBASE_SDOCONFIGUREDMODULE_H
#define HELVIKBASE_SDOCONFIGUREDMODULE_H

#include <cstdint>
#include <initializer_list>

#include "HelvikBase/HeartbeatProducer.h"
#include "HelvikBase/InitRecordServer.h"
#include "HelvikBase/InputTransmission.h"
#include "HelvikBase/HeartbeatCanModule.h"
#include "HelvikBase/SdoOutputBlock.h"
#include "Hw/ZelStopWatch.h"

class Outputs;

class SdoConfiguredModule : public HeartbeatCanModule {
public:
    static constexpr std::int32_t kOutputWatchdogMs = 500;

    // The SDO server's held task.
    std::int32_t getServerTaskIndex() const { return m_initServer.getTaskIndex(); }
    void setModuleStatusByte(std::int32_t position, std::uint8_t value);

protected:
    // The module status frame's bytes; the init object and its buffer
    // size.
    SdoConfiguredModule(const char* source, std::int32_t postLine, std::initializer_list<std::uint8_t> moduleStatus,
                        std::uint16_t initObject, std::int32_t initSize);

    // One output block (fc 4) or two (fc 4 and 6), members of the derived
    // module: set once they are built, before the module starts.
    void setOutputBlocks(SdoOutputBlock& first, SdoOutputBlock* second = nullptr);

    // Creates the task and sends the first heartbeat; the frames and the
    // SDO server follow.
    void startModule(const char* pattern, std::uint16_t net, std::int32_t typeCode, std::int32_t unitIndex,
                     TaskPriority priority);

    virtual void applyInitData(const std::uint8_t* record, std::int32_t length) = 0;
    // The input frames of a SYNC (pauses included).
    virtual void sendOnSync() = 0;
    virtual void sendStatus(std::int32_t trigger) = 0;
    // Output block 0 (fc 4) or 1 (fc 6) to the items of the net's outputs
    // table; not called while the module has no net.
    virtual void publishOutputs(Outputs& outputs, int block) = 0;

    HeartbeatProducer& heartbeat() { return m_heartbeat; }

private:
    // The block to the net's outputs table, where the module has a net.
    void publishToNet(int block);

    void handle(const CanMail& mail) override;
    // The output watchdogs.
    void afterPass() override;

    HeartbeatProducer m_heartbeat;
    CanMail m_moduleStatus;
    CanMail m_moduleInformation;
    InitRecordServer m_initServer;
    // Output blocks 0 and 1; block 1 is null on a module of one block.
    SdoOutputBlock* m_blocks[2];
    ZelStopWatch m_watches[2];
};

#endif
