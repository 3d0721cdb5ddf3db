// VoMmiIoInit: the configuration message of an MMI I/O module (32 bytes,
// block-downloaded to SDO index 0x2203). At construction it collects the
// mode of every channel from the first signal type the I/O table binds on
// it (net 1: the own unit; net 0 with the master flag: every active boom
// unit), then takes the module's MmiIoInitItem when the table has one:
//
//     DIO    57 digital in -> 1, 58 digital out -> 2
//     EDIO   as DIO, 63 counter -> 3, 64 encoder -> 4
//     PWM    61 TruePWM -> 3, 62 CurrentPWM -> 4, 57 -> 1, 58 -> 2
//     AIN    59 current -> 1, 60 voltage -> 2; AIN 7..12 also 57 -> 3
//
//     bytes 0..5    DIO modes, two bits each; EDIO 1 in byte 5 bits 5..7
//     byte 6        EDIO 2 (bits 0..1), flag setting (3), AIN 1, 2 (4..7)
//     bytes 7..9    AIN 3..12 two bits each; byte 9 bits 4..7 the send
//                   settings 2 and 3
//     bytes 10, 11  PWM modes, three bits each; byte 10 bits 6..7 send
//                   setting 1
//     bytes 12..19  per PWM channel the first value / 4 and the second
//     bytes 20..24  send values 1, 2, 3, 5, 4, each / 10
//     bytes 25..31  sync values 1, 3, 2, 4, 5, 6, 7
//
// A channel given a second, different mode keeps its first (a failed
// check); packing into less than 32 bytes and unpacking are failed checks.
#ifndef IOFSM_VOMMIIOINIT_H
#define IOFSM_VOMMIIOINIT_H

#include <cstdint>

#include "Base/iotable/ChannelInitItems.h"
#include "IoFsm/PDOBase.h"

namespace zel {
namespace io {
class IIoTable;
}
} // namespace zel

class VoMmiIoInit : public PDOBase {
public:
    static constexpr long kLength = 32;

    VoMmiIoInit(std::int32_t net, std::int32_t moduleNumber, bool master, zel::io::IIoTable& table);

    long serialize(unsigned char* buffer, long length, bool toBuffer) override;
    std::int32_t getDioMode(int channel) const { return m_dioMode[channel]; }
    std::int32_t getEdioMode(int channel) const { return m_edioMode[channel]; }
    std::int32_t getPwmMode(int channel) const { return m_pwmMode[channel]; }
    std::int32_t getAinMode(int channel) const { return m_ainMode[channel]; }

private:
    void collect(zel::io::IIoTable& table, std::int32_t net, std::int32_t moduleNumber, std::int32_t unit);

    zel::io::MmiIoInitItem m_record;
    std::int32_t m_dioMode[22];
    std::int32_t m_edioMode[2];
    std::int32_t m_pwmMode[4];
    // AIN 1..6 and AIN 7..12 (the latter also as digital inputs).
    std::int32_t m_ainMode[12];
};

#endif
