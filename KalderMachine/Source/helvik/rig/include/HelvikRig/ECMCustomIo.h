// ECMCustomIo: the diesel engine's control module (I/O module "D510") on
// the 29-bit display net. It broadcasts the engine's J1939 messages from
// control variables and reports up to ten simulated faults in DM1, with the
// transport protocol's broadcast announce (BAM) for two or more. It writes
// raw frames (canWriteFrame) and receives nothing.
//
//     new ECMCustomIo(6, BitMask128::ALL, 0, afterTreatment, def);
//
// Every 200 ms: EEC1, EEC2, HOURS and, while "Auto send faults" is on, the
// next frame of a BAM transfer. Every 1000 ms: EFL/P1, IC1, LFE1, ET1,
// VEP1, (after-treatment) AT1S, DPFC1, (DEF) AT1T1I, 65358, 65359, 65352,
// 65284, then the fault step: no fault gives 00 00 FF FF FF 00 00 00 (only
// with "Auto send faults"), one fault a single DM1, two or more a BAM
// ("Send BAM"; TP.CM, then one TP.DT per 200 ms tick, or per change of
// "Toggle to send multiple fault packet" seen at a 1000 ms tick).
// "Disable Analog" stops only the periodic messages. A fault slot "SPN.FMI
// n" holds SPN.FMI (100.05: SPN 100, FMI 5; the FMI is clamped to 31).
//
// Both timers run on the Timer process, so the steps never overlap; the
// control variables are read one value at a time.
#ifndef HELVIKRIG_ECMCUSTOMIO_H
#define HELVIKRIG_ECMCUSTOMIO_H

#include <atomic>
#include <cstdint>
#include <vector>

#include "HelvikBase/ControlVariable.h"
#include "HelvikBase/CustomIO.h"
#include "HelvikRig/J1939CanMailSimBuilder.h"
#include "ZelGeneral/can/ICan.h"

// One fault slot.
class ErrCodeMail {
public:
    static constexpr std::int32_t kMaxFmi = 31;

    explicit ErrCodeMail(std::int32_t slot);

    ControlDouble& control() { return m_control; }
    // The three DTC bytes of an active slot; false for an inactive one.
    bool toDtc(std::uint8_t* dtc, std::uint8_t byteOrderVariant) const;

private:
    char m_name[32];
    ControlDouble m_control;
};

class ECMCustomIo : public CustomIO {
public:
    static constexpr std::int32_t kFastMs = 200;
    static constexpr std::int32_t kSlowMs = 1000;
    static constexpr std::int32_t kSlots = 10;

    ECMCustomIo(std::uint16_t net, const BitMask128& machineTypes, std::uint8_t spnByteOrderVariant,
                std::uint8_t afterTreatment, std::uint8_t def);
    ~ECMCustomIo() override;

    void onTimer(std::int32_t timerId) override;

private:
    void sendMessage(std::int32_t message);
    void sendFaults();
    void queueBam(const std::vector<std::uint8_t>& dtcs);
    void sendNextBamFrame();
    void write(const DDCanMail& frame);

    std::uint16_t m_net;
    J1939CanMailSimBuilder m_builder;
    std::vector<ErrCodeMail*> m_faultSlots;
    std::vector<DDCanMail> m_pendingFrames;
    std::size_t m_bamCursor = 0;
    bool m_bamRunning = false;
    DDCanMail m_noFaultFrame{};
    std::uint8_t m_spnByteOrderVariant;
    bool m_afterTreatment;
    bool m_def;
    bool m_analogDisabled = false;
    bool m_autoSendFaults = true;
    bool m_lastToggle = false;
    ControlBool m_disableAnalog;
    ControlBool m_toggle;
    ControlBool m_autoSend;
    std::int32_t m_fastTimer = 0;
    std::int32_t m_slowTimer = 0;
};

#endif
