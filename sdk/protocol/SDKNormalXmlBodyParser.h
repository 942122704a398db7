#pragma once
// The XML message body: the 40-byte declaration line (CR LF), then "Parameters" with
// Version "1" whose children are the body's records, each written by its mapper.

#include "base/SafePointer.h"
#include "domain/BaseDomain.h"
#include "protocol/CommandBodyParser.h"

#include <string>
#include <vector>

// An element-name override: a record type id (and a list's element type id, else 0) and
// the name its element takes in a body.
struct XmlNameEntry
{
    int32_t typeId;
    int32_t elementTypeId;
    std::string name;
};

class SDKNormalXmlBodyParser : public ICommandBodyParser
{
public:
    SDKNormalXmlBodyParser();

    bool createCommandBody(const DomainList &domains, ByteBuffer &out) override;
    bool parseCommandBody(ByteBuffer &payload, DomainList &domains) override;
    // A derived parser may create the record for an element name itself.
    virtual bool createDomainByName(const std::string &name, SafePointer<BaseDomain> &record);

private:
    bool elementNameOf(const BaseDomain &record, std::string &name) const;
    bool parseElements(ByteBuffer &payload, DomainList &domains);

    std::vector<XmlNameEntry> m_nameEntries;
};

// The declaration line that starts every XML body.
extern const char kXmlBodyDeclaration[];
constexpr int kXmlBodyDeclarationLength = 40;
