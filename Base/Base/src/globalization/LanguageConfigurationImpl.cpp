/*
 * Joins the two built-in languages and the optional ones into one numbered list. Index 0 is
 * English, 1 is Swedish, and the options follow from 2 in the order the option source delivers
 * them. File names, keys, items and document tags lie in four parallel lists that are filled in
 * the constructor and only read afterwards.
 */
#include "Base/globalization/LanguageConfigurationImpl.h"

#include "ZelBasic/DebugInfo.h"

namespace zel::globalization {

ILanguageConfiguration::~ILanguageConfiguration() = default;

LanguageConfigurationImpl::LanguageConfigurationImpl(ILanguageOption& options) : m_options(options)
{
    const char* files[] = {"ENG_TBL.TXT", "SWE_TBL.TXT"};
    const char* keys[] = {"LANGUAGE_ENGLISH", "LANGUAGE_SWEDISH"};
    for (std::int32_t i = 0; i < 2; ++i) {
        m_fileNames.emplace_back(files[i]);
        m_keys.emplace_back(keys[i]);
        m_items.push_back(builtInItem(i));
        // The built-in languages have no document tags, but the empty entry keeps the four lists
        // in step.
        m_docTags.emplace_back();
    }
    for (const LanguageOptionItem& option : m_options.getOptions()) {
        m_fileNames.push_back(option.fileName);
        m_keys.push_back(option.id);
        // The size before the push is the index of the new entry, so the first option gets 2.
        m_items.push_back(optionItem(option, static_cast<std::int32_t>(m_items.size())));
        m_docTags.push_back(option.docTags);
    }
}

// The first match wins. An unknown key gives 0, the same answer as for English.
std::int32_t LanguageConfigurationImpl::getLanguageIndex(const ZelString& key) const
{
    for (std::size_t i = 0; i < m_keys.size(); ++i) {
        if (m_keys[i] == key) {
            return static_cast<std::int32_t>(i);
        }
    }
    return 0;
}

bool LanguageConfigurationImpl::checkIndex(std::int32_t index) const
{
    if (index < 0 || index >= getLanguageCount()) {
        DebugInfo::reportAssertValue(__FILE__, __LINE__, index);
        return false;
    }
    return true;
}

// A bad index is reported and answered with an empty member, so the returned reference is valid as
// long as this object lives. StringTable takes the empty file name as a language that cannot be
// loaded.
const ZelString& LanguageConfigurationImpl::getTableFileName(std::int32_t index) const
{
    return checkIndex(index) ? m_fileNames[static_cast<std::size_t>(index)] : m_noText;
}

const ZelString& LanguageConfigurationImpl::getLanguageKey(std::int32_t index) const
{
    return checkIndex(index) ? m_keys[static_cast<std::size_t>(index)] : m_noText;
}

const LanguageItem& LanguageConfigurationImpl::getLanguageItem(std::int32_t index) const
{
    return checkIndex(index) ? m_items[static_cast<std::size_t>(index)] : m_noItem;
}

const ZelVector<long>& LanguageConfigurationImpl::getDocTags(std::int32_t index) const
{
    return checkIndex(index) ? m_docTags[static_cast<std::size_t>(index)] : m_noTags;
}

LanguageItem LanguageConfigurationImpl::builtInItem(std::int32_t index)
{
    LanguageItem item;
    item.displayName = index == 0 ? u"English" : u"Svenska";
    item.index = index;
    return item;
}

LanguageItem LanguageConfigurationImpl::optionItem(const LanguageOptionItem& option, std::int32_t index)
{
    LanguageItem item;
    item.displayName = option.name;
    item.index = index;
    item.bitmap = option.bitmap;
    item.number = option.bitmapId;
    return item;
}

} // namespace zel::globalization
