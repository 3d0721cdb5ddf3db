// The warning beacon's requests, kept per requester.
#include "PeripheralDevices/WarningBeaconRequests.h"

#include <gtest/gtest.h>

TEST(WarningBeaconRequestsTest, OnWhileAnyRequesterHoldsARequest)
{
    WarningBeaconRequests requests;
    requests.release(1); // without a request: nothing
    EXPECT_FALSE(requests.isOnRequested());
    EXPECT_FALSE(requests.takeHornRequest());

    requests.requestOn(1);
    requests.requestOn(2);
    requests.release(1);
    requests.release(1); // the thrust motor's stop step again
    EXPECT_TRUE(requests.isOnRequested());
    requests.release(2);
    EXPECT_FALSE(requests.isOnRequested());
}

TEST(WarningBeaconRequestsTest, HornRequestTakenOnce)
{
    WarningBeaconRequests requests;
    requests.requestOn(2);
    EXPECT_TRUE(requests.takeHornRequest());
    EXPECT_FALSE(requests.takeHornRequest());
    requests.requestOn(2); // a repeated request asks for the horn again
    EXPECT_TRUE(requests.takeHornRequest());
    requests.requestOn(1);
    requests.release(1);
    requests.release(2);
    EXPECT_FALSE(requests.takeHornRequest());
    requests.requestOn(40); // outside the requesters: ignored
    EXPECT_FALSE(requests.isOnRequested());
}
