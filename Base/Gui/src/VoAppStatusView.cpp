/*
 * Fills the rows of a status page for an application module: its name, state, software version,
 * revision and hardware numbers. rowText is the centre and picks the source by row number, using
 * the module info, the installed version set or the hardware info. The name comes from the second
 * selected unit, which subscribeFamily copies into the shared secondStatusUnitId, so that has to
 * happen before row 0 is asked for; the version and hardware rows use unitNumber instead.
 */
#include "Gui/VoAppStatusView.h"

#include "Base/config/BaseConfigurationSet.h"
#include "Base/config/SoftwareVersions.h"
#include "Base/hw/GlobalHwModuleInfoProvider.h"
#include "Gui/Cp1252.h"
#include "Gui/StatusUnit.h"
#include "ZelBasic/IModuleInfo.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelGeneral/database/DataBaseAccess.h"

namespace {

int expectedVersionId(int moduleType)
{
    switch (moduleType) {
    case 0: return AppSW_Version::kCfgId;
    case 1: return DisplaySW_Version::kCfgId;
    case 6: return CciSW_Version::kCfgId;
    default: return -1;
    }
}

// The software versions over the installed set; false without one.
template <class Read>
bool readVersions(Read read)
{
    // Without an installed set the reader is not run and the caller's variables keep their values.
    // The database access and the versions object live only for the duration of the call, so a
    // reader must copy what it needs.
    const BaseConfigurationSet* set = VoBaseStatusView::expectedVersions();
    if (set == nullptr) {
        return false;
    }
    DataBaseAccess db;
    SoftwareVersions versions(*set->versions[4], db);
    read(versions);
    return true;
}

}  // namespace

VoAppStatusView::VoAppStatusView(int requiredLevel, ZelProcessBase* process, StatusPage& page, int row, int x, int y,
                                 int align, int font, bool inHtml)
    : VoBaseStatusView(requiredLevel, process, page, row, x, y, align, font, inHtml)
{
}

ZelString VoAppStatusView::numberText(int moduleNumber)
{
    ZelString text;
    readVersions([&](const SoftwareVersions& versions) { versions.getModuleRevisionText(moduleNumber, text); });
    return text;
}

void VoAppStatusView::subscribeFamily()
{
    bool ok = false;
    const std::int32_t second = DataBaseAccess().getLong(DataBaseIdent(kSelectedUnitItem, -3, 1), ok);
    // A failed read keeps the unit selected before.
    if (ok) {
        secondStatusUnitId = second;
    }
}

bool VoAppStatusView::rowText(int row, ZelStringUC& text)
{
    const zel::IModuleInfo* info = ModuleInfoProvider::instance()->getModuleInfo();
    switch (row) {
    case 0: text = widenCp1252(info->getModuleName(getSecondStatusUnitNo())); return true;
    case 1: stateRow(text); return true;
    case 2: {
        ZelString expected;
        expectedVersion(expectedVersionId(info->getModuleTypeOf(unitNumber())), expected);
        readVersions([&](const SoftwareVersions& versions) {
            ZelString version;
            versions.getModuleVersionText(unitNumber(), version);
            // A version that matches is shown alone. Otherwise the actual one leads and both
            // follow in brackets: expected 1.2 and actual 1.3 give "1.3(1.2, 1.3)".
            ZelString out = expected;
            if (!(version == expected)) {
                out = version;
                out += "(";
                out += expected;
                out += ", ";
                out += version;
                out += ")";
            }
            text = widenCp1252(out);
        });
        // The row exists even if no version set is installed; text is then left as the caller
        // passed it.
        return true;
    }
    case 3: append(text, "-"); return true;
    case 4: emergencyRow(text); return true;
    case 5: text = widenCp1252(numberText(unitNumber())); return true;
    case 6:
    case 7: {
        const IHwModuleInfo& hw =
            zel::hw::GlobalHwModuleInfoProvider::instance()->getHwModuleInfo(unitNumber());
        text = widenCp1252(row == 6 ? hw.getPartNo() : hw.getSerialNo());
        return true;
    }
    // False tells the caller that the page has no such row.
    default: return false;
    }
}
