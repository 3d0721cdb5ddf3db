/*
 * Shows a drop-down list of languages, each row as a flag image or as the language's name, and
 * switches the language table to the chosen one. Construction turns each entry's hex text into a
 * bitmap, kept in a map shared by the controls, and then fixes the closed size. draw records where
 * the rows lie and onListPress reads those records, so a press is matched against the last
 * drawing. m_selected is a position in m_languages, while the table works with the entry's own
 * index; syncSelection and applySelection translate between the two.
 */
#include "Gui/LanguageEdit.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>

#include "Base/config/LanguageConfiguration.h"
#include "Base/globalization/LanguageConfigurationImpl.h"
#include "Base/globalization/StringTable.h"
#include "Gfx/Gfx.h"
#include "Gui/Draw.h"
#include "Gui/StrBaseView.h"

using zel::globalization::LanguageItem;

namespace {

// The flag images made so far, by bitmap id, with their names: the drawing
// layer keeps the pointers for the life of the program.
struct FlagImage {
    std::vector<unsigned char> bytes;
    std::string name;
};

// Holding the images through unique_ptr keeps each FlagImage at a fixed address while the map
// grows, so the registered pointers stay valid.
std::map<int, std::unique_ptr<FlagImage>>& flagImages()
{
    static std::map<int, std::unique_ptr<FlagImage>> s_images;
    return s_images;
}

// Returns -1 for a character that is no hex digit, which the caller uses to drop the whole image.
int hexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Low byte first: the bytes 0x2C 0x01 give 44 + 256 = 300. The caller must make sure that at + 1
// lies within the vector.
int imageWord(const std::vector<unsigned char>& b, std::size_t at) { return b[at] | (b[at + 1] << 8); }

// The header of a bitmap record names one of the three formats and rows
// that lie within the bytes.
bool imageFits(const std::vector<unsigned char>& b)
{
    // The header takes 12 bytes; a shorter record must be refused before the words below are read.
    if (b.size() < 12) {
        return false;
    }
    const int width = imageWord(b, 0);
    const int height = imageWord(b, 2);
    const int bytesPerRow = imageWord(b, 6);
    const int bits = imageWord(b, 8);
    const int planes = imageWord(b, 10);
    const bool nibbles = bits == 4 && planes == 1;
    if (!(bits == 1 && (planes == 1 || planes == 4)) && !nibbles) {
        return false;
    }
    // Bytes a row needs at least, rounded up: 10 pixels take 2 bytes at one bit each and 5 bytes
    // as nibbles.
    const long long needRow = nibbles ? (width + 1) / 2 : (width + 7) / 8;
    const long long rows = static_cast<long long>(height) * planes;
    // A 16 by 10 image with 4 planes and 2 bytes per row needs 12 + 40 * 2 = 92 bytes. The
    // arithmetic is done in long long so that large header words cannot overflow it.
    return bytesPerRow >= needRow && 12 + rows * bytesPerRow <= static_cast<long long>(b.size());
}

std::vector<LanguageItem> programLanguages()
{
    // Built on the first call only; later controls read their items from the same configuration.
    static zel::globalization::LanguageConfigurationImpl s_languages(LanguageConfiguration::programOptions());
    std::vector<LanguageItem> items;
    for (std::int32_t i = 0; i < s_languages.getLanguageCount(); ++i) {
        items.push_back(s_languages.getLanguageItem(i));
    }
    return items;
}

}  // namespace

LanguageEdit::LanguageEdit(int requiredLevel, ZelProcessBase* process, int x, int y, int width, int height,
                           int align, int font, int maxRows)
    : DropDownList(requiredLevel, process, x, y, width, height, true),
      m_table(*zel::globalization::StringTable::instance()), m_maxRows(maxRows), m_languages(programLanguages())
{
    // Alignment and font are set before construct, because autoSize measures the names in m_font.
    m_align = align;
    m_font = font;
    construct(width, height);
}

LanguageEdit::LanguageEdit(int requiredLevel, ZelProcessBase* process, int x, int y, int width, int height,
                           int align, int font, int maxRows, zel::globalization::ILanguageTable& table,
                           const std::vector<LanguageItem>& languages)
    : DropDownList(requiredLevel, process, x, y, width, height, true), m_table(table), m_maxRows(maxRows),
      m_languages(languages)
{
    m_align = align;
    m_font = font;
    construct(width, height);
}

void LanguageEdit::construct(int width, int height)
{
    m_selectable = true;
    for (const LanguageItem& entry : m_languages) {
        createFlagBitmap(entry);
    }
    // A given size counts only if both numbers are nonzero; otherwise both are measured.
    // m_closedHeight keeps the closed height apart, since draw overwrites m_height while the list
    // is open.
    if (width != 0 && height != 0) {
        m_width = width;
        m_closedHeight = m_height = height;
    } else {
        autoSize();
        m_closedHeight = m_height;
    }
}

// Decodes two hex digits per byte, checks the result and registers it under the entry's number. An
// empty or odd-length text, a bad digit or a header that does not fit leaves nothing registered,
// and the row then shows the name instead. A number already in the map is skipped, so several
// controls share one image.
void LanguageEdit::createFlagBitmap(const LanguageItem& entry)
{
    const long k = entry.bitmap.getLength();
    if (k == 0 || k % 2 != 0 || flagImages().count(entry.number) != 0) {
        return;
    }
    auto image = std::make_unique<FlagImage>();
    image->bytes.resize(static_cast<std::size_t>(k / 2));
    const char* text = entry.bitmap.c_str();
    for (long i = 0; i < k / 2; ++i) {
        const int high = hexDigit(text[2 * i]);
        const int low = hexDigit(text[2 * i + 1]);
        if (high < 0 || low < 0) {
            return;
        }
        // "1F" becomes 1 * 16 + 15 = 31.
        image->bytes[static_cast<std::size_t>(i)] = static_cast<unsigned char>(high * 16 + low);
    }
    if (!imageFits(image->bytes)) {
        return;
    }
    image->name = "BMP_LANGUAGEEDIT_" + std::to_string(entry.number);
    registerBitmap(image->bytes.data(), entry.number, image->name.c_str(), static_cast<int>(image->bytes.size()),
                   imageWord(image->bytes, 0), imageWord(image->bytes, 2));
    // Moving the unique_ptr hands over ownership without moving the FlagImage, so the data and
    // name pointers just registered still hold.
    flagImages()[entry.number] = std::move(image);
    gfxLoadBitmaps();
}

// Decides between flag and name for a row. The map lookup matters because an entry can carry
// bitmap text that createFlagBitmap turned down.
bool LanguageEdit::hasFlag(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_languages.size())) {
        return false;
    }
    const LanguageItem& entry = m_languages[static_cast<std::size_t>(index)];
    return entry.number != 0 && !entry.bitmap.isEmpty() && flagImages().count(entry.number) != 0;
}

void LanguageEdit::autoSize()
{
    int aw = 0;
    int ah = 0;
    arrowSize(aw, ah);
    selectFont(m_font);
    int widest = 0;
    int lastHeight = 0;
    for (const LanguageItem& entry : m_languages) {
        int w = 0;
        gfxGetTextExtentW(textUnits(entry.displayName), static_cast<int>(entry.displayName.getLength()), &w,
                          &lastHeight);
        widest = std::max(widest, w);
    }
    // With an arrow 16 wide and a widest name of 80 the control becomes 108 wide. An empty list
    // still leaves room for the arrow.
    m_width = aw + widest + 12;
    m_height = std::max(ah + 8, lastHeight + 8);
}

// Finds the x at which row content is drawn for the current alignment, leaving room for the arrow.
// With m_x 100 and an arrow 16 wide the results are 102, 88 and 76.
int LanguageEdit::rowStart(int aw) const
{
    switch (m_align) {
    case 0: return m_x + 2;
    case 1: return m_x - aw / 2 - 4;
    default: return m_x - aw - 8;
    }
}

void LanguageEdit::drawRowText(int r, int aw)
{
    gfxDrawTextW(textUnits(m_rowName), static_cast<int>(m_rowName.getLength()), rowStart(aw), m_y + r, false);
}

void LanguageEdit::drawRowFlag(int r, int bitmapId, bool highlighted, int aw)
{
    if (highlighted) {
        gfxSetTextColors(15, 4);
    } else {
        gfxSetTextColors(m_textColor, m_backColor);
    }
    gfxDrawBitmap(bitmapId, rowStart(aw), m_y + r);
}

// Draws the closed field or the open list, then the arrow button on top. The row records are
// cleared first, so a closed control has no rows to hit.
void LanguageEdit::draw()
{
    const bool c = acceptsInput();
    selectFont(m_font);
    gfxSetTextAlign(m_align);
    int aw = 0;
    int ah = 0;
    arrowSize(aw, ah);
    applyTextColors(c ? 0 : 8);
    const int left = alignedLeft(m_align, m_x, m_width);
    m_rowTops.clear();
    m_rowHeights.clear();
    if (!m_open) {
        // Undoes the taller height that an open list left in m_height.
        m_height = m_closedHeight;
        drawBevelFrame(left, m_y, m_width, m_height, true, m_backColor, 1);
        if (m_selected >= 0 && m_selected < static_cast<int>(m_languages.size())) {
            const LanguageItem& entry = m_languages[static_cast<std::size_t>(m_selected)];
            if (hasFlag(m_selected)) {
                drawRowFlag(2, entry.number, false, aw);
            } else {
                m_rowName = entry.displayName;
                drawRowText(2, aw);
            }
        }
    } else {
        int xw = 0;
        gfxGetTextExtent("X", 1, &xw, &m_rowHeight);
        const int count = static_cast<int>(m_languages.size());
        m_visibleRows = m_maxRows > 0 ? std::min(count, m_maxRows) : count;
        m_height = m_visibleRows * m_rowHeight + 4;
        drawBevelFrame(left, m_y, m_width, m_height, true, m_backColor, 1);
        // Scrolls just far enough to show the selection as the last row: with 5 visible rows and
        // position 7 the list starts at 3 and shows 3 to 7. onListPress repeats this formula, so
        // the two must change together.
        const int first = m_selected >= m_visibleRows ? m_selected - m_visibleRows + 1 : 0;
        int r = 2;
        for (int i = first; i < first + m_visibleRows && i < count; ++i) {
            const bool highlighted = i == m_selected;
            applyTextColors(highlighted ? (c ? 4 : 9) : (c ? 0 : 8));
            const LanguageItem& entry = m_languages[static_cast<std::size_t>(i)];
            int rowHeight = m_rowHeight;
            if (hasFlag(i)) {
                int bw = 0;
                int bh = 0;
                gfxGetBitmapSize(entry.number, &bw, &bh);
                drawRowFlag(r, entry.number, highlighted, aw);
                // A flag taller than the text stretches its row, which is why tops and heights are
                // recorded row by row.
                rowHeight = std::max(bh, m_rowHeight);
            } else {
                m_rowName = entry.displayName;
                drawRowText(r, aw);
            }
            m_rowTops.push_back(r);
            m_rowHeights.push_back(rowHeight);
            r += rowHeight;
        }
    }
    if (m_focused) {
        gfxSetTextColors(15, 4);
    } else {
        gfxSetTextColors(m_enabled ? m_textColor : m_altTextColor, m_backColor);
    }
    drawArrowButton(left, m_y, 4, m_backColor);
}

// Takes the selection from the table's current language. If no entry has that index, the first
// position stays selected.
void LanguageEdit::syncSelection()
{
    m_selected = 0;
    const std::int32_t current = m_table.getLanguage();
    for (std::size_t i = 0; i < m_languages.size(); ++i) {
        if (m_languages[i].index == current) {
            m_selected = static_cast<int>(i);
            return;
        }
    }
}

void LanguageEdit::applySelection()
{
    // The range test also covers an empty list, where syncSelection leaves position 0.
    if (m_selected >= 0 && m_selected < static_cast<int>(m_languages.size())) {
        m_table.selectLanguage(m_languages[static_cast<std::size_t>(m_selected)].index);
    }
}

// Moves the selection one place and wraps at both ends without touching the table. With 3
// languages a backward step from 0 gives (0 + 2) % 3 = 2. With fewer than two languages there is
// nothing to choose and the list closes.
void LanguageEdit::stepChoice(int direction)
{
    const int count = static_cast<int>(m_languages.size());
    if (count < 2) {
        m_open = false;
        return;
    }
    m_selected = (m_selected + (direction > 0 ? 1 : count - 1)) % count;
}

void LanguageEdit::chooseAndClose()
{
    applySelection();
    // Reads the language back, so the closed field shows what the table now reports rather than
    // what was asked for.
    syncSelection();
    m_open = false;
    requestRepaint();
}

void LanguageEdit::onListPress(int, int y)
{
    // Computed before m_selected changes, because it must match the first row of the list as
    // drawn.
    const int first = m_selected >= m_visibleRows ? m_selected - m_visibleRows + 1 : 0;
    for (std::size_t i = 0; i < m_rowTops.size(); ++i) {
        const int top = m_y + m_rowTops[i];
        // Both edges are excluded: a row at 100 with height 16 takes y from 101 to 115. A press
        // that meets no row keeps the selection, which is still applied as the list closes.
        if (y > top && y < top + m_rowHeights[i]) {
            m_selected = first + static_cast<int>(i);
            break;
        }
    }
    chooseAndClose();
}

void LanguageEdit::focusOut()
{
    m_focused = false;
    // Drops a choice that was stepped to but not applied, by going back to the table's language.
    syncSelection();
    m_open = false;
    requestRepaint();
}

bool LanguageEdit::onActivate()
{
    syncSelection();
    return true;
}

// Selects the table's language again, or the first entry if the table's language is not in the
// list.
void LanguageEdit::prepare()
{
    syncSelection();
    applySelection();
}

bool LanguageEdit::produceHtml(ZelString& out, int)
{
    const std::int32_t current = m_table.getLanguage();
    syncSelection();
    m_htmlFormatter->setPosition(m_x, m_y, 0, 0, 0);
    m_htmlFormatter->setFontSize(m_font);
    out = "<FORM ";
    out += m_htmlFormatter->getHeading();
    out += m_htmlFormatter->getStyle();
    out += " METHOD=\"GET\">\n<SELECT name=\"language\" onchange=\"submitForm(this.value)\">";
    for (const LanguageItem& entry : m_languages) {
        // Compares with the language read at the start, not with m_selected, so no option is
        // marked when the current language is not listed.
        out += entry.index == current ? "<OPTION SELECTED " : "<OPTION ";
        ZelString value;
        value.format("value=\"langId:%i\">", static_cast<int>(entry.index));
        out += value;
        ZelString name;
        for (long i = 0; i < entry.displayName.getLength(); ++i) {
            name.appendChar(static_cast<char>(entry.displayName[i] & 0xFF));
        }
        out += htmlEscape(name.c_str());
    }
    out += "</SELECT></FORM>";
    return true;
}
