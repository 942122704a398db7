#include "foundation/VTVExport.h"

#include "foundation/TVirtualStringTree.h"
#include "foundation/VTVPrint.h"
#include "platform/CodePage936.h"

#include <QFileInfo>
#include <QSaveFile>

namespace {

QString WithExtension(const QString &AName, const QString &AExt)
{
    const QFileInfo fi(AName);
    const QString base = fi.suffix().isEmpty() ? AName : AName.left(AName.size() - fi.suffix().size() - 1);
    return base + AExt;
}

QByteArray Utf16Le(const QString &AText)
{
    QByteArray out;
    out.reserve(AText.size() * 2);
    for (QChar c : AText) {
        out.append(static_cast<char>(c.unicode() & 0xFF));
        out.append(static_cast<char>(c.unicode() >> 8));
    }
    return out;
}

} // namespace

bool SaveVTVData(const QString &AFileName, int AFilterIndex, const TVirtualStringTree *AVTV, bool AUncode)
{
    if (!AVTV)
        return false;
    const TVTVModel *m = AVTV->Model();
    QString name = AFileName;
    QByteArray bytes;
    switch (AFilterIndex) {
    case 0:
        return PrintVTVOnDefaultPrinter(AVTV);
    case 1:
        name = WithExtension(AFileName, QStringLiteral(".rtf"));
        bytes = m->ContentToRTF();
        break;
    case 2: {
        name = WithExtension(AFileName, QStringLiteral(".txt"));
        const QString text = m->ContentToText(QLatin1Char('\t'));
        bytes = AUncode ? Utf16Le(text) : CodePage936::encode(text);
        break;
    }
    case 3:
        if (!QFileInfo(AFileName).fileName().contains(QLatin1Char('.')))
            name = AFileName + QStringLiteral(".html");
        bytes = QByteArray(
                    "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">\r\n<html>\r\n<head>\r\n"
                    "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">\r\n"
                    "<title>Data export</title>\r\n</head>\r\n<body>\r\n") +
                m->ContentToHTML().toUtf8() + QByteArray("\r\n</body></html>");
        break;
    case 4:
        name = WithExtension(AFileName, QStringLiteral(".xls"));
        bytes = QByteArray("\xFF\xFE", 2) + Utf16Le(m->ContentToText(QLatin1Char('\t')));
        break;
    default:
        return false;
    }
    QSaveFile f(name);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        return false;
    return f.commit();
}
