// VoPowIoInit: the configuration message of a power I/O module (30 bytes,
// block-downloaded to SDO index 0x2201). The channel modes are collected
// as those of the PWM I/O module (VoPwmIoInit.h):
//
//     POUT 1..8  42 PowerPWM -> 3, 40 digital in -> 1, 41 digital out -> 2
//     PWM 1..4   43 TruePWM -> 3, 40 -> 1, 41 -> 2, 44..46 CurrentPWM -> 4..6
//     H-bridge   47, 48, 49 -> kind 1, 2, 3
//
//     bytes 0, 1     POUT modes, two bits each
//     bytes 2..9     POUT power values
//     bytes 10..17   per PWM channel the first value / 4 and the second
//     bytes 18, 19   PWM modes, three bits each, two a byte; bits 6..7 the
//                    H-bridge kind (18) and send setting 2 (19)
//     byte 20        send setting 1
//     bytes 21..24   send values 1, 2, 4, 3, each / 10
//     bytes 25..29   sync values 1..5
#ifndef IOFSM_VOPOWIOINIT_H
#define IOFSM_VOPOWIOINIT_H

#include <cstdint>

#include "Base/iotable/ChannelInitItems.h"
#include "IoFsm/PDOBase.h"

namespace zel {
namespace io {
class IIoTable;
}
} // namespace zel

class VoPowIoInit : public PDOBase {
public:
    static constexpr long kLength = 30;

    VoPowIoInit(std::int32_t net, std::int32_t moduleNumber, bool master, zel::io::IIoTable& table);
    long serialize(unsigned char* buffer, long length, bool toBuffer) override;

private:
    void collect(zel::io::IIoTable& table, std::int32_t net, std::int32_t moduleNumber, std::int32_t unit);

    zel::io::PowIoInitItem m_record;
    std::int32_t m_powerMode[8];
    std::int32_t m_pwmMode[4];
    std::int32_t m_hBridgeKind;
};

#endif
