// VoPowIoInit: the configuration message of a power I/O module, laid out
// as Base/iomodules/PowIoLayout.h says and block-downloaded to its SDO
// object. The channel modes are collected as every configured I/O
// module's (VoIoModuleInit.h):
//
//     POUT 1..8  42 PowerPWM -> 3, 40 digital in -> 1, 41 digital out -> 2
//     PWM 1..4   43 TruePWM -> 3, 40 -> 1, 41 -> 2, 44..46 CurrentPWM -> 4..6
//     H-bridge   47, 48, 49 -> kind 1, 2, 3
//
// The record's fields: POUT power values and the PWM channels' first value
// and second from the init item; send setting 2 the digital inputs'
// transmission mode, send setting 1 the status's; send values 1, 2, 4, 3
// the four periods; sync values 1..5.
#ifndef IOFSM_VOPOWIOINIT_H
#define IOFSM_VOPOWIOINIT_H

#include <cstdint>

#include "Base/iomodules/PowIoLayout.h"
#include "Base/iotable/PowIoInitItem.h"
#include "IoFsm/PDOBase.h"

namespace zel::io {
class IIoTable;
} // namespace zel::io

class VoPowIoInit : public PDOBase {
public:
    static constexpr long kLength = powio::kInitLength;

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
