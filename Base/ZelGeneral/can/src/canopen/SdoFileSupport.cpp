#include "canopen/SdoFileSupport.h"

#include <exception>

#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/canopen/CanOpenDictionaryItem.h"
#include "ZelGeneral/database/DbLinearScaling.h"
#include "ZelGeneral/file/FileSelector.h"
#include "canopen/CanOpenItemKey.h"

namespace zel::can_open {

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

bool readStringFileItem(DataBaseAccess& database, const DataBaseIdent& key, zel::hw::IOsShell* osShell,
                        const char* source, std::int32_t notStringLine, ZelFileInfo& info)
{
    if (database.getType(key) != DB_KIND_STRING) {
        DebugInfo::reportAssert(source, notStringLine);
        return false;
    }
    return readFileItem(database, key, osShell, info);
}

bool readTransferFile(DataBaseAccess& database, const DataBaseIdent& key, const CanOpenClientDictionaryItem& entry,
                      zel::hw::IOsShell* osShell, const char* source, std::int32_t notStringLine, ZelFileInfo& file,
                      std::int32_t& module)
{
    if (!readStringFileItem(database, key, osShell, source, notStringLine, file)) {
        return false;
    }
    module = entry.getServerModule(database);
    return module != -1;
}

IDbLinearScaling* progressScaling(const CanOpenDictionaryItem& entry, std::int64_t total, DbLinearScaling& scaling)
{
    if (entry.getProgressItemId() == CanOpenDictionaryItem::kNoItem || total <= 0) {
        return nullptr;
    }
    scaling.setIdent(itemKey(entry.getProgressItemId()));
    scaling.setRange(0.0, static_cast<double>(total), 0.0);
    return &scaling;
}

ZelFileInfo travellingFile(const ZelFileInfo& named, bool compressed)
{
    ZelFileInfo travelling(named);
    if (compressed) {
        ZelString name(named.getName());
        name += ".gz";
        travelling.setName(name, false);
    }
    return travelling;
}

bool compressForSending(FileSelector& selector, const ZelFileInfo& named, bool compressed, const char* source,
                        std::int32_t compressLine)
{
    if (compressed && !selector.select(named).compress()) {
        DebugInfo::reportAssert(source, compressLine);
        return false;
    }
    return true;
}

} // namespace zel::can_open
