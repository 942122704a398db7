#include "domain/DomainXmlNode.h"

#include "domain/XmlNesting.h"
#include "domain/XmlValueText.h"

#include <tinyxml.h>

#include <cstring>
#include <memory>

namespace {
constexpr std::size_t kParsePadding = 8;
}

DomainXmlNode::DomainXmlNode(const std::string &name) : DomainXmlNode(name.c_str())
{
}

void DomainXmlOwner::reset(TiXmlNode *node)
{
    if (node == m_node)
        return;
    delete m_node;
    m_node = node;
}

DomainXmlNode::DomainXmlNode(const char *name)
{
    m_pobjElement = new TiXmlElement(name ? name : "");
    m_owner.reset(m_pobjElement);
}

DomainXmlNode::DomainXmlNode(const TiXmlElement &element)
{
    m_owner.reset(element.Clone());
    m_pobjElement = m_owner ? m_owner->ToElement() : nullptr;
}

DomainXmlNode::DomainXmlNode(const DomainXmlNode &other)
{
    if (other.m_pobjElement) {
        m_owner.reset(other.m_pobjElement->Clone());
        m_pobjElement = m_owner ? m_owner->ToElement() : nullptr;
    }
}

DomainXmlNode::~DomainXmlNode() = default;

SafePointer<DomainXmlNode> DomainXmlNode::held(DomainXmlNode *node)
{
    try {
        return SafePointer<DomainXmlNode>(node);
    } catch (...) {
        delete node;
        throw;
    }
}

DomainXmlNode *DomainXmlNode::borrow(const TiXmlElement *element)
{
    auto *node = new DomainXmlNode();
    node->m_pobjElement = const_cast<TiXmlElement *>(element);
    node->m_bBorrowed = true;
    return node;
}

void DomainXmlNode::reborrow(const TiXmlElement *element)
{
    m_owner.reset();
    m_pobjElement = const_cast<TiXmlElement *>(element);
    m_bBorrowed = true;
}

bool DomainXmlNode::ensureOwned()
{
    if (!m_pobjElement)
        return false;
    if (m_bBorrowed) {
        m_owner.reset(m_pobjElement->Clone());
        m_pobjElement = m_owner ? m_owner->ToElement() : nullptr;
        m_bBorrowed = false;
    }
    return m_pobjElement != nullptr;
}

bool DomainXmlNode::getName(std::string &name) const
{
    if (!m_pobjElement)
        return false;
    name = m_pobjElement->ValueStr();
    return true;
}

bool DomainXmlNode::setProperty(const char *name, int value)
{
    char text[16];
    xmlIntText(value, text);
    return setProperty(name, static_cast<const char *>(text));
}

bool DomainXmlNode::setProperty(const char *name, float value)
{
    return setProperty(name, static_cast<double>(value));
}

bool DomainXmlNode::setProperty(const char *name, double value)
{
    char text[kXmlRealTextSize];
    xmlRealText(value, text);
    return setProperty(name, static_cast<const char *>(text));
}

bool DomainXmlNode::setProperty(const char *name, bool value)
{
    return setProperty(name, value ? "true" : "false");
}

bool DomainXmlNode::setProperty(const char *name, const char *value)
{
    if (!ensureOwned())
        return false;
    m_pobjElement->SetAttribute(name, value ? value : "");
    return true;
}

bool DomainXmlNode::setProperty(const char *name, const std::string &value)
{
    return setProperty(name, value.c_str());
}

bool DomainXmlNode::getProperty(const char *name, int &value) const
{
    const char *text = m_pobjElement ? m_pobjElement->Attribute(name) : nullptr;
    if (!text) {
        value = 0;
        return false;
    }
    value = xmlIntValue(text);
    return true;
}

bool DomainXmlNode::getProperty(const char *name, float &value) const
{
    const char *text = m_pobjElement ? m_pobjElement->Attribute(name) : nullptr;
    if (!text)
        return false;
    xmlFloatValue(text, value);
    return true;
}

bool DomainXmlNode::getProperty(const char *name, double &value) const
{
    const char *text = m_pobjElement ? m_pobjElement->Attribute(name) : nullptr;
    if (!text)
        return false;
    xmlDoubleValue(text, value);
    return true;
}

bool DomainXmlNode::getProperty(const char *name, bool &value) const
{
    const char *text = m_pobjElement ? m_pobjElement->Attribute(name) : nullptr;
    if (!text)
        return false;
    xmlBoolValue(text, value);
    return true;
}

bool DomainXmlNode::getProperty(const char *name, std::string &value) const
{
    const char *text = m_pobjElement ? m_pobjElement->Attribute(name) : nullptr;
    if (!text)
        return false;
    value = text;
    return true;
}

bool DomainXmlNode::getConfigNode(const std::string &name, SafePointer<DomainXmlNode> &node) const
{
    if (!m_pobjElement)
        return false;
    const TiXmlElement *child = m_pobjElement->FirstChildElement(name.c_str());
    if (!child)
        return false;
    node = held(new DomainXmlNode(*child));
    return true;
}

bool DomainXmlNode::getConfigNodeList(const std::string &name, DomainXmlNodeList &nodes) const
{
    if (!m_pobjElement)
        return false;
    bool found = false;
    for (const TiXmlElement *child = m_pobjElement->FirstChildElement(name.c_str()); child;
         child = child->NextSiblingElement(name.c_str())) {
        nodes.push_back(held(new DomainXmlNode(*child)));
        found = true;
    }
    return found;
}

bool DomainXmlNode::getChildNodeList(DomainXmlNodeList &nodes) const
{
    if (!m_pobjElement)
        return false;
    bool found = false;
    for (const TiXmlElement *child = m_pobjElement->FirstChildElement(); child;
         child = child->NextSiblingElement()) {
        nodes.push_back(held(new DomainXmlNode(*child)));
        found = true;
    }
    return found;
}

void DomainXmlNode::addChildNode(const SafePointer<DomainXmlNode> &child)
{
    const TiXmlElement *source = child->m_pobjElement;
    if (!source || !ensureOwned())
        return;
    // Cloned before linking, so appending a node to itself appends its state before the call.
    TiXmlNode *copy = source->Clone();
    if (copy)
        m_pobjElement->LinkEndChild(copy);
}

void DomainXmlNode::adoptChildNode(const SafePointer<DomainXmlNode> &child)
{
    DomainXmlNode &source = *child;
    if (&source == this || source.m_bBorrowed || !source.m_pobjElement ||
        source.m_owner.get() != source.m_pobjElement) {
        addChildNode(child);
        return;
    }
    if (!ensureOwned())
        return;
    m_pobjElement->LinkEndChild(source.m_owner.release());
    source.m_pobjElement = nullptr;
}

bool DomainXmlNode::print(const SafePointer<DomainXmlNode> &node, std::string &text)
{
    const DomainXmlNode &source = *node;
    TiXmlPrinter printer;
    printer.SetIndent("\t");
    printer.SetLineBreak("\n");
    if (source.m_pobjElement)
        source.m_pobjElement->Accept(&printer);
    // The printer is dropped here: take its buffer (a whole message body) instead of copying it.
    text.swap(const_cast<std::string &>(printer.Str()));
    return true;
}

bool DomainXmlNode::parse(const std::string &text, SafePointer<DomainXmlNode> &node)
{
    std::unique_ptr<TiXmlDocument> document(new TiXmlDocument());
    // No row and column bookkeeping: nothing reads parse locations, and it costs a fifth of the
    // parse.
    document->SetTabSize(0);
    // TinyXML's UTF-8 character stepping can jump up to three bytes past the terminating zero
    // on a truncated multi-byte sequence; zero padding keeps it inside the buffer.
    std::string padded;
    padded.reserve(text.size() + kParsePadding);
    padded.assign(text).append(kParsePadding, '\0');
    // TinyXML parses, copies and deletes nested elements recursively: a text nested deeper than
    // the limit would run the stack out, so it is refused before the parse (as is one whose
    // nesting would cost the parse seconds). The parse is told
    // how to read characters, the reading the scan used, so that nothing in the text (a byte
    // order mark, a declaration) can make the parse read it otherwise.
    const bool utf8 = xmlReadsAsUtf8(padded.c_str());
    if (xmlNestingDepth(padded.c_str(), text.size(), kMaxXmlNesting, utf8) > kMaxXmlNesting)
        return false;
    document->Parse(padded.c_str(), nullptr, utf8 ? TIXML_ENCODING_UTF8 : TIXML_ENCODING_LEGACY);
    if (document->Error())
        return false;
    TiXmlElement *first = document->FirstChildElement();
    if (!first)
        return false;
    // The node keeps the parsed document as the owner of the element instead of copying it.
    auto *parsed = new DomainXmlNode();
    parsed->m_pobjElement = first;
    parsed->m_owner.reset(document.release());
    node = held(parsed);
    return true;
}
