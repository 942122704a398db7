#include "xml/EtOperatorTypeXml.h"

#include "domain/TableMapper.h"
#include "domain/records/ProtocolDeviceValueRecords.h"

#include "domain/MapperShape.h"

#include <cstdio>

namespace {
using R = EtOperatorType;
constexpr XmlRow kRows[] = {
    xmlAttr("OperatorType", &R::getOperatorType, &R::setOperatorType),
    xmlAttr("CameraID", &R::getCameraID, &R::setCameraID)
        .readAs(XmlRead::Logged)
        .withMessage("nCameraID =1")
        .withPreset(1),
    xmlAttr("PTZID", &R::getPTZID, &R::setPTZID).readAs(XmlRead::Logged).withMessage("nPTZID = 1 ").withPreset(1),
};
constexpr VM_XML_TABLE(kTable, "EtOperatorTypeXml", EtOperatorType, "EtOperatorType", kRows);

struct ListReading
{
    EtOperatorTypeXml *mapper;
    RecordList<EtOperatorType> *records;
    int index;
};

bool readListItem(void *context, SafePointer<DomainXmlNode> &child)
{
    auto *reading = static_cast<ListReading *>(context);
    std::printf("   i= %d \n", reading->index++);
    EtOperatorType record;
    if (!reading->mapper->parseDomainXmlNode(child, record))
        return false;
    reading->records->push_back(record);
    return true;
}
} // namespace

const XmlTable &EtOperatorTypeXml::table()
{
    return kTable;
}

bool EtOperatorTypeXml::createDomainXmlNode(const BaseDomain &record, SafePointer<DomainXmlNode> &node)
{
    return xmlSlotWrite(*this, record, node);
}

bool EtOperatorTypeXml::parseDomainXmlNode(SafePointer<DomainXmlNode> &node, BaseDomain &record)
{
    return xmlSlotRead(*this, node, record);
}

bool EtOperatorTypeXml::createDomainXmlNode(const Record &record, SafePointer<DomainXmlNode> &node)
{
    return xmlTableWrite(kTable, record, node);
}

bool EtOperatorTypeXml::parseDomainXmlNode(SafePointer<DomainXmlNode> &node, Record &record)
{
    return xmlTableRead(kTable, node, record);
}

bool EtOperatorTypeXml::createDomainXmlNode(const RecordList<Record> &records, SafePointer<DomainXmlNode> &node)
{
    return xmlListWrite(*this, records, node);
}

bool EtOperatorTypeXml::parseDomainXmlNode(SafePointer<DomainXmlNode> &node, RecordList<Record> &records)
{
    ListReading reading{this, &records, 0};
    return xmlVisitChildren(node, &readListItem, &reading);
}
