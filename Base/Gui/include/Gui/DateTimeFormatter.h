// DateTimeFormatter: fills a date or time pattern from the GUI clock.
// Placeholders, replaced in this order wherever they stand: "dddd" the day
// name (string-table text -1100 - day of week, Sunday 0), "yyyy" the year,
// "MM" the month, "dd" the day, "HH" the hour, "mm" the minute, "ss" the
// second (two digits each, the year four). Other text is kept as it is.
//
//     DateTimeFormatter::format(getGuiClock(), "HH:mm:ss", text);
#ifndef GUI_DATETIMEFORMATTER_H
#define GUI_DATETIMEFORMATTER_H

#include "Gui/GuiToolkit.h"
#include "ZelBasic/ZelStringUC.h"

class DateTimeFormatter {
public:
    // A day of week outside 0..6 is a failed check and takes text id 0.
    static void format(const GuiClock& clock, const char* pattern, ZelStringUC& result);
};

#endif
