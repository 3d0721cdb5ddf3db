#include "Gui/VoBaseStatusView.h"

#include <cstdio>
#include <string>

#include "Base/config/BaseConfigurationSet.h"
#include "Base/globalization/StringTable.h"
#include "Base/iotable/IoTable.h"
#include "Gui/Cp1252.h"
#include "Gui/HtmlFormatter.h"
#include "Gui/StatusUnit.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/IModuleInfo.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelGeneral/database/DataBaseAccess.h"

namespace {

const char* const kStatusViewFile = "Base/Gui/Source/Gui/VoBaseStatusView";
const DataBaseIdent kNoItem = DataBaseIdent::own(-1);
constexpr int kDisplayTick = -1;

const BaseConfigurationSet* g_versions = nullptr;

int indexOf(int moduleNumber)
{
    return ModuleInfoProvider::instance()->getModuleInfo()->getModuleIndexOf(moduleNumber);
}

// The version configurations fill unused places with blanks.
ZelString trimmed(const ZelString& text)
{
    const std::string s(text.c_str());
    const std::size_t first = s.find_first_not_of(' ');
    if (first == std::string::npos) {
        return ZelString("");
    }
    return ZelString(s.substr(first, s.find_last_not_of(' ') - first + 1).c_str());
}

}  // namespace

VoBaseStatusView::VoBaseStatusView(int requiredLevel, ZelProcessBase* process, StatusPage& page, int row, int x,
                                   int y, int align, int font, bool inHtml)
    : StrBaseView(requiredLevel, process, kNoItem, x, y, -1, align, font, inHtml), m_page(page), m_row(row)
{
    zel::globalization::StringTable::instance();
}

void VoBaseStatusView::setExpectedVersions(const BaseConfigurationSet* set) { g_versions = set; }

int VoBaseStatusView::unitNumber() { return getStatusUnitNo(); }

int VoBaseStatusView::unitIndex() { return indexOf(getStatusUnitNo()); }

int VoBaseStatusView::secondIndex()
{
    const int second = getStatusParentUnitNo();
    return second == -1 ? -1 : indexOf(second);
}

bool VoBaseStatusView::hasSecondNumber() { return secondIndex() != -1; }

bool VoBaseStatusView::onActivate()
{
    if (!m_page.subscribed) {
        bool ok = false;
        const std::int32_t unit = DataBaseAccess().getLong(DataBaseIdent::own(kSelectedUnitItem), ok);
        if (ok) {
            statusUnitId = unit;
        }
        subscribeFamily();
        m_page.subscribed = true;
    }
    updateText();
    return true;
}

bool VoBaseStatusView::onDeactivate()
{
    if (m_page.subscribed) {
        unsubscribeFamily();
        m_page.subscribed = false;
    }
    return true;
}

void VoBaseStatusView::onUpdateRequest(int id)
{
    if (id != m_updateTimerId) {
        return;
    }
    readFamily();
    updateText();
    invalidate();
    paint(false);
}

void VoBaseStatusView::updateText()
{
    m_text = ZelStringUC();
    if (!rowText(m_row, m_text)) {
        DebugInfo::reportAssertValue(kStatusViewFile, 95, m_row);
        m_text = ZelStringUC();
    }
}

bool VoBaseStatusView::hasData() const { return m_unitStatus.isAlive(statusUnitId); }

void VoBaseStatusView::nameRow(ZelStringUC& text) const
{
    text = widenCp1252(ModuleInfoProvider::instance()->getModuleInfo()->getModuleName(unitNumber()));
}

bool VoBaseStatusView::decoderRowText(int row, std::int32_t firstModule, std::uint32_t word,
                                      int versionConfigurationId, ZelStringUC& text) const
{
    switch (row) {
    case 0: {
        zel::io::IIoTable* table = zel::io::GlobalIoTableProvider::instance()->getIoTable();
        const char* name = table != nullptr ? table->getConnectorName(unitIndex() + firstModule) : "";
        if (name != nullptr && name[0] != 0) {
            text = widenCp1252(ZelString(name));
        } else {
            nameRow(text);
        }
        return true;
    }
    case 1: stateRow(text); return true;
    case 2: versionRow(static_cast<std::uint16_t>(word >> 16), versionConfigurationId, text); return true;
    case 3: emergencyRow(text); return true;
    case 4: {
        if (!hasData()) {
            append(text, "-");
            return true;
        }
        char volts[32];
        std::snprintf(volts, sizeof volts, "%.1f V", ((word >> 8) & 0xFFU) * 0.2);
        append(text, volts);
        return true;
    }
    default: return false;
    }
}

void VoBaseStatusView::stateRow(ZelStringUC& text) const { textOf(hasData() ? -266 : -265, text); }

void VoBaseStatusView::emergencyRow(ZelStringUC& text) const
{
    static constexpr std::uint16_t kCodes[] = {0x1000, 0x6100, 0x6101, 0x6102, 0x6200};
    for (std::int32_t k = 0; k < 5; ++k) {
        if (!m_unitStatus.hasEmergencyError(statusUnitId, kCodes[k])) {
            continue;
        }
        if (text.getLength() != 0) {
            append(text, ", ");
        }
        ZelStringUC name;
        textOf(-280 - k, name);
        text += name;
    }
}

void VoBaseStatusView::versionRow(std::uint16_t word, int versionConfigurationId, ZelStringUC& text) const
{
    char version[16];
    std::snprintf(version, sizeof version, "%d.%d", word & 0xFF, (word >> 8) & 0xFF);
    const bool data = hasData();
    ZelString expected;
    const bool compared = expectedVersion(versionConfigurationId, expected);
    ZelString out(data || compared ? version : "-");
    if (compared && !(expected == out)) {
        out = data ? version : "-";
        out += " (";
        out += expected;
        out += ")";
    }
    text = widenCp1252(out);
}

const BaseConfigurationSet* VoBaseStatusView::expectedVersions() { return g_versions; }

bool VoBaseStatusView::expectedVersion(int versionConfigurationId, ZelString& text)
{
    if (g_versions == nullptr) {
        return false;
    }
    for (const auto& configuration : g_versions->versions) {
        if (configuration->getConfigurationId() == versionConfigurationId) {
            text = trimmed(configuration->getVersion());
            return true;
        }
    }
    return false;
}

void VoBaseStatusView::textOf(std::int32_t textId, ZelStringUC& text)
{
    zel::globalization::StringTable::instance()->getText(textId, text);
}

void VoBaseStatusView::append(ZelStringUC& text, const char* plain) { text += widenCp1252(ZelString(plain)); }

bool VoBaseStatusView::produceHtml(ZelString& out, int)
{
    if (!m_inHtml) {
        return false;
    }
    // Only the text: a page put into HTML is not shown, so it subscribes
    // nothing.
    updateText();
    ZelString text;
    if (!narrowCp1252(m_text, text)) {
        text = "Unicode not supported!";
    }
    m_htmlFormatter->setPosition(m_x, m_y, m_align, 0, 0);
    m_htmlFormatter->setFontSize(m_font);
    out = m_htmlFormatter->element(text.c_str());
    return true;
}
