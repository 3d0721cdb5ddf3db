/*
 * Runs console commands on the simulated modules of a net. The constructor registers every name of
 * the table under its code; execute() checks the code and looks up the net by the command's first
 * number, then run() handles codes 29 to 33 itself and offers the rest to the module types, whose
 * hooks say which codes they answer. The numbers of a module command are net, unit, position and
 * value, in that order.
 */
#include "HelvikBase/ConsoleCmd.h"

#include <type_traits>

#include "HelvikBase/CustomIoEncoder.h"
#include "HelvikBase/Net.h"
#include "HelvikBase/SimulatedModuleHooks.h"
#include "Hw/PrintList.h"
#include "ZelBasic/DebugInfo.h"

namespace {

const char kConsoleCmdSource[] = "HelvikBase/Source/ConsoleCmd";
constexpr std::int32_t kConsoleCmdAnalogCheck = 108;
constexpr std::int32_t kConsoleCmdDigitalCheck = 117;

struct ConsoleCommandName {
    std::uint32_t code;
    const char* name;
};

// Several names may share a code: rs and resstat both arrive as 33. A code outside 29 to 53 would
// be registered here but turned away by execute().
const ConsoleCommandName kConsoleCommands[] = {
    {29, "setain"},          {30, "setdin"},          {31, "setres"},         {32, "setcio_enc"},
    {33, "rs"},
    {33, "resstat"},         {34, "is"},              {34, "iostat"},         {35, "is_pwm"},
    {35, "iostat_pwm"},      {36, "is_pow"},          {36, "iostat_pow"},     {37, "is_mmi"},
    {37, "iostat_mmi"},      {42, "disconnect_io_pwm"}, {43, "disconnect_io_pow"}, {44, "disconnect_io_mmi"},
    {45, "disconnect_io"},   {46, "connect_io_pwm"},  {47, "connect_io_pow"}, {48, "connect_io_mmi"},
    {49, "connect_io"},      {50, "disconnect_res"},  {51, "connect_res"},    {52, "disconnect_dec"},
    {53, "connect_dec"},     {38, "iomodstat"},       {39, "iomodstat_pwm"},  {40, "iomodstat_pow"},
    {41, "iomodstat_mmi"},
};

void printNotFound(const char* name, std::int32_t unit, std::int32_t net)
{
    printText("%s %i not found on Net %i", name, static_cast<int>(unit), static_cast<int>(net));
}

void connectModule(SimulatedCanModule& module, bool connect, const char* name, std::int32_t unit, std::int32_t net)
{
    if (connect) {
        module.connect();
    } else {
        module.disconnect();
    }
    printText("%s %i %s Net %i", name, static_cast<int>(unit), connect ? "connected to" : "disconnected from",
              static_cast<int>(net));
}

// The command of the code on the module of the unit, when the module type
// has the command and the net the module; name is the type's name in
// replies when it has the command.
template <class Module>
bool runModuleCommand(Module*, std::int32_t code, Net& net, std::int32_t unit, std::int32_t position, std::uint8_t byte,
                      const char*& name)
{
    // Has to be a constant expression, since the if constexpr below selects on it.
    constexpr ConsoleModuleCommands commands = *hooksOf<Module>().consoleCommands.get();
    const bool setsByte = code == commands.statusByte || code == commands.moduleStatusByte;
    if (!setsByte && code != commands.disconnect && code != commands.connect) {
        return false;
    }
    // Set before the module is looked up: a name left behind without success tells run() that the
    // command exists but the unit does not, so that it can print the reply.
    name = commands.name;
    Module* module = nullptr;
    if (!net.find(unit, module)) {
        return false;
    }
    // Compiled only for module types with a status byte, so the others need no setStatusByte() or
    // setModuleStatusByte().
    if constexpr (commands.statusByte != ConsoleModuleCommands::kNone) {
        if (code == commands.statusByte) {
            module->setStatusByte(position, byte);
            return true;
        }
        if (code == commands.moduleStatusByte) {
            module->setModuleStatusByte(position, byte);
            return true;
        }
    }
    connectModule(*module, code == commands.connect, name, unit, net.getNetNumber());
    return true;
}

} // namespace

ConsoleCmd::ConsoleCmd(ZelMap<std::int32_t, Net*>* nets) : ConsoleCommander(), m_nets(nets)
{
    for (const ConsoleCommandName& command : kConsoleCommands) {
        registerCommand(this, command.code, command.name);
    }
}

bool ConsoleCmd::execute()
{
    const std::int32_t code = getCommandNumber();
    if (code < 29 || code > 53) {
        return false;
    }
    Net* net = nullptr;
    if (m_nets != nullptr && m_nets->find(getNumber(0), net) && net != nullptr) {
        run(code, *net, getNumber(1), getNumber(2), getNumber(3));
    }
    // An unknown net still counts as handled: the code is one of this commander's own, so true is
    // returned although nothing was run.
    return true;
}

void ConsoleCmd::run(std::int32_t code, Net& net, std::int32_t unit, std::int32_t first, std::int32_t second)
{
    // Only the low eight bits count: 300 sets 44.
    const std::uint8_t byte = static_cast<std::uint8_t>(second & 0xFF);
    switch (code) {
    case 29:
        DebugInfo::reportAssert(kConsoleCmdSource, kConsoleCmdAnalogCheck);
        break;
    case 30:
        DebugInfo::reportAssert(kConsoleCmdSource, kConsoleCmdDigitalCheck);
        break;
    case 31:
        net.get<Resolver>(unit).setResolverValue(first, second);
        break;
    case 32:
        // This command names no unit: the number after the net is the encoder's value.
        if (CustomIoEncoder* encoder = net.getEncoder()) {
            encoder->setValue(unit);
        }
        break;
    case 33:
        net.get<Resolver>(unit).setStatusByte(first, byte);
        break;
    default: {
        const char* name = nullptr;
        const bool done = anyNetModuleType([&](auto* type) {
            if constexpr (hooksOf<std::remove_pointer_t<decltype(type)>>().consoleCommands.given()) {
                return runModuleCommand(type, code, net, unit, first, byte, name);
            } else {
                return false;
            }
        });
        // Without a name no module type has the command, and nothing is printed.
        if (!done && name != nullptr) {
            printNotFound(name, unit, net.getNetNumber());
        }
        break;
    }
    }
}
