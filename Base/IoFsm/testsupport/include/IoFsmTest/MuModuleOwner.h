// Test support: the module rig of an MU unit (net 0, module 91: unit index
// 1 in the state machine fixture's module information) with the MU items
// in its test database.
#ifndef IOFSMTEST_MUMODULEOWNER_H
#define IOFSMTEST_MUMODULEOWNER_H

#include <cstdint>
#include <memory>

#include "IoFsm/VoMuParts.h"
#include "IoFsmTest/ModuleRig.h"

namespace fsmtest {

class MuModuleOwner : public ModuleRig<IOBase> {
public:
    static constexpr std::int32_t kModule = 91;
    static constexpr std::int32_t kUnit = 1;

    MuModuleOwner() : ModuleRig<IOBase>(kModule)
    {
        net = 0;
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
            io.table.addItem(DataBaseTableItem(row.id, "DBI_MU_TEST", row.type, 1, 0, row.elements, low, 0.0, high,
                                               0, nullptr, -1));
        }
        openDataBase();
    }
};

} // namespace fsmtest

#endif
