// J1939CanMailSimBuilder: turns control variables into SAE J1939 frames for
// a simulated controller. The controller declares once which parameters of
// which messages it sends, each bound to a new control variable, and asks
// for a message's frame whenever it is due:
//
//     J1939CanMailSimBuilder builder(20);
//     builder.addSignal(J1939_EEC1, j1939id::kEngineSpeed, "Engine rpm", 0, 0, 0);
//     builder.registerControls(engine);         // the variables join the engine
//     DDCanMail frame = builder.buildFrame(J1939_EEC1);
//
// A range of minimum = maximum asks for the parameter's full range: a bit
// field 0 to 2^bits - 1, a byte-aligned parameter offset to
// (2^(8 bytes) - 1) × scale + offset. Byte-aligned values are packed
// little-endian as round((value - offset) / scale), halves away from zero,
// clamped to the field (unsigned); a bit-field value wider than its field
// is a failed check (source "J1939CanMailSimBuilder") and leaves the field
// as it is. Bytes no signal covers are 0. The builder owns the control
// variables it creates; they live as long as it does. Built on the owner's thread; frames are
// built on the owner's timer thread, reading the values without a lock.
#ifndef HELVIKRIG_J1939CANMAILSIMBUILDER_H
#define HELVIKRIG_J1939CANMAILSIMBUILDER_H

#include <cstdint>
#include <memory>
#include <vector>

#include "HelvikBase/ControlVariable.h"
#include "HelvikBase/CustomIO.h"
#include "HelvikRig/J1939ParameterInfo.h"
#include "ZelBasic/ZelMap.h"
#include "ZelGeneral/can/ICan.h"

class J1939CanMailSimBuilder {
public:
    static constexpr std::uint8_t kSourceAddress = 0;
    static constexpr std::uint8_t kDestinationAddress = 255;

    struct ControlStruct {
        ControlDouble* value = nullptr;
        ControlLong* bits = nullptr;
        DTCParameterInfo info;
    };
    struct MessageStruct {
        std::uint32_t canId = 0;
        std::vector<ControlStruct> controls;
    };

    explicit J1939CanMailSimBuilder(long messageCapacity);

    void addSignal(std::int32_t message, std::uint16_t parameter, const char* name, double value, double minimum,
                   double maximum);
    void addSignalWithId(std::uint32_t canId, std::int32_t message, std::uint16_t parameter, const char* name,
                         double value, double minimum, double maximum);
    DDCanMail buildFrame(std::int32_t message) const;
    void registerControls(CustomIO& owner) const;

    // The range a signal's control gets, and its value within it.
    static void deriveRange(const DTCParameterInfo& info, double& value, double& minimum, double& maximum);
    static void packSignal(std::uint8_t* data, const ControlStruct& control);

private:
    void add(bool ownId, std::uint32_t canId, std::int32_t message, std::uint16_t parameter, const char* name,
             double value, double minimum, double maximum);

    J1939ParameterTables m_tables;
    ZelMap<std::int32_t, MessageStruct> m_messages;
    std::vector<std::unique_ptr<ControlVariable>> m_variables;
};

#endif
