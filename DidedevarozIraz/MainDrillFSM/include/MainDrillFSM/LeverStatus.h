// ruDedu::ILeverStatus and ruDedu::LeverStatus: whether the levers of the
// operator place that holds them are centred.
//
// The place comes from DBI_ALLOC_BY_OP_NO (-1 and -2: no place holds the
// levers, answered true); the answer of places 0 .. 2 is their element of
// DBI_LEV_OP_IS_CENTERED. DBI_ALLOC_BY_OP_NO allows places up to 7 while
// DBI_LEV_OP_IS_CENTERED has three elements: a place above 2 (or any other
// value) answers false, which refuses starts, and reads nothing outside the
// item.
#ifndef MAINDRILLFSM_LEVERSTATUS_H
#define MAINDRILLFSM_LEVERSTATUS_H

#include "ZelGeneral/datapoint/IDatapointServer.h"

namespace ruDedu {

class ILeverStatus {
public:
    virtual ~ILeverStatus() = default;
    virtual bool isCentered() = 0;
};

class LeverStatus : public ILeverStatus {
public:
    // The datapoints come from the server, which owns them.
    explicit LeverStatus(zel::datapoint::IDatapointServer& server);

    bool isCentered() override;

private:
    zel::datapoint::BoolVectorDatapoint& m_dpLevOpIsCentered;
    zel::datapoint::LongDatapoint& m_dpAllocByOpNo;
};

} // namespace ruDedu

#endif
