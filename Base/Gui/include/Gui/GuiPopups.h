// GuiPopups: the popups that other processes ask the GUI process to show,
// and the one that waits for an answer.
//
// A popup request (GuiPopupMail, -115) carries in its words: 1 the popup
// kind (the menu to show), 2 the answer code, 3 the requester's process id
// (0: none), 4 the text id, 5 the popup number, 6 the answer value, 7 the
// input item (-1: none; it holds the id of the item to be entered), 8 the
// bitmap id; and a 16-bit text. Showing it writes the GUI items the popup
// menus read: -100001 text id, -100002 number, -100060 text; with an input
// item -100134 text id, -100135 bitmap id, -100136 the input item's value;
// without one -100137 text id and -100138 bitmap id.
//
// While a modal menu is shown, requests are held in arrival order, at most
// 100; a further one is refused with a failed check. A command button of a
// shown popup answers its requester with a GuiPopupMail: word 2 the
// button's code, word 6 the answer value. Everything here runs on the GUI
// process thread.
#ifndef GUI_GUIPOPUPS_H
#define GUI_GUIPOPUPS_H

#include <cstdint>
#include <deque>

#include "ZelGeneral/mail/ZelMail.h"

class EventInfoMail;
class GuiPopupMail;
class ZelProcessBase;

class GuiPopups {
public:
    static constexpr std::size_t kHeldLimit = 100;

    // Keeps a request until no modal menu is shown; false when full.
    bool hold(const ZelMail& request);
    // The oldest request held, if any.
    bool takeHeld(ZelMail& request);
    std::size_t heldCount() const { return m_held.size(); }

    // Writes the popup's items and remembers its requester; answers the
    // menu to show (the popup kind).
    std::int32_t show(const GuiPopupMail& popup);
    // Writes the items of an event's information; answers the menu to
    // show: -31 without an input item, -35 or -36 for an item to be entered
    // of type long or double, -31 for another type.
    static std::int32_t showEventInfo(const EventInfoMail& info);

    bool isPending() const { return m_pending; }
    // Sends the answer to the requester of the popup shown, if one waits.
    void answer(ZelProcessBase& from, std::int32_t code);

private:
    std::deque<ZelMail> m_held;
    bool m_pending = false;
    std::int32_t m_requester = 0;
    std::int32_t m_answerValue = 0;
};

#endif
