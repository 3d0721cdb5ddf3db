// The database's CAN frames: each 9 input bytes are a frame (a length byte,
// then eight data bytes) read as a database message and as a configuration
// frame by the configurations of a program.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "FuzzSupport.h"
#include "MachineConfiguration.h"
#include "ZelGeneral/database/Configuration.h"
#include "ZelGeneral/database/DbMessage.h"

namespace {

class WideConfiguration : public Configuration {
public:
    WideConfiguration() : Configuration(6, "", 2)
    {
        addItem(0, "WIDE_A", -2147483647, 2147483647, 0);
        addItem(1, "WIDE_B", 0, 3, 0);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::quietReports();
    static fuzz::MachineConfiguration packed("");
    static WideConfiguration wide;
    for (std::size_t at = 0; at + 9 <= size; at += 9) {
        unsigned char bytes[Configuration::kFrameBytes];
        std::memcpy(bytes, data + at + 1, sizeof bytes);
        DbMessage message;
        message.serialize(bytes, data[at] % (Configuration::kFrameBytes + 1), false);
        Configuration::receiveConfiguration(bytes);
    }
    return 0;
}
