#pragma once
// The record-request forms PARAM_I<n>_O<m>: n request records are copied into a new request
// list, the session runs the exchange, and each of the m reply records is looked up in the
// reply list by its type id and copied out. A non-zero exchange result is returned unchanged;
// a reply record that is missing gives -501 (the ones found are copied all the same).

#include "base/SafePointer.h"
#include "domain/DomainContainer.h"
#include "protocol/SDKSession.h"

namespace recordrequest {
template <class... Inputs> DomainList copyRequests(const Inputs &...inputs)
{
    return DomainList{SafePointer<BaseDomain>(new Inputs(inputs))...};
}

template <class... Outputs>
int exchange(const SafePointer<SDKSession> &session, int commandId, const DomainList &requests,
             Outputs &...outputs)
{
    if (!session.get())
        return -4;
    DomainList replies;
    const int result = session->sendCommand(commandId, requests, replies);
    if (result != 0)
        return result;
    bool all = true;
    ((all = findDomain(replies, outputs) && all), ...);
    return all ? 0 : -501;
}
} // namespace recordrequest

template <class O> int PARAM_I0_O1(const SafePointer<SDKSession> &session, int commandId, O &out)
{
    return recordrequest::exchange(session, commandId, DomainList(), out);
}

template <class I> int PARAM_I1_O0(const SafePointer<SDKSession> &session, int commandId, const I &in)
{
    return recordrequest::exchange(session, commandId, recordrequest::copyRequests(in));
}

template <class I, class O>
int PARAM_I1_O1(const SafePointer<SDKSession> &session, int commandId, const I &in, O &out)
{
    return recordrequest::exchange(session, commandId, recordrequest::copyRequests(in), out);
}

template <class I1, class I2, class O1, class O2>
int PARAM_I2_O2(const SafePointer<SDKSession> &session, int commandId, const I1 &in1, const I2 &in2, O1 &out1,
                O2 &out2)
{
    return recordrequest::exchange(session, commandId, recordrequest::copyRequests(in1, in2), out1, out2);
}
