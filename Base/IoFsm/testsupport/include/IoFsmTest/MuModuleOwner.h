// Test support: the module rig of an MU unit (net 0, module 91: unit index
// 1 in the state machine fixture's module information) with the MU items
// in its test database; make builds a module class over it, the accessors
// read and write the unit's items.
#ifndef IOFSMTEST_MUMODULEOWNER_H
#define IOFSMTEST_MUMODULEOWNER_H

#include <cstdint>
#include <memory>

#include "IoFsm/VoMuParts.h"
#include "IoFsmTest/ModuleRig.h"

namespace fsmtest {

// The MU modules' items, elements for units 0 and 1.
inline void addMuItems(DataBaseTable& table)
{
    const struct {
        std::int32_t id;
        std::int32_t type;
        std::int32_t elements;
    } rows[] = {{kMuLeverData, DB_KIND_LONG, 16},   {kMuLeverButtonData, DB_KIND_DWORD, 2},
                {kMuStatusData, DB_KIND_WORD, 2},   {kMuStatusStatus, DB_KIND_DWORD, 2},
                {kMuStatusLayoutId, DB_KIND_WORD, 2}, {kMuTextReply, DB_KIND_WORD, 2},
                {kMuLedData, DB_KIND_DWORD, 6},     {kMuJogDial, DB_KIND_LONG, 2},
                {kMuMessageCounter, DB_KIND_LONG, 2}, {kMuVehicleReady, DB_KIND_BOOL, 2},
                {kOuShutdownTime, DB_KIND_LONG, 2}, {kMuNetworkProblem, DB_KIND_BOOL, 2},
                {kBlockOutMuTraffic, DB_KIND_BOOL, 2}, {kMuUseCloseOnLinkRelayMode, DB_KIND_BOOL, 2},
                {kSafeMuStatus1, DB_KIND_DWORD, 2}, {kSafeMuStatus2, DB_KIND_DWORD, 2}};
    for (const auto& row : rows) {
        const double low = row.type == DB_KIND_LONG ? -1e6 : 0.0;
        const double high = row.type == DB_KIND_BOOL ? 1.0 : 4294967295.0;
        table.addItem(
            DataBaseTableItem(row.id, "DBI_MU_TEST", row.type, 1, 0, row.elements, low, 0.0, high, 0, nullptr, -1));
    }
}

class MuModuleOwner : public ModuleRig<IOBase> {
public:
    static constexpr std::int32_t kModule = 91;
    static constexpr std::int32_t kUnit = 1;

    MuModuleOwner() : ModuleRig<IOBase>(kModule)
    {
        net = 0;
        addMuItems(io.table);
        openDataBase();
    }

    template <class Module> Module& make()
    {
        auto made = std::make_unique<Module>(this, net, moduleNumber, false, fsm.table, io.access());
        Module& raw = *made;
        module = std::move(made);
        return raw;
    }

    // The unit's items.
    std::int32_t lever(int index) { return io.readLong(kMuLeverData, kUnit * 8 + index); }
    std::uint32_t dword(std::int32_t id)
    {
        std::uint32_t value = 0;
        int error = 0;
        io.db->getDWord(value, DataBaseIdent(id, -1, kUnit), error);
        return value;
    }
    std::uint16_t word(std::int32_t id)
    {
        std::uint16_t value = 0;
        int error = 0;
        io.db->getWord(value, DataBaseIdent(id, -1, kUnit), error);
        return value;
    }
    void setDWord(std::int32_t id, std::uint32_t value, std::int32_t offset = 0)
    {
        io.access().setDWord(DataBaseIdent(id, -1, kUnit + offset), value);
    }
    void setBool(std::int32_t id, bool value) { io.access().setBool(DataBaseIdent(id, -1, kUnit), value); }
};

} // namespace fsmtest

#endif
