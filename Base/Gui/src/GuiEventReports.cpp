/*
 * Turns event map entries into what the display shows, either a status event or a popup mail. For
 * a popup, the text can come from a linked database item, and the kind of input follows from the
 * type of an item whose id is itself stored in the database.
 */
#include "Gui/GuiEventReports.h"

#include "Base/Mail/GuiPopupMail.h"
#include "Base/Mail/ReportMail.h"
#include "Base/eventmap/EventMapItem.h"
#include "Base/globalization/StringTable.h"
#include "Gui/GuiMailSenders.h"
#include "Gui/GuiToolkit.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/database/DataBaseAccess.h"

namespace {

const char* const kReportsFile = "Base/Gui/Source/Gui/GuiProcess";

ZelStringUC linkedText(const DataBaseIdent& linked)
{
    DataBaseAccess db;
    bool ok = false;
    ZelStringUC text;
    switch (itemValueType(linked)) {
    case DB_KIND_LONG: {
        const std::int32_t textId = db.getLong(linked, ok);
        // After a failed read the text stays empty instead of showing the string of a meaningless
        // id.
        if (ok) {
            zel::globalization::StringTable::instance()->getText(textId, text);
        }
        break;
    }
    case DB_KIND_STRING_UC:
        db.getStringUC(linked, ok, text);
        break;
    case DB_KIND_STRING: {
        ZelString narrow;
        db.getString(linked, ok, narrow);
        text = ZelStringUC(narrow);
        break;
    }
    default:
        DebugInfo::reportAssert(kReportsFile, 496);
        break;
    }
    return text;
}

std::int32_t inputPopupKind(std::int32_t inputItem)
{
    DataBaseAccess db;
    bool ok = false;
    const std::int32_t entered = db.getLong(DataBaseIdent::own(inputItem), ok);
    if (!ok) {
        return 0;
    }
    // The input item holds the id of another item, and the type of that one decides: if 500 is
    // stored, item 500 is looked up.
    return gui::itemPopupKind(itemValueType(DataBaseIdent::own(entered)));
}

}  // namespace

namespace gui {

bool showsInStatusBar(const zel::eventreport::EventMapItem& item)
{
    return item.detailKind == 1 && item.eventClass >= 0 && item.eventClass <= 2 && item.detailId != 0;
}

StatusEvent statusEventOf(const zel::eventreport::EventMapItem& item)
{
    StatusEvent event;
    event.eventId = item.id;
    event.priority = item.level;
    event.kindWord = item.detailKind;
    event.eventClass = item.eventClass;
    event.statusBarFlag = item.detailKind;
    event.bitmapId = item.detailId;
    event.popupTextId = item.textId;
    event.inputItemId = item.ouDisplayId;
    return event;
}

bool reportPopup(const ReportMail& report, const zel::eventreport::EventMapItem& item, GuiPopupMail& popup)
{
    // On false the popup is left untouched.
    if (item.showToOperator == 0 || !report.getState()) {
        return false;
    }
    std::int32_t boomNumber = 0;
    std::int32_t boom = 0;
    report.getReportTypeRaw(boomNumber);
    report.getReportType(boom);
    if (item.itemIdent.id != DataBaseIdent::kNoId) {
        DataBaseIdent linked = item.itemIdent;
        // A boom of -2 selects unit 0; other values are used as the unit directly.
        linked.unit = boom == -2 ? 0 : boom;
        popup.setText(linkedText(linked));
    }
    // The words are laid out as in sendGuiPopup, so both have to change together.
    popup.setWord(4, item.textId);
    popup.setWord(5, boomNumber);
    popup.setWord(7, item.ouDisplayId);
    popup.setWord(8, item.detailId);
    popup.setWord(1, item.ouDisplayId == -1 ? gui::kPopupWithoutItem : inputPopupKind(item.ouDisplayId));
    return true;
}

}  // namespace gui
