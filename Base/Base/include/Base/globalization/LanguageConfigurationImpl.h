// zel::globalization::LanguageConfigurationImpl: the language configuration
// built once from the language options: English ("ENG_TBL.TXT",
// "LANGUAGE_ENGLISH", "English"), Swedish ("SWE_TBL.TXT",
// "LANGUAGE_SWEDISH", "Svenska"), then every option with its file name,
// id, name, bitmap and document tags.
#ifndef BASE_GLOBALIZATION_LANGUAGECONFIGURATIONIMPL_H
#define BASE_GLOBALIZATION_LANGUAGECONFIGURATIONIMPL_H

#include <vector>

#include "Base/globalization/ILanguageConfiguration.h"
#include "Base/globalization/ILanguageOption.h"

namespace zel::globalization {

class LanguageConfigurationImpl : public ILanguageConfiguration {
public:
    // The options are read once, here; not owned.
    explicit LanguageConfigurationImpl(ILanguageOption& options);

    std::int32_t getLanguageIndex(const ZelString& key) const override;
    const ZelString& getTableFileName(std::int32_t index) const override;
    const ZelString& getLanguageKey(std::int32_t index) const override;
    const LanguageItem& getLanguageItem(std::int32_t index) const override;
    const ZelVector<long>& getDocTags(std::int32_t index) const override;

    // 2 plus the number of options.
    std::int32_t getLanguageCount() const { return static_cast<std::int32_t>(m_fileNames.size()); }

    // The entry of built-in language 0 or 1, and that of the option that is
    // language `index`: how every language is described.
    static LanguageItem builtInItem(std::int32_t index);
    static LanguageItem optionItem(const LanguageOptionItem& option, std::int32_t index);

private:
    bool checkIndex(std::int32_t index) const;

    std::vector<ZelString> m_fileNames;
    std::vector<ZelString> m_keys;
    std::vector<LanguageItem> m_items;
    std::vector<ZelVector<long>> m_docTags;
    ILanguageOption& m_options;
    ZelString m_noText;
    LanguageItem m_noItem;
    ZelVector<long> m_noTags;
};

} // namespace zel::globalization

#endif
