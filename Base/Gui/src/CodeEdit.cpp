#include "Gui/CodeEdit.h"

#include <algorithm>
#include <cstring>

#include "Base/login/ACLHandler.h"
#include "Gfx/Gfx.h"
#include "Gui/Draw.h"
#include "Gui/TextMap.h"
#include "Hw/LocalTimeRecord.h"
#include "Hw/os_shell_time.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/ZelDateTime.h"
#include "ZelBasic/ZelSystemTime.h"

namespace {

const char* const kCodeEditFile = "Base/Gui/Source/Gui/CodeEdit";
constexpr long kValidityTextId = -99994;

const char* const kCodeLevelNames[] = {"BAD", "NO", "OP", "OP2", "OP3", "OP4", "SE", "SE2", "VO", "VOP", "DEV"};

ZelDateTime nowAsDateTime()
{
    OSH_LocalTime local{};
    return OSH_toDateTime(OSH_getLocalTime(local));
}

bool atOrAfter(const ZelDateTime& a, const ZelDateTime& b)
{
    return a.getDays() > b.getDays() || (a.getDays() == b.getDays() && a.getMilliseconds() >= b.getMilliseconds());
}

}  // namespace

CodeEdit::CodeEdit(int requiredLevel, ZelProcessBase* process, const std::vector<ZelString>& codes, int x, int y,
                   int width, int height, int, int, bool inHtml)
    : GuiControl(requiredLevel, process, x, y, width, height, inHtml), m_acl(zel::login::ACLHandler::instance())
{
    m_selectable = true;
    m_acl->setCodes(codes);
}

const char* CodeEdit::levelName(int level)
{
    if (level < -1 || level > 9) {
        return nullptr;
    }
    return kCodeLevelNames[level + 1];
}

void CodeEdit::report(int textId) { m_db.setLong(DataBaseIdent::own(-100003), textId); }

bool CodeEdit::validityPassed() { return atOrAfter(nowAsDateTime(), m_acl->getValidThrough()); }

bool CodeEdit::onActivate()
{
    TextMap& texts = TextMap::instance();
    if (m_changeMode) {
        for (int id : {-100029, -100030, -100032, -100031}) {
            m_db.setLong(DataBaseIdent::own(id), -1);
        }
        report(-57);
        m_changeState = 0;
        m_code = "";
    } else {
        report(-6);
    }
    m_db.setBool(DataBaseIdent::own(-100028), false);
    if (m_acl->isIdFileValid()) {
        m_db.setLong(DataBaseIdent::own(-100029), -72);
        m_db.setLong(DataBaseIdent::own(-100030), -73);
        m_db.setLong(DataBaseIdent::own(-100032), m_acl->getLevelStringId());
        const ZelDateTime validThrough = m_acl->getValidThrough();
        if (validThrough != ZelDateTime()) {
            m_db.setLong(DataBaseIdent::own(-100031), -76);
            if (validityPassed()) {
                report(-68);
            }
        } else {
            m_db.setLong(DataBaseIdent::own(-100031), -74);
        }
        const ZelSystemTime date = validThrough.toSystemTime();
        ZelString text;
        text.format("%04d-%02d-%02d", date.year, date.month, date.day);
        texts.setText(kValidityTextId, ZelStringUC(text), true);
    } else {
        texts.setText(kValidityTextId, ZelStringUC(u""), true);
        for (int id : {-100029, -100030, -100032, -100031}) {
            m_db.setLong(DataBaseIdent::own(id), -1);
        }
    }
    m_db.setBool(DataBaseIdent::own(-100028), true);
    return true;
}

bool CodeEdit::focusIn()
{
    if (!m_selectable) {
        return false;
    }
    m_focused = true;
    return true;
}

void CodeEdit::draw()
{
    drawBevelFrame(alignedLeft(m_align, m_x, m_width), m_y, m_width, m_height, true, m_backColor, 1);
    selectFont(3);
    gfxSetTextAlign(m_align);
    applyTextColors(8);
    const int tx = m_align == 0 ? m_x + 2 : m_align == 2 ? m_x - 2 : m_x;
    const int ty = m_y + 2;
    const int level = m_changeMode && m_targetLevel > 0 ? m_targetLevel : m_acl->getAccessLevel();
    if (const char* name = levelName(level)) {
        drawText(name, static_cast<int>(std::strlen(name)), tx, ty, false);
    } else {
        DebugInfo::reportAssert(kCodeEditFile, 320);
    }
    if (m_code.isEmpty()) {
        return;
    }
    int sw = 0;
    int sh = 0;
    gfxGetTextExtent("*", 1, &sw, &sh);
    gfxSetTextAlign(0);
    applyTextColors(0);
    for (long i = 0; i < m_code.getLength(); ++i) {
        drawText("*", 1, tx + std::min(m_width - sw, static_cast<int>(i) * sw), ty, false);
    }
}

bool CodeEdit::handleKeyDown(int key)
{
    switch (key) {
    case -6: m_code += "1"; break;
    case -4: m_code += "2"; break;
    case -7: m_code += "3"; break;
    case -5: m_code += "4"; break;
    case -2:
        if (m_changeMode) {
            enterChange();
        } else {
            enterLogin();
        }
        break;
    default: return false;
    }
    redraw();
    return true;
}

void CodeEdit::enterLogin()
{
    if (m_code.isEmpty()) {
        return;
    }
    if (m_acl->checkCode(m_code, true)) {
        report(-7);
    } else if (m_acl->isIdFileValid()) {
        report(validityPassed() ? -68 : -77);
    } else if (m_acl->isIdFileMode()) {
        report(-78);
    } else {
        report(-8);
    }
    m_code = "";
    requestRepaint();
}

void CodeEdit::enterChange()
{
    const long k = m_code.getLength();
    if (k < 4 || k > 9) {
        report(k < 4 ? -1300 : -1301);
        m_code = "";
        m_changeState = 0;
        return;
    }
    switch (m_changeState) {
    case 0:
        m_newCode = m_code;
        m_code = "";
        report(-58);
        m_changeState = 1;
        break;
    case 1:
        if (m_newCode == m_code) {
            report(-59);
            m_changeState = 2;
            if (m_targetLevel > 0) {
                m_acl->setPassword(m_newCode, m_targetLevel);
            } else {
                m_acl->changePassword(m_newCode);
            }
        } else {
            report(-60);
            m_changeState = 0;
            m_code = "";
        }
        break;
    default:
        m_code = "";
        report(-57);
        m_changeState = 0;
        break;
    }
}
