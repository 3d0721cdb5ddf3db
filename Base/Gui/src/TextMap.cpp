/*
 * Keeps texts by id for the whole program, guarded by one mutex. Texts arrive by mail: those from
 * the program's own module replace what is stored, while those from other modules are accepted
 * only for ids not yet set. After a mail a boolean item is flipped, so that views following it can
 * fetch their text again.
 */
#include "Gui/TextMap.h"

#include "Gui/GuiMails.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/IModuleInfo.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelBasic/ZelString.h"
#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/database/DataBaseIdent.h"

namespace {
const char* const kTextMapFile = "Base/Base/Source/TextMap";
}

TextMap& TextMap::instance()
{
    static TextMap s_map;
    return s_map;
}

ZelStringUC TextMap::getText(long id)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto found = m_entries.find(id);
    if (found != m_entries.end()) {
        return found->second.text;
    }
    ZelString text;
    // An unknown id yields a visible placeholder, such as TxId42 for id 42, and is not stored.
    text.format("TxId%d", static_cast<int>(id));
    return ZelStringUC(text);
}

void TextMap::setText(long id, const ZelStringUC& text, bool force)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto found = m_entries.find(id);
    if (found == m_entries.end()) {
        // The capacity limits new ids only; a stored text can still be replaced when the map is
        // full.
        if (m_entries.size() >= kCapacity) {
            DebugInfo::reportAssertValue(kTextMapFile, 46, static_cast<std::int32_t>(id));
            return;
        }
        found = m_entries.emplace(id, Entry()).first;
    } else if (found->second.fixed && !force) {
        DebugInfo::reportAssert(kTextMapFile, 46);
        return;
    }
    found->second.text = text;
    found->second.fixed = true;
}

void TextMap::onTextMail(const TextMail& mail)
{
    const zel::IModuleInfo* info = ModuleInfoProvider::instance()->getModuleInfo();
    const bool own = info != nullptr && mail.moduleNumber == info->getModuleNumber();
    // setText takes the mutex itself, so it must not be called with the lock held.
    setText(mail.textId, mail.text, own);
    const DataBaseIdent* changed = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        changed = m_textsChanged;
    }
    if (changed != nullptr && changed->id != DataBaseIdent::kNoId) {
        DataBaseAccess db;
        bool ok = false;
        const bool value = db.getBool(*changed, ok);
        db.setBool(*changed, !value);
    }
}

void TextMap::setTextsChangedItem(const DataBaseIdent* item)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Only the pointer is kept, so the ident must outlive its use by onTextMail.
    m_textsChanged = item;
}
