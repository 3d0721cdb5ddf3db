// VoPwmIoInit: the configuration message of a PWM I/O module, laid out as
// Base/iomodules/PwmIoLayout.h says and block-downloaded to its SDO
// object. At construction it collects the
// mode of every channel from the first signal type the I/O table binds on
// it (net 1: the own unit; net 0 with the master flag: every active boom
// unit), then takes the module's PwmIoInitItem when the table has one:
//
//     OUT 1..16  52 TruePWM -> 3, 53 CurrentPWM -> 4, 50 digital in -> 1,
//                51 digital out -> 2
//     AIN 1..8   54 current -> 1, 55 voltage -> 2, 56 digital in -> 3
//
// The record's fields: send settings 3, 2, 1 the inputs' transmission
// mode, send setting 2 and the status's transmission mode; per OUT channel
// the first value and the second; send values 1, 2, 3, 5, 4 the five
// periods; sync values 1, 3, 2, 4, 5, 6, 7.
//
// A channel given a second, different mode keeps its first (a failed
// check); packing into less than 54 bytes and unpacking are failed checks.
#ifndef IOFSM_VOPWMIOINIT_H
#define IOFSM_VOPWMIOINIT_H

#include <cstdint>

#include "Base/iomodules/PwmIoLayout.h"
#include "Base/iotable/PwmIoInitItem.h"
#include "IoFsm/PDOBase.h"

namespace zel::io {
class IIoTable;
} // namespace zel::io

class VoPwmIoInit : public PDOBase {
public:
    static constexpr long kLength = pwmio::kInitLength;

    VoPwmIoInit(std::int32_t net, std::int32_t moduleNumber, bool master, zel::io::IIoTable& table);
    long serialize(unsigned char* buffer, long length, bool toBuffer) override;
    std::int32_t getOutMode(int channel) const { return m_outMode[channel]; }
    std::int32_t getAinMode(int channel) const { return m_ainMode[channel]; }

private:
    void collect(zel::io::IIoTable& table, std::int32_t net, std::int32_t moduleNumber, std::int32_t unit);

    zel::io::PwmIoInitItem m_record;
    std::int32_t m_outMode[16];
    std::int32_t m_ainMode[8];
};

#endif
