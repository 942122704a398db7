#pragma once
// Writes a record through a mapper to XML text, and reads XML text back through it.

#include <gtest/gtest.h>

#include <string>

#include "base/SafePointer.h"
#include "domain/BaseDomain.h"
#include "domain/DomainXmlNode.h"

namespace vmtest {

// The record written by mapper M as an element named `name`, printed.
template <class M, class R> std::string write(const R &record, const char *name)
{
    SafePointer<DomainXmlNode> node(new DomainXmlNode(name));
    M mapper;
    EXPECT_TRUE(mapper.createDomainXmlNode(static_cast<const BaseDomain &>(record), node));
    std::string text;
    DomainXmlNode::print(node, text);
    return text;
}

// Parses text and reads it into record through mapper M; answers the mapper's result.
template <class M, class R> bool read(const std::string &text, R &record)
{
    SafePointer<DomainXmlNode> node;
    EXPECT_TRUE(DomainXmlNode::parse(text, node)) << text;
    M mapper;
    return mapper.parseDomainXmlNode(node, static_cast<BaseDomain &>(record));
}

}  // namespace vmtest
