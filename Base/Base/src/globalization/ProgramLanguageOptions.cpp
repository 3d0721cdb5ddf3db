/*
 * Supplies the one set of language options the program shares, created on demand together with the
 * file it reads from.
 */
#include <memory>

#include "Base/globalization/LanguageOptionImpl.h"
#include "Hw/file_shell.h"
#include "ZelBasic/Singleton.h"
#include "ZelGeneral/database/Configuration.h"
#include "ZelGeneral/file/IDisk.h"
#include "ZelGeneral/file/ZelFileInfo.h"
#include "ZelGeneral/file/ZelFileUC.h"

namespace zel::globalization {

namespace {

// The options over LANGCONF.TXT beside the configuration file.
struct ProgramOptions {
    ProgramOptions() : file(fileInfo(), std::make_shared<IDisk>(nullptr, fileInfo().getOsShell())), options(&file) {}

    static ZelFileInfo fileInfo()
    {
        ZelFileInfo info;
        Configuration::getConfigurationFileInfo(info);
        // Only the name is replaced, so the directory of the configuration file stays.
        info.setName(ZelString("LANGCONF.TXT"), FSH_isUpperCaseNames());
        return info;
    }

    // Has to stay above options, which gets its address: members are constructed in this order and
    // destroyed in reverse, so the file outlives its user.
    ZelDiskFileUC file;
    LanguageOptionImpl options;
};

} // namespace

ILanguageOption& programLanguageOptions()
{
    return Singleton<ProgramOptions>::getInstance()->options;
}

} // namespace zel::globalization
