// The hardware module information of the computer module: its part and
// serial number, read once from "MOD_INFO.TXT" in the application folder
// (whose part type ModulePartTypeFile.h reads).
//
// The file has the line format of "MOD_PERF.TXT" ("PartNo: 123", sealed by a
// "CheckSum" line with MODULE_FILE_POLYNOMIAL); blanks and line ends are
// removed before a line is parsed. A missing file, a missing checksum line
// or a wrong checksum means that no value is taken.
#ifndef HW_HWMODULEINFO_H
#define HW_HWMODULEINFO_H

#include "ZelBasic/ZelString.h"

// The module information as the platform offers it.
class IHwModuleInfo {
public:
    virtual ZelString getPartNo() const = 0;
    virtual ZelString getSerialNo() const = 0;
    virtual ~IHwModuleInfo();
};

class HwModuleInfo : public IHwModuleInfo {
public:
    // The program's information, read from the application folder on first
    // use under the singleton lock.
    static HwModuleInfo* instance();

    explicit HwModuleInfo(const char* fileName);

    ZelString getPartNo() const override { return m_partNo; }
    ZelString getSerialNo() const override { return m_serialNo; }

    // For tests only: forgets the program's information. Not thread-safe.
    static void resetForTesting();

private:
    ZelString m_partNo;
    ZelString m_serialNo;
};

#endif
