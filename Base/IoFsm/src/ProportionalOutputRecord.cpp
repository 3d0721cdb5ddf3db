/*
 * Looks for a plain output record first and converts it to the analog form; only if there is none
 * does the analog lookup decide the result.
 */
#include "ProportionalOutputRecord.h"

namespace zel::iofsm {

bool findProportionalOutput(zel::io::IIoTable& table, IoType type, std::int32_t connector,
                            OutputAnalogDbTableItem& out, const IoSignalParent& parent)
{
    OutputDbTableItem output;
    if (table.findOutput(type, connector, output, parent)) {
        out = OutputAnalogDbTableItem(output);
        return true;
    }
    return table.findAnalogOutput(type, connector, out, parent);
}

} // namespace zel::iofsm
