// zel::globalization::LanguageOptionImpl: the language options read from a
// 16-bit text file (LANGCONF.TXT on the application disk), once, on first
// demand, under the mutex "LanguageOptionImplMutex". The file's encoding
// comes from its first bytes (UTF-16 with its mark, else UTF-8).
//
//     [LANG_DEF]                 starts an entry (and completes the last one)
//     id=LANGUAGE_FINNISH        the language identifier
//     filename=FIN_TBL.TXT       the string table file
//     name=Suomi                 the display name (16-bit text)
//     bitmap=FIN.BMP             optional; the entry gets the next dynamic
//                                resource identifier (-9963, -9962, ...)
//     doctags=1,2,3              optional document tags
//     [END]                      ends the file (the end of the file does too)
//
// A line holding "[" is a header: the key is the text up to the next "]"
// (none: an empty key). Otherwise the key is the text before the first "="
// (nothing trimmed) and the value the rest of the line. Keys are exact.
// An entry without "id", "filename" or "name" is dropped silently; lines
// before the first header and unknown keys are ignored. A file that cannot
// be opened gives no entries and is not tried again.
#ifndef BASE_GLOBALIZATION_LANGUAGEOPTIONIMPL_H
#define BASE_GLOBALIZATION_LANGUAGEOPTIONIMPL_H

#include <atomic>
#include <cstdint>

#include "Base/globalization/ILanguageOption.h"
#include "Hw/ZelMutex.h"

class ZelDiskFileUC;

namespace zel::globalization {

class LanguageOptionImpl : public ILanguageOption {
public:
    // The file (not owned); null throws AssertNotNullFailure "No file to load".
    explicit LanguageOptionImpl(ZelDiskFileUC* file);
    LanguageOptionImpl(const LanguageOptionImpl&) = delete;
    LanguageOptionImpl& operator=(const LanguageOptionImpl&) = delete;

    std::int32_t getOptionCount() override;
    const ZelList<LanguageOptionItem>& getOptions() override;
    void load() override;

    // The next dynamic resource identifier, process-wide.
    static std::int32_t nextResourceId();

private:
    ZelList<LanguageOptionItem> m_options;
    std::atomic<bool> m_isLoaded;
    ZelDiskFileUC* m_pFile;
    ZelMutex m_mutex;
};

// The program's language options: LANGCONF.TXT beside the configuration
// file (SYSCONF.TXT), created on first demand and kept for the process.
ILanguageOption& programLanguageOptions();

} // namespace zel::globalization

#endif
