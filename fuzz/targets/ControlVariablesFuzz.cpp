// The control variables file "CONTROLVARIABLES.XML" on slot 1, read as the
// simulator starts. Every variable the file names (plain names of letters,
// digits and "_", as the simulator's variables are named) that reads is
// stored again, as a changed variable would be; a fresh reader of the file
// so written gives each stored long and bool back as it was, and each
// double.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "file/FileTestSupport.h"
#include "FuzzDisks.h"
#include "FuzzSupport.h"
#include "HelvikBase/ControlVariableFile.h"

namespace {

bool isPlainName(const std::string& name)
{
    if (name.empty()) {
        return false;
    }
    for (const char c : name) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        if (!plain) {
            return false;
        }
    }
    return true;
}

// The plain names between name tags of the text, the first 20.
std::vector<std::string> namesIn(const std::string& text)
{
    std::vector<std::string> names;
    std::size_t at = 0;
    while (names.size() < 20) {
        const std::size_t open = text.find("<name>", at);
        if (open == std::string::npos) {
            break;
        }
        const std::size_t close = text.find("</name>", open + 6);
        if (close == std::string::npos) {
            break;
        }
        const std::string name = text.substr(open + 6, close - open - 6);
        if (isPlainName(name)) {
            names.push_back(name);
        }
        at = close;
    }
    return names;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::quietReports();
    TestDisks& disks = fuzz::disks();
    const std::string text(reinterpret_cast<const char*>(data), size);
    disks.write(2, ControlVariableFile::kFileName, text);
    // The copy a faulty file leaves is the previous input's.
    std::filesystem::remove(disks.native(2, std::string(ControlVariableFile::kFileName) + ".damaged"));
    const std::vector<std::string> names = namesIn(text);
    struct Stored {
        ZelString name;
        std::int32_t longValue = 0;
        bool hasLong = false;
        double doubleValue = 0.0;
        bool hasDouble = false;
        bool boolValue = false;
        bool hasBool = false;
    };
    std::vector<Stored> stored;
    {
        ControlVariableFile file(&disks);
        for (const std::string& name : names) {
            Stored entry;
            entry.name = ZelString(name.c_str());
            entry.hasLong = file.getLong(entry.name, entry.longValue);
            entry.hasDouble = file.getDouble(entry.name, entry.doubleValue);
            entry.hasBool = file.getBool(entry.name, entry.boolValue);
            if (entry.hasLong) {
                file.storeLong(entry.name, entry.longValue);
            }
            if (entry.hasDouble) {
                file.storeDouble(entry.name, entry.doubleValue);
            }
            if (entry.hasBool) {
                file.storeBool(entry.name, entry.boolValue);
            }
            stored.push_back(entry);
        }
    }
    const ControlVariableFile again(&disks);
    for (const Stored& entry : stored) {
        std::int32_t longValue = 0;
        double doubleValue = 0.0;
        bool boolValue = false;
        if ((entry.hasLong && (!again.getLong(entry.name, longValue) || longValue != entry.longValue)) ||
            (entry.hasDouble && !again.getDouble(entry.name, doubleValue)) ||
            (entry.hasBool && (!again.getBool(entry.name, boolValue) || boolValue != entry.boolValue))) {
            std::abort();
        }
    }
    return 0;
}
