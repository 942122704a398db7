#pragma once

#include "domain/BaseDomain.h"
#include "domain/DomainXmlNode.h"
#include "domain/RecordList.h"


// The stateless XML mapper of one record class. Both slots refuse (answer false) unless a
// mapper overrides them.
class IDomainXml
{
public:
    IDomainXml() = default;
    virtual ~IDomainXml();

    virtual bool createDomainXmlNode(const BaseDomain &record, SafePointer<DomainXmlNode> &node);
    virtual bool parseDomainXmlNode(SafePointer<DomainXmlNode> &node, BaseDomain &record);

    // True when the record's type id (a list's element type id) is `typeId`; `isList` tells
    // whether the record is a list.
    static bool matchDomainType(const BaseDomain &record, int typeId, bool &isList);
};

// The mapper of BaseDomain (type id 0): maps no field.
class BaseDomainXml : public IDomainXml
{
public:
    BaseDomainXml() = default;
    ~BaseDomainXml() override;

    bool createDomainXmlNode(const BaseDomain &record, SafePointer<DomainXmlNode> &node) override;
    bool parseDomainXmlNode(SafePointer<DomainXmlNode> &node, BaseDomain &record) override;

    // Item writer and reader: true when the node handle is not empty.
    static bool writeBase(const BaseDomain &record, SafePointer<DomainXmlNode> &node);
    static bool readBase(SafePointer<DomainXmlNode> &node, BaseDomain &record);
    bool createDomainXmlNode(const RecordList<BaseDomain> &records, SafePointer<DomainXmlNode> &node);
    bool parseDomainXmlNode(SafePointer<DomainXmlNode> &node, RecordList<BaseDomain> &records);
};
