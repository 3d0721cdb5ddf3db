/*
 * Manages which languages are available and maps language numbers to file names, ids and display
 * names. Languages 0 and 1, English and Swedish, are built in and need no item. Optional languages
 * follow from number kBuiltInLanguages, and the option at position k owns item k, whose nonzero
 * value enables it. Lookups walk the options again each time, so their order must stay as it was
 * when the items were added.
 */
#include "Base/config/LanguageConfiguration.h"

#include "Base/globalization/LanguageConfigurationImpl.h"
#include "Base/globalization/LanguageOptionImpl.h"
#include "ZelBasic/DebugInfo.h"

namespace {

constexpr const char* kLanguageConfigurationSource = "Base\\Base\\Source\\LanguageConfiguration";

} // namespace

zel::globalization::ILanguageOption& LanguageConfiguration::programOptions()
{
    return zel::globalization::programLanguageOptions();
}

LanguageConfiguration::LanguageConfiguration() : LanguageConfiguration(programOptions()) {}

// The item count comes from getOptionCount() but the items come from getOptions(), so the two must
// agree.
LanguageConfiguration::LanguageConfiguration(zel::globalization::ILanguageOption& options)
    : Configuration(kCfgId, "SYSCONF.TXT", options.getOptionCount()), m_options(options)
{
    std::int32_t index = 0;
    for (const zel::globalization::LanguageOptionItem& item : m_options.getOptions()) {
        addItem(index++, item.id.c_str(), 0, 1, 0);
    }
}

// With kBuiltInLanguages at 2, language 3 is the option at position 1. Numbers that match no
// option, negative ones included, give null. Whether the option is enabled is not looked at, so
// names can be fetched for disabled languages too.
const zel::globalization::LanguageOptionItem* LanguageConfiguration::option(std::int32_t language) const
{
    std::int32_t index = kBuiltInLanguages;
    for (const zel::globalization::LanguageOptionItem& item : m_options.getOptions()) {
        if (index++ == language) {
            return &item;
        }
    }
    return nullptr;
}

ZelString& LanguageConfiguration::getTableFileName(ZelString& name, std::int32_t language) const
{
    if (language == 0 || language == 1) {
        name = language == 0 ? "ENG_TBL.TXT" : "SWE_TBL.TXT";
        return name;
    }
    const zel::globalization::LanguageOptionItem* item = option(language);
    // An unknown language is reported and gives an empty name, so callers must cope with one.
    if (item == nullptr) {
        DebugInfo::reportAssertValue(kLanguageConfigurationSource, __LINE__, language);
        name.clear();
        return name;
    }
    name = item->fileName;
    return name;
}

ZelStringUC LanguageConfiguration::getDisplayName(std::int32_t language) const
{
    if (language == 0 || language == 1) {
        return zel::globalization::LanguageConfigurationImpl::builtInItem(language).displayName;
    }
    const zel::globalization::LanguageOptionItem* item = option(language);
    if (item == nullptr) {
        DebugInfo::reportAssertValue(kLanguageConfigurationSource, __LINE__, language);
        return ZelStringUC(u"");
    }
    return item->name;
}

ZelString LanguageConfiguration::getLanguageId(std::int32_t language) const
{
    if (language == 0 || language == 1) {
        return ZelString(language == 0 ? "LANGUAGE_ENGLISH" : "LANGUAGE_SWEDISH");
    }
    const zel::globalization::LanguageOptionItem* item = option(language);
    if (item == nullptr) {
        DebugInfo::reportAssertValue(kLanguageConfigurationSource, __LINE__, language);
        return ZelString();
    }
    return item->id;
}

// Counts the built-in languages plus the enabled options. getLanguageList sizes its list by this
// number, so both have to use the same test on the items.
std::int32_t LanguageConfiguration::getLanguageCount() const
{
    std::int32_t count = kBuiltInLanguages;
    for (std::int32_t i = 0; i < getItemCount(); ++i) {
        if (getItem(i).value != 0) {
            ++count;
        }
    }
    return count;
}

void LanguageConfiguration::getLanguageList(ZelVector<zel::globalization::LanguageItem>& list) const
{
    using zel::globalization::LanguageConfigurationImpl;
    list.setSize(getLanguageCount());
    long entry = 0;
    for (std::int32_t language = 0; language < kBuiltInLanguages; ++language) {
        list[entry++] = LanguageConfigurationImpl::builtInItem(language);
    }
    std::int32_t k = 0;
    for (const zel::globalization::LanguageOptionItem& item : m_options.getOptions()) {
        if (getItem(k).value != 0) {
            // The language number comes from the option's position, not from the place in the
            // list. If the first option is disabled, the second still gets 1 + kBuiltInLanguages,
            // which is the number option() expects.
            list[entry++] = LanguageConfigurationImpl::optionItem(item, k + kBuiltInLanguages);
        }
        // Advances for disabled options as well, to keep item and option in step.
        ++k;
    }
}
