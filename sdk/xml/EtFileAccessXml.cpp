#include "xml/EtFileAccessXml.h"

#include "domain/TableMapper.h"
#include "domain/records/ProtocolFileRecords.h"

// One table per mapper: attributes and children in the documented order.

namespace {
namespace EtFileOpenReqRows {
using R = EtFileOpenReq;
constexpr XmlRow kRows[] = {
    xmlAttr("FileName", &R::getFileName, &R::setFileName),
    xmlAttr("BeginTime", &R::getBeginTime, &R::setBeginTime),
    xmlAttr("EndTime", &R::getEndTime, &R::setEndTime),
    xmlAttr("FileOpenMode", &R::getFileOpenMode, &R::setFileOpenMode),
    xmlAttr("FileType", &R::getFileType, &R::setFileType),
};
} // namespace EtFileOpenReqRows
constexpr VM_XML_TABLE(kEtFileOpenReqXml, "EtFileOpenReqXml", EtFileOpenReq, "EtFileOpenReq",
                       EtFileOpenReqRows::kRows);

namespace EtFileSeekReqRows {
using R = EtFileSeekReq;
constexpr XmlRow kRows[] = {
    xmlAttr("Offset", &R::getOffset, &R::setOffset),
    xmlAttr("SeekMode", &R::getSeekMode, &R::setSeekMode),
};
} // namespace EtFileSeekReqRows
constexpr VM_XML_TABLE(kEtFileSeekReqXml, "EtFileSeekReqXml", EtFileSeekReq, "EtFileSeekReq",
                       EtFileSeekReqRows::kRows);

namespace EtFileSeekTimeReqRows {
using R = EtFileSeekTimeReq;
constexpr XmlRow kRows[] = {
    xmlAttr("TimeOffset", &R::getTimeOffset, &R::setTimeOffset),
    xmlAttr("SeekMode", &R::getSeekMode, &R::setSeekMode),
};
} // namespace EtFileSeekTimeReqRows
constexpr VM_XML_TABLE(kEtFileSeekTimeReqXml, "EtFileSeekTimeReqXml", EtFileSeekTimeReq, "EtFileSeekTimeReq",
                       EtFileSeekTimeReqRows::kRows);

namespace EtFilePositionRows {
using R = EtFilePosition;
constexpr XmlRow kRows[] = {
    xmlAttr("Position", &R::getPosition, &R::setPosition),
};
} // namespace EtFilePositionRows
constexpr VM_XML_TABLE(kEtFilePositionXml, "EtFilePositionXml", EtFilePosition, "EtFilePosition",
                       EtFilePositionRows::kRows);

namespace EtFilePlayedPosRespRows {
using R = EtFilePlayedPosResp;
constexpr XmlRow kRows[] = {
    xmlAttr("PlayedFrames", &R::getPlayedFrames, &R::setPlayedFrames),
    xmlAttr("PlayedPercent", &R::getPlayedPercent, &R::setPlayedPercent),
    xmlAttr("PlayedTime", &R::getPlayedTime, &R::setPlayedTime),
};
} // namespace EtFilePlayedPosRespRows
constexpr VM_XML_TABLE(kEtFilePlayedPosRespXml, "EtFilePlayedPosRespXml", EtFilePlayedPosResp,
                       "EtFilePlayedPosResp", EtFilePlayedPosRespRows::kRows);

namespace EtFileTimeLengthRespRows {
using R = EtFileTimeLengthResp;
constexpr XmlRow kRows[] = {
    xmlAttr("TimeLengthHigh32", &R::getTimeLengthHigh32, &R::setTimeLengthHigh32),
    xmlAttr("TimeLengthLow32", &R::getTimeLengthLow32, &R::setTimeLengthLow32),
};
} // namespace EtFileTimeLengthRespRows
constexpr VM_XML_TABLE(kEtFileTimeLengthRespXml, "EtFileTimeLengthRespXml", EtFileTimeLengthResp,
                       "EtFileTimeLengthResp", EtFileTimeLengthRespRows::kRows);

namespace EtFileLengthRows {
using R = EtFileLength;
constexpr XmlRow kRows[] = {
    xmlAttr("Length", &R::getLength, &R::setLength),
};
} // namespace EtFileLengthRows
constexpr VM_XML_TABLE(kEtFileLengthXml, "EtFileLengthXml", EtFileLength, "EtFileLength",
                       EtFileLengthRows::kRows);

namespace EtFileNameRows {
using R = EtFileName;
constexpr XmlRow kRows[] = {
    xmlAttr("FileName", &R::getFileName, &R::setFileName),
};
} // namespace EtFileNameRows
constexpr VM_XML_TABLE(kEtFileNameXml, "EtFileNameXml", EtFileName, "EtFileName", EtFileNameRows::kRows);

namespace EtFileFormatTypeRows {
using R = EtFileFormatType;
constexpr XmlRow kRows[] = {
    xmlAttr("Type", &R::getType, &R::setType),
};
} // namespace EtFileFormatTypeRows
constexpr VM_XML_TABLE(kEtFileFormatTypeXml, "EtFileFormatTypeXml", EtFileFormatType, "EtFileFormatType",
                       EtFileFormatTypeRows::kRows);

namespace EtDiskLoadReqRows {
using R = EtDiskLoadReq;
constexpr XmlRow kRows[] = {
    xmlAttr("DiskName", &R::getDiskName, &R::setDiskName),
    xmlAttr("FileSystemType", &R::getFileSystemType, &R::setFileSystemType),
};
} // namespace EtDiskLoadReqRows
constexpr VM_XML_TABLE(kEtDiskLoadReqXml, "EtDiskLoadReqXml", EtDiskLoadReq, "EtDiskLoadReq",
                       EtDiskLoadReqRows::kRows);

// The extended format request reads and writes what the load request does.
namespace EtDiskFormatExReqRows {
using R = EtDiskFormatExReq;
constexpr XmlRow kRows[] = {
    xmlAttr("DiskName", &R::getDiskName, &R::setDiskName),
    xmlAttr("FileSystemType", &R::getFileSystemType, &R::setFileSystemType),
};
} // namespace EtDiskFormatExReqRows
constexpr VM_XML_TABLE(kEtDiskFormatExReqXml, "EtDiskFormatExReqXml", EtDiskFormatExReq, "EtDiskFormatExReq",
                       EtDiskFormatExReqRows::kRows);

} // namespace

VM_TABLE_MAPPER_DEFINE(EtFileOpenReqXml, kEtFileOpenReqXml)
VM_TABLE_MAPPER_DEFINE(EtFileSeekReqXml, kEtFileSeekReqXml)
VM_TABLE_MAPPER_DEFINE(EtFileSeekTimeReqXml, kEtFileSeekTimeReqXml)
VM_TABLE_MAPPER_DEFINE(EtFilePositionXml, kEtFilePositionXml)
VM_TABLE_MAPPER_DEFINE(EtFilePlayedPosRespXml, kEtFilePlayedPosRespXml)
VM_TABLE_MAPPER_DEFINE(EtFileTimeLengthRespXml, kEtFileTimeLengthRespXml)
VM_TABLE_MAPPER_DEFINE(EtFileLengthXml, kEtFileLengthXml)
VM_TABLE_MAPPER_DEFINE(EtFileNameXml, kEtFileNameXml)
VM_TABLE_MAPPER_DEFINE(EtFileFormatTypeXml, kEtFileFormatTypeXml)
VM_TABLE_MAPPER_DEFINE(EtDiskLoadReqXml, kEtDiskLoadReqXml)
VM_TABLE_MAPPER_DEFINE(EtDiskFormatExReqXml, kEtDiskFormatExReqXml)
