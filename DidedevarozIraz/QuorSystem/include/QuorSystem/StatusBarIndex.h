// IStatusBarIndex and StatusBarIndex: the positions of the fields of the
// operator's status bar. Field kinds 0 and 2 to 7 are always there; kinds
// 1, 8, 9 and 10 only when the rig has them. Positions count the present
// kinds in kind order from 0:
//
//     kind 0 at 0, kind 1 (when present) at 1, kinds 2 .. 7 next, then
//     kinds 8, 9 and 10, each when present
//
// Asking for an absent kind, or a kind outside 0 .. 10, is reported twice
// (the position, then the kind) and answers -1.
#ifndef QUORSYSTEM_STATUSBARINDEX_H
#define QUORSYSTEM_STATUSBARINDEX_H

#include <cstdint>

class IStatusBarIndex {
public:
    virtual ~IStatusBarIndex() = default;
    virtual std::int32_t getIndex(std::int32_t kind) const = 0;
    virtual std::int32_t getCount() const = 0;
};

class StatusBarIndex : public IStatusBarIndex {
public:
    static constexpr std::int32_t kKinds = 11;

    StatusBarIndex(bool kind1Present, bool kind8Present, bool kind9Present, bool kind10Present);

    std::int32_t getIndex(std::int32_t kind) const override;
    std::int32_t getCount() const override { return m_count; }

private:
    std::int32_t m_positions[kKinds];
    std::int32_t m_count;
};

#endif
