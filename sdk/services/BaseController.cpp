// Binding a service object to a logged-in session through the session manager.
#include "services/BaseController.h"

#include "protocol/DeviceSessionManager.h"

BaseController::~BaseController() = default;

bool BaseController::attachSession(int sessionId)
{
    SafePointer<SDKSession> found;
    if (!DeviceSessionManager::getInstance()->getSession(sessionId, found) || !found.get())
        return false;
    std::lock_guard<std::mutex> guard(m_bindLock);
    m_session = found;
    m_sessionId = sessionId;
    return true;
}

bool BaseController::getSessionId(int &out) const
{
    std::lock_guard<std::mutex> guard(m_bindLock);
    out = m_sessionId;
    return true;
}

SafePointer<SDKSession> BaseController::currentSession() const
{
    std::lock_guard<std::mutex> guard(m_bindLock);
    if (!m_session.get())
        return SafePointer<SDKSession>();
    return m_session;
}
