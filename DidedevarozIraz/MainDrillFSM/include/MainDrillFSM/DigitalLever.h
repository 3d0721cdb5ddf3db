// DigitalLever: a four-way digital joystick with a button, read from
// DBI_DIGLEV_X, DBI_DIGLEV_Y and DBI_DIGLEV_BUTTON at element lever number
// + 2 x set. The set follows the selector item when it reads 0 or 1 and
// otherwise stays the one last used (1 at the start).
//
//     x 0, y 1: 1 right    x 0, y 2: 2 left    x 1, y 0: 3 up
//     x 2, y 0: 4 down     anything else: 0 neutral
#ifndef MAINDRILLFSM_DIGITALLEVER_H
#define MAINDRILLFSM_DIGITALLEVER_H

#include <cstdint>

class IDigitalLever {
public:
    virtual ~IDigitalLever() = default;
    virtual bool isButtonPressed() = 0;
    virtual int getPosition() = 0;
};

class DigitalLever : public IDigitalLever {
public:
    DigitalLever(std::int32_t leverNumber, std::int32_t xItemId, std::int32_t yItemId, std::int32_t buttonItemId,
                 std::int32_t selectorItemId);

    bool isButtonPressed() override;
    int getPosition() override;

private:
    std::int32_t element();

    std::int32_t m_leverNumber;
    std::int32_t m_set = 1;
    std::int32_t m_xItemId;
    std::int32_t m_yItemId;
    std::int32_t m_buttonItemId;
    std::int32_t m_selectorItemId;
};

#endif
