// Configuration: the program's configuration id, a number that start-up
// stages and the default exception handler (12) set. Guarded by the mutex
// "Configuration", created on first use.
#ifndef ZELGENERAL_DATABASE_CONFIGURATION_H
#define ZELGENERAL_DATABASE_CONFIGURATION_H

#include <cstdint>

class Configuration {
public:
    static void setCfgId(std::int32_t id);
    static std::int32_t getCfgId();
};

#endif
