// The I/O tables of the simulator's menu table: one page per module group
// of a net, a section per kind of item.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Base/iotable/IoTable.h"
#include "Gui/BoolView.h"
#include "Gui/CheckBox.h"
#include "Gui/FrameView.h"
#include "Gui/LongEdit.h"
#include "Gui/MatrixLayout.h"
#include "Gui/MenuButton.h"
#include "Gui/NumericView.h"
#include "Gui/StrOutView.h"
#include "HelvikBase/ChannelTypeNames.h"
#include "HelvikBase/GuiTable.h"
#include "HelvikBase/Inputs.h"
#include "HelvikBase/Net.h"
#include "HelvikBase/Outputs.h"
#include "HelvikBase/SComItemTable.h"
#include "HelvikBase/SimulatedInputItem.h"
#include "HelvikBase/SimulatedOutputItem.h"
#include "HelvikBase/SimulatedSComItem.h"

namespace {

// The channel type's name on the pages when it is shown in the section,
// else "Unknown".
const char* tableNameIn(ChannelTypeName::Section section, std::int32_t ioType)
{
    // A type known to the table but listed under another section also reads "Unknown", so a
    // wrongly configured channel shows up on its page.
    const ChannelTypeName* name = channelTypeNameOf(ioType);
    return name != nullptr && name->section == section ? name->tableName : "Unknown";
}

// Lever axes commit every step of the set value at once.
bool isLeverAxis(std::int32_t ioType) { return ioType == 23 || ioType == 38; }

// The columns of a row, so that every text of a page fits the 640-pixel
// screen (values in font 0, every other text and the headers in the small
// font 1): the name takes the widest column and is shortened in its
// middle, the module text to its designation (its first word, as "D510"),
// the I/O table's text of the channel, the tag and the channel type name
// at their ends.
constexpr int kIoNameX = 20;
// The columns are packed tightly: the name ends at x 180, 4 pixels before the next column, and the
// type name ends at 622, just inside the frame's edge at 625. Widening a column means moving those
// to its right.
constexpr int kIoNameWidth = 160;
constexpr int kIoSentX = 184;  // also the received values of outputs; 61 wide
constexpr int kIoSetX = 250;   // the edit is 69 wide
constexpr int kIoOverrideX = 326;  // the box; its header centred above it
constexpr int kIoRippleX = 374;
// Outputs have no override box, so their error box can take that column.
constexpr int kIoErrorX = kIoOverrideX;
constexpr int kIoModuleX = 406;
constexpr int kIoModuleWidth = 36;
constexpr int kIoChannelX = 446;
constexpr int kIoChannelWidth = 40;
constexpr int kIoTagX = 490;
constexpr int kIoTagWidth = 44;
constexpr int kIoTypeX = 538;
constexpr int kIoTypeWidth = 84;
constexpr int kIoHeaderFont = 1;
constexpr int kIoBox = 20;

// A text without a blank is returned whole, and one that begins with a blank gives an empty
// designation.
ZelString designationOf(const ZelString& moduleText)
{
    const std::string text(moduleText.c_str());
    const std::size_t blank = text.find(' ');
    return ZelString(blank == std::string::npos ? text.c_str() : text.substr(0, blank).c_str());
}

} // namespace

// This and the four functions after it differ only in the section they ask for; each is used by
// the rows of its own section.
const char* GuiTable::analogInputTypeName(std::int32_t ioType)
{
    return tableNameIn(ChannelTypeName::kAnalogInput, ioType);
}

const char* GuiTable::digitalInputTypeName(std::int32_t ioType)
{
    return tableNameIn(ChannelTypeName::kDigitalInput, ioType);
}

const char* GuiTable::analogOutputTypeName(std::int32_t ioType)
{
    return tableNameIn(ChannelTypeName::kAnalogOutput, ioType);
}

const char* GuiTable::digitalOutputTypeName(std::int32_t ioType)
{
    return tableNameIn(ChannelTypeName::kDigitalOutput, ioType);
}

const char* GuiTable::serialTypeName(std::int32_t ioType)
{
    return tableNameIn(ChannelTypeName::kSerial, ioType);
}

// Builds the group's pages, the first under menuId, and returns the id of the last one. The m_io
// members are the cursor shared by the section builders: current page, last id and next free row.
// Each section starts where the one before left that cursor, so the order of the calls is the
// order on screen.
long GuiTable::buildIoTableMenu(Net& net, long menuId, const ZelString& group)
{
    // Kept in a member because each continuation page repeats the group as its title.
    m_ioGroup = group;
    m_ioLastId = menuId;
    m_ioPage = addMenu(menuId);
    addIoPageHead();
    m_ioRow = 0;
    addAnalogInputs(net, group);
    addDigitalInputs(net, group);
    addAnalogOutputs(net, group);
    addDigitalOutputs(net, group);
    addSerialPorts(net, group);
    return m_ioLastId;
}

void GuiTable::addIoPageHead()
{
    addTitle(m_ioPage, m_ioGroup.c_str());
    addCaption(m_ioPage);
}

// Links the current page to a new one by a "More" button and moves the cursor there. A row number
// or page pointer read before the call is out of date after it.
void GuiTable::nextIoPage()
{
    const long next = freeId(m_ioLastId + 1);
    // Must come before m_ioPage changes, since the button belongs on the page being left.
    add<MenuButton>(m_ioPage, kLevel, m_process, static_cast<int>(next), 540, 445, 80, 25, ZelStringUC(u"More"), 0,
                    false);
    m_ioLastId = next;
    m_ioPage = addMenu(next);
    addIoPageHead();
    m_ioRow = 0;
}

// Lays out one section over as many pages as it needs, repeating frame, title and headers on each.
// headers receives the y of the header line, row an item and the y of its row; both are called
// before this method returns. An empty list draws nothing and takes no rows.
template <class Item>
void GuiTable::addIoSection(const ZelList<Item*>& list, const char* title, int extraHeight,
                            const std::function<void(int)>& headers, const std::function<void(Item*, int)>& row)
{
    std::vector<Item*> items;
    for (Item* item : list) {
        items.push_back(item);
    }
    std::size_t done = 0;
    while (done < items.size()) {
        // The gap added after a section can take m_ioRow past kIoRowsPerPage. Without this test
        // the difference below could be negative, and its cast to std::size_t would turn it into a
        // huge count.
        if (kIoRowsPerPage - m_ioRow < 1) {
            nextIoPage();
        }
        // Frame, title and headers are placed from the section's first row on this page, while
        // m_ioRow moves on with each item.
        const int r = m_ioRow;
        const std::size_t here = std::min(items.size() - done, static_cast<std::size_t>(kIoRowsPerPage - r));
        // Three items from row 0 give a frame 105 high, from y 50 to 155, with the headers at 55
        // and rows at 78, 103 and 128.
        const int height = 25 * static_cast<int>(here) + 30 + extraHeight;
        add<FrameView>(m_ioPage, kLevel, m_process, 15, 25 * (r + 2), 610, height, false);
        addText(m_ioPage, title, 21, 25 * r + 39, 0, 3);
        headers(25 * r + 55);
        for (std::size_t k = 0; k < here; ++k) {
            row(items[done + k], 25 * m_ioRow + 78);
            ++m_ioRow;
        }
        done += here;
        // Items are left over only when the page is full. With 5 free rows and 8 items, 5 go here
        // and 3 on the next page.
        if (done < items.size()) {
            nextIoPage();
        }
    }
    if (!items.empty()) {
        // Leaves room for the next section's title: after three items the next one starts at row
        // 5, its title at y 164 and its frame at 175, below the 155 where this frame ends.
        m_ioRow += 2;
    }
}

void GuiTable::addInputHeaders(int y)
{
    addText(m_ioPage, "Sent", kIoSentX, y, 0, kIoHeaderFont);
    addText(m_ioPage, "Set val", kIoSetX, y, 0, kIoHeaderFont);
    // Centred on the box beneath it, at x 336, half a box right of its left edge.
    addText(m_ioPage, "Override", kIoOverrideX + kIoBox / 2, y, 1, kIoHeaderFont);
    addText(m_ioPage, "Ripple", kIoRippleX + kIoBox / 2, y, 1, kIoHeaderFont);
}

void GuiTable::addIoRowTexts(const SimulatedItem& item, int y, const char* typeName)
{
    addFitted(m_ioPage, item.getSignalName(), kIoNameX, y, 1, kIoNameWidth, true);
    addFitted(m_ioPage, designationOf(item.getModuleText()), kIoModuleX, y, 1, kIoModuleWidth, false);
    addFitted(m_ioPage, IoTable::instance()->getChannelText(item.getConnectorCode()), kIoChannelX, y, 1, kIoChannelWidth, false);
    addFitted(m_ioPage, item.getTag(), kIoTagX, y, 1, kIoTagWidth, false);
    addFitted(m_ioPage, ZelString(typeName), kIoTypeX, y, 1, kIoTypeWidth, false);
}

// The part that analog and digital input rows have in common; only the sent value and its editor
// differ between them.
void GuiTable::addInputRowTail(const SimulatedInputItem& item, int y, const char* typeName)
{
    add<CheckBox>(m_ioPage, kLevel, m_process, item.getOverrideIdent(), kIoOverrideX, y, kIoBox, -1, false, 0);
    add<CheckBox>(m_ioPage, kLevel, m_process, item.getVariationIdent(), kIoRippleX, y, kIoBox, -1, false, 0);
    addIoRowTexts(item, y, typeName);
}

void GuiTable::addAnalogInputs(Net& net, const ZelString& group)
{
    ZelList<SimulatedAinItem*> items;
    net.getInputs().getAnalogInputsOfModule(group, items);
    // The item type must be named, because a template argument cannot be deduced from a lambda
    // passed for a std::function parameter.
    addIoSection<SimulatedAinItem>(
        items, "Analog Inputs", 0, [this](int y) { addInputHeaders(y); },
        [this](SimulatedAinItem* item, int y) {
            // Read anew for every row, since addIoSection may have changed to another page since
            // the last one.
            Menu* menu = m_ioPage;
            add<LongView>(menu, kLevel, m_process, item->getValueIdent(), kIoSentX, y, 5, 0, 0, -1, 0, 0, false);
            // Bound to a different database item than the view beside it: what is typed here goes
            // to the override value, not straight to the sent one.
            LongEdit* set = add<LongEdit>(menu, kLevel, m_process, item->getOverrideValueIdent(), kIoSetX, y, 5, 0, 0,
                                          -1, 0, 0, false);
            set->setWriteOnChange(isLeverAxis(item->getIoType()));
            addInputRowTail(*item, y, analogInputTypeName(item->getIoType()));
        });
}

void GuiTable::addDigitalInputs(Net& net, const ZelString& group)
{
    ZelList<SimulatedDiginItem*> items;
    net.getInputs().getDigitalInputsOfModule(group, items);
    addIoSection<SimulatedDiginItem>(
        items, "Digital Inputs", 0, [this](int y) { addInputHeaders(y); },
        [this](SimulatedDiginItem* item, int y) {
            Menu* menu = m_ioPage;
            add<BoolView>(menu, kLevel, m_process, item->getValueIdent(), kIoSentX, y, -1, 0, 0, kBoolAsDigit,
                          false);
            add<BoolEdit>(menu, kLevel, m_process, item->getOverrideValueIdent(), kIoSetX, y, -1, 0, 0,
                          kBoolAsDigit, false);
            addInputRowTail(*item, y, digitalInputTypeName(item->getIoType()));
        });
}

// The error status header waits for the section's first output with a
// diagnostic.
void GuiTable::addOutputHeaders(int y, bool& errorHeader)
{
    addText(m_ioPage, "Received Value", kIoSentX, y, 0, kIoHeaderFont);
    // Kept for addOutputRow, which may add the error header many rows later. As the headers are
    // drawn anew on each page of a section, the flag starts again as well, and every page with a
    // diagnostic gets its own header.
    m_ioHeaderY = y;
    errorHeader = false;
}

void GuiTable::addOutputRow(SimulatedOutputItem& item, int y, const char* typeName, bool& errorHeader)
{
    Menu* menu = m_ioPage;
    if (item.hasDiagnostic()) {
        // If only the third output has a diagnostic, the header is added with that row, yet at the
        // height of the other header.
        if (!errorHeader) {
            addText(menu, "Error Status", kIoErrorX + kIoBox / 2, m_ioHeaderY, 1, kIoHeaderFont);
            errorHeader = true;
        }
        add<CheckBox>(menu, kLevel, m_process, item.getDiagnosticIdent(), kIoErrorX, y, kIoBox, -1, false, 0);
    }
    addIoRowTexts(item, y, typeName);
}

void GuiTable::addAnalogOutputs(Net& net, const ZelString& group)
{
    ZelList<SimulatedAoutItem*> items;
    net.getOutputs().getAnalogOutputsOfModule(group, items);
    // Lives here, as both lambdas share it by reference; the header one clears it, the row one
    // sets it.
    bool errorHeader = false;
    addIoSection<SimulatedAoutItem>(
        items, "Analog Outputs", 0,
        [this, &errorHeader](int y) { addOutputHeaders(y, errorHeader); },
        [this, &errorHeader](SimulatedAoutItem* item, int y) {
            add<LongView>(m_ioPage, kLevel, m_process, item->getValueIdent(), kIoSentX, y, 5, 0, 0, -1, 0, 0,
                          false);
            addOutputRow(*item, y, analogOutputTypeName(item->getIoType()), errorHeader);
        });
}

void GuiTable::addDigitalOutputs(Net& net, const ZelString& group)
{
    ZelList<SimulatedDigOutItem*> items;
    net.getOutputs().getDigitalOutputsOfModule(group, items);
    bool errorHeader = false;
    addIoSection<SimulatedDigOutItem>(
        items, "Digital Outputs", 0,
        [this, &errorHeader](int y) { addOutputHeaders(y, errorHeader); },
        [this, &errorHeader](SimulatedDigOutItem* item, int y) {
            add<BoolView>(m_ioPage, kLevel, m_process, item->getValueIdent(), kIoSentX, y, -1, 0, 0,
                          kBoolAsDigit, false);
            addOutputRow(*item, y, digitalOutputTypeName(item->getIoType()), errorHeader);
        });
}

void GuiTable::addSerialPorts(Net& net, const ZelString& group)
{
    ZelList<SimulatedSComItem*> items;
    if (!net.getSComItems().collectByModuleText(group, items)) {
        return;
    }
    // Each item takes three rows of the grid; a section starts on a page
    // of its own when its rows would pass the screen's edge.
    const int n = static_cast<int>(items.count());
    // On a page still at row 0 a change would gain nothing and leave an empty page behind, so a
    // section too long for any page starts there.
    if (m_ioRow > 0 && m_ioRow + 3 * n > kIoRowsPerPage) {
        nextIoPage();
    }
    const int r = m_ioRow;
    add<FrameView>(m_ioPage, kLevel, m_process, 15, 25 * (r + 2), 610, 25 * n + 55, false);
    addText(m_ioPage, "Serial ports", 21, 25 * r + 39, 0, 3);
    auto grid = std::make_unique<MatrixLayout>(20, 25 * r + 60, 100, 25);
    long row = 0;
    // The control is made at 0, 0 because the grid gives it its place. The width of 96 leaves 4
    // pixels free in a column of 100.
    auto text = [&](const ZelString& value, long column) {
        StrOutView* view = make<StrOutView>(kLevel, m_process, value, 0, 0, 0, 1, false);
        view->setFitWidth(96, column == 0);
        grid->add(row, column, view, 1, 1);
    };
    // Shows elements 0 to 7 of the item, all in column 2 and 30 pixels apart. They run on across
    // columns 3 and 4, which must stay empty in these rows.
    auto bytes = [&](const DataBaseIdent& item) {
        for (int b = 0; b < 8; ++b) {
            const DataBaseIdent element(item.id, item.unit, b);
            grid->add(row, 2, make<LongView>(kLevel, m_process, element, 30 * b, 0, 3, 0, 0, -1, 0, 1, false), 1, 1);
        }
    };
    // Both lambdas use row by reference, so each increment moves the texts and bytes after it. An
    // item has a row of descriptions, then its received and its sent bytes; the second item begins
    // at grid row 3.
    for (SimulatedSComItem* item : items) {
        text(item->getSignalName(), 0);
        text(item->getModuleText(), 1);
        text(IoTable::instance()->getChannelText(item->getConnectorCode()), 2);
        text(item->getTag(), 3);
        text(ZelString(serialTypeName(item->getIoType())), 4);
        ++row;
        text(ZelString("RS232 Received Value"), 0);
        bytes(item->getReceiveIdent());
        ++row;
        text(ZelString("RS232 Sent Value"), 0);
        bytes(item->getSendIdent());
        ++row;
        ++m_ioRow;
    }
    // The grid must be complete by now: the move leaves the pointer null, and text and bytes would
    // use it.
    applyLayout(m_ioPage, std::move(grid));
    m_ioRow += 2;
}
