/*
 * Builds the CANopen SDO server side of the function block units: for each unit a dictionary with
 * three objects, their database items, their RAM-disk files and a server task. Object 0 takes
 * commands and passes them on as events, object 1 hands out queued upload messages, and object 2
 * hands out the runtime version. The units and upload preparators are also recorded by net,
 * because setUpFbdActors later builds the actors and event registrations from those maps.
 */
#include "HelvikBase/fbd/FbdSdoObjects.h"

#include <string>
#include <type_traits>

#include "Base/module/CurrentModule.h"
#include "HelvikBase/DbIdFactory.h"
#include "HelvikBase/NetModuleTypes.h"
#include "HelvikBase/SimulatedModuleHooks.h"
#include "HelvikBase/fbd/HelvikCanOpenServerDictionary.h"
#include "HelvikBase/fbd/SDODownLoadFBDObserver.h"
#include "HelvikBase/fbd/SDOFBDVersionPreparator.h"
#include "ZelGeneral/canopen/CanOpenDictionaryItem.h"
#include "ZelGeneral/canopen/CanOpenSDOServerTask.h"
#include "ZelGeneral/canopen/CanOpenServerDictionaryItem.h"
#include "ZelGeneral/database/DataBaseIdent.h"
#include "ZelGeneral/database/DataBaseTable.h"
#include "ZelGeneral/database/DataBaseTableItem.h"

namespace helvikbase::fbd {

namespace {

constexpr std::int32_t kFbdSdoMemoryType = 1;
constexpr std::int32_t kFbdSdoStoragePlace = 7;
constexpr std::int32_t kFbdSdoNameLength = 80;

struct FbdSdoItemIds {
    std::int32_t data;
    std::int32_t status;
};

// The program's lists are never destroyed: what they hold lives to the end.
std::vector<zel::can_open::CanOpenSDOServerTask*>& fbdSdoTasks()
{
    static auto* tasks = new std::vector<zel::can_open::CanOpenSDOServerTask*>();
    return *tasks;
}

// The data item naming the object's RAM-disk file and its status item.
void fbdSdoAddItems(const std::string& dataName, const std::string& statusName, const FbdSdoItemIds& ids,
                    const ZelFileInfo& file)
{
    // The file info is turned into text here with true; FbdTransferFile::select reads that text
    // back with false and compares it with the file it was given.
    ZelFileInfo named(file);
    ZelString text;
    named.serializeText(text, true);
    DataBaseTable::instance()->addItem(DataBaseTableItem(ids.data, dataName.c_str(), kFbdSdoMemoryType,
                                                         kFbdSdoStoragePlace, kFbdSdoNameLength, text, 0, -1));
    DataBaseTable::instance()->addItem(DataBaseTableItem(ids.status, statusName.c_str(), DB_KIND_LONG,
                                                         kFbdSdoMemoryType, kFbdSdoStoragePlace, 1, 0.0, 0.0, 2.0,
                                                         0, nullptr, -1));
}

// The objects of a unit share kFbdObjectIndex and differ in the sub-index alone. Block transfer,
// the indicated size and the CRC are set the same way for each.
zel::can_open::CanOpenServerDictionaryItem fbdSdoObject(std::uint16_t net, std::uint8_t subIndex,
                                                        const FbdSdoItemIds& ids)
{
    zel::can_open::CanOpenServerDictionaryItem item(zel::can_open::kSdoBlock, net, kFbdObjectIndex, subIndex,
                                                    ZelString(""), ids.data, ids.status);
    item.setSizeIndicated(true);
    item.setUseCrc(true);
    return item;
}

} // namespace

// Filled by setUpFbdSdoObjects and read by setUpFbdActors.
std::map<std::uint16_t, std::vector<std::int32_t>>& fbdSdoUnitsByNet()
{
    static auto* units = new std::map<std::uint16_t, std::vector<std::int32_t>>();
    return *units;
}

std::map<std::uint16_t, std::vector<SDOUpLoadFBDPreparator*>>& fbdUploadPreparatorsByNet()
{
    static auto* preparators = new std::map<std::uint16_t, std::vector<SDOUpLoadFBDPreparator*>>();
    return *preparators;
}

const std::vector<zel::can_open::CanOpenSDOServerTask*>& fbdSdoServerTasks()
{
    return fbdSdoTasks();
}

// Gives the code of a module type whose hooks provide function blocks, or -1 when there is none.
// The hook test is made at compile time, so a type without them adds no assignment, and the
// callback reports true once a code is found.
std::int32_t fbdModuleType()
{
    std::int32_t typeCode = -1;
    anyNetModuleType([&typeCode](auto* type) {
        using Module = std::remove_pointer_t<decltype(type)>;
        if constexpr (hooksOf<Module>().functionBlocks.given()) {
            typeCode = Module::kTypeCode;
        }
        return typeCode >= 0;
    });
    return typeCode;
}

void setUpNetFbdSdoObjects(std::uint16_t net, const NetUnits& units, zel::events::IEventDispatcher& dispatcher)
{
    std::vector<std::int32_t> unitIndexes;
    const NetUnits::List list = NetUnits::listOf(fbdModuleType());
    // The member pointer says which list of the net's units belongs to the type. Either it or the
    // list itself may be null; the net is then still set up, with no units.
    if (list != nullptr && units.*list != nullptr) {
        for (HwUnitNo unit : *(units.*list)) {
            unitIndexes.push_back(static_cast<std::int32_t>(unit));
        }
    }
    setUpFbdSdoObjects(net, unitIndexes, dispatcher);
}

void setUpFbdSdoObjects(std::uint16_t net, const std::vector<std::int32_t>& units,
                        zel::events::IEventDispatcher& dispatcher)
{
    // Assignment, not appending: a second call for the same net replaces its recorded units.
    fbdSdoUnitsByNet()[net] = units;
    std::vector<SDOUpLoadFBDPreparator*> preparators;
    for (const std::int32_t unit : units) {
        auto* dictionary = new HelvikCanOpenServerDictionary();
        FbdSdoItemIds ids[3];
        // Each object draws its data id before its status id, which makes six ids for a unit.
        for (FbdSdoItemIds& pair : ids) {
            pair.data = DbIdFactory::instance()->nextId();
            pair.status = DbIdFactory::instance()->nextId();
        }
        const std::int32_t module = getModuleNumber(fbdModuleType(), unit);
        // Net 1, module type 5 and unit 2 give "_1_5_2", which keeps the files and items of
        // different units apart.
        const std::string suffix =
            "_" + std::to_string(net) + "_" + std::to_string(fbdModuleType()) + "_" + std::to_string(unit);

        const ZelFileInfo putFile = FbdTransferFile::ramDiskFile(ZelString(("PUT_CMD" + suffix).c_str()));
        fbdSdoAddItems("PUT_CMD" + suffix, "PUT_REPLY" + suffix, ids[0], putFile);
        zel::can_open::CanOpenServerDictionaryItem put = fbdSdoObject(net, 0, ids[0]);
        // The observer must get the same file that the data item names, since select refuses a
        // transfer whose item names another one. The two preparators below depend on this in the
        // same way.
        put.addObserver(new SDODownLoadFBDObserver(net, module, dispatcher, putFile));
        dictionary->addDownloadEntry(put);

        const ZelFileInfo getFile = FbdTransferFile::ramDiskFile(ZelString(("GET_CMD" + suffix).c_str()));
        fbdSdoAddItems("GET_CMD" + suffix, "GET_REPLY" + suffix, ids[1], getFile);
        zel::can_open::CanOpenServerDictionaryItem get = fbdSdoObject(net, 1, ids[1]);
        auto* upload = new SDOUpLoadFBDPreparator(net, module, getFile);
        // Recorded as well as attached: the dictionary entry calls it to fill the file, while
        // setUpFbdActors registers it as an event handler so that messages get into its queue.
        preparators.push_back(upload);
        get.setPreparator(upload);
        dictionary->addUploadEntry(get);

        const ZelFileInfo verFile = FbdTransferFile::ramDiskFile(ZelString(("VER_CMD" + suffix).c_str()));
        fbdSdoAddItems("VER_CMD" + suffix, "VER_REPLY" + suffix, ids[2], verFile);
        zel::can_open::CanOpenServerDictionaryItem ver = fbdSdoObject(net, 2, ids[2]);
        ver.setPreparator(new SDOFBDVersionPreparator(verFile));
        dictionary->addUploadEntry(ver);

        fbdSdoTasks().push_back(new zel::can_open::CanOpenSDOServerTask(net, module, *dictionary));
    }
    // Written even when there are no units, so an earlier entry of the net does not stay behind.
    fbdUploadPreparatorsByNet()[net] = preparators;
}

} // namespace helvikbase::fbd
