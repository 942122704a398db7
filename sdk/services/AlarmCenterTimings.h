#pragma once
// The alarm center's waits and its made-up end: the defaults are the device-facing values; tests
// shorten them.

struct AlarmCenterTimings
{
    int turnSleepMs = 300;        // the pause of every receive thread turn
    int connectTurnSleepMs = 300; // the pause of every connect thread turn
    int waitMs = 300;             // the receive thread's wait on the data connections
    int receiveMs = 2000;         // reading one alarm from a readable connection
    int probeMs = 3000;           // the connect probe of the pending devices
    int connectMs = 3000;         // connecting and each command of a connect
    int afterConnectMs = 10;      // the pause after each device connected
    int endCount = 600;           // turns an alarm start waits for its end before one is made up
};
