// The text dump of the I/O table ("IoTableImpl.txt"): for every point and
// configured boom unit it exists on, the database item it serves, its
// calibration or inversion, the module, the connector and the marking.
#include "Base/iotable/IoTableImpl.h"

#include "Base/database/SystemConfigurationProvider.h"
#include "Base/iomodules/IoModuleTypes.h"
#include "Base/iotable/IoTypes.h"
#include "Hw/file_shell.h"
#include "ZelBasic/IModuleInfo.h"
#include "ZelBasic/ZelDateTimeProvider.h"
#include "ZelBasic/ZelSystemTime.h"
#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/database/DataBaseTable.h"
#include "ZelGeneral/file/ZelDiskFile.h"
#include "ZelGeneral/file/ZelFileInfo.h"

namespace zel::io {

namespace {

const char kSeparator[] =
    ";--------------------------------------------------------------------------------------------------------------";

bool isAnalogDumpType(std::int32_t type)
{
    // These types have their gain and offset read by dumpValues(). A type in neither this list nor
    // the digital one is still dumped, but with empty K and L columns.
    return isIoTypeIn(type, {0, 1, 2, 3, 5, 7, 8, 11, 12, 13, 28, 30, 31, 34, 37, 54, 55, 59, 60, 63, 64});
}

bool isDigitalDumpType(std::int32_t type)
{
    // These types get the inversion text in column K; column L stays empty for them.
    return isIoTypeIn(type, {4, 14, 16, 26, 27, 35, 40, 50, 56, 57});
}

// The module type code of a channel type for the dump: as the table's, but
// lever axes have none, and none is reported.
std::int32_t dumpModuleType(std::int32_t type)
{
    // A null family must be tested first, because the other two conditions dereference it.
    const IoModuleType* family = ioModuleTypeOfChannel(type);
    if (family == nullptr || family->leverAxes.holds(type) || family->serialChannels.holds(type)) {
        return -1;
    }
    return family->typeCode;
}

void writeRow(ZelText& out, const char* format, const char* a, const char* b, const char* c, const char* d,
              const char* e, const char* f)
{
    // The column titles and the data rows both pass through here with the same format, which keeps
    // them aligned.
    ZelString line;
    line.format(format, a, b, c, d, e, f);
    out.writeLine(line, true);
}

void writeHeader(ZelText& out, const char* format, const char* label, const char* text)
{
    ZelString line;
    line.format(format, label, text);
    out.writeLine(line, true);
}

} // namespace

bool IoTableImpl::save(bool aligned)
{
    // The dump goes to a fixed file name on disk slot 1.
    ZelDiskFile file(ZelFileInfo(FILE_TYPE_DISK, DISK_SLOT1, "IoTableImpl.txt", FORMAT_STANDARD,
                                 FSH_isUpperCaseNames()),
                     nullptr);
    // Failure to open is the one case in which save() returns false, since dump() itself reports
    // success at its end.
    if (!file.open(2)) {
        return false;
    }
    dump(file, aligned);
    file.close();
    return true;
}

// The caller supplies the open text and keeps responsibility for closing it.
bool IoTableImpl::print(ZelText& out, bool aligned) { return dump(out, aligned); }

std::int32_t IoTableImpl::dumpModuleNumber(const IoTableItem& point) const
{
    const std::int32_t type = dumpModuleType(point.m_lChannelType);
    // Points without a module type get -1 without a query to the module information. dump() passes
    // that number on to makeParent() and getFirstMapText().
    return type < 0 ? -1 : m_pModuleInfo->getModuleNumberOf(type, point.m_lModuleInstance);
}

bool IoTableImpl::dumpValues(const IoTableItem& point, const IoSignalParent& parent, HwUnitNo unit, ZelString& k,
                             ZelString& l)
{
    DataBaseAccess database;
    const IoType type = static_cast<IoType>(point.m_lChannelType);
    // Items of id -1 are roles the record leaves out: they read as 0.
    if (isAnalogDumpType(type)) {
        // The record is found through the same look-up as at run time, so type, connector, net,
        // module and unit must all match the point.
        AnalogInputDbTableItem record;
        if (findAnalogInput(type, point.m_lConnector, record, parent)) {
            bool ok = false;
            // Gain and offset are read for the unit being dumped, so one point can show different
            // values on different units.
            const double gain = record.m_lGainItemId != -1
                                    ? database.getFloat(DataBaseIdent(record.m_lGainItemId, unit, 0), ok)
                                    : 0.0;
            const std::int32_t offset = record.m_lOffsetItemId != -1
                                            ? database.getLong(DataBaseIdent(record.m_lOffsetItemId, unit, 0), ok)
                                            : 0;
            k.format("%le", gain);
            l.format("%ld", static_cast<long>(offset));
        }
        // An analog point without a record still gets its row, with K and L left empty, whereas a
        // digital point without one is skipped below.
        return true;
    }
    if (isDigitalDumpType(type)) {
        DigitalInputDbTableItem record;
        if (!findDigitalInput(type, point.m_lConnector, record, parent)) {
            // False makes dump() go on to the next unit without writing a row.
            return false;
        }
        bool inverted = false;
        if (record.m_lInvertItemId != -1) {
            const DataBaseIdent invert(record.m_lInvertItemId, unit, 0);
            bool ok = false;
            // The inversion item may be stored as a long or as a bool, so its kind selects the
            // read; a long counts as inverted when it is not zero.
            inverted = database.getType(invert) == DB_KIND_LONG ? database.getLong(invert, ok) != 0
                                                                : database.getBool(invert, ok);
        }
        k = inverted ? "Inverted" : "Not inverted";
    }
    return true;
}

bool IoTableImpl::dump(ZelText& out, bool aligned)
{
    // The aligned form pads the columns for reading, and the other form separates them by tabs
    // alone. Both row formats must keep six text fields, as writeRow() passes six.
    const char* headerFormat = aligned ? "%-11s: %s" : "%s\t:\t%s";
    const char* rowFormat =
        aligned ? "%-40s \t%-12s \t%-12s \t%s \t%-10s \t%s" : "%s\t%s\t%s\t%s\t%s\t%s";

    ZelSystemTime now;
    // The time is taken once, so the date and time lines belong to the same instant.
    ZelDateTimeProvider().getSystemTime(now);
    ZelString date;
    date.format("%04d-%02d-%02d", now.year, now.month, now.day);
    ZelString time;
    time.format("%02d:%02d:%02d", now.hour, now.minute, now.second);

    out.writeLine(kSeparator, true);
    writeHeader(out, headerFormat, "; Date", date);
    writeHeader(out, headerFormat, "; Time", time);
    writeHeader(out, headerFormat, "; Serial No", m_serialNumberText);
    writeHeader(out, headerFormat, "; Version", m_versionText);
    out.writeLine(kSeparator, true);
    writeRow(out, rowFormat, "; Database name", "K", "L", "Module", "Connector", "Marking");
    out.writeLine(kSeparator, true);

    ZelList<HwUnitNo> units;
    // The units are fetched once, before the loop, and serve for all points.
    SystemConfigurationProvider::instance()->getConfiguration().getConfiguredBoomUnits(units);

    for (const IoTableItem* point : m_points) {
        const std::int32_t moduleNumber = dumpModuleNumber(*point);
        IoSignalParent parent;
        parent.unit = m_pModuleInfo->getModuleIndex();
        // Net and module index stay the same for a point; the inner loop changes only the unit of
        // this parent.
        makeParent(point->m_lNet, moduleNumber, parent);
        bool written = false;
        for (HwUnitNo unit : units) {
            setParentUnit(unit, parent);
            // This must come before the look-up in dumpValues(), which searches for points that
            // exist on the parent's unit.
            if (!isPointOnUnit(*point, unit)) {
                continue;
            }
            // A point on net 0 gets at most one row. If it exists on units 0 and 1 it is written
            // for unit 0 only, while the same point on another net gets two rows.
            if (written && point->m_lNet == 0) {
                break;
            }
            ZelString name;
            std::int32_t itemId = 0;
            // The name comes from the item index, so buildItemIndex() must have run; otherwise the
            // name column stays empty.
            if (itemOfTableId(point->m_lTableId, itemId)) {
                DataBaseTable::instance()->getName(itemId, name);
            }
            ZelString k;
            ZelString l;
            if (!dumpValues(*point, parent, unit, k, l)) {
                continue;
            }
            // On net 0 the module text is asked for with -1 instead of a unit, which fits the
            // single row such a point gets.
            const std::int32_t unitIndex = point->m_lNet != 0 ? unit : -1;
            const ZelString module = m_pModuleInfo->getFirstMapText(moduleNumber, unitIndex);
            writeRow(out, rowFormat, name, k, l, module, getConnectorName(point->m_lConnector),
                     point->m_pszMarking);
            // Set only after a row is out, so a unit that was skipped does not use up the one row
            // of a net 0 point.
            written = true;
        }
    }
    return true;
}

} // namespace zel::io
