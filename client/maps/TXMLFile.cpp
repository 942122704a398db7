// Reading, setting aside and writing one UTF-16 XML store file.
#include "maps/TXMLFile.h"

#include "foundation/DamagedFile.h"
#include "foundation/TFormLang.h"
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

// Processing instructions carry nothing for the stores, and the reader lets through targets
// that could not be written back: they are dropped when a file is read.
void DropProcessingInstructions(QDomNode ANode)
{
    QDomNode child = ANode.firstChild();
    while (!child.isNull()) {
        const QDomNode next = child.nextSibling();
        if (child.isProcessingInstruction())
            ANode.removeChild(child);
        else
            DropProcessingInstructions(child);
        child = next;
    }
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
    // Characters XML does not allow (control characters, U+FFFE, U+FFFF, unpaired surrogates)
    // are left out, so that what is written can always be read again: a text typed with one,
    // or one the lenient reader let through, would otherwise make the whole file unreadable.
    const QString text = ADoc.toString(2);
    QString clean;
    clean.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && QChar::isLowSurrogate(text[i + 1].unicode())) {
            clean += text[i];
            clean += text[++i];
            continue;
        }
        if ((c < 0x20 && c != 0x09 && c != 0x0A && c != 0x0D) || c == 0xFFFE || c == 0xFFFF || QChar::isSurrogate(c))
            continue;
        clean += text[i];
    }
    QStringEncoder encoder(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
    return encoder.encode(clean);
}

bool TXMLFile::LoadFromBytes(const QByteArray &ABytes, QString *AError)
{
    FLoaded = true;
    FLoadFailed = !Parse(ABytes, FDoc, AError);
    if (FLoadFailed)
        FDoc = NewDocument();
    else {
        DropProcessingInstructions(FDoc);
        SetDeclaration(FDoc);
    }
    return !FLoadFailed;
}

void TXMLFile::Load()
{
    FLoaded = true;
    FLoadFailed = false;
    FBadCopy.clear();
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
    // Keep the unreadable file for the operator instead of overwriting it at the next save; a
    // copy set aside earlier stays as it is.
    FBadCopy = DamagedFile::KeepAside(FFileName, true);
    MapLogError(QStringLiteral("Map"), QStringLiteral("%1 is not readable XML (%2); %3")
                                           .arg(FFileName, error,
                                                FBadCopy.isEmpty() ? QStringLiteral("could not be set aside")
                                                                   : QStringLiteral("kept as ") + FBadCopy));
    DamagedFile::Tell(FFileName,
                      DamagedFile::Notice(FFileName, DamagedFile::XmlReason(error), FBadCopy, DamageDone()),
                      !FTellLater);
}

QString TXMLFile::DamageDone() const
{
    return GetAppLanguage()->LanguageStr(QStringLiteral("DamagedMapFileDone"),
                                         QStringLiteral("程序按空文件读取它，下次保存时新建该文件。"));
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
