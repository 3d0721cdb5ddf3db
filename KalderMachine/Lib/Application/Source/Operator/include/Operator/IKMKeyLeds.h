// km::IKMKeyLeds: the key-LED operations of the operator input, numbered
// like the key codes. KMKeyLeds::instance() is the program's, over the base
// system's key-LED facade; tests give a recorder.
#ifndef OPERATOR_IKMKEYLEDS_H
#define OPERATOR_IKMKEYLEDS_H

#include <cstdint>

namespace km {

class IKMKeyLeds {
public:
    virtual ~IKMKeyLeds() = default;
    // On every panel.
    virtual void ledOn(std::int32_t key) = 0;
    virtual void ledOff(std::int32_t key) = 0;
    // On the one panel.
    virtual void ledOnAtPanel(std::int32_t key, std::int32_t panel) = 0;
};

class KMKeyLeds : public IKMKeyLeds {
public:
    static KMKeyLeds* instance();

    void ledOn(std::int32_t key) override;
    void ledOff(std::int32_t key) override;
    void ledOnAtPanel(std::int32_t key, std::int32_t panel) override;
};

} // namespace km

#endif
