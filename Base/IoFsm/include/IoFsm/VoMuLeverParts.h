// The lever frames of the MU lever modules (transmit PDO 1), decoded into
// the lever items of the unit (element u × 8 + lever) and encoded from what
// was last decoded. Lever values are signed bytes.
//
//     VoMuLevers         00 four levers, status (AND 0x3F)
//     VoSdeMuLevers      00 six levers, status byte
//     VoSdeMuTramLevers  01 levers 7 and 8, jog dial (u16), message
//                        counter (AND 0x7F)
//     VoMu3Levers        six levers, status (AND 0x1F), button byte
#ifndef IOFSM_VOMULEVERPARTS_H
#define IOFSM_VOMULEVERPARTS_H

#include <cstdint>

#include "Base/iomodules/MuLayout.h"
#include "IoFsm/VoMuParts.h"

// A lever frame as MuLayout.h's LeverFrame describes it.
class VoMuLeverFrame : public VoMuPart {
public:
    static constexpr int kMaxLevers = 6;

    long serialize(unsigned char* buffer, long length, bool toBuffer) override;
    std::int32_t getLever(int index) const { return m_levers[index]; }
    std::uint8_t getStatus() const { return m_status; }

protected:
    VoMuLeverFrame(const char* source, std::int32_t net, std::int32_t moduleNumber, DataBaseAccess database,
                   const mu::LeverFrame& frame);

private:
    mu::LeverFrame m_frame;
    std::int32_t m_levers[kMaxLevers];
    std::uint8_t m_status;
    std::uint8_t m_buttons;
};

class VoMuLevers : public VoMuLeverFrame {
public:
    VoMuLevers(std::int32_t net, std::int32_t moduleNumber, DataBaseAccess database = DataBaseAccess());
};

class VoSdeMuLevers : public VoMuLeverFrame {
public:
    VoSdeMuLevers(std::int32_t net, std::int32_t moduleNumber, DataBaseAccess database = DataBaseAccess());
};

class VoMu3Levers : public VoMuLeverFrame {
public:
    VoMu3Levers(std::int32_t net, std::int32_t moduleNumber, DataBaseAccess database = DataBaseAccess());
};

class VoSdeMuTramLevers : public VoMuPart {
public:
    static constexpr long kLength = mu::kJogDialLength;
    VoSdeMuTramLevers(std::int32_t net, std::int32_t moduleNumber, DataBaseAccess database = DataBaseAccess());
    long serialize(unsigned char* buffer, long length, bool toBuffer) override;

private:
    std::int32_t m_levers[mu::kJogDialLevers];
    std::uint16_t m_jogDial;
    std::uint8_t m_counter;
};

#endif
