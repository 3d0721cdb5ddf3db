// GuiEventReports: what the GUI process makes of an event report
// (ReportMail, -113) with the event's catalog entry.
//
// An entry with the status-bar kind (1), class 0, 1 or 2 and a status
// bitmap gives the status bar an event symbol; the report's state sets or
// clears it for the report's boom (0..3; any other boom number: every
// unit). An entry shown to the operator asks, while the event is set, for
// a popup: kind -4 without an input item, else -35 or -36 for a long or
// double item to be entered (the input item holds its id), another type
// leaving the kind at 0; the text id, the report's boom number as the
// popup's number, the text of the entry's linked item (read at the boom,
// 0 for no boom: a long names a string-table text, a string is taken as it
// is, another type is a failed check, line 496, and no text), the input
// item and the status bitmap.
#ifndef GUI_GUIEVENTREPORTS_H
#define GUI_GUIEVENTREPORTS_H

#include "Gui/StatusSymbols.h"

class GuiPopupMail;
class ReportMail;

namespace zel::eventreport {
struct EventMapItem;
} // namespace zel::eventreport

namespace gui {

bool showsInStatusBar(const zel::eventreport::EventMapItem& item);
StatusEvent statusEventOf(const zel::eventreport::EventMapItem& item);
// Fills the popup a report asks for; false when it asks for none.
bool reportPopup(const ReportMail& report, const zel::eventreport::EventMapItem& item, GuiPopupMail& popup);

}  // namespace gui

#endif
