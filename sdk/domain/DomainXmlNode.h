#pragma once

#include "base/SafePointer.h"

#include <string>
#include <vector>

class TiXmlElement;
class TiXmlNode;
class DomainXmlNode;

using DomainXmlNodePtr = SafePointer<DomainXmlNode>;
using DomainXmlNodeList = std::vector<SafePointer<DomainXmlNode>>;

// The sole owner of a TinyXML node (an element or a parsed document), deleted through its virtual
// destructor; kept apart so that this header needs neither TinyXML nor <memory>.
class DomainXmlOwner
{
public:
    DomainXmlOwner() = default;
    DomainXmlOwner(const DomainXmlOwner &) = delete;
    DomainXmlOwner &operator=(const DomainXmlOwner &) = delete;
    ~DomainXmlOwner() { reset(); }

    TiXmlNode *get() const { return m_node; }
    TiXmlNode *operator->() const { return m_node; }
    explicit operator bool() const { return m_node != nullptr; }
    // Deletes what it held and takes `node`.
    void reset(TiXmlNode *node = nullptr);
    // Gives up the node without deleting it.
    TiXmlNode *release()
    {
        TiXmlNode *node = m_node;
        m_node = nullptr;
        return node;
    }

private:
    TiXmlNode *m_node = nullptr;
};

// The handle on one XML element. A node owns its element and nothing else owns it: every
// element taken from elsewhere (a parsed text, a child, an appended node) is a deep copy.
// Nodes are made with new and held through SafePointer<DomainXmlNode>.
class DomainXmlNode
{
public:
    explicit DomainXmlNode(const std::string &name);
    explicit DomainXmlNode(const char *name);
    explicit DomainXmlNode(const TiXmlElement &element);
    DomainXmlNode(const DomainXmlNode &other);
    DomainXmlNode &operator=(const DomainXmlNode &) = delete;
    ~DomainXmlNode();

    bool getName(std::string &name) const;

    // Setters write "%d", "%f", "%lf", "true"/"false" or the text unchanged; an attribute set
    // again keeps its place. They answer false only when the node holds no element.
    bool setProperty(const char *name, int value);
    bool setProperty(const char *name, float value);
    bool setProperty(const char *name, double value);
    bool setProperty(const char *name, bool value);
    bool setProperty(const char *name, const char *value);
    bool setProperty(const char *name, const std::string &value);
    bool setProperty(const std::string &name, int value) { return setProperty(name.c_str(), value); }
    bool setProperty(const std::string &name, float value) { return setProperty(name.c_str(), value); }
    bool setProperty(const std::string &name, double value) { return setProperty(name.c_str(), value); }
    bool setProperty(const std::string &name, bool value) { return setProperty(name.c_str(), value); }
    bool setProperty(const std::string &name, const char *value) { return setProperty(name.c_str(), value); }
    bool setProperty(const std::string &name, const std::string &value)
    {
        return setProperty(name.c_str(), value);
    }

    // Getters answer true when the attribute exists. A missing int attribute sets the value to
    // 0; every other missing attribute leaves the value unchanged.
    bool getProperty(const char *name, int &value) const;
    bool getProperty(const char *name, float &value) const;
    bool getProperty(const char *name, double &value) const;
    bool getProperty(const char *name, bool &value) const;
    bool getProperty(const char *name, std::string &value) const;
    template <class T> bool getProperty(const std::string &name, T &value) const
    {
        return getProperty(name.c_str(), value);
    }

    // Child look-ups hand out new nodes holding deep copies, in document order.
    bool getConfigNode(const std::string &name, SafePointer<DomainXmlNode> &node) const;
    bool getConfigNodeList(const std::string &name, DomainXmlNodeList &nodes) const;
    bool getChildNodeList(DomainXmlNodeList &nodes) const;

    // Appends a deep copy of the child's element as the last child element.
    void addChildNode(const SafePointer<DomainXmlNode> &child);
    // As addChildNode, but takes the child's element over instead of copying it, for a writer
    // that made the child itself and drops it right after; the child is left without element.
    void adoptChildNode(const SafePointer<DomainXmlNode> &child);

    // The printed element tree: tab indent, "\n" line breaks, " />" for empty elements, no
    // declaration. Always true.
    static bool print(const SafePointer<DomainXmlNode> &node, std::string &text);
    // The first top-level element of the text; false for a text TinyXML cannot parse or that
    // holds no element, leaving `node` as it was.
    static bool parse(const std::string &text, SafePointer<DomainXmlNode> &node);

    // For the mapper engine: a node that reads `element` in place instead of copying it, and
    // takes a copy of its own on its first change. Valid only while the tree that holds
    // `element` is neither changed nor deleted.
    // Wraps a new node in its handle; when the pointer registry refuses it (full), the node is
    // deleted before the error goes on, so nothing leaks.
    static SafePointer<DomainXmlNode> held(DomainXmlNode *node);
    static DomainXmlNode *borrow(const TiXmlElement *element);
    // Makes this node a borrowed view of another element, dropping what it held.
    void reborrow(const TiXmlElement *element);
    const TiXmlElement *element() const { return m_pobjElement; }

private:
    DomainXmlNode() = default;
    bool ensureOwned();

    TiXmlElement *m_pobjElement = nullptr;
    // What deleting the node deletes: the element itself, or the parsed document it lies in.
    DomainXmlOwner m_owner;
    bool m_bBorrowed = false;
};
