// ILoadValve: the load of the carrier's hydraulic pump, shared by user
// number (0 to 7): 1 the muck-chute water, 2 the water bailing, 3 the oil
// cooling, 4 the water pump, 5 the air compressor, 6 the lube motor and 7
// the pipe loader (both through KMAuxValveLoadValveAdapter). A user
// requests while it needs flow from the carrier pump; update, once per
// cycle, drives the pump's load from the requests.
#ifndef MISC_ILOADVALVE_H
#define MISC_ILOADVALVE_H

#include <cstdint>

class ILoadValve {
public:
    virtual void request(std::int32_t user) = 0;
    virtual void release(std::int32_t user) = 0;
    virtual void update() = 0;

protected:
    ~ILoadValve() = default;
};

#endif
