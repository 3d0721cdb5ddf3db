// PowIo: the simulated power I/O module (module type 30), task
// "Net<n>_PowIo_process_<unit + 1>" (priority 39), configured by the init
// record App downloads by SDO into object 0x2201 (50-byte buffer).
//
// After the first NMT frame it answers SYNC in every state: the digital
// inputs, 10 ms, the status frame, 10 ms; then the heartbeat is due.
// Requests (fc 10, data[0]): 0 the status frame after 20 ms (request
// mode), 1 the module status frame 01 F0 78 78 D2 04 00, 2 the module
// information after 20 ms. Output frames 1 (fc 4) and 2 (fc 6) go to the
// net's items 290, 301, 295, 296, 307, 313, 308, 302 and 287, 289, 284,
// 292 (digital or analog as each output's mode says), the H-bridge value
// to analog item 286; 500 ms without a frame writes that frame's outputs
// to 0 once.
#ifndef HELVIKBASE_POWIO_H
#define HELVIKBASE_POWIO_H

#include <cstdint>

#include "HelvikBase/HeartbeatProducer.h"
#include "HelvikBase/InitRecordServer.h"
#include "HelvikBase/PowIoChannels.h"
#include "HelvikBase/SimulatedCanModule.h"
#include "Hw/ZelStopWatch.h"

class PowIo : public SimulatedCanModule {
public:
    static constexpr std::int32_t kTypeCode = 30;
    static constexpr std::int32_t kPriority = 39;
    static constexpr std::uint16_t kInitObject = 0x2201;
    static constexpr std::int32_t kInitSize = 50;
    static constexpr std::int32_t kOutputWatchdogMs = 500;

    PowIo();

    void start(std::uint16_t net, std::int32_t unitIndex);
    void run() override;
    bool setState(std::uint8_t state) override;
    // The SDO server's held task.
    std::int32_t getServerTaskIndex() const { return m_initServer.getTaskIndex(); }

    void setDigitalInput(std::int32_t bit, std::int32_t value);
    void setStatusByte(std::int32_t position, std::uint8_t value);
    void setModuleStatusByte(std::int32_t position, std::uint8_t value);
    // The downloaded record, as the SDO server hands it over.
    void applyInitData(const std::uint8_t* record, std::int32_t length);

private:
    void handle(const CanMail& mail);
    void publish1();
    void publish2();

    HeartbeatProducer m_heartbeat;
    PowIoDigitalIn m_digital;
    PowIoOut1 m_out1;
    PowIoOut2 m_out2;
    PowIoStatus m_status;
    CanMail m_moduleStatus;
    CanMail m_moduleInformation;
    InitRecordServer m_initServer;
    bool m_nmtSeen;
    ZelStopWatch m_watch1;
    ZelStopWatch m_watch2;
};

#endif
