/*
 * Brings version information into the database and formats it for display. BootLoadedVersion
 * copies the contents of version files on the application disk into database items, while
 * ApplicationVersionInfo stores the running program's version and turns stored versions back into
 * text. Both are singletons that write once, on the first call. m_format selects the
 * representation: 3 means numbers under a fixed item with the unit in the ident, 4 means text
 * under an item number of its own for each unit.
 */
#include "Base/config/BootLoadedVersion.h"

#include <cstring>
#include <memory>

#include "Base/items/BaseDbTable.h"
#include "Hw/file_shell.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelBasic/Singleton.h"
#include "ZelBasic/ZelText.h"
#include "ZelGeneral/database/Configuration.h"
#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/database/PersistentData.h"
#include "ZelGeneral/file/IDisk.h"
#include "ZelGeneral/file/ZelDiskFile.h"
#include "ZelGeneral/file/ZelFileInfo.h"

namespace {

constexpr const char* kBootLoadedVersionSource = "Base\\Base\\Source\\BootLoadedVersion";
// The position in this list decides a unit's text item number, so inserting a unit anywhere but at
// the end shifts the items of the units behind it.
constexpr long kUnits[] = {0, 1, 2, 3, 7, 10, 11, 12, 13};
constexpr std::int32_t kBootAppVersion = -239;
constexpr std::int32_t kBootSysVersion = -240;
constexpr std::int32_t kCodeVersion = -281;

// Item numbers count downwards from firstItem in the order of kUnits. Starting at -261, unit 0
// gets -261, unit 3 gets -264 and unit 7, the fifth entry, gets -265.
void fillMap(ZelMap<long, long>& map, long firstItem)
{
    map.reserve(sizeof kUnits / sizeof kUnits[0]);
    long item = firstItem;
    for (long unit : kUnits) {
        map.insert(unit, item--);
    }
}

// The file on the application disk, reached like the configuration file.
std::unique_ptr<ZelDiskFile> diskFile(const char* name)
{
    ZelFileInfo info;
    // The configuration file's info supplies the location; only the name is replaced afterwards,
    // so the order of these two calls matters.
    Configuration::getConfigurationFileInfo(info);
    info.setName(ZelString(name), FSH_isUpperCaseNames());
    return std::make_unique<ZelDiskFile>(info, std::make_shared<IDisk>(nullptr, info.getOsShell()));
}

// Reads two bytes, high byte first: 3 and 21 give 3 * 256 + 21 = 789. A file shorter than two
// bytes returns false although value has been overwritten, so callers must go by the result and
// not by the value.
bool readVersionNumber(const char* name, std::int32_t& value)
{
    auto file = diskFile(name);
    if (!file->open(ZelText::BinaryRead)) {
        return false;
    }
    unsigned char bytes[2] = {};
    const bool ok = file->read(bytes, 1, 2) == 2;
    file->close();
    value = bytes[0] * 256 + bytes[1];
    return ok;
}

bool readFirstLine(const char* name, ZelString& line)
{
    auto file = diskFile(name);
    if (!file->open(ZelText::TextRead)) {
        return false;
    }
    const bool ok = file->readLine(line, false);
    file->close();
    return ok;
}

} // namespace

BootLoadedVersion* BootLoadedVersion::instance()
{
    return Singleton<BootLoadedVersion>::getInstance();
}

BootLoadedVersion::BootLoadedVersion() : m_format(3), m_done(false)
{
    // The text item ranges must not overlap. With nine units the boot items run from -241 to -249
    // and the system items from -261 to -269.
    fillMap(m_systemTextItems, -261);
    fillMap(m_bootTextItems, -241);
}

void BootLoadedVersion::update(DataBaseAccess& database)
{
    if (m_done) {
        return;
    }
    // Set before the files are read, so a missing or unreadable file is not tried again on a later
    // call. The format in force at the first call therefore decides what gets stored.
    m_done = true;
    const std::int32_t unit = currentModuleNumber();
    if (m_format == 3) {
        std::int32_t value = 0;
        if (readVersionNumber("ver.bin", value)) {
            database.setLong(DataBaseIdent(kBootAppVersion, 0, unit), value);
        }
        if (readVersionNumber("sysver.bin", value)) {
            database.setLong(DataBaseIdent(kBootSysVersion, 0, unit), value);
        }
        return;
    }
    if (m_format != 4) {
        DebugInfo::reportAssertFormatted(kBootLoadedVersionSource, __LINE__, "Boot version %ld is not supported",
                                         static_cast<long>(m_format));
        return;
    }
    ZelString line;
    long item = 0;
    // A unit without a boot text item is reported, but the system version below is still
    // attempted.
    if (!m_bootTextItems.find(unit, item)) {
        DebugInfo::reportAssertValue(kBootLoadedVersionSource, __LINE__, unit);
    } else if (readFirstLine("ver.str", line)) {
        // The item number already identifies the unit, so the other two parts of the ident stay 0,
        // unlike the numeric items above.
        database.setString(DataBaseIdent(static_cast<std::int32_t>(item), 0, 0), line);
    }
    if (!m_systemTextItems.find(unit, item)) {
        DebugInfo::reportAssertValue(kBootLoadedVersionSource, __LINE__, unit);
        return;
    }
    if (readFirstLine("sysver.str", line)) {
        database.setString(DataBaseIdent(static_cast<std::int32_t>(item), 0, 0), line);
    }
}

ApplicationVersionInfo* ApplicationVersionInfo::instance()
{
    return Singleton<ApplicationVersionInfo>::getInstance();
}

ApplicationVersionInfo::ApplicationVersionInfo() : m_format(3), m_published(false)
{
    fillMap(m_textItems, -282);
}

// Stores number, revision and text whatever m_format says; formatVersion later picks the one that
// matches the format. The two numbers are stored even for a unit that has no text item.
void ApplicationVersionInfo::publish(DataBaseAccess& database)
{
    if (m_published) {
        return;
    }
    m_published = true;
    const std::int32_t unit = currentModuleNumber();
    database.setLong(DataBaseIdent(kCodeVersion, 0, unit), PersistentData::getVersionNumber());
    database.setLong(DataBaseIdent(BaseDbTable::DB_CODE_REVISION, 0, unit), PersistentData::getVersionValue());
    long item = 0;
    if (!m_textItems.find(unit, item)) {
        DebugInfo::reportAssertValue(kBootLoadedVersionSource, __LINE__, unit);
        return;
    }
    database.setString(DataBaseIdent(static_cast<std::int32_t>(item), 0, 0), PersistentData::getVersionText());
}

// Reads back what publish stored for the unit. The text starts as "0.0" and stays so when nothing
// is stored, the unit has no text item or the format is neither 3 nor 4.
ZelString& ApplicationVersionInfo::formatVersion(DataBaseAccess& database, std::int32_t unit, ZelString& text) const
{
    text = "0.0";
    if (m_format == 3) {
        bool ok = false;
        const std::int32_t value = database.getLong(DataBaseIdent(kCodeVersion, 0, unit), ok);
        if (ok) {
            // The last decimal digit is dropped. For 30215 the first part is 30215 / 10000 = 3 and
            // the second is 3021 % 1000 = 21, giving "3.21".
            text.format("%d.%d", static_cast<int>((value / 10000) % 256), static_cast<int>((value / 10 % 1000) % 256));
        }
    } else if (m_format == 4) {
        long item = 0;
        bool ok = false;
        ZelString stored;
        if (m_textItems.find(unit, item)) {
            database.getString(DataBaseIdent(static_cast<std::int32_t>(item), 0, 0), ok, stored);
            if (ok) {
                text = stored;
            }
        }
    }
    return text;
}
