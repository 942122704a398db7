// Writes the seeds and the dictionary of MessageBodyFuzz from the library's own tables: one
// message body per record that has a mapper (the record with its defaults, as its mapper
// writes it) and one with a list of two such records; the words are the element names of the
// name table, the list names and every attribute name the mappers wrote.
// Usage: seeds_MessageBody <corpus folder> <dictionary file>

#include "../../SeedFiles.h"
#include "domain/DomainFactory.h"
#include "domain/DomainRecordOps.h"
#include "domain/DomainNameTable.h"
#include "xml/DomainXmlFactory.h"

#include <cstdio>
#include <memory>
#include <string>

namespace {
const char kDeclaration[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n";

std::string body(const SafePointer<DomainXmlNode> &child)
{
    SafePointer<DomainXmlNode> root(new DomainXmlNode("Parameters"));
    root->setProperty("Version", 1);
    root->addChildNode(child);
    std::string text;
    DomainXmlNode::print(root, text);
    return kDeclaration + text;
}

// The attribute names in printed XML: every name followed by ="
void collectAttributes(const std::string &text, fuzzseeds::Seeds &seeds)
{
    for (std::size_t at = text.find("=\""); at != std::string::npos; at = text.find("=\"", at + 2)) {
        std::size_t begin = at;
        while (begin > 0 && text[begin - 1] != ' ' && text[begin - 1] != '\t' && text[begin - 1] != '\n')
            --begin;
        seeds.word(text.substr(begin, at - begin));
    }
}

const DomainCatalogueRow *recordRow(int typeId)
{
    const DomainCatalogueRow *row = findDomainCatalogueRow(typeId);
    return row && row->byName ? row : nullptr;
}
} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <corpus folder> <dictionary file>\n", argv[0]);
        return 2;
    }
    fuzzseeds::Seeds seeds;
    for (std::size_t i = 0; i < kDomainNameTableSize; ++i)
        seeds.word(kDomainNameTable[i].name);

    for (std::size_t g = 0; g < kDomainXmlCatalogueGroupCount; ++g) {
        for (std::size_t i = 0; i < kDomainXmlCatalogueGroups[g]->size; ++i) {
            const DomainCatalogueRow *row = recordRow(kDomainXmlCatalogueGroups[g]->rows[i].typeId);
            if (!row)
                continue; // travels only nested, or its name belongs to another record
            const std::string name = row->name;
            const std::string listName = row->listName ? row->listName : name + "List";
            seeds.word(listName);
            std::unique_ptr<BaseDomain> record(row->ops().create());
            SafePointer<DomainXmlNode> node;
            if (!DomainXmlFactory::domainToXmlNode(name, record.get(), node))
                continue;
            const std::string single = body(node);
            seeds.add(single);
            collectAttributes(single, seeds);

            SafePointer<DomainXmlNode> list(new DomainXmlNode(listName));
            list->addChildNode(node);
            list->addChildNode(node);
            seeds.add(body(list));
        }
    }

    for (const char *w : {"<?xml version=\"1.0\" encoding=\"UTF-8\"?>",
                          "<Parameters Version=\"1\">",
                          "</Parameters>",
                          "</",
                          "/>",
                          "=\"",
                          "\"",
                          "<",
                          ">",
                          "true",
                          "false",
                          "0.000000",
                          "-1",
                          "2147483647",
                          "&lt;",
                          "&gt;",
                          "&amp;",
                          "&quot;",
                          "&#x",
                          "<![CDATA[",
                          "]]>",
                          "<!--",
                          "-->"})
        seeds.word(w);

    const std::string header = "# Written by seeds_MessageBody from the name table and the mappers.\n";
    if (!seeds.write(argv[1], argv[2], header))
        return 1;
    std::printf("%zu seeds\n", seeds.size());
    return 0;
}
