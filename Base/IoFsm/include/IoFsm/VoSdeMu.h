// VoSdeMu and VoSafeMu: the MU lever modules with two lever frames a cycle
// (transmit PDO 1, sub-type 0 the levers, 1 the tram levers with the jog
// dial) and a status frame (PDO 4); their inputs are complete when both
// lever frames arrived. Each cycle they write the five-LED frame (receive
// PDO 2). VoSafeMu reports the two words of the safe MU status.
#ifndef IOFSM_VOSDEMU_H
#define IOFSM_VOSDEMU_H

#include <memory>

#include "IoFsm/VoMuLeverParts.h"
#include "IoFsm/VoMuModule.h"

// The shared behaviour; the status part is the class's own.
class VoSdeMuFamily : public VoMuModule {
public:
    void writeOutputs() override;
    bool startCycle() override;
    bool isInputComplete() override { return m_leversReceived && m_tramLeversReceived; }
    void onPdo(CanMail& mail) override;

protected:
    VoSdeMuFamily(IIoModuleOwner* process, std::int32_t net, std::int32_t moduleNumber, const char* source,
                  const Lines& lines, zel::io::IIoTable& table, DataBaseAccess database,
                  std::unique_ptr<PDOBase> status);

    VoSdeMuLeds m_leds;

private:
    std::unique_ptr<PDOBase> m_statusPart;
    VoSdeMuLevers m_levers;
    VoSdeMuTramLevers m_tramLevers;
    bool m_leversReceived;
    bool m_tramLeversReceived;
};

class VoSdeMu : public VoSdeMuFamily {
public:
    VoSdeMu(IIoModuleOwner* process, std::int32_t net, std::int32_t moduleNumber, bool master,
            zel::io::IIoTable& table, DataBaseAccess database = DataBaseAccess());
};

class VoSafeMu : public VoSdeMuFamily {
public:
    VoSafeMu(IIoModuleOwner* process, std::int32_t net, std::int32_t moduleNumber, bool master,
             zel::io::IIoTable& table, DataBaseAccess database = DataBaseAccess());
};

#endif
