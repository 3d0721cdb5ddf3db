// What the I/O module targets share: frames from the input handed to a
// module as the I/O state machine hands them. From the given offset on,
// each frame is a function-code byte (low four bits), a length byte (modulo
// 9) and that many data bytes (fewer when the input ends). SDO answers
// (function code 11) reach onSdo, emergencies (1) onEmergency, the others
// onPdo; after each frame the module runs a cycle and writes its outputs.
#ifndef KALDER_FUZZ_IOMODULEFRAMES_H
#define KALDER_FUZZ_IOMODULEFRAMES_H

#include <cstddef>
#include <cstdint>

#include "Base/io/IoOutTimeoutException.h"
#include "Base/io/IOBase.h"
#include "ZelGeneral/can/CanMail.h"

namespace fuzz {

inline void feedIoModuleFrames(IOBase& module, std::uint16_t net, std::int32_t moduleNumber, const std::uint8_t* data,
                               std::size_t size, std::size_t at)
{
    while (at + 2 <= size) {
        CanMail mail(CanMailHeader(net, static_cast<std::uint16_t>(data[at] & 0x0F), false, moduleNumber));
        std::size_t length = data[at + 1] % 9;
        at += 2;
        if (length > size - at) {
            length = size - at;
        }
        mail.length = static_cast<std::uint16_t>(length);
        for (std::size_t i = 0; i < length; ++i) {
            mail.data[i] = data[at + i];
        }
        at += length;
        switch (mail.functionCode) {
        case 11: module.onSdo(mail); break;
        case 1: module.onEmergency(mail); break;
        default: module.onPdo(mail); break;
        }
        module.startCycle();
        module.isInputComplete();
        try {
            module.writeOutputs();
        } catch (const zel::iofsm::IoOutTimeoutException&) {
        }
    }
}

}  // namespace fuzz

#endif
