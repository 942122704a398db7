#pragma once
// The base of every service object opened on a logged-in device: the session id of the login
// and a shared reference to its session, bound once after construction (and re-bound only by
// the live stream session after a re-login). The request forms run on the bound session.

#include "base/SafePointer.h"
#include "protocol/SDKSession.h"

#include <mutex>

class BaseController
{
public:
    BaseController() = default;
    virtual ~BaseController();
    BaseController(const BaseController &) = delete;
    BaseController &operator=(const BaseController &) = delete;

    // Binds to the session registered under the id; false (nothing changed) when there is none.
    bool attachSession(int sessionId);
    // Writes the bound session id (-1 while unbound); always true.
    bool getSessionId(int &out) const;

protected:
    // The bound session, shared for the length of one use (empty while unbound).
    SafePointer<SDKSession> currentSession() const;

private:
    mutable std::mutex m_bindLock;
    int m_sessionId = -1;
    SafePointer<SDKSession> m_session;
};
