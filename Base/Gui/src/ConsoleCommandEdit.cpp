/*
 * Edits a one-line command, sends it to the selected module and waits for the result, keeping
 * successful commands in a history. Key -2 opens the line and, while editing, sends it; m_ready
 * then stays false until onUpdateRequest finds a nonzero result. sendCommand and resultItem choose
 * by the same m_targetModule, because the answer has to be awaited where the command went.
 */
#include "Gui/ConsoleCommandEdit.h"

#include "Base/aid/BaseAidProcess.h"
#include "Base/items/BaseLocalDbTable.h"
#include "Base/module/CurrentModule.h"
#include "Gfx/Gfx.h"
#include "Base/Mail/ConsoleCommandMail.h"
#include "Gui/Draw.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelGeneral/process/ProcessMap.h"
#include "ZelGeneral/process/ZelProcessBase.h"

ConsoleCommandEdit::ConsoleCommandEdit(int requiredLevel, ZelProcessBase* process, int x, int y, int width,
                                       int height)
    : GuiControl(requiredLevel, process, x, y, width, height, false), m_text("OK")
{
    m_selectable = true;
}

bool ConsoleCommandEdit::focusIn()
{
    m_focused = true;
    return true;
}

void ConsoleCommandEdit::focusOut()
{
    m_focused = false;
    // While a command still waits for its result, its line stays in m_text, since onUpdateRequest
    // will put it into the history.
    if (m_ready) {
        m_text = "OK";
        m_editing = false;
    }
}

bool ConsoleCommandEdit::onActivate()
{
    bool ok = false;
    m_targetModule = m_db.getLong(DataBaseIdent::own(BaseLocalDbTable::kConsoleModuleSelection), ok);
    return true;
}

DataBaseIdent ConsoleCommandEdit::resultItem() const
{
    if (m_targetModule == currentModuleNumber()) {
        return DataBaseIdent::own(kOwnResultItem);
    }
    return DataBaseIdent(BaseAidProcess::kStatusItem, getModuleIndex(m_targetModule), 0);
}

void ConsoleCommandEdit::sendCommand(const ZelString& command)
{
    if (m_owner == nullptr) {
        return;
    }
    const ConsoleCommandMail mail(command);
    ProcessMap* map = ProcessMap::instance();
    if (m_targetModule == currentModuleNumber()) {
        m_owner->send(ProcessIdent(map->getLocalProcessId(kLocalCommander)), mail);
    } else {
        m_owner->send(map->getProcessIdent(BaseAidProcess::kLogicalNumber, m_targetModule), mail);
    }
}

void ConsoleCommandEdit::onUpdateRequest(int timerId)
{
    if (timerId != m_updateTimerId) {
        return;
    }
    const DataBaseIdent item = resultItem();
    bool ok = false;
    const std::int32_t result = m_db.getLong(item, ok);
    // Zero means that no result has arrived yet, so a later timer call looks again.
    if (!ok || result == 0) {
        return;
    }
    // Without this reset the old result would be taken as the answer to the next command.
    m_db.setLong(item, 0);
    if (result == 1) {
        // An empty command can succeed but leaves no history entry. At full capacity the oldest
        // entry makes room.
        if (!m_command.isEmpty()) {
            if (static_cast<int>(m_history.size()) >= kHistoryCapacity) {
                m_history.pop_front();
            }
            // The whole line is stored, with its prompt and its blank end cell, so that show can
            // put it back ready for editing.
            m_history.push_back(m_text);
        }
        m_text = "OK";
    } else {
        m_text = "????";
    }
    redraw();
    m_ready = true;
}

void ConsoleCommandEdit::show(long historyPosition)
{
    m_historyPos = historyPosition;
    m_browsing = true;
    m_text = m_history[static_cast<std::size_t>(historyPosition)];
    m_cursor = static_cast<int>(m_text.getLength()) - 1;
}

bool ConsoleCommandEdit::handleKeyDown(int key)
{
    // Typed characters arrive as their character code less 532: -500 is the space, 32, and -406 is
    // the tilde, 126.
    const bool typed = key >= -500 && key <= -406;
    if (!m_editing) {
        if (key != -2 && !(typed && m_ready)) {
            return false;
        }
        if (m_ready) {
            // An edited line has two prompt cells, then the command, then one blank end cell where
            // the cursor can stand. The cursor therefore ranges from 2 to n - 1, and both are 2 on
            // this fresh line.
            m_text = ">  ";
            m_editing = true;
            m_browsing = false;
            m_insert = false;
            m_cursor = 2;
        }
        if (!typed) {
            redraw();
            return true;
        }
        // A character typed on the idle edit starts the line with it.
    }
    const int n = static_cast<int>(m_text.getLength());
    const long newest = static_cast<long>(m_history.size()) - 1;
    if (typed) {
        const char c[2] = {static_cast<char>(key + 532), 0};
        // On the end cell both modes act alike: the character replaces the blank and a new blank
        // is appended. Typing one letter into the fresh line makes its length 4 and moves the
        // cursor from 2 to 3.
        if (m_insert && m_cursor < n - 1) {
            m_text = m_text.left(m_cursor) + ZelString(c) + m_text.mid(m_cursor, n - m_cursor);
        } else {
            const bool onCell = m_cursor == n - 1;
            m_text = m_text.left(m_cursor) + ZelString(c) + m_text.mid(m_cursor + 1, n - m_cursor - 1);
            if (onCell) {
                m_text += " ";
            }
        }
        ++m_cursor;
    } else {
        switch (key) {
        case -2:
            // Cuts off the two prompt cells and the end cell: a line of length 7 gives the 4
            // characters from index 2.
            m_command = m_text.mid(2, n - 3);
            sendCommand(m_command);
            m_editing = false;
            // Blocks a new line until the result has arrived, because opening one requires
            // m_ready.
            m_ready = false;
            break;
        case -3:
            releaseFocus();
            takeFocus();
            break;
        case -4:
            // The first press shows the newest entry; further presses go back one at a time and
            // stop at entry 0.
            if (m_browsing) {
                show(m_historyPos > 0 ? m_historyPos - 1 : 0);
            } else if (!m_history.empty()) {
                show(newest);
            }
            break;
        case -5:
            if (m_browsing) {
                show(m_historyPos < newest ? m_historyPos + 1 : newest);
            }
            break;
        case -6:
            if (m_cursor > 2) --m_cursor;
            break;
        case -7:
            if (m_cursor < n - 1) ++m_cursor;
            break;
        case -16:
            // At cell 2 the only thing to the left is the prompt, which must stay.
            if (m_cursor >= 3) {
                --m_cursor;
                m_text = m_text.left(m_cursor) + m_text.mid(m_cursor + 1, n - m_cursor - 1);
            }
            break;
        case -17: m_insert = !m_insert; break;
        case -18:
            // The blank end cell must stay too, as the cursor needs it to append and key -2 cuts
            // it off.
            if (m_cursor < n - 1) {
                m_text = m_text.left(m_cursor) + m_text.mid(m_cursor + 1, n - m_cursor - 1);
            }
            break;
        case -19: m_cursor = 2; break;
        case -20: m_cursor = n - 1; break;
        case -21:
            if (!m_history.empty()) show(0);
            break;
        case -22:
            if (m_browsing) show(newest);
            break;
        default: return false;
        }
    }
    redraw();
    return true;
}

void ConsoleCommandEdit::draw()
{
    drawBevelFrame(m_x, m_y, m_width, m_height, true, 0, 0);
    selectFont(2);
    gfxSetTextAlign(0);
    if (!m_editing) {
        applyTextColors(m_focused ? 4 : 0);
        drawText(m_text.c_str(), static_cast<int>(m_text.getLength()), m_x + 5, m_y + 5, false);
        return;
    }
    // Characters are drawn one by one so that the cell under the cursor can take another colour;
    // the measured width of each places the next.
    int cx = m_x + 5;
    for (int i = 0; i < m_text.getLength(); ++i) {
        applyTextColors(i == m_cursor ? 1 : 0);
        drawText(m_text.c_str() + i, 1, cx, m_y + 5, false);
        int w = 0;
        int h = 0;
        gfxGetTextExtent(m_text.c_str() + i, 1, &w, &h);
        cx += w;
    }
}
