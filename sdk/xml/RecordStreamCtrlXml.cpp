#include "xml/RecordStreamCtrlXml.h"

#include "domain/TableMapper.h"
#include "domain/records/RecordFileQueryPlaybackRecords.h"

#include "xml/InetAddrXml.h"
#include "xml/MosaicParamXml.h"

// One table per mapper: attributes and children in the documented order.

namespace {
namespace RecordStreamCtrlInfoRows {
using R = RecordStreamCtrlInfo;
constexpr XmlRow kRows[] = {
    xmlAttr("Paramer1", &R::getParamer1, &R::setParamer1),
    xmlAttr("Paramer2", &R::getParamer2, &R::setParamer2),
    xmlAttr("ManagerId", &R::getManagerId, &R::setManagerId),
    xmlAttr("CtrlType", &R::getCtrlType, &R::setCtrlType),
    xmlList<PlayExceptionXml, R, &R::getPlayExceptionList, &R::setPlayExceptionList>("PlayExceptionList"),
};
} // namespace RecordStreamCtrlInfoRows
constexpr VM_XML_TABLE(kRecordStreamCtrlInfoXml, "RecordStreamCtrlInfoXml", RecordStreamCtrlInfo,
                       "RecordStreamCtrlInfo", RecordStreamCtrlInfoRows::kRows);

namespace RecordStreamResponseInfoRows {
using R = RecordStreamResponseInfo;
constexpr XmlRow kRows[] = {
    xmlAttr("ConsumerId", &R::getConsumerId, &R::setConsumerId),
    xmlRecord<InetAddrXml, R, &R::getInetAddr, &R::setInetAddr>("InetAddr"),
    xmlAttr("ManagerId", &R::getManagerId, &R::setManagerId),
};
} // namespace RecordStreamResponseInfoRows
constexpr VM_XML_TABLE(kRecordStreamResponseInfoXml, "RecordStreamResponseInfoXml", RecordStreamResponseInfo,
                       "RecordStreamResponseInfo", RecordStreamResponseInfoRows::kRows);
} // namespace

VM_TABLE_MAPPER_DEFINE(RecordStreamCtrlInfoXml, kRecordStreamCtrlInfoXml)
VM_TABLE_MAPPER_DEFINE(RecordStreamResponseInfoXml, kRecordStreamResponseInfoXml)
