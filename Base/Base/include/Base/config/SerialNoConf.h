// SerialNoConf: the rig serial number in SYSCONF.TXT (configuration id 172):
// "SERIAL_NO_HIGH" (0..9999, default 1234) and "SERIAL_NO_LOW" (0..999999,
// default 567890). Rewritten as "%-30s %04d %04d" and "%-30s %06d %06d".
#ifndef BASE_CONFIG_SERIALNOCONF_H
#define BASE_CONFIG_SERIALNOCONF_H

#include <cstdint>

#include "ZelGeneral/database/Configuration.h"

class SerialNoConf : public Configuration {
public:
    static constexpr int kCfgId = 172;
    enum SystemParam { SERIAL_NO_HIGH, SERIAL_NO_LOW, ITEM_COUNT };

    SerialNoConf();

    void print(ZelText& file) override;

    std::int32_t getSerialNoHigh() const { return getItem(SERIAL_NO_HIGH).value; }
    std::int32_t getSerialNoLow() const { return getItem(SERIAL_NO_LOW).value; }
    // The ten digits "%04d%06d".
    ZelString& getSerialNumber(ZelString& text) const;
    // Three groups "%04d %04d %02d": high, low / 100, low % 100.
    ZelString& getSerialNumberText(ZelString& text) const;
};

#endif
