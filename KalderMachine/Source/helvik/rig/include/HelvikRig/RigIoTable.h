// The raise-boring rig's simulated I/O table: every signal of the rig's
// IoT2 modules (D510, D512, D513 on the central net, D101 to D105 on the
// boom net), of its resolver module and of the four decoders of the two
// operator panels, with the module-group names of the simulator's menus.
//
//     createRigIoTable();   // after the nets, the machine and boom types
//
// The rows are data (data/RigIoTable.csv, generated into C++ at build
// time), entered in their order through the add operations of Nets, which
// place each row on its net or on the net of every active boom. A row
// guarded by a machine option is entered only when the option, read at the
// moment the row is reached, has the row's value. The 24 lever axes of the
// two operator panels (OpSim) follow the rows, then the module-group names. Runs once on the main thread during start-up.
#ifndef HELVIKRIG_RIGIOTABLE_H
#define HELVIKRIG_RIGIOTABLE_H

#include <cstddef>
#include <cstdint>

namespace kalder {
class IKMConfiguration;
}

enum class RigIoKind { AnalogInput, DigitalInput, AnalogOutput, DigitalOutput };

// The machine option that guards a row.
enum class RigIoOption { None, DieselEngineType, AirCompressor, PipeloaderPlungeMechanism, LubeSystem, WaterSystem };

struct RigIoRow {
    RigIoKind kind;
    std::int32_t ioType;
    std::int32_t signal;
    std::int32_t net;
    std::int32_t unit;
    std::int32_t channel;
    // The boom types that carry the row (64-bit value of the mask's second
    // half); 0 for every boom type.
    std::uint64_t boomTypes;
    const char* tag;
    const char* name;
    const char* group;
    RigIoOption option;
    long optionValue;
};

// The generated rows, in creation order.
const RigIoRow* getRigIoRows(std::size_t& count);

// The module-group names, in registration order.
const char* const* getRigModuleGroups(std::size_t& count);

// Whether the configuration lets the row be created.
bool rigIoRowWanted(const RigIoRow& row, const kalder::IKMConfiguration& conf);

// The 24 lever axes of the two operator panels, registered with OpSim in
// their order (createRigIoTable does so after the rows).
void addRigLeverAxes();

// The table with the program's machine configuration (KMConf).
void createRigIoTable();
void createRigIoTable(const kalder::IKMConfiguration& conf);

#endif
