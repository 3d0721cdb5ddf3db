#include "FuzzSupport.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <unistd.h>

#include "ZelBasic/AssertSenderBase.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/PrintHooks.h"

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

class ScratchFolder {
public:
    ScratchFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "kalder-fuzz-XXXXXX").string();
        if (::mkdtemp(&pattern[0]) == nullptr) {
            throw std::runtime_error("no scratch folder");
        }
        path = pattern;
    }
    ~ScratchFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    std::string path;
};

}  // namespace

const std::string& scratchFolder()
{
    static ScratchFolder folder;
    return folder.path;
}

std::string writeScratchFile(const std::string& name, const std::uint8_t* data, std::size_t size)
{
    const std::string path = scratchFolder() + "/" + name;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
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
