// The function-block engine of a simulated IoT2 module, fed what any SDO
// client may download: a sequence of commands and steps on one engine.
//
//     op byte < 0x80   a command: u16 length (little-endian, cut to what is
//                      left of the input), then that many command bytes
//     op byte >= 0x80  (op & 0x0F) engine steps
//
// Every command must answer 0, 1, 2 or 4; a failed load leaves no program
// and no engine memory in use beyond the engine's own; after a final load
// that fails (an unload) and the engine's end, the memory in use is where it
// was before.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "FuzzSupport.h"
#include "HelvikFbd/FbdEngine.h"
#include "HelvikFbd/FbdMemory.h"

namespace {

void fbdFuzzCheck(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "fbd_engine: %s\n", what);
        std::abort();
    }
}

class CountingListener : public helvikfbd::IFbdUploadListener {
public:
    void uploadMessage(const helvikfbd::FbdUploadMessage& message) override
    {
        fbdFuzzCheck(message[0] == helvikfbd::kFbdTimeMessage || message[0] == helvikfbd::kFbdMemoryMessage,
                     "upload message of an unknown type");
        ++count;
    }
    std::size_t count = 0;
};

void fbdFuzzRun(helvikfbd::FbdEngine& engine, const std::uint8_t* data, std::size_t size, std::uint32_t empty)
{
    std::size_t at = 0;
    while (at < size) {
        const std::uint8_t op = data[at++];
        if (op >= 0x80) {
            for (int i = 0; i < (op & 0x0F); ++i) {
                engine.runtime.step();
            }
            continue;
        }
        std::size_t length = 0;
        if (at < size) {
            length = data[at++];
        }
        if (at < size) {
            length |= static_cast<std::size_t>(data[at++]) << 8;
        }
        if (length > size - at) {
            length = size - at;
        }
        const std::uint8_t* command = data + at;
        at += length;
        const helvikfbd::FbdResult result =
            engine.runtime.command(length > 0 ? command : nullptr, static_cast<std::uint16_t>(length));
        fbdFuzzCheck(result == helvikfbd::kFbdFailed || result == helvikfbd::kFbdDone ||
                         result == helvikfbd::kFbdNoProgram || result == helvikfbd::kFbdUnknownCommand,
                     "result code outside 0, 1, 2, 4");
        if (length > 0 && command[0] == helvikfbd::kFbdLoadProgram && result == helvikfbd::kFbdFailed) {
            fbdFuzzCheck(!engine.runtime.hasProgram(), "a failed load left a program");
            fbdFuzzCheck(helvikfbd::fbdMemoryInUse() == empty, "a failed load left memory in use");
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::quietReports();
    const std::uint32_t before = helvikfbd::fbdMemoryInUse();
    {
        helvikfbd::FbdEngine engine;
        CountingListener listener;
        engine.upload.add(&listener);
        const std::uint32_t empty = helvikfbd::fbdMemoryInUse();
        fbdFuzzRun(engine, data, size, empty);
        const std::uint8_t unload[] = {helvikfbd::kFbdLoadProgram};
        fbdFuzzCheck(engine.runtime.command(unload, 1) == helvikfbd::kFbdFailed, "a cut load succeeded");
        fbdFuzzCheck(helvikfbd::fbdMemoryInUse() == empty, "memory in use after the unload");
    }
    fbdFuzzCheck(helvikfbd::fbdMemoryInUse() == before, "memory in use after the engine's end");
    return 0;
}
