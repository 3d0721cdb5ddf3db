// rb::drillControl::FeedDirection: the configured feed direction switch,
// DBI_SW_FEED_DIRECTION (0 normal, 1 inverted), read at every call.
#ifndef MAINDRILLFSM_FEEDDIRECTION_H
#define MAINDRILLFSM_FEEDDIRECTION_H

namespace rb::drillControl {

class IFeedDirection {
public:
    virtual ~IFeedDirection() = default;
    // DBI_SW_FEED_DIRECTION reads 1 (a failed read counts as 0).
    virtual bool isDirectionSwitchOn() const = 0;
};

class FeedDirection : public IFeedDirection {
public:
    bool isDirectionSwitchOn() const override;
};

} // namespace rb::drillControl

#endif
