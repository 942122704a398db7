#pragma once
// The record-request forms PARAM_I<n>_O<m> that every device command of the sessions and the
// services goes through: n input records are copied into a new request list (a vector of T goes
// out as one DomainVectorContainer<T>), the session runs the exchange, and the m outputs are
// taken from the reply list in order (a record by its type id, a vector of T from the first
// list of T). A null session is -4 with nothing sent; a non-zero exchange result is returned
// with the outputs untouched; the first missing output ends the form with -501, the outputs
// before it keeping their new values. PARAM_I0_ONEWAY sends an empty body and waits for nothing.

#include "base/SafePointer.h"
#include "domain/DomainContainer.h"
#include "protocol/SDKSession.h"

#include <vector>

// Appends a new copy of a record (a vector of T: one new list container) to a request list.
template <class T> void pushParam(const T &record, DomainList &list)
{
    list.push_back(SafePointer<BaseDomain>(new T(record)));
}

template <class T> void pushParam(const RecordList<T> &items, DomainList &list)
{
    list.push_back(SafePointer<BaseDomain>(new DomainVectorContainer<T>(items)));
}

// Copies the first reply record of out's type id into out; false (out unchanged) when none.
template <class T> bool findReplyRecord(const DomainList &replies, T &out)
{
    return findDomain(replies, out);
}

// Replaces out by the elements of the first list container of T; false (out unchanged) when none.
template <class T> bool findReplyList(const DomainList &replies, RecordList<T> &out)
{
    return findDomain(replies, out);
}

namespace recordrequest {
template <class T> bool takeOutput(const DomainList &replies, T &out)
{
    return findReplyRecord(replies, out);
}

template <class T> bool takeOutput(const DomainList &replies, RecordList<T> &out)
{
    return findReplyList(replies, out);
}

template <class... Inputs> DomainList requestList(const Inputs &...inputs)
{
    DomainList list;
    (pushParam(inputs, list), ...);
    return list;
}

template <class... Outputs>
int exchange(SDKSession *session, int commandId, const DomainList &requests, Outputs &...outputs)
{
    if (!session)
        return -4;
    DomainList replies;
    const int result = session->sendCommand(commandId, requests, replies);
    if (result != 0)
        return result;
    // Left to right, stopping at the first output the reply lacks.
    const bool all = (takeOutput(replies, outputs) && ...);
    return all ? 0 : -501;
}
} // namespace recordrequest

inline int PARAM_I0_ONEWAY(SDKSession *session, int commandId)
{
    if (!session)
        return -4;
    return session->sendOneWay(commandId, DomainList());
}

inline int PARAM_I0_O0(SDKSession *session, int commandId)
{
    return recordrequest::exchange(session, commandId, DomainList());
}

template <class O> int PARAM_I0_O1(SDKSession *session, int commandId, O &out)
{
    return recordrequest::exchange(session, commandId, DomainList(), out);
}

template <class I> int PARAM_I1_O0(SDKSession *session, int commandId, const I &in)
{
    return recordrequest::exchange(session, commandId, recordrequest::requestList(in));
}

template <class I, class O> int PARAM_I1_O1(SDKSession *session, int commandId, const I &in, O &out)
{
    return recordrequest::exchange(session, commandId, recordrequest::requestList(in), out);
}

template <class I, class O1, class O2>
int PARAM_I1_O2(SDKSession *session, int commandId, const I &in, O1 &out1, O2 &out2)
{
    return recordrequest::exchange(session, commandId, recordrequest::requestList(in), out1, out2);
}

template <class I1, class I2> int PARAM_I2_O0(SDKSession *session, int commandId, const I1 &in1, const I2 &in2)
{
    return recordrequest::exchange(session, commandId, recordrequest::requestList(in1, in2));
}

template <class I1, class I2, class O>
int PARAM_I2_O1(SDKSession *session, int commandId, const I1 &in1, const I2 &in2, O &out)
{
    return recordrequest::exchange(session, commandId, recordrequest::requestList(in1, in2), out);
}

template <class I1, class I2, class O1, class O2>
int PARAM_I2_O2(SDKSession *session, int commandId, const I1 &in1, const I2 &in2, O1 &out1, O2 &out2)
{
    return recordrequest::exchange(session, commandId, recordrequest::requestList(in1, in2), out1, out2);
}

template <class I1, class I2, class I3>
int PARAM_I3_O0(SDKSession *session, int commandId, const I1 &in1, const I2 &in2, const I3 &in3)
{
    return recordrequest::exchange(session, commandId, recordrequest::requestList(in1, in2, in3));
}

template <class I1, class I2, class I3, class O>
int PARAM_I3_O1(SDKSession *session, int commandId, const I1 &in1, const I2 &in2, const I3 &in3, O &out)
{
    return recordrequest::exchange(session, commandId, recordrequest::requestList(in1, in2, in3), out);
}

template <class I1, class I2, class I3, class I4, class O>
int PARAM_I4_O1(SDKSession *session, int commandId, const I1 &in1, const I2 &in2, const I3 &in3, const I4 &in4,
                O &out)
{
    return recordrequest::exchange(session, commandId, recordrequest::requestList(in1, in2, in3, in4), out);
}
