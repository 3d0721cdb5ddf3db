// The string table files on the application disk: the first input byte
// picks which of "ENG_TBL.TXT", "SWE_TBL.TXT" (the built-in languages, bits
// 0 and 1) and "FIN_TBL.TXT" (an option language, bit 2) hold the rest; the
// others are absent. The table reads the built-in files as the program
// starts, then each language is selected, and every entry a file gives is
// the text the table answers for its id in that language.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "Base/BaseModuleInfo.h"
#include "Base/globalization/LanguageConfigurationImpl.h"
#include "Base/globalization/StringTable.h"
#include "file/FileTestSupport.h"
#include "FuzzSupport.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelGeneral/database/DataBaseTable.h"
#include "ZelGeneral/database/DataBaseTableItem.h"
#include "ZelGeneral/database/Ram.h"
#include "ZelGeneral/database/StandAloneDataBase.h"

namespace {

using zel::globalization::LanguageConfigurationImpl;
using zel::globalization::LanguageOptionItem;
using zel::globalization::StringTable;
using zel::globalization::TextTable;

const char* const kTableFiles[] = {"ENG_TBL.TXT", "SWE_TBL.TXT", "FIN_TBL.TXT"};

class TableIdentity : public IModuleIdentitySource {
public:
    std::uint32_t getSwitchSetting() const override { return 1; }
    std::uint16_t getIdentityNumber() const override { return 0; }
};

class FinnishOption : public zel::globalization::ILanguageOption {
public:
    FinnishOption()
    {
        m_options.addTail(LanguageOptionItem("LANGUAGE_FINNISH", "FIN_TBL.TXT", ZelStringUC(u"Suomi"), "1,2", "", 0));
    }
    std::int32_t getOptionCount() override { return 1; }
    const ZelList<LanguageOptionItem>& getOptions() override { return m_options; }
    void load() override {}

private:
    ZelList<LanguageOptionItem> m_options;
};

// What every input shares: the disk, the module, the languages and the
// database item of the selected language.
struct TableRig {
    TableRig() : info(0, &identity, ""), languages(options)
    {
        ModuleInfoProvider::instance()->setModuleInfo(&info);
        table.addItem(DataBaseTableItem(StringTable::kSelectedLanguageItem, "LDBI_SELECTED_LANGUAGE", 0, 1, 0, 1, 0.0,
                                        0.0, 99.0, 0, nullptr, -1));
        database = std::make_unique<StandAloneDataBase>(&table, &nvMemory);
    }

    TestDisks disks;
    TableIdentity identity;
    BaseModuleInfo info;
    FinnishOption options;
    LanguageConfigurationImpl languages;
    DataBaseTable table;
    zel::memory::Ram nvMemory;
    std::unique_ptr<StandAloneDataBase> database;
};

TableRig& tableRig()
{
    static TableRig* rig = new TableRig;
    return *rig;
}

}  // namespace

void fuzz::fuzzPicked(PickedInput& input)
{
    TableRig& rig = tableRig();
    for (int file = 0; file < 3; ++file) {
        std::error_code ignored;
        std::filesystem::remove(rig.disks.native(1, kTableFiles[file]), ignored);
        if ((input.pick >> file) & 1) {
            rig.disks.write(1, kTableFiles[file], input.rest);
        }
    }
    StringTable strings(rig.languages, rig.languages.getLanguageCount(), rig.database.get(), &rig.disks);
    for (std::int32_t language = 0; language < 3; ++language) {
        TextTable entries(StringTable::kCapacity);
        const bool read = strings.loadTable(language, entries);
        if (strings.selectLanguage(language) != (language < 2 || read)) {
            std::abort();
        }
        if (language >= 2 && !read) {
            continue;
        }
        for (long i = 0; i < entries.getCount(); ++i) {
            ZelStringUC text;
            strings.getText(entries.getKeyAt(i), text);
            if (!(text == entries.getValueAt(i))) {
                std::abort();
            }
        }
    }
}
