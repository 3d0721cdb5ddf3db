// The I/O tables of the simulator's menu table: one page per module group
// of a net, a section per kind of item.
#include <map>

#include "Gui/BoolView.h"
#include "Gui/CheckBox.h"
#include "Gui/FrameView.h"
#include "Gui/LongEdit.h"
#include "Gui/MatrixLayout.h"
#include "Gui/NumericView.h"
#include "Gui/StrOutView.h"
#include "HelvikBase/GuiTable.h"
#include "HelvikBase/Inputs.h"
#include "HelvikBase/Net.h"
#include "HelvikBase/Outputs.h"
#include "HelvikBase/SComItemTable.h"
#include "HelvikBase/SimulatedInputItem.h"
#include "HelvikBase/SimulatedOutputItem.h"
#include "HelvikBase/SimulatedSComItem.h"

namespace {

const char* nameIn(const std::map<std::int32_t, const char*>& names, std::int32_t ioType)
{
    const auto found = names.find(ioType);
    return found != names.end() ? found->second : "Unknown";
}

// Lever axes commit every step of the set value at once.
bool isLeverAxis(std::int32_t ioType) { return ioType == 23 || ioType == 38; }

} // namespace

const char* GuiTable::analogInputTypeName(std::int32_t ioType)
{
    static const std::map<std::int32_t, const char*> names{
        {0, "ReResolver"},       {1, "ReEncoder"},         {2, "ReAnalogIn"},      {3, "Dec2AnalogIn"},
        {5, "Dec2CounterIn"},    {8, "Dec2Encoder"},       {11, "Io2AnalogIn10Bit"}, {12, "Io2AnalogIn12Bit"},
        {13, "Io2Encoder"},      {23, "Dec2LevAx"},        {28, "IoDccmAnalogIn"}, {30, "IoT2Counter"},
        {31, "IoT2FreqInput"},   {34, "Dec3AnalogIn"},     {37, "Dec3Encoder"},    {38, "Dec3LevAx"},
        {54, "PwmIoCAIn"},       {55, "PwmIoVAIn"},        {59, "MmiIoCAIn"},      {60, "MmiIoVAIn"},
    };
    return nameIn(names, ioType);
}

const char* GuiTable::digitalInputTypeName(std::int32_t ioType)
{
    static const std::map<std::int32_t, const char*> names{
        {4, "Dec2DigitalIn"},       {14, "IoT2DigInLSS"},       {16, "IoT2DigitalIn"}, {26, "IoDccmDigitalInPNP"},
        {27, "IoDccmDigitalInNPN"}, {35, "Dec3DigitalIn"},      {40, "PowIoDigIn"},    {50, "PwmIoPDigIn"},
        {56, "PwmIoADigIn"},        {57, "MmiIoDigIn"},
    };
    return nameIn(names, ioType);
}

const char* GuiTable::analogOutputTypeName(std::int32_t ioType)
{
    static const std::map<std::int32_t, const char*> names{
        {9, "DecT2Freq"},     {10, "DecT2PWM"},      {18, "Io2DigAnalog"}, {19, "Io2PWMDouble"},
        {20, "Io2TPWMDouble"}, {21, "Io2PWMSingle"}, {22, "Io2TPWMSingle"}, {32, "Io2RegRef"},
        {33, "Io2TRegRef"},   {42, "PowIoPPwm"},     {43, "PowIoTPwm"},    {44, "PowIoCPwm1"},
        {45, "PowIoCPwm2"},   {46, "PowIoCPwm3"},    {47, "PowIoHPwm1"},   {48, "PowIoHPwm2"},
        {49, "PowIoHPwm3"},   {52, "PwmIoTPwm"},     {53, "PwmIoCPwm"},    {61, "MmiIoTPwm"},
        {62, "MmiIoCPwm"},
    };
    return nameIn(names, ioType);
}

const char* GuiTable::digitalOutputTypeName(std::int32_t ioType)
{
    static const std::map<std::int32_t, const char*> names{
        {6, "DecT2DigOut"},      {15, "IoT2DigOutS"},    {17, "IoT2DigOut"}, {29, "IoDccmDigitalOut"},
        {36, "DecT3DigOut"},     {39, "DecT3AnalogOut"}, {58, "MmiDigOut"},
    };
    return nameIn(names, ioType);
}

const char* GuiTable::serialTypeName(std::int32_t ioType) { return ioType == 24 ? "VoDecT2SComType" : "Unknown"; }

void GuiTable::buildIoTableMenu(Net& net, long menuId, const ZelString& group)
{
    Menu* menu = addMenu(menuId);
    add<StrOutView>(menu, kLevel, m_process, group, 320, 11, 1, 5, false);
    addCaption(menu);
    int r = 0;
    r = addAnalogInputs(menu, net, group, r);
    r = addDigitalInputs(menu, net, group, r);
    r = addAnalogOutputs(menu, net, group, r);
    r = addDigitalOutputs(menu, net, group, r);
    addSerialPorts(menu, net, group, r);
}

void GuiTable::addSectionHead(Menu* menu, const char* title, int n, int r, int extraHeight)
{
    add<FrameView>(menu, kLevel, m_process, 15, 25 * (r + 2), 610, 25 * n + 30 + extraHeight, false);
    addText(menu, title, 21, 25 * r + 39, 0, 3);
}

int GuiTable::addAnalogInputs(Menu* menu, Net& net, const ZelString& group, int r)
{
    ZelList<SimulatedAinItem*> items;
    if (!net.getInputs().getAnalogInputsOfModule(group, items)) {
        return r;
    }
    addSectionHead(menu, "Analog Inputs", static_cast<int>(items.count()), r, 0);
    const int header = 25 * r + 55;
    addText(menu, "Sent", 210, header, 0, 0);
    addText(menu, "Set val", 255, header, 0, 0);
    addText(menu, "Override", 330, header, 1, 0);
    addText(menu, "Ripple", 380, header, 1, 0);
    for (SimulatedAinItem* item : items) {
        const int y = 25 * r + 78;
        add<StrOutView>(menu, kLevel, m_process, item->getSignalName(), 30, y, 0, 1, false);
        add<LongView>(menu, kLevel, m_process, item->getValueIdent(), 210, y, 5, 0, 0, -1, 0, 0, false);
        LongEdit* set =
            add<LongEdit>(menu, kLevel, m_process, item->getOverrideValueIdent(), 260, y, 5, 0, 0, -1, 0, 0, false);
        set->setWriteOnChange(isLeverAxis(item->getIoType()));
        add<StrOutView>(menu, kLevel, m_process, item->getModuleText(), 385, y, 0, 0, false);
        add<StrOutView>(menu, kLevel, m_process, item->getTag(), 490, y, 0, 0, false);
        add<CheckBox>(menu, kLevel, m_process, item->getOverrideIdent(), 330, y, 20, -1, false, 0);
        add<CheckBox>(menu, kLevel, m_process, item->getVariationIdent(), 360, y, 20, -1, false, 0);
        addText(menu, analogInputTypeName(item->getIoType()), 540, y, 0, 0);
        ++r;
    }
    return r + 2;
}

int GuiTable::addDigitalInputs(Menu* menu, Net& net, const ZelString& group, int r)
{
    ZelList<SimulatedDiginItem*> items;
    if (!net.getInputs().getDigitalInputsOfModule(group, items)) {
        return r;
    }
    addSectionHead(menu, "Digital Inputs", static_cast<int>(items.count()), r, 0);
    const int header = 25 * r + 55;
    addText(menu, "Sent", 200, header, 0, 0);
    addText(menu, "Set val", 245, header, 0, 0);
    addText(menu, "Override", 330, header, 1, 0);
    addText(menu, "Ripple", 380, header, 1, 0);
    for (SimulatedDiginItem* item : items) {
        const int y = 25 * r + 78;
        add<StrOutView>(menu, kLevel, m_process, item->getSignalName(), 30, y, 0, 1, false);
        add<BoolView>(menu, kLevel, m_process, item->getValueIdent(), 210, y, -1, 0, 0, false, false);
        add<BoolEdit>(menu, kLevel, m_process, item->getOverrideValueIdent(), 260, y, -1, 0, 0, false, false);
        add<StrOutView>(menu, kLevel, m_process, item->getModuleText(), 385, y, 0, 0, false);
        add<StrOutView>(menu, kLevel, m_process, item->getTag(), 490, y, 0, 0, false);
        add<CheckBox>(menu, kLevel, m_process, item->getOverrideIdent(), 320, y, 20, -1, false, 0);
        add<CheckBox>(menu, kLevel, m_process, item->getVariationIdent(), 360, y, 20, -1, false, 0);
        addText(menu, digitalInputTypeName(item->getIoType()), 540, y, 0, 0);
        ++r;
    }
    return r + 2;
}

int GuiTable::addAnalogOutputs(Menu* menu, Net& net, const ZelString& group, int r)
{
    ZelList<SimulatedAoutItem*> items;
    if (!net.getOutputs().getAnalogOutputsOfModule(group, items)) {
        return r;
    }
    addSectionHead(menu, "Analog Outputs", static_cast<int>(items.count()), r, 0);
    const int header = 25 * r + 55;
    addText(menu, "Received Value", 180, header, 0, 0);
    bool errorHeader = false;
    for (SimulatedAoutItem* item : items) {
        const int y = 25 * r + 78;
        add<StrOutView>(menu, kLevel, m_process, item->getSignalName(), 30, y, 0, 1, false);
        add<LongView>(menu, kLevel, m_process, item->getValueIdent(), 220, y, 5, 0, 0, -1, 0, 0, false);
        add<StrOutView>(menu, kLevel, m_process, item->getModuleText(), 335, y, 0, 0, false);
        add<StrOutView>(menu, kLevel, m_process, item->getTag(), 450, y, 0, 0, false);
        if (item->hasDiagnostic()) {
            if (!errorHeader) {
                addText(menu, "Error Status", 300, header, 0, 0);
                errorHeader = true;
            }
            add<CheckBox>(menu, kLevel, m_process, item->getDiagnosticIdent(), 300, y, 20, -1, false, 0);
        }
        addText(menu, analogOutputTypeName(item->getIoType()), 520, y, 0, 0);
        ++r;
    }
    return r + 2;
}

int GuiTable::addDigitalOutputs(Menu* menu, Net& net, const ZelString& group, int r)
{
    ZelList<SimulatedDigOutItem*> items;
    if (!net.getOutputs().getDigitalOutputsOfModule(group, items)) {
        return r;
    }
    addSectionHead(menu, "Digital Outputs", static_cast<int>(items.count()), r, 0);
    const int header = 25 * r + 55;
    addText(menu, "Received Value", 180, header, 0, 0);
    bool errorHeader = false;
    for (SimulatedDigOutItem* item : items) {
        const int y = 25 * r + 78;
        add<StrOutView>(menu, kLevel, m_process, item->getSignalName(), 30, y, 0, 1, false);
        add<BoolView>(menu, kLevel, m_process, item->getValueIdent(), 220, y, -1, 0, 0, false, false);
        add<StrOutView>(menu, kLevel, m_process, item->getModuleText(), 335, y, 0, 0, false);
        add<StrOutView>(menu, kLevel, m_process, item->getTag(), 460, y, 0, 0, false);
        if (item->hasDiagnostic()) {
            if (!errorHeader) {
                addText(menu, "Error Status", 300, header, 0, 0);
                errorHeader = true;
            }
            add<CheckBox>(menu, kLevel, m_process, item->getDiagnosticIdent(), 300, y, 20, -1, false, 0);
        }
        addText(menu, digitalOutputTypeName(item->getIoType()), 520, y, 0, 0);
        ++r;
    }
    return r + 2;
}

int GuiTable::addSerialPorts(Menu* menu, Net& net, const ZelString& group, int r)
{
    ZelList<SimulatedSComItem*> items;
    if (!net.getSComItems().collectByModuleText(group, items)) {
        return r;
    }
    addSectionHead(menu, "Serial ports", static_cast<int>(items.count()), r, 25);
    auto grid = std::make_unique<MatrixLayout>(20, 25 * r + 60, 100, 25);
    long row = 0;
    auto text = [&](const ZelString& value, long column) {
        grid->add(row, column, make<StrOutView>(kLevel, m_process, value, 0, 0, 0, 1, false), 1, 1);
    };
    auto bytes = [&](const DataBaseIdent& item) {
        for (int b = 0; b < 8; ++b) {
            const DataBaseIdent element(item.id, item.unit, b);
            grid->add(row, 2, make<LongView>(kLevel, m_process, element, 30 * b, 0, 3, 0, 0, -1, 0, 1, false), 1, 1);
        }
    };
    for (SimulatedSComItem* item : items) {
        text(item->getSignalName(), 0);
        text(item->getModuleText(), 1);
        text(item->getTag(), 3);
        text(ZelString(serialTypeName(item->getIoType())), 4);
        ++row;
        text(ZelString("RS232 Received Value"), 0);
        bytes(item->getReceiveIdent());
        ++row;
        text(ZelString("RS232 Sent Value"), 0);
        bytes(item->getSendIdent());
        ++row;
        ++r;
    }
    applyLayout(menu, std::move(grid));
    return r + 2;
}
