// Reading, setting aside and writing one UTF-16 XML store file.
#include "maps/TXMLFile.h"

#include "maps/MapLog.h"
#include "platform/ProgramPath.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringEncoder>

TXMLFile::TXMLFile(const QString &AFileName) : FFileName(AFileName) {}

namespace {
// The declaration every store file is written with; a file read in another encoding (an older
// UTF-8 file) gets it in place of its own, since it is written back as UTF-16.
void SetDeclaration(QDomDocument &ADoc)
{
    const QDomProcessingInstruction decl = ADoc.createProcessingInstruction(
        QStringLiteral("xml"), QStringLiteral("version=\"1.0\" encoding=\"utf-16\""));
    const QDomNode first = ADoc.firstChild();
    if (first.isProcessingInstruction() && first.toProcessingInstruction().target() == QLatin1String("xml"))
        ADoc.replaceChild(decl, first);
    else
        ADoc.insertBefore(decl, first);
}
} // namespace

QDomDocument TXMLFile::NewDocument()
{
    QDomDocument doc;
    SetDeclaration(doc);
    doc.appendChild(doc.createElement(QLatin1String(RootName)));
    return doc;
}

bool TXMLFile::Parse(const QByteArray &ABytes, QDomDocument &ADoc, QString *AError)
{
    QDomDocument doc;
    QString msg;
    int line = 0;
    int column = 0;
    if (!doc.setContent(ABytes, false, &msg, &line, &column)) {
        if (AError)
            *AError = QStringLiteral("%1 (line %2, column %3)").arg(msg).arg(line).arg(column);
        return false;
    }
    if (doc.documentElement().isNull()) {
        if (AError)
            *AError = QStringLiteral("no root element");
        return false;
    }
    ADoc = doc;
    return true;
}

QByteArray TXMLFile::Serialize(const QDomDocument &ADoc)
{
    QStringEncoder encoder(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
    QByteArray bytes = encoder.encode(ADoc.toString(2));
    return bytes;
}

bool TXMLFile::LoadFromBytes(const QByteArray &ABytes, QString *AError)
{
    FLoaded = true;
    FLoadFailed = !Parse(ABytes, FDoc, AError);
    if (FLoadFailed)
        FDoc = NewDocument();
    else
        SetDeclaration(FDoc);
    return !FLoadFailed;
}

void TXMLFile::Load()
{
    FLoaded = true;
    FLoadFailed = false;
    FDoc = NewDocument();
    QFile file(FFileName);
    if (!file.exists())
        return;
    if (!file.open(QIODevice::ReadOnly)) {
        MapLogError(QStringLiteral("Map"), QStringLiteral("cannot read %1: %2").arg(FFileName, file.errorString()));
        return;
    }
    const QByteArray bytes = file.readAll();
    file.close();
    QString error;
    if (LoadFromBytes(bytes, &error))
        return;
    // Keep the unreadable file for the operator instead of overwriting it at the next save.
    const QString bad = FFileName + QStringLiteral(".bad");
    QFile::remove(bad);
    const bool kept = QFile::rename(FFileName, bad);
    MapLogError(QStringLiteral("Map"),
                QStringLiteral("%1 is not readable XML (%2); %3").arg(FFileName, error,
                    kept ? QStringLiteral("kept as ") + bad : QStringLiteral("could not be set aside")));
}

QDomDocument &TXMLFile::XMLDoc()
{
    if (!FLoaded)
        Load();
    return FDoc;
}

QDomElement TXMLFile::Node(const QString &AName)
{
    QDomDocument &doc = XMLDoc();
    QDomElement root = doc.documentElement();
    if (root.isNull()) {
        root = doc.createElement(QLatin1String(RootName));
        doc.appendChild(root);
    }
    QDomElement node = root.firstChildElement(AName);
    if (node.isNull()) {
        node = doc.createElement(AName);
        root.appendChild(node);
    }
    return node;
}

bool TXMLFile::SaveAllData()
{
    const QByteArray bytes = Serialize(XMLDoc());
    ProgramPath::MakeFolder(QFileInfo(FFileName).path());
    QSaveFile file(FFileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        MapLogError(QStringLiteral("Map"), QStringLiteral("cannot write %1: %2").arg(FFileName, file.errorString()));
        return false;
    }
    return true;
}

void SetChildNodeValue(QDomElement AParent, const QString &AName, const QString &AText)
{
    QDomElement child = AParent.firstChildElement(AName);
    if (child.isNull()) {
        child = AParent.ownerDocument().createElement(AName);
        AParent.appendChild(child);
    }
    while (child.hasChildNodes())
        child.removeChild(child.firstChild());
    if (!AText.isEmpty())
        child.appendChild(AParent.ownerDocument().createTextNode(AText));
}

QString ChildNodeValue(const QDomElement &AParent, const QString &AName)
{
    return AParent.firstChildElement(AName).text();
}
