#include "HelvikBase/UnitTable.h"

#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/Singleton.h"

namespace {

const char kUnitTableSource[] = "UnitTable";
constexpr std::int32_t kConvertCheck = 325;
constexpr std::int32_t kMetricTextCheck = 494;
constexpr std::int32_t kImperialTextCheck = 636;

// Litres per metre of hole to gallons per foot, and bar to psi.
const double kLitresPerMetre = 0.08051962547761017;
const double kPsiPerBar = 14.50377377;

// A unit converts by value * factor + offset. Texts are code page 1252.
struct Unit {
    std::int32_t id;
    const char* metric;
    const char* imperial;
    double factor;
    double offset;
};

const Unit kUnits[] = {
    {1000, "m", "yd", 1.093613, 0.0},
    {1001, "m", "ft", 3.2808399, 0.0},
    {1002, "cm", "inches", 0.3937, 0.0},
    {1003, "mm", "inches", 0.03937, 0.0},
    {1011, "m\xB2", "yd\xB2", 1.195989393769, 0.0},
    {1012, "m\xB2", "ft\xB2", 10.76, 0.0},
    {1013, "cm\xB2", "inch\xB2", 0.155, 0.0},
    {1014, "mm\xB2", "inch\xB2", 0.00155, 0.0},
    {1020, "kg", "lb", 2.2046, 0.0},
    {1021, "ton", "ton us", 1.1023, 0.0},
    {1030, "bar", "psi", kPsiPerBar, 0.0},
    {1040, "cm/min", "inch/min", 0.394, 0.0},
    {1041, "mm/min", "inch/min", 0.0394, 0.0},
    {1042, "m/min", "feet/min", 3.2808399, 0.0},
    {1043, "mm/rev", "inch/rev", 0.03937, 0.0},
    {1050, "\xB0" "C", "\xB0" "F", 1.8, 32.0},
    {1060, "kNm", "t/feet", 0.369, 0.0},
    {1061, "kN*m/mm", "klbf*feet/in", 18.734061468122935, 0.0},
    {1062, "RPM/kNm", "RPM/klpf*feet", 1.3558218992353164, 0.0},
    {1070, "l/min", "gal/min", 0.264172, 0.0},
    {1071, "l/h", "gal/hr", 0.264172, 0.0},
    {1075, "l", "gal", 0.264172, 0.0},
    {1080, "km/h", "mph", 0.621371192, 0.0},
    {1081, "", "", 1.0, 0.0},
    {1082, "cl", "oz", 0.3381, 0.0},
    {1083, "ml", "oz", 0.03381, 0.0},
    {1084, "m/h", "ft/h", 3.2808399, 0.0},
    {1085, "kN", "klbf", 0.224808, 0.0},
    {1086, "kNm", "klb-ft", 0.73756, 0.0},
    {1087, "bar*(l/m)", "psi*(gal/feet)", kLitresPerMetre * kPsiPerBar, 0.0},
    {1088, "l/m", "gal/feet", kLitresPerMetre, 0.0},
    {1089, "(l/m)/bar", "(gal/feet)/psi", kLitresPerMetre / kPsiPerBar, 0.0},
    {1090, "kN/s", "klbf/s", 0.224808, 0.0},
    {1091, "m/s", "ft/s", 3.2808399, 0.0},
    {1092, "kg/m", "lb/ft", 0.6719620789786176, 0.0},
    {1093, "m^-1", "ft^-1", 0.3048, 0.0},
    {1094, "m/s^2", "ft/s^2", 3.2808399, 0.0},
    {1095, "Nm/m\xB3", "lbf*in/in\xB3", 0.00014503712957587573, 0.0},
    {1096, "kN/(m/min)", "klbf/(feet/min)", 0.06852147829584736, 0.0},
    {1097, "kN/mm", "klbf/inch", 5.7101346202692405, 0.0},
    {1098, "kN/s", "klbf/s", 0.224808, 0.0},
    {1100, "s", "s", 1.0, 0.0},
    {1101, "%", "%", 1.0, 0.0},
};

const Unit* find(std::int32_t unitId)
{
    for (const Unit& unit : kUnits) {
        if (unit.id == unitId) {
            return &unit;
        }
    }
    return nullptr;
}

// Each byte of the 8-bit text becomes one 16-bit character.
void widen(ZelStringUC& out, const char* text)
{
    out.clear();
    for (const char* p = text; *p != '\0'; ++p) {
        out.appendChar(static_cast<char16_t>(static_cast<unsigned char>(*p)));
    }
}

} // namespace

UnitTable* UnitTable::instance()
{
    return Singleton<UnitTable>::getInstance();
}

UnitTable::UnitTable() : m_imperial(false) {}

double UnitTable::toImperial(double value, std::int32_t unitId) const
{
    const Unit* unit = find(unitId);
    if (unit == nullptr) {
        DebugInfo::reportAssert(kUnitTableSource, kConvertCheck);
        return value;
    }
    return value * unit->factor + unit->offset;
}

void UnitTable::unitText(ZelStringUC& text, std::int32_t unitId, bool imperial) const
{
    const Unit* unit = find(unitId);
    if (unit == nullptr) {
        DebugInfo::reportAssert(kUnitTableSource, imperial ? kImperialTextCheck : kMetricTextCheck);
        return;
    }
    widen(text, imperial ? unit->imperial : unit->metric);
}

void UnitTable::getUnitText(ZelStringUC& text, std::int32_t unitId) const
{
    unitText(text, unitId, m_imperial);
}
