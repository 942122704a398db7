// Writes the seeds and the dictionary of XmlCommandBodyFuzz from the library's own tables: one
// command body holding every record that has a mapper and an element name (each with its
// defaults, as its mapper writes it), one body per mapper set, and bodies with a list of two;
// the words are the element names, list names and every attribute the mappers wrote.
// Usage: seeds_XmlCommandBody <corpus folder> <dictionary file>

#include "../../SeedFiles.h"
#include "domain/DomainContainer.h"
#include "domain/DomainFactory.h"
#include "domain/DomainRecordOps.h"
#include "domain/DomainNameTable.h"
#include "domain/DomainRecordOps.h"
#include "protocol/SDKNormalXmlBodyParser.h"
#include "xml/DomainXmlFactory.h"

#include <cstdio>
#include <string>

namespace {
std::string bodyOf(const DomainList &records)
{
    ByteBuffer out;
    SDKNormalXmlBodyParser parser;
    if (!parser.createCommandBody(records, out))
        return std::string();
    return std::string(reinterpret_cast<const char *>(out.getReadPtr()), out.getLength());
}

void collectWords(const std::string &text, fuzzseeds::Seeds &seeds)
{
    for (std::size_t at = text.find("=\""); at != std::string::npos; at = text.find("=\"", at + 2)) {
        std::size_t begin = at;
        while (begin > 0 && text[begin - 1] != ' ' && text[begin - 1] != '\t' && text[begin - 1] != '\n')
            --begin;
        seeds.word(text.substr(begin, at - begin));
    }
    for (std::size_t at = text.find('<'); at != std::string::npos; at = text.find('<', at + 1)) {
        std::size_t end = at + 1;
        while (end < text.size() && text[end] != ' ' && text[end] != '>' && text[end] != '/')
            ++end;
        if (end > at + 1 && text[at + 1] != '/' && text[at + 1] != '?')
            seeds.word(text.substr(at + 1, end - at - 1));
    }
}
} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <corpus folder> <dictionary file>\n", argv[0]);
        return 2;
    }
    fuzzseeds::Seeds seeds;
    DomainList every;
    for (std::size_t g = 0; g < kDomainXmlCatalogueGroupCount; ++g) {
        DomainList group;
        for (std::size_t i = 0; i < kDomainXmlCatalogueGroups[g]->size; ++i) {
            const DomainCatalogueRow *row = findDomainCatalogueRow(kDomainXmlCatalogueGroups[g]->rows[i].typeId);
            if (!row || !row->byName)
                continue; // travels only nested, or its name belongs to another record
            SafePointer<BaseDomain> record(row->ops().create());
            SafePointer<BaseDomain> list(row->createList());
            row->ops().listAppend(domainContainerItems(*list));
            row->ops().listAppend(domainContainerItems(*list));
            const std::string single = bodyOf(DomainList{record});
            if (single.empty())
                continue;
            seeds.add(single);
            seeds.add(bodyOf(DomainList{list}));
            group.push_back(record);
            every.push_back(record);
        }
        if (!group.empty())
            seeds.add(bodyOf(group));
    }
    const std::string all = bodyOf(every);
    seeds.add(all);
    collectWords(all, seeds);
    for (std::size_t i = 0; i < kDomainNameTableSize; ++i)
        seeds.word(kDomainNameTable[i].name);
    for (const char *w : {"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n", "<Parameters Version=\"1\">",
                          "</Parameters>", "</", "/>", "=\"", "true", "false", "TRUE", "0.000000", "-1", "2147483647",
                          "-2147483648", "4294967296", "1e39", "nan", "&lt;", "&amp;", "&#x", "<![CDATA[", "]]>",
                          "<!--", "-->", ";", "(1, 2)", "(OperateId:", "(ErrorCode:"})
        seeds.word(w);
    const std::string header = "# Written by seeds_XmlCommandBody from the catalogue and the body writer.\n";
    if (!seeds.write(argv[1], argv[2], header))
        return 1;
    std::printf("%zu seeds\n", seeds.size());
    return 0;
}
