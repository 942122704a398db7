// The element depth and the node count of a tree TinyXML built (it links every node it made, also
// when the parse fails), walked without recursion: what the nesting scan is measured against, by
// the nesting tests and the differential fuzz target.
#pragma once

#include <tinyxml.h>

#include <algorithm>

// Visits every node below the document in document order, without recursion: visit(node, depth)
// (1 for the document's children) answers whether to go below the node.
template <class Visit> void walkTinyXml(const TiXmlNode &document, Visit visit)
{
    int depth = 1;
    const TiXmlNode *node = document.FirstChild();
    while (node != nullptr) {
        if (visit(*node, depth) && node->FirstChild() != nullptr) {
            ++depth;
            node = node->FirstChild();
            continue;
        }
        while (node != nullptr && node->NextSibling() == nullptr) {
            node = node->Parent();
            if (node == &document)
                node = nullptr;
            else if (node != nullptr)
                --depth;
        }
        if (node != nullptr)
            node = node->NextSibling();
    }
}

inline int tinyXmlTreeDepth(const TiXmlNode &document)
{
    int deepest = 0;
    walkTinyXml(document, [&](const TiXmlNode &node, int depth) {
        if (node.ToElement() == nullptr)
            return false; // the nesting counts elements only
        deepest = std::max(deepest, depth);
        return true;
    });
    return deepest;
}

// Every node below the document (elements, texts, comments, declarations, unknowns) and every
// attribute of its elements.
inline long long tinyXmlNodeCount(const TiXmlNode &document)
{
    long long count = 0;
    walkTinyXml(document, [&](const TiXmlNode &node, int) {
        ++count;
        if (const TiXmlElement *element = node.ToElement()) {
            for (const TiXmlAttribute *a = element->FirstAttribute(); a != nullptr; a = a->Next())
                ++count;
        }
        return true;
    });
    return count;
}
