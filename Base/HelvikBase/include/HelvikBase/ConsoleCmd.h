// ConsoleCmd: the simulator's console test commands on the modules of a
// net. Each takes "<name> <net> <unit> <value> <value>" (missing numbers
// are 0; names in any case); a net the net map lacks ends the command
// silently.
//
//     setain, setdin            not supported: a failed check
//     setres net unit i v       resolver value i (Net::get<Resolver>)
//     setcio_enc net v          the value of the net's position encoder
//     rs, resstat net unit p v  resolver status byte p
//     is, iostat net unit p v   status byte p
//     iomodstat net unit p v    module status byte p
//     is_pwm, is_pow, is_mmi (iostat_...), iomodstat_pwm, _pow, _mmi
//     connect_io, disconnect_io, connect_io_pwm, _pow, _mmi,
//     disconnect_io_pwm, _pow, _mmi,
//     connect_res, disconnect_res,
//     connect_dec, disconnect_dec
//                               of the module of the unit of the module type
//                               whose console commands (consoleCommands,
//                               ConsoleModuleCommands.h) hold the command's
//                               code; of two types that hold it, the first
//                               in the net's order whose module the net has
//
// Replies go through printText with the type's name, the unit and the net:
// "<name> %i connected to Net %i", "<name> %i not found on Net %i" for a
// module the net lacks, and so on. Registered once at start-up; the
// handlers run on the console commander's thread.
#ifndef HELVIKBASE_CONSOLECMD_H
#define HELVIKBASE_CONSOLECMD_H

#include <cstdint>

#include "ZelBasic/ZelMap.h"
#include "ZelGeneral/console/ConsoleCommander.h"

class Net;

class ConsoleCmd : public ConsoleCommander {
public:
    // The net map is not owned.
    explicit ConsoleCmd(ZelMap<std::int32_t, Net*>* nets);

    bool execute() override;

private:
    void run(std::int32_t code, Net& net, std::int32_t unit, std::int32_t first, std::int32_t second);

    ZelMap<std::int32_t, Net*>* m_nets;
};

#endif
