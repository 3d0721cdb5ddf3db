// VoMu and VoMu3: the MU lever modules with one lever frame a cycle
// (transmit PDO 1), a text reply (PDO 3) and a status frame (PDO 4), and
// an LED frame written each cycle (receive PDO 2). VoMu takes lever frames
// of sub-type 0 only; VoMu3's frame has no sub-type. VoMu3 sends no LED
// frame while the unit's MU traffic is blocked.
#ifndef IOFSM_VOMU_H
#define IOFSM_VOMU_H

#include "IoFsm/VoMuLeverParts.h"
#include "IoFsm/VoMuModule.h"

// What both modules do, over their LED and lever frames.
template <class Leds, class Levers>
class VoLeverMu : public VoMuModule {
public:
    void writeOutputs() override;
    bool startCycle() override;
    bool isInputComplete() override { return m_leversReceived; }
    void onPdo(CanMail& mail) override;

protected:
    // subTyped: the lever frame's byte 0 is its sub-type, and only 0 is
    // taken.
    VoLeverMu(IIoModuleOwner* process, std::int32_t net, std::int32_t moduleNumber, const char* source,
              const Lines& lines, bool subTyped, zel::io::IIoTable& table, DataBaseAccess database);

private:
    Leds m_leds;
    VoMuStatus m_status;
    Levers m_levers;
    bool m_subTyped;
    bool m_leversReceived;
};

class VoMu : public VoLeverMu<VoMuLeds, VoMuLevers> {
public:
    VoMu(IIoModuleOwner* process, std::int32_t net, std::int32_t moduleNumber, bool master,
         zel::io::IIoTable& table, DataBaseAccess database = DataBaseAccess());
};

class VoMu3 : public VoLeverMu<VoMu3Leds, VoMu3Levers> {
public:
    VoMu3(IIoModuleOwner* process, std::int32_t net, std::int32_t moduleNumber, bool master,
          zel::io::IIoTable& table, DataBaseAccess database = DataBaseAccess());
};

#endif
