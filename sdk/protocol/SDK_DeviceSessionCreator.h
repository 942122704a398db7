#pragma once
// Creates logged-in device sessions: connects a TCP transfer, logs in with 11001, registers the
// session with the DeviceSessionManager under a new internal id (from 1, never reused, never
// sent to the device); logs out, keeps alive and destroys sessions by that id.

#include "base/SafePointer.h"
#include "domain/records/CoreDeviceRecords.h"
#include "protocol/SDKSession.h"

class SDK_DeviceSessionCreator
{
public:
    static constexpr int kConnectTimeoutMs = 3000;

    static int nextSessionId();

    // 0 and the new id, or the transfer's or the login's code (nothing is registered, and the
    // connection is closed).
    static int createSession(const DeviceInfoEx &device, int receiveTimeoutMs, int &id);
    // The same, also giving the protocol type the login reply carried.
    static int createSessionEx(const DeviceInfoEx &device, int receiveTimeoutMs, int &id, int &protocolType);
    // How long the farewell of destroySession waits for an exchange under way on the session
    // before it gives up; the close after it then cuts that exchange.
    static constexpr int kFarewellWaitMs = 100;

    // -3 for an unknown id; otherwise logs out (when the session is free within
    // kFarewellWaitMs), closes, unregisters; 0.
    static int destroySession(int id);
    static int keepAliveSession(int id);
    // keepAliveSession that never waits behind an exchange on the session: while one runs,
    // nothing is sent, skipped is set and the result is 0.
    static int tryKeepAliveSession(int id, bool &skipped);
    static int getDeviceInfo(int id, DeviceInfoEx &out);

    static int login(const SafePointer<SDKSession> &session);
    static int logout(const SafePointer<SDKSession> &session);
    static int keepAlive(const SafePointer<SDKSession> &session);
    static int tryKeepAlive(const SafePointer<SDKSession> &session, bool &skipped);
};
