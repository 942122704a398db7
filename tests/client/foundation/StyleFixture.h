#pragma once
// A program folder in a temporary directory, optionally holding the two style sets of
// fixtures/ ("Green" = 0, "Blue" = 1) with their caption bar pictures; the program-wide
// style, settings and picture objects start afresh and are freed again.

#include "foundation/TAllStype.h"
#include "foundation/TConfig.h"
#include "foundation/TFormLang.h"
#include "foundation/TLangType.h"
#include "foundation/TMyImage.h"
#include "platform/ProgramPath.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <cstdlib>

class StyleFixture
{
public:
    explicit StyleFixture(bool AWithStyles = true)
    {
        ProgramPath::SetFolder(m_dir.path());
        Reset();
        if (AWithStyles)
            CopyFixtures();
    }
    ~StyleFixture() { Reset(); }

    QString Folder() const { return m_dir.path() + QLatin1Char('/'); }
    QString Path(const QString &ARelative) const { return Folder() + ARelative; }

    static void Reset()
    {
        FreeAllStype();
        FreeConfig();
        FreeMyImage();
        FreeLanguages();
        FreeLangType();
    }

    // A picture of one colour.
    static void WritePng(const QString &AFile, int AWidth, int AHeight, QColor AColor)
    {
        QImage img(AWidth, AHeight, QImage::Format_ARGB32);
        img.fill(AColor);
        QDir().mkpath(QFileInfo(AFile).path());
        img.save(AFile, "PNG");
    }

private:
    void CopyFixtures()
    {
        const QString src = QString::fromStdString(::vmtest::sourcePath("tests/client/foundation/fixtures"));
        QDirIterator it(src, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString f = it.next();
            const QString target = Folder() + QDir(src).relativeFilePath(f);
            QDir().mkpath(QFileInfo(target).path());
            QFile::copy(f, target);
            QFile(target).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        }
        for (const char *set : {"Stype0", "Stype1"}) {
            const QString folder =
                Folder() + QStringLiteral("Config/Stype/") + QLatin1String(set) + QLatin1Char('/');
            WritePng(folder + QStringLiteral("close.png"), 16, 16, QColor(200, 0, 0));
            WritePng(folder + QStringLiteral("min.png"), 16, 16, QColor(0, 0, 200));
            WritePng(folder + QStringLiteral("max.png"), 16, 16, QColor(200, 200, 0));
        }
    }

    QTemporaryDir m_dir;
};

inline QColor Rgb(int r, int g, int b)
{
    return QColor(r, g, b);
}

// A drawn gradient pixel is within a few steps of the colour it starts with.
inline bool Near(QColor a, QColor b, int tolerance = 8)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}
