// LanguageEdit: the drop-down choice of the display language. Closed it
// shows the current language, by its flag when it has one, else by name,
// in a sunken box with the drop-down arrow; Enter or a press opens the list
// of every configured language, the highlighted one marked. Enter or a
// press on a row switches the string table to that language and has the
// whole GUI repainted; Escape closes the list and keeps the language.
//
// A language's flag comes as text of hexadecimal digit pairs: an image of
// the drawing layer's bitmap format, registered as
// "BMP_LANGUAGEEDIT_<bitmap id>". Text of odd length, a pair that is not
// hexadecimal or a header whose rows do not fit in the bytes gives no flag.
//
// In the HTML form (always, whatever the flag): a form with a list box of
// the languages, each option valued "langId:<id>".
#ifndef GUI_LANGUAGEEDIT_H
#define GUI_LANGUAGEEDIT_H

#include <vector>

#include "Base/globalization/ILanguageConfiguration.h"
#include "Gui/ChoiceList.h"
#include "ZelBasic/ZelStringUC.h"

namespace zel::globalization {
class ILanguageTable;
} // namespace zel::globalization

class LanguageEdit : public DropDownList {
public:
    // The languages of the program's language configuration and its string
    // table.
    LanguageEdit(int requiredLevel, ZelProcessBase* process, int x, int y, int width, int height, int align, int font,
                 int maxRows);
    // The given languages over the given table (not owned).
    LanguageEdit(int requiredLevel, ZelProcessBase* process, int x, int y, int width, int height, int align, int font,
                 int maxRows, zel::globalization::ILanguageTable& table,
                 const std::vector<zel::globalization::LanguageItem>& languages);

    bool produceHtml(ZelString& out, int context) override;
    void prepare() override;
    bool onActivate() override;
    void focusOut() override;
    void draw() override;

    int getSelected() const { return m_selected; }
    int getVisibleRows() const { return m_visibleRows; }
    int getRowHeight() const { return m_rowHeight; }
    // Whether the language at the index shows a flag.
    bool hasFlag(int index) const;

private:
    void onListPress(int x, int y) override;
    void construct(int width, int height);
    void applySelection();
    void syncSelection();
    void stepChoice(int direction) override;
    void chooseAndClose() override;
    void createFlagBitmap(const zel::globalization::LanguageItem& entry);
    void autoSize();
    int rowStart(int aw) const;
    void drawRowText(int r, int aw);
    void drawRowFlag(int r, int bitmapId, bool highlighted, int aw);

    zel::globalization::ILanguageTable& m_table;
    int m_maxRows;
    std::vector<zel::globalization::LanguageItem> m_languages;
    int m_selected = 0;
    ZelStringUC m_rowName;
    int m_closedHeight = 0;
    int m_rowHeight = 0;
    int m_visibleRows = 0;
    // The tops and heights of the rows of the last open draw.
    std::vector<int> m_rowTops;
    std::vector<int> m_rowHeights;
};

#endif
