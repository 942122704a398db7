#include "protocol/SDKNormalXmlBodyParser.h"

#include "base/DebugPrint.h"
#include "base/SafePointerRegistry.h"
#include "domain/DomainContainer.h"
#include "domain/DomainFactory.h"
#include "domain/DomainXmlNode.h"
#include "domain/IDomainXml.h"
#include "domain/MapperShape.h"
#include "protocol/TraceRedaction.h"
#include "xml/DomainXmlFactory.h"

#include <cstring>
#include <memory>

const char kXmlBodyDeclaration[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n";
static_assert(sizeof kXmlBodyDeclaration - 1 == kXmlBodyDeclarationLength);

namespace {
constexpr const char *kSource = "SDKNormalXmlBodyParser";

bool traceEnabled(int level)
{
    const DebugPrintState &state = debugPrintState();
    return state.enabled && level <= state.level;
}
} // namespace

SDKNormalXmlBodyParser::SDKNormalXmlBodyParser()
{
    m_nameEntries.push_back({801, 0, "Result"});
}

bool SDKNormalXmlBodyParser::createDomainByName(const std::string &, SafePointer<BaseDomain> &)
{
    return false;
}

bool SDKNormalXmlBodyParser::elementNameOf(const BaseDomain &record, std::string &name) const
{
    bool isList = false;
    const int elementType = domainElementTypeId(record, &isList);
    const int typeId = record.getTypeId();
    const int entryElementType = isList ? elementType : 0;
    for (const XmlNameEntry &entry : m_nameEntries) {
        if (entry.typeId == typeId && entry.elementTypeId == entryElementType) {
            name = entry.name;
            return true;
        }
    }
    return DomainFactory::getDomainXmlNodeName(record, name);
}

bool SDKNormalXmlBodyParser::createCommandBody(const DomainList &domains, ByteBuffer &out)
{
    SafePointer<DomainXmlNode> root(new DomainXmlNode("Parameters"));
    root->setProperty("Version", 1);
    for (const SafePointer<BaseDomain> &record : domains) {
        std::string name;
        if (!elementNameOf(*record, name))
            continue;
        std::unique_ptr<IDomainXml> mapper(DomainXmlFactory::createDomainXml(domainElementTypeId(*record)));
        if (!mapper)
            return false;
        SafePointer<DomainXmlNode> node(new DomainXmlNode(name));
        if (!mapper->createDomainXmlNode(*record, node))
            return false;
        root->adoptChildNode(node);
    }
    std::string printed;
    if (!DomainXmlNode::print(root, printed))
        return false;
    if (traceEnabled(3))
        debugPrint(3, kSource, "%s \n", redactCredentials(printed).c_str());
    const unsigned total = unsigned(kXmlBodyDeclarationLength + printed.size());
    return out.alloc(int(total + 1)) && out.append(kXmlBodyDeclaration, kXmlBodyDeclarationLength) &&
           out.append(printed.data(), unsigned(printed.size()));
}

bool SDKNormalXmlBodyParser::parseCommandBody(ByteBuffer &payload, DomainList &domains)
{
    // A body that makes the record model or a mapper raise (its share of the pointer registry
    // used up, a full registry, an allocation failure) is a failed body: nothing leaves the
    // parser but its answer. A device's reply of many small records thus cannot take the
    // registry the whole process shares.
    try {
        SafePointerShare share(SafePointerRegistry::BodyShare);
        return parseElements(payload, domains);
    } catch (...) {
        return false;
    }
}

bool SDKNormalXmlBodyParser::parseElements(ByteBuffer &payload, DomainList &domains)
{
    const char *chars = reinterpret_cast<const char *>(payload.getReadPtr());
    if (chars == nullptr || payload.getLength() == 0)
        return false;
    const std::string text(chars, strnlen(chars, payload.getLength()));
    SafePointer<DomainXmlNode> root;
    if (!DomainXmlNode::parse(text, root))
        return false;
    struct Visit
    {
        SDKNormalXmlBodyParser &parser;
        DomainList &domains;
    } visit{*this, domains};
    // The top-level elements are read in place, in document order; the first failing known
    // element ends the walk.
    return xmlVisitChildren(
        root,
        [](void *context, SafePointer<DomainXmlNode> &child) {
            Visit &v = *static_cast<Visit *>(context);
            std::string name;
            child->getName(name);
            SafePointer<BaseDomain> record;
            if (!v.parser.createDomainByName(name, record)) {
                BaseDomain *created = DomainFactory::createDomain(name);
                if (created == nullptr)
                    return true; // an element the record model does not know is skipped
                // Owned here until the smart pointer takes it: a full pointer registry raises
                // and leaves the record with its caller.
                std::unique_ptr<BaseDomain> owned(created);
                record = SafePointer<BaseDomain>(created);
                owned.release();
            }
            std::unique_ptr<IDomainXml> mapper(
                DomainXmlFactory::createDomainXml(domainElementTypeId(*record)));
            if (!mapper || !mapper->parseDomainXmlNode(child, *record))
                return false;
            v.domains.push_back(record);
            return true;
        },
        &visit);
}
