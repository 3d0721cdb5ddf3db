// The operator file "ID.XML" on slot 1. The first input byte picks what
// the rest is:
//   even  the file, sealed for the disk first (whatever its key element
//         holds becomes the file's seal), so that the fuzzer reaches the
//         reader behind the seal check
//   odd   an operator's ID (printable bytes; others end it), issued as a
//         file and saved
// A file that loads is saved and loaded again by a fresh reader, with the
// same operator: a saved file must never lock its operator out.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "Base/login/IDFile.h"
#include "file/FileTestSupport.h"
#include "FuzzSupport.h"
#include "ZelGeneral/util/Properties.h"

namespace {

using zel::login::IDFile;

const char kOperatorSerial[] = "FUZZ 0001";

struct OperatorRig {
    OperatorRig()
    {
        context.osShell = &disks;
        context.settings = &settings;
        context.diskSerial = [](ZelString& out) {
            out = kOperatorSerial;
            return true;
        };
        context.rigSerialNumber = [] { return ZelString("0012 0345 06"); };
        context.machineType = [] { return ZelString("RB 90"); };
    }

    TestDisks disks;
    zel::util::BaseProperties settings;
    IDFile::Context context;
};

OperatorRig& operatorRig()
{
    static OperatorRig* rig = new OperatorRig;
    return *rig;
}

// The text with the seal of the disk in its key element.
std::string sealed(const IDFile& file, std::string text)
{
    const std::size_t open = text.find("<key>");
    const std::size_t close = text.find("</key>");
    if (open == std::string::npos || close == std::string::npos || close < open + 5) {
        return text;
    }
    const std::string key = file.seal(text, ZelString(kOperatorSerial));
    return text.replace(open + 5, close - open - 5, key);
}

bool sameOperator(IDFile& a, IDFile& b)
{
    return a.getId() == b.getId() && a.getEmail() == b.getEmail() && a.getLevel() == b.getLevel() &&
           a.isExtended() == b.isExtended() && a.validThrough() == b.validThrough() &&
           a.accessLevel(nullptr, true) == b.accessLevel(nullptr, true);
}

// An operator with that ID, saved as the one who issues files does.
bool issue(const OperatorRig& rig, const std::string& id)
{
    IDFile file(rig.context);
    file.setId(ZelString(id.c_str()));
    file.setEmail("op@rig.example");
    file.setPassword("secret");
    file.setLevel(5);
    file.setValidThrough(ZelDateTime(ZelDateTime().getDays() + 30, 0));
    return file.save();
}

}  // namespace

void fuzz::fuzzPicked(PickedInput& input)
{
    OperatorRig& rig = operatorRig();
    IDFile file(rig.context);
    std::string& rest = input.rest;
    if ((input.pick & 1) == 0) {
        rig.disks.write(2, "ID.XML", sealed(file, rest));
    } else {
        const auto end = std::find_if(rest.begin(), rest.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; });
        rest.erase(end, rest.end());
        if (!issue(rig, rest)) {
            std::abort();
        }
    }
    const bool loaded = file.load();
    if ((input.pick & 1) != 0 && !loaded) {
        std::abort();
    }
    if (!loaded) {
        if (file.getLevel() != 0) {
            std::abort();
        }
        return;
    }
    bool expired = false;
    file.accessLevel(&expired, false);
    file.checkPassword("secret");
    if (!file.save()) {
        std::abort();
    }
    IDFile again(rig.context);
    if (!again.load() || !sameOperator(file, again)) {
        std::abort();
    }
}
