#pragma once
// Helpers that open the second (media, alarm or device data) connection of a device: connect a
// transfer to the device's data address, ask for a data channel on it with 12005, and hand
// the connected transfer and the channel id to the caller.

#include "base/SafePointer.h"
#include "domain/records/CoreDeviceRecords.h"
#include "protocol/ITransfer.h"
#include "protocol/SDKCommandHeadParser.h"
#include "protocol/SDKSession.h"

// -4 for an empty session; otherwise the connect address of the session's device; 0.
int getSessionConnectAddress(const SafePointer<SDKSession> &session, InetAddr &out);

// On success the transfer stays open for the caller; on failure it is closed.
int openDataChannel(int transferType, const SafePointer<ICommandHeadParser> &parser, const InetAddr &address,
                    SafePointer<ITransfer> &transfer, int &dataChannelId);

// The same on a session the caller gives (its transfer and device description are replaced).
int openDataChannelOnSession(int transferType, const SafePointer<ICommandHeadParser> &parser,
                             const InetAddr &address, const SafePointer<SDKSession> &session,
                             int &dataChannelId);

// A media data channel: asks with Protocol 1 and PackFormat 2; the reply's pack format (1 when
// the reply has none) becomes the connection's read mode. The device's own reply counts as
// success even without EtResult, its data channel id (0 when it has none) taken as it is; no such
// reply (a wrong reply id, only stray replies) is -501, with nothing kept open.
int openMediaDataChannel(int transferType, const SafePointer<ICommandHeadParser> &parser,
                         const InetAddr &address, SafePointer<ITransfer> &transfer, int &dataChannelId,
                         int &packFormat);
