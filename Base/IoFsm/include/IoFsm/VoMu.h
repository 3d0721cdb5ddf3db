// VoMu and VoMu3: the MU lever modules with one lever frame a cycle
// (transmit PDO 1), a text reply (PDO 3) and a status frame (PDO 4), and
// an LED frame written each cycle (receive PDO 2). VoMu takes lever frames
// of sub-type 0 only; VoMu3's frame has no sub-type. VoMu3 sends no LED
// frame while the unit's MU traffic is blocked.
#ifndef IOFSM_VOMU_H
#define IOFSM_VOMU_H

#include "IoFsm/VoMuLeverParts.h"
#include "IoFsm/VoMuModule.h"

class VoMu : public VoMuModule {
public:
    VoMu(IIoModuleOwner* process, std::int32_t net, std::int32_t moduleNumber, bool master,
         zel::io::IIoTable& table, DataBaseAccess database = DataBaseAccess());

    void writeOutputs() override;
    bool startCycle() override;
    bool isInputComplete() override { return m_leversReceived; }
    void onPdo(CanMail& mail) override;

private:
    VoMuLeds m_leds;
    VoMuStatus m_status;
    VoMuLevers m_levers;
    bool m_leversReceived;
};

class VoMu3 : public VoMuModule {
public:
    VoMu3(IIoModuleOwner* process, std::int32_t net, std::int32_t moduleNumber, bool master,
          zel::io::IIoTable& table, DataBaseAccess database = DataBaseAccess());

    void writeOutputs() override;
    bool startCycle() override;
    bool isInputComplete() override { return m_leversReceived; }
    void onPdo(CanMail& mail) override;

private:
    VoMu3Leds m_leds;
    VoMuStatus m_status;
    VoMu3Levers m_levers;
    bool m_leversReceived;
};

#endif
