#pragma once

// One UTF-16 XML store file of the map folder: read on first use (a file that does not parse is
// logged, set aside as "<name>.bad" (or ".bad2"... when that is taken), the operator is told
// once, and it reads as empty), written whole through a temporary file.

#include <QByteArray>
#include <QDomDocument>
#include <QDomElement>
#include <QString>

class TXMLFile
{
public:
    // AFileName: the full path of the store file.
    explicit TXMLFile(const QString &AFileName);
    virtual ~TXMLFile() = default;
    TXMLFile(const TXMLFile &) = delete;
    TXMLFile &operator=(const TXMLFile &) = delete;

    QString FileName() const { return FFileName; }

    // The document, read from the file on first use; a new document holds the declaration
    // (version "1.0", encoding "utf-16") and the root element.
    QDomDocument &XMLDoc();
    // The element AName directly below the root, created when missing.
    QDomElement Node(const QString &AName);
    // Writes the document to the file (UTF-16LE with byte-order mark, indented); false when
    // the file could not be written.
    bool SaveAllData();
    // Forgets the document; the next use reads the file again.
    void Reload() { FLoaded = false; }
    // The last read found a file that does not parse (and set it aside).
    bool LoadFailed() const { return FLoadFailed; }
    // Where the last read set an unreadable file aside; empty when it did not.
    QString BadCopy() const { return FBadCopy; }

    // Takes the document from the bytes of a stored file instead of reading the file; false
    // (document empty) when they do not parse.
    bool LoadFromBytes(const QByteArray &ABytes, QString *AError = nullptr);

    // The bytes of a stored file as a document; false (with the reason) when they do not parse.
    static bool Parse(const QByteArray &ABytes, QDomDocument &ADoc, QString *AError = nullptr);
    // The stored form of a document.
    static QByteArray Serialize(const QDomDocument &ADoc);
    // An empty document with the declaration and the root element.
    static QDomDocument NewDocument();

    static constexpr const char *RootName = "Root";

protected:
    // What the program does instead of the unreadable file, for the operator's notice.
    virtual QString DamageDone() const;
    // The notice waits to be told with others (DamagedFile::TellPending) instead of at once.
    bool FTellLater = false;

private:
    void Load();

    QString FFileName;
    QString FBadCopy;
    QDomDocument FDoc;
    bool FLoaded = false;
    bool FLoadFailed = false;
};

// Sets the text of the child element AName of AParent, creating the element when missing.
void SetChildNodeValue(QDomElement AParent, const QString &AName, const QString &AText);
// The text of the child element AName of AParent; empty when there is none.
QString ChildNodeValue(const QDomElement &AParent, const QString &AName);
