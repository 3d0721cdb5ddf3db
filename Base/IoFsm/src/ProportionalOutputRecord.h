// The record of a module's proportional output (PWM, current, frequency,
// H-bridge, LED duty): the machine's table enters these points as output
// records, driven without a ramp; a table that gives the point an analog
// output record, with its ramp, is served from that one.
#ifndef IOFSM_SRC_PROPORTIONALOUTPUTRECORD_H
#define IOFSM_SRC_PROPORTIONALOUTPUTRECORD_H

#include <cstdint>

#include "Base/iotable/IIoTable.h"

namespace zel::iofsm {

bool findProportionalOutput(zel::io::IIoTable& table, IoType type, std::int32_t connector,
                            OutputAnalogDbTableItem& out, const IoSignalParent& parent);

} // namespace zel::iofsm

#endif
