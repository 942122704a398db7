// Random bytes as a message body: parse, create a record per child element by its name, read
// it through its mapper, and write and print what was read.

#include "domain/DomainFactory.h"
#include "domain/MapperShape.h"
#include "xml/DomainXmlFactory.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string text(reinterpret_cast<const char *>(data), size);
    SafePointer<DomainXmlNode> root;
    if (!DomainXmlNode::parse(text, root))
        return 0;
    std::string printed;
    DomainXmlNode::print(root, printed);

    DomainXmlNodeList children;
    root->getChildNodeList(children);
    for (SafePointer<DomainXmlNode> &child : children) {
        std::string name;
        child->getName(name);
        std::unique_ptr<BaseDomain> record(DomainFactory::createDomain(name));
        if (!record || !DomainXmlFactory::xmlNodeToDomain(child, name, record.get()))
            continue;
        SafePointer<DomainXmlNode> written;
        if (DomainXmlFactory::domainToXmlNode(name, record.get(), written)) {
            DomainXmlNode::print(written, printed);
            SafePointer<DomainXmlNode> again;
            DomainXmlNode::parse(printed, again);
        }
    }
    return 0;
}
