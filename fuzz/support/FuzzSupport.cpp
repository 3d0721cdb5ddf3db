#include "FuzzSupport.h"

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>

#include "ZelBasic/AssertSenderBase.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/PrintHooks.h"
#include "ZelBasicTest/TempFolder.h"

namespace fuzz {

namespace {

class DroppingSender : public AssertSenderBase {
public:
    void send(const char* /*file*/, std::int32_t /*line*/) override {}
};

int printNothing(const char* /*format*/, ...)
{
    return 0;
}

int printNothingAt(long /*x*/, long /*y*/, const char* /*format*/, ...)
{
    return 0;
}

// A failure throws before the static is set, so the next call tries again.
const TempFolder& scratch()
{
    static const std::unique_ptr<const TempFolder> folder = [] {
        auto made = std::make_unique<const TempFolder>("kalder-fuzz-");
        if (made->path().empty()) {
            throw std::runtime_error("no scratch folder");
        }
        return made;
    }();
    return *folder;
}

}  // namespace

const std::string& scratchFolder()
{
    return scratch().path();
}

std::string writeScratchFile(const std::string& name, const std::uint8_t* data, std::size_t size)
{
    const std::string path = scratch().file(name);
    TempFolder::writeFile(path, std::string(reinterpret_cast<const char*>(data), size));
    return path;
}

void quietReports()
{
    static DroppingSender* sender = [] {
        auto* made = new DroppingSender;
        DebugInfo::setAssertSender(made);
        printHook = printNothing;
        printXYHook = printNothingAt;
        return made;
    }();
    (void)sender;
}

}  // namespace fuzz

// A target that links the CAN functions (and so sees their headers) runs the
// framework as App does: its hooks are installed before the first input.
// libFuzzer calls this at its start, and so does the replay's main.
#if __has_include("ZelGeneral/can/FrameworkHooks.h")
#include "ZelGeneral/can/FrameworkHooks.h"

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/)
{
    installFrameworkHooks();
    return 0;
}
#endif
