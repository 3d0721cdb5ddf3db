/*
 * Reads the optional languages from a text file in which each [LANG_DEF] line opens a block of
 * key=value lines. The file is read on the first call of getOptionCount or getOptions, under a
 * mutex, and the list does not change after that. That is why both can use it without the lock
 * once m_isLoaded is set.
 */
#include "Base/globalization/LanguageOptionImpl.h"

#include <map>
#include <string>

#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/ZelMutexBase.h"
#include "ZelBasic/ZelText.h"
#include "ZelGeneral/file/ZelFileUC.h"

namespace zel::globalization {

namespace {

constexpr const char* kLanguageOptionImplSource = "Base\\Base\\Source\\globalization\\LanguageOptionImpl";
// The GUI's resource identifier constants take -10000 to -9964.
constexpr std::int32_t kFirstDynamicResourceId = -9963;

std::atomic<std::int32_t> s_nextResourceId{kFirstDynamicResourceId};

std::u16string toU16(const ZelStringUC& text)
{
    // A std::u16string must not be built from a null pointer, so a text without a buffer becomes
    // an empty one.
    return text.c_str() != nullptr ? std::u16string(text.c_str()) : std::u16string();
}

ZelStringUC fromU16(const std::u16string& text)
{
    return ZelStringUC(text.c_str());
}

// The key and value of one line (see the header).
void splitLine(const std::u16string& line, std::u16string& key, std::u16string& value)
{
    key.clear();
    value.clear();
    // Brackets are looked for first, so "[LANG_DEF]" gives the key LANG_DEF with no value. An
    // opening bracket without a closing one leaves the key empty, and load skips such a line.
    const std::size_t open = line.find(u'[');
    if (open != std::u16string::npos) {
        const std::size_t close = line.find(u']', open + 1);
        if (close != std::u16string::npos) {
            key = line.substr(open + 1, close - open - 1);
        }
        return;
    }
    const std::size_t equals = line.find(u'=');
    if (equals == std::u16string::npos) {
        return;
    }
    // The split is at the first equals sign, so later ones stay in the value: "name=a=b" gives
    // name and "a=b". Blanks are not trimmed and belong to the key or value.
    key = line.substr(0, equals);
    const std::size_t end = line.find(u'\n', equals + 1);
    value = line.substr(equals + 1, end == std::u16string::npos ? std::u16string::npos : end - equals - 1);
}

ZelString latin1(const std::u16string& text, std::int32_t line)
{
    ZelString out;
    if (!fromU16(text).toLatin1(out)) {
        DebugInfo::reportAssert(kLanguageOptionImplSource, line);
    }
    return out;
}

} // namespace

std::int32_t LanguageOptionImpl::nextResourceId()
{
    // Returns the id before the increment: first -9963, then -9962, so each call gets an id of its
    // own.
    return s_nextResourceId.fetch_add(1);
}

LanguageOptionImpl::LanguageOptionImpl(ZelDiskFileUC* file)
    : m_options(), m_isLoaded(false), m_pFile(file), m_mutex("LanguageOptionImplMutex")
{
    // The pointer is kept and the file is opened only by load, so it has to live at least that
    // long.
    zel::assert::assertNotNull(file, "No file to load", kLanguageOptionImplSource, 42);
}

std::int32_t LanguageOptionImpl::getOptionCount()
{
    if (!m_isLoaded.load(std::memory_order_acquire)) {
        load();
    }
    return static_cast<std::int32_t>(m_options.count());
}

const ZelList<LanguageOptionItem>& LanguageOptionImpl::getOptions()
{
    if (!m_isLoaded.load(std::memory_order_acquire)) {
        load();
    }
    return m_options;
}

void LanguageOptionImpl::load()
{
    MutexLock lock(m_mutex);
    // Another thread may have loaded the list while this one waited for the mutex; without the
    // second check the options would be entered twice.
    if (m_isLoaded.load(std::memory_order_acquire)) {
        return;
    }
    const std::u16string keys[] = {u"id", u"filename", u"name", u"bitmap", u"doctags"};
    // Serves also as the list of known keys. It is empty until the first LANG_DEF, so key lines
    // before that are ignored, as are unknown keys later on.
    std::map<std::u16string, bool> present;
    std::map<std::u16string, std::u16string> values;
    bool touched = false;
    const auto complete = [&]() {
        // A block without id, filename or name is dropped without a message; bitmap and doctags
        // are optional.
        if (!present[u"id"] || !present[u"filename"] || !present[u"name"]) {
            return;
        }
        const ZelString id = latin1(values[u"id"], 214);
        const ZelString fileName = latin1(values[u"filename"], 218);
        ZelString bitmap;
        ZelString docTags;
        if (present[u"bitmap"]) {
            bitmap = latin1(values[u"bitmap"], 224);
        }
        if (present[u"doctags"]) {
            docTags = latin1(values[u"doctags"], 232);
        }
        // Only an option with a bitmap line uses up a resource id; the others get 0.
        const std::int32_t bitmapId = present[u"bitmap"] ? nextResourceId() : 0;
        m_options.addTail(LanguageOptionItem(id, fileName, fromU16(values[u"name"]), docTags, bitmap, bitmapId));
    };
    if (m_pFile->open(ZelText::TextRead)) {
        ZelStringUC line;
        for (;;) {
            std::u16string key;
            std::u16string value;
            if (m_pFile->readLine(line, true)) {
                splitLine(toU16(line), key, value);
            } else {
                // The end of the file is handled like an [END] line, so the last block is
                // completed even when that line is missing.
                key = u"EOF";
            }
            if (key == u"LANG_DEF") {
                if (touched) {
                    complete();
                }
                // Clears what the previous block left, so a bitmap or tag list cannot carry over
                // to the next language.
                for (const std::u16string& name : keys) {
                    present[name] = false;
                    values[name].clear();
                }
                touched = false;
            } else if (key == u"END" || key == u"EOF") {
                if (touched) {
                    complete();
                }
                m_pFile->close();
                break;
            } else if (present.count(key) != 0) {
                present[key] = true;
                values[key] = value;
                touched = true;
            }
        }
    }
    // Set even when the file could not be opened: the list then stays empty and no second attempt
    // is made. The release order publishes the finished list to readers that skip the mutex.
    m_isLoaded.store(true, std::memory_order_release);
}

} // namespace zel::globalization
