#include "protocol/CommandBodyParser.h"

#include "protocol/BinaryBodyParsers.h"
#include "protocol/SDKNormalXmlBodyParser.h"

#include <new>

ICommandBodyParser *createBodyParser(int commandId)
{
    switch (commandId) {
    case 14006:
        return new (std::nothrow) PTZOperationBodyParser();
    case 15020:
    case 47005:
        return new (std::nothrow) FileReadDataCommandBodyParser();
    case 31026:
    case 32743:
    case 32821:
    case 33028:
        return new (std::nothrow) RemoteSnapshotRespBodyParser();
    case 33019:
        return new (std::nothrow) COMWriteDataCommandBodyParser();
    case 33026:
        return new (std::nothrow) ParamImportReqBodyParser();
    default:
        return new (std::nothrow) SDKNormalXmlBodyParser();
    }
}
