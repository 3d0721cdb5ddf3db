// VoMmiIoInit: the configuration message of an MMI I/O module, laid out as
// Base/iomodules/MmiIoLayout.h says and block-downloaded to its SDO
// object. At construction it collects the
// mode of every channel from the first signal type the I/O table binds on
// it (net 1: the own unit; net 0 with the master flag: every active boom
// unit), then takes the module's MmiIoInitItem when the table has one:
//
//     DIO    57 digital in -> 1, 58 digital out -> 2
//     EDIO   as DIO, 63 counter -> 3, 64 encoder -> 4
//     PWM    61 TruePWM -> 3, 62 CurrentPWM -> 4, 57 -> 1, 58 -> 2
//     AIN    59 current -> 1, 60 voltage -> 2; AIN 7..12 also 57 -> 3
//
// The record's fields: the flag setting the init flag; send settings 2, 3,
// 1 the analog inputs', the status's and the digital inputs' transmission
// modes; per PWM channel the first value and the second; send values 1, 2,
// 3, 5, 4 the five periods; sync values 1, 3, 2, 4, 5, 6, 7.
//
// A channel given a second, different mode keeps its first (a failed
// check); packing into less than 32 bytes and unpacking are failed checks.
#ifndef IOFSM_VOMMIIOINIT_H
#define IOFSM_VOMMIIOINIT_H

#include <cstdint>

#include "Base/iomodules/MmiIoLayout.h"
#include "Base/iotable/MmiIoInitItem.h"
#include "IoFsm/PDOBase.h"

namespace zel::io {
class IIoTable;
} // namespace zel::io

class VoMmiIoInit : public PDOBase {
public:
    static constexpr long kLength = mmiio::kInitLength;

    VoMmiIoInit(std::int32_t net, std::int32_t moduleNumber, bool master, zel::io::IIoTable& table);

    long serialize(unsigned char* buffer, long length, bool toBuffer) override;
    std::int32_t getDioMode(int channel) const { return m_dioMode[channel]; }
    std::int32_t getEdioMode(int channel) const { return m_edioMode[channel]; }
    std::int32_t getPwmMode(int channel) const { return m_pwmMode[channel]; }
    std::int32_t getAinMode(int channel) const { return m_ainMode[channel]; }

private:
    void collect(zel::io::IIoTable& table, std::int32_t net, std::int32_t moduleNumber, std::int32_t unit);

    zel::io::MmiIoInitItem m_record;
    std::int32_t m_dioMode[mmiio::kDioChannelCount];
    std::int32_t m_edioMode[mmiio::kEdioChannelCount];
    std::int32_t m_pwmMode[mmiio::kPwmChannelCount];
    // AIN 1..6 and AIN 7..12 (the latter also as digital inputs).
    std::int32_t m_ainMode[mmiio::kAinChannelCount];
};

#endif
