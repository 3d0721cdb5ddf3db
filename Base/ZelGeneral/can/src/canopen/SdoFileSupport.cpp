#include "canopen/SdoFileSupport.h"

#include <exception>

namespace zel {
namespace can_open {

bool parseFileInfo(const ZelString& text, zel::hw::IOsShell* osShell, ZelFileInfo& info)
{
    ZelFileInfo parsed(osShell);
    ZelString copy(text);
    try {
        parsed.serializeText(copy, false);
    } catch (const std::exception&) {
        return false;
    }
    info = parsed;
    return true;
}

bool readFileItem(DataBaseAccess& database, const DataBaseIdent& key, zel::hw::IOsShell* osShell,
                  ZelFileInfo& info)
{
    bool ok = false;
    ZelString text;
    database.getString(key, ok, text);
    return ok && parseFileInfo(text, osShell, info);
}

ZelFileInfo gzipCompanion(const ZelFileInfo& info)
{
    ZelFileInfo companion(info);
    ZelString name(info.getName());
    name += ".gz";
    companion.setName(name, false);
    return companion;
}

} // namespace can_open
} // namespace zel
