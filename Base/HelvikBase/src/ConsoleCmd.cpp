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

// A status byte (or module status byte) of a module found on the net.
template <class Module>
void setModuleByte(Module* module, bool moduleStatus, const char* kind, std::int32_t unit, std::int32_t net,
                   std::int32_t position, std::uint8_t value)
{
    if (module == nullptr) {
        printText("%s %i not found on Net %i", kind, static_cast<int>(unit), static_cast<int>(net));
    } else if (moduleStatus) {
        module->setModuleStatusByte(position, value);
    } else {
        module->setStatusByte(position, value);
    }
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
    DecoderT2* decoderT2 = nullptr;
    DecoderT3* decoderT3 = nullptr;
    const bool moduleStatus = code >= 38 && code <= 41;
    const bool connect = code >= 46 && code <= 49;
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
    case 32:
        if (CustomIoEncoder* encoder = net.getEncoder()) {
            encoder->setValue(unit);
        }
        break;
    case 33:
        net.getResolver(unit).setStatusByte(first, byte);
        break;
    case 34:
    case 38:
        setModuleByte(moduleOf(net, &Net::findIoT2, unit), moduleStatus, "I/O (IoT2)", unit, number, first,
                      byte);
        break;
    case 35:
    case 39:
        setModuleByte(moduleOf(net, &Net::findPwmIo, unit), moduleStatus, "I/O (PwmIo)", unit, number,
                      first, byte);
        break;
    case 36:
    case 40:
        setModuleByte(moduleOf(net, &Net::findPowIo, unit), moduleStatus, "I/O (PowIo)", unit, number,
                      first, byte);
        break;
    case 37:
    case 41:
        setModuleByte(moduleOf(net, &Net::findMmiIo, unit), moduleStatus, "I/O (MmiIo)", unit, number,
                      first, byte);
        break;
    case 42:
    case 46:
        connectModule(moduleOf(net, &Net::findPwmIo, unit), connect, "I/O (PwmIo)", unit, number);
        break;
    case 43:
    case 47:
        connectModule(moduleOf(net, &Net::findPowIo, unit), connect, "I/O (PowIo)", unit, number);
        break;
    case 44:
    case 48:
        connectModule(moduleOf(net, &Net::findMmiIo, unit), connect, "I/O (MmiIo)", unit, number);
        break;
    case 45:
    case 49:
        connectModule(moduleOf(net, &Net::findIoT2, unit), connect, "I/O (IoT2)", unit, number);
        break;
    case 50:
    case 51:
        connectModule(moduleOf(net, &Net::findResolver, unit), code == 51, "Resolver", unit, number);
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
