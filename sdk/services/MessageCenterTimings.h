#pragma once
// The message center's waits, in milliseconds. The defaults are the device-facing values; tests
// shorten them.

struct MessageCenterTimings
{
    int probeMs = 1500;      // the connect probe of the devices to open
    int openMs = 2000;       // opening one message session
    int subscribeMs = 2000;  // subscribing one session
    int budgetMs = 9999;     // what one subscriber step may spend
    int pauseMs = 200;       // the subscriber's pause after an idle step or a failure
    int waitMs = 300;        // the receiver's wait on the data connections
    int receiveMs = 300;     // reading one message from a readable connection
};
