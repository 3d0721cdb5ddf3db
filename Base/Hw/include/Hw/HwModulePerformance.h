// The module performance description: what the computer module offers (disk
// parts, network controllers, display, card and part names), read once from
// "MOD_PERF.TXT" in the application folder.
//
// The file holds lines of key/value pairs ("DiskParts: 2") and a line
// "CheckSum: <number>" (decimal, 0x hexadecimal or 0 octal) that seals the
// others: the complement of a CRC-32 over every other line as read (line
// ends as line feeds) with MODULE_FILE_POLYNOMIAL. The texts and the
// backlight frequency are taken from the lines as they are; the disk parts,
// the screen resolution's upper-casing and the controllers only when the
// file is sealed correctly, otherwise they keep their defaults.
#ifndef HW_HWMODULEPERFORMANCE_H
#define HW_HWMODULEPERFORMANCE_H

#include <cstdint>
#include <functional>

#include "ZelBasic/ZelString.h"

// The generator polynomial of the module files "MOD_PERF.TXT" and
// "MOD_INFO.TXT" (the standard CRC-32 one, so common tools can seal them).
constexpr std::uint32_t MODULE_FILE_POLYNOMIAL = 0x04C11DB7u;

enum EthernetInterfaceType {
    ETH_NONE = 0,
    ETH_3C905C_TX = 1,
    ETH_I82559ER = 2,
    ETH_R8139C = 3,
    ETH_I82562 = 4,
    ETH_I8254X = 5,
    ETH_I82575 = 6,
    ETH_R8168 = 7,
    ETH_AUTO = 8,
    ETH_LOOPBACK = 9,
    ETH_TYPE_COUNT = 10
};

enum WLANInterfaceType { WLAN_NONE = 0, WLAN_RALINK_2501_USB = 1, WLAN_RALINK_2870_USB = 2, WLAN_TYPE_COUNT = 3 };

// Backlight frequency codes; any unknown text gives BL_UNKNOWN.
enum BacklightFrequency { BL_240HZ = 0, BL_7_8KHZ = 1, BL_21KHZ = 2, BL_UNKNOWN = 3 };

class HwModulePerformance {
public:
    // The program's description, read from the application folder on first
    // use under the singleton lock.
    static HwModulePerformance* instance();

    // Reads the named file. partType gives the computer module's part type,
    // asked only when an Ethernet controller must be derived from it.
    HwModulePerformance(const char* fileName, std::function<std::int32_t()> partType);

    std::int32_t getDiskParts() const { return m_diskParts; }
    bool hasMoreThanOneDiskPart() const { return m_moreThanOneDiskPart; }
    // Number of controllers of the type (0 for a type not listed).
    std::int32_t getEthernetControllerCount(EthernetInterfaceType type) const;
    std::int32_t getWlanControllerCount(WLANInterfaceType type) const;
    std::int32_t getBacklightFrequency() const { return m_backlightFrequency; }
    const ZelString& getCpuCard() const { return m_cpuCard; }
    const ZelString& getVideoType() const { return m_videoType; }
    const ZelString& getScreenResolution() const { return m_screenResolution; }
    const ZelString& getCfPartNumber() const { return m_cfPartNumber; }
    const ZelString& getKeyInterfaceType() const { return m_keyInterfaceType; }

    // The name of the Ethernet or WLAN controller type (as in the file); ""
    // for a number that is no type.
    static const char* getEthernetTypeName(std::int32_t type);
    static const char* getWlanTypeName(std::int32_t type);

    // For tests only: forgets the program's description, so that the next
    // instance() reads the file again. Not thread-safe.
    static void resetForTesting();

private:
    struct RawValues;
    void read(const char* fileName, RawValues& raw);
    void apply(const RawValues& raw, const std::function<std::int32_t()>& partType);

    std::int32_t m_diskParts;
    bool m_moreThanOneDiskPart;
    std::int32_t m_ethernet[ETH_TYPE_COUNT];
    std::int32_t m_wlan[WLAN_TYPE_COUNT];
    std::int32_t m_backlightFrequency;
    ZelString m_cpuCard;
    ZelString m_videoType;
    ZelString m_screenResolution;
    ZelString m_cfPartNumber;
    ZelString m_keyInterfaceType;
};

#endif
