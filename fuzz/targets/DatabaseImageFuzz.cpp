// Database images: the binary form of the definition table (a count, then
// its rows) and the image the table gives for two boom units, and the text
// form of an image read into that image. The first input byte picks the
// form.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "FuzzSupport.h"
#include "ZelBasic/ZelCStdFile.h"
#include "ZelBasic/ZelList.h"
#include "ZelGeneral/database/DataBaseTable.h"
#include "ZelGeneral/database/DataBaseTableItem.h"
#include "ZelGeneral/database/ZelDataBaseImage.h"

namespace {

ZelList<HwUnitNo> twoUnits()
{
    ZelList<HwUnitNo> units;
    units.addTail(0);
    units.addTail(1);
    return units;
}

// A small table of every row kind, for the text form.
DataBaseTable& knownTable()
{
    static DataBaseTable* table = [] {
        auto* made = new DataBaseTable();
        made->addItem(DataBaseTableItem(-33, "DBI_ALLOC_BY_OP_NO", 0, 0, 0, 1, 0.0, 0.0, 10.0, 0, nullptr, -1));
        made->addItem(DataBaseTableItem(-34, "DBI_RIG_NAME", 0, 0, 20, ZelString("KALDER"), 0, -1));
        made->addItem(DataBaseTableItem(-35, "DBI_WIDE_NAME", 0, 0, 8, ZelStringUC(u"K"), 0, -1));
        made->addItem(DataBaseTableItem(-36, "DBI_SPEEDS", 7, 0, 0, 3, -1.0, 0.5, 1.0, 0, nullptr, -1));
        made->addItem(DataBaseTableItem(-37, "DBI_GAIN", 1, 0, 0, 2, 0.0, 1.0, 1.0, 0, nullptr, -1));
        return made;
    }();
    return *table;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::quietReports();
    if (size == 0) {
        return 0;
    }
    const bool text = (data[0] & 1) != 0;
    ZelCStdFile file(fuzz::writeScratchFile("image", data + 1, size - 1).c_str());
    if (!file.open(text ? ZelText::TextRead : ZelText::BinaryRead)) {
        return 0;
    }
    if (text) {
        ZelDataBaseImage image(&knownTable(), twoUnits());
        image.importFrom(file);
    } else {
        DataBaseTable table;
        if (table.serialize(file, false)) {
            const ZelDataBaseImage image(&table, twoUnits());
            image.getCount();
        }
    }
    file.close();
    return 0;
}
