// kalder::stinger::StingerInput: one stinger lever. A diagonal deflection
// of the selector picks a stinger (position codes 0 and 3 front left, 2
// and 5 front right, 9 and 12 rear left, 11 and 14 rear right), the
// centred selector (7) all of them, any other code none; the movement axis
// gives the value, negated unless the sign is kept.
//
// kalder::stinger::StingerInputActive: whether an input state matches a
// requested selection (6 and 7: any single stinger or all), direction
// (0 still; 1 and 3 out, 2 and 4 in, where selection 6 takes only 1 and 2
// and selection 7 only 3 and 4) and inactive flag.
#ifndef STINGERS_FSM_STINGERINPUT_H
#define STINGERS_FSM_STINGERINPUT_H

#include <cstdint>

#include "MainDrillFSM/IRBLever.h"
#include "Stingers/Fsm/IStingerActiveConfiguration.h"
#include "Stingers/Fsm/StingerInputState.h"

namespace kalder::stinger {

class IStingerInput {
public:
    virtual void update() = 0;
    virtual StingerInputState getInput() = 0;

protected:
    ~IStingerInput() = default;
};

class StingerInput : public IStingerInput {
public:
    // Neither is owned.
    StingerInput(IRBLever* lever, IStingerActiveConfiguration* configuration, bool keepSign)
        : m_pLever(lever), m_pConfiguration(configuration), m_keepSign(keepSign)
    {
    }
    virtual ~StingerInput() = default;

    // Reads the lever.
    void update() override { m_pLever->update(); }
    StingerInputState getInput() override;
    virtual void decodeSelection(std::int32_t& selection, std::int32_t& inactive);

private:
    IRBLever* m_pLever;
    IStingerActiveConfiguration* m_pConfiguration;
    bool m_keepSign;
};

class IStingerInputActive {
public:
    virtual bool isActive(StingerInputState input, std::int32_t selection, std::int32_t direction,
                          std::int32_t inactive) = 0;

protected:
    ~IStingerInputActive() = default;
};

class StingerInputActive final : public IStingerInputActive {
public:
    bool isActive(StingerInputState input, std::int32_t selection, std::int32_t direction,
                  std::int32_t inactive) override;
};

} // namespace kalder::stinger

#endif
