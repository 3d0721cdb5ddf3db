#include "HelvikBase/ConsoleCmd.h"

#include "HelvikBase/Net.h"
#include "Hw/PrintList.h"
#include "ZelBasic/DebugInfo.h"

namespace {

const char kConsoleCmdSource[] = "HelvikBase/Source/ConsoleCmd";
constexpr std::int32_t kConsoleCmdAnalogLine = 108;
constexpr std::int32_t kConsoleCmdDigitalLine = 117;

struct ConsoleCommandName {
    std::uint32_t code;
    const char* name;
};

const ConsoleCommandName kConsoleCommands[] = {
    {29, "setain"},          {30, "setdin"},          {31, "setres"},         {33, "rs"},
    {33, "resstat"},         {34, "is"},              {34, "iostat"},         {36, "is_pow"},
    {36, "iostat_pow"},      {43, "disconnect_io_pow"}, {45, "disconnect_io"}, {47, "connect_io_pow"},
    {49, "connect_io"},      {50, "disconnect_res"},  {51, "connect_res"},    {52, "disconnect_dec"},
    {53, "connect_dec"},     {38, "iomodstat"},       {40, "iomodstat_pow"},
};

template <class Module>
void connectModule(Module* module, bool connect, const char* kind, std::int32_t unit, std::int32_t net)
{
    const char* const verb = connect ? "connected to" : "disconnected from";
    if (module == nullptr) {
        printText("%s %i not found on Net %i", kind, static_cast<int>(unit), static_cast<int>(net));
        return;
    }
    if (connect) {
        module->connect();
    } else {
        module->disconnect();
    }
    printText("%s %i %s Net %i", kind, static_cast<int>(unit), verb, static_cast<int>(net));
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
    return true;
}

void ConsoleCmd::run(std::int32_t code, Net& net, std::int32_t unit, std::int32_t first, std::int32_t second)
{
    const std::int32_t number = net.getNetNumber();
    const std::uint8_t byte = static_cast<std::uint8_t>(second & 0xFF);
    IoT2* ioT2 = nullptr;
    Resolver* resolver = nullptr;
    DecoderT2* decoderT2 = nullptr;
    DecoderT3* decoderT3 = nullptr;
    switch (code) {
    case 29:
        DebugInfo::reportAssert(kConsoleCmdSource, kConsoleCmdAnalogLine);
        break;
    case 30:
        DebugInfo::reportAssert(kConsoleCmdSource, kConsoleCmdDigitalLine);
        break;
    case 31:
        net.getResolver(unit).setResolverValue(first, second);
        break;
    case 33:
        net.getResolver(unit).setStatusByte(first, byte);
        break;
    case 34:
    case 38:
        if (!net.findIoT2(unit, ioT2)) {
            printText("I/O (IoT2) %i not found on Net %i", static_cast<int>(unit), static_cast<int>(number));
        } else if (code == 34) {
            ioT2->setStatusByte(first, byte);
        } else {
            ioT2->setModuleStatusByte(first, byte);
        }
        break;
    case 36:
    case 40: {
        PowIo* powIo = nullptr;
        if (!net.findPowIo(unit, powIo)) {
            printText("I/O (PowIo) %i not found on Net %i", static_cast<int>(unit), static_cast<int>(number));
        } else if (code == 36) {
            powIo->setStatusByte(first, byte);
        } else {
            powIo->setModuleStatusByte(first, byte);
        }
        break;
    }
    case 43:
    case 47: {
        PowIo* powIo = nullptr;
        connectModule(net.findPowIo(unit, powIo) ? powIo : nullptr, code == 47, "I/O (PowIo)", unit, number);
        break;
    }
    case 45:
    case 49:
        connectModule(net.findIoT2(unit, ioT2) ? ioT2 : nullptr, code == 49, "I/O (IoT2)", unit, number);
        break;
    case 50:
    case 51:
        connectModule(net.findResolver(unit, resolver) ? resolver : nullptr, code == 51, "Resolver", unit, number);
        break;
    case 52:
    case 53: {
        SimulatedCanModule* decoder = nullptr;
        if (net.findDecoderT2(unit, decoderT2)) {
            decoder = decoderT2;
        } else if (net.findDecoderT3(unit, decoderT3)) {
            decoder = decoderT3;
        }
        connectModule(decoder, code == 53, "Decoder", unit, number);
        break;
    }
    default:
        break;
    }
}
