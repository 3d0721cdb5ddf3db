// VoConfiguredIo: what the MMI, PWM and power I/O module objects share:
// the configuration message block-downloaded to the module's SDO index at
// init (a failed download is a failed check with the module number on
// every attempt and leaves the module unconfigured), the subscription of
// the I/O process to the module's element (module number - first module
// number) of the poll item of its net, the sending of a used output part
// (writeOutput also marks it written for the cycle's feedback),
// and the failed checks of an SDO or emergency frame (the module takes
// neither) and of a PDO of a function code the module does not take.
#ifndef IOFSM_VOCONFIGUREDIO_H
#define IOFSM_VOCONFIGUREDIO_H

#include <cstdint>

#include "IoFsm/PDOBase.h"
#include "IoFsm/VoCycleParts.h"
#include "IoFsm/VoPdoModule.h"
#include "ZelGeneral/database/DataBaseAccess.h"

class DbParamOrder;

namespace zel::can_open {
class ICanOpenSDOClientDownload;
} // namespace zel::can_open

class VoConfiguredIo : public VoPdoModule {
public:
    struct Configuration {
        const char* source;
        std::int32_t failedLine; // a failed download
        std::int32_t netLine;    // init on a net other than 0 and 1
        std::uint16_t index;
        std::int32_t pollItemNet0;
        std::int32_t pollItemNet1;
        std::int32_t firstModuleNumber;
        std::int32_t functionLine;  // a PDO of another function code
        std::int32_t sdoLine;       // an SDO frame
        std::int32_t emergencyLine; // an emergency frame
    };

    ~VoConfiguredIo() override;

    // Whether the last configuration download succeeded.
    bool isConfigured() const { return m_configured; }


protected:
    // A null download takes the program's SDO download engine.
    VoConfiguredIo(IIoModuleOwner* process, std::int32_t net, std::int32_t moduleNumber, zel::io::IIoTable& table,
                   DataBaseAccess database, zel::can_open::ICanOpenSDOClientDownload* download,
                   const Configuration& configuration);

    // Packs the message (room 100), downloads it and subscribes the poll.
    void configure(PDOBase& message);
    // Whether the order is a change of this module's poll element.
    bool isOwnPollChange(const DbParamOrder& order) const;
    // Updates and sends an output part (room 8) when it is used.
    template <class Part>
    void writePart(Part& part, std::uint16_t functionCode)
    {
        if (part.isUsed()) {
            part.update();
            sendPart(part, functionCode, 8);
        }
    }
    // Writes the part of the output (writePart) and marks it written.
    template <class Part>
    void writeOutput(VoCycleOutput<Part>& output, std::uint16_t functionCode)
    {
        writePart(output.part(), functionCode);
        output.setWritten();
    }
    void reportUnknownFunction(std::uint16_t functionCode) const;
    std::int32_t moduleNumber() const { return m_moduleNumber; }

private:
    std::int32_t pollItem() const;

    Configuration m_configuration;
    DataBaseAccess m_database;
    zel::can_open::ICanOpenSDOClientDownload* m_download;
    bool m_configured;
    std::uint16_t m_net;
    std::int32_t m_moduleNumber;
};

#endif
