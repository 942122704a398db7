// The element depth and the node count of a tree TinyXML built (it links every node it made, also
// when the parse fails), walked without recursion: what the nesting scan is measured against, by
// the nesting tests and the differential fuzz target.
#pragma once

#include <tinyxml.h>

#include <algorithm>

inline int tinyXmlTreeDepth(const TiXmlNode &document)
{
    int deepest = 0, depth = 0;
    const TiXmlNode *node = document.FirstChild();
    while (node != nullptr) {
        if (node->ToElement() != nullptr)
            deepest = std::max(deepest, depth + 1);
        if (node->ToElement() != nullptr && node->FirstChild() != nullptr) {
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
    return deepest;
}

// Every node below the document (elements, texts, comments, declarations, unknowns) and every
// attribute of its elements.
inline long long tinyXmlNodeCount(const TiXmlNode &document)
{
    long long count = 0;
    const TiXmlNode *node = document.FirstChild();
    while (node != nullptr) {
        ++count;
        if (const TiXmlElement *element = node->ToElement()) {
            for (const TiXmlAttribute *a = element->FirstAttribute(); a != nullptr; a = a->Next())
                ++count;
        }
        if (node->FirstChild() != nullptr) {
            node = node->FirstChild();
            continue;
        }
        while (node != nullptr && node->NextSibling() == nullptr) {
            node = node->Parent();
            if (node == &document)
                node = nullptr;
        }
        if (node != nullptr)
            node = node->NextSibling();
    }
    return count;
}
