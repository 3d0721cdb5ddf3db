// LanguageConfiguration: which additional display languages are enabled in
// SYSCONF.TXT (configuration id 170): one 0..1 item (default 0) per language
// option of LANGCONF.TXT, in option order, named with the option's id. The
// two built-in languages come first: 0 English ("ENG_TBL.TXT"), 1 Swedish
// ("SWE_TBL.TXT"), then the options from index 2.
#ifndef BASE_CONFIG_LANGUAGECONFIGURATION_H
#define BASE_CONFIG_LANGUAGECONFIGURATION_H

#include <cstdint>

#include "Base/globalization/ILanguageConfiguration.h"
#include "Base/globalization/ILanguageOption.h"
#include "ZelBasic/ZelVector.h"
#include "ZelGeneral/database/Configuration.h"

class LanguageConfiguration : public Configuration {
public:
    static constexpr int kCfgId = 170;
    static constexpr std::int32_t kBuiltInLanguages = 2;

    // Over the program's language options (LANGCONF.TXT on the application
    // disk, read once and kept for the process).
    LanguageConfiguration();
    // Over the given options (not owned).
    explicit LanguageConfiguration(zel::globalization::ILanguageOption& options);

    // The string table file of the language; an index without language is
    // a failed check and an empty text.
    ZelString& getTableFileName(ZelString& name, std::int32_t language) const;
    ZelStringUC getDisplayName(std::int32_t language) const;
    // The language identifier ("LANGUAGE_ENGLISH", "LANGUAGE_SWEDISH", the
    // option's id).
    ZelString getLanguageId(std::int32_t language) const;
    // 2 plus the number of enabled options.
    std::int32_t getLanguageCount() const;
    // The languages to choose from: 0 and 1, then language k + 2 for each
    // enabled option k in option order; the vector is resized to fit.
    void getLanguageList(ZelVector<zel::globalization::LanguageItem>& list) const;

    // The program's language options, created on first demand.
    static zel::globalization::ILanguageOption& programOptions();

private:
    const zel::globalization::LanguageOptionItem* option(std::int32_t language) const;

    zel::globalization::ILanguageOption& m_options;
};

#endif
