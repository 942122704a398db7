// Qt's own texts in the active language: the language's locale and Qt's catalogues for it.
#include "app/QtTranslations.h"

#include "foundation/TLangType.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLoggingCategory>
#include <QPointer>
#include <QTranslator>

#include <locale.h>

#include <mutex>

Q_LOGGING_CATEGORY(lcQtTexts, "velmora.language")

namespace {

// The fallback installed last; Qt's catalogue is its child and goes with it.
QPointer<QTranslator> g_fallback;

// Qt 6 asks for some of its words under a context of its own while the catalogues still carry
// them under the Qt 5 context ("Folder" of the file dialog's type column): those are looked up
// there too. Qt's own threads translate through it as well (Qt Network's thread its error texts,
// the file dialog's gatherer the type column), ordered with the window's thread by Qt's lock
// alone, which does not hold while the application object goes: any other context touches
// nothing of the fallback, and the catalogue's pointer is read and cleared under a lock of ours,
// the catalogue being the fallback's child and so going after it.
class TQtContextFallback : public QTranslator
{
public:
    TQtContextFallback(QTranslator *ABase, QObject *AParent) : QTranslator(AParent), FBase(ABase)
    {
        ABase->setParent(this);
    }
    ~TQtContextFallback() override
    {
        std::lock_guard<std::mutex> guard(baseLock());
        FBase = nullptr;
    }
    bool isEmpty() const override { return false; }
    QString translate(const char *AContext, const char *ASource, const char *ADisambiguation,
                      int AN) const override
    {
        static const struct
        {
            const char *now, *before;
        } moved[] = {{"QAbstractFileIconProvider", "QFileDialog"}, {"QFileInfoGatherer", "QFileSystemModel"}};
        if (!AContext)
            return QString();
        for (const auto &m : moved) {
            if (qstrcmp(AContext, m.now) != 0)
                continue;
            std::lock_guard<std::mutex> guard(baseLock());
            if (!FBase)
                return QString();
            QString t = FBase->translate(m.before, ASource, ADisambiguation, AN);
            if (t.isEmpty() && ADisambiguation)
                t = FBase->translate(m.before, ASource, nullptr, AN);
            return t;
        }
        return QString();
    }

private:
    static std::mutex &baseLock()
    {
        static std::mutex lock;
        return lock;
    }
    QTranslator *FBase;
};

QLocale ActiveQtLocale()
{
    TLangType *langs = GetLangType();
    QString name;
    for (const RLanguageType &t : langs->Items())
        if (t.index == langs->DefaultLang())
            name = t.LangName;
    return QtLocaleOfLanguage(langs->DefaultLang(), name);
}

QLocale LocaleOfName(const QString &AName)
{
    const QString name = AName.trimmed();
    if (name.isEmpty())
        return QLocale::c();
    // A locale code ("zh_CN", "de").
    if (name.size() <= 10 && !name.contains(QLatin1Char(' '))) {
        const QLocale byCode(name);
        if (byCode.language() != QLocale::C && byCode.name().startsWith(name.left(2), Qt::CaseInsensitive))
            return byCode;
    }
    // A language's English or native name.
    for (int l = QLocale::AnyLanguage + 1; l <= QLocale::LastLanguage; ++l) {
        const auto lang = QLocale::Language(l);
        const QLocale loc(lang);
        if (loc.language() != lang)
            continue;
        if (name.compare(QLocale::languageToString(lang), Qt::CaseInsensitive) == 0 ||
            name.compare(loc.nativeLanguageName(), Qt::CaseInsensitive) == 0)
            return loc;
    }
    // The usual names of Chinese that are not a locale's native name.
    for (const char *zh : {"中文", "简体中文", "汉语", "Chinese"})
        if (name == QString::fromUtf8(zh))
            return QLocale(QLocale::Chinese, QLocale::China);
    return QLocale::c();
}

} // namespace

QLocale QtLocaleOfLanguage(int ALanguage, const QString &AName)
{
    const QLocale named = LocaleOfName(AName);
    if (named.language() != QLocale::C)
        return named;
    // The built-in texts of language 0 are Chinese.
    return ALanguage == 0 && AName.trimmed().isEmpty() ? QLocale(QLocale::Chinese, QLocale::China)
                                                       : QLocale::c();
}

QString LoadQtTranslations()
{
    if (g_fallback) {
        QCoreApplication::removeTranslator(g_fallback);
        delete g_fallback.data(); // and the catalogue, which takes itself out of the list
    }
    const QLocale locale = ActiveQtLocale();
    // Qt's own dialogs and fields write dates and numbers in the console's language too.
    if (locale.language() != QLocale::C)
        QLocale::setDefault(locale);
    if (locale.language() == QLocale::C || locale.language() == QLocale::English)
        return QString(); // Qt's own texts are English
    auto *t = new QTranslator;
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // "qt" is the catalogue that pulls in qtbase and the module catalogues beside it.
    if (!t->load(locale, QStringLiteral("qt"), QStringLiteral("_"), folder)) {
        qCWarning(lcQtTexts) << "no Qt translations for" << locale.name() << "in" << folder
                             << "(Debian package qt6-translations-l10n): Qt's own texts stay English";
        delete t;
        return QString();
    }
    g_fallback = new TQtContextFallback(t, QCoreApplication::instance());
    QCoreApplication::installTranslator(t);
    QCoreApplication::installTranslator(g_fallback);
    return t->filePath();
}

QString PrepareQtSystemLocale()
{
    const QLocale locale = ActiveQtLocale();
    // Read again once the program has written its first settings.
    FreeLangType();
    if (locale.language() == QLocale::C)
        return QString();
    // Only a locale the C library has: one it lacks fails the program's whole setlocale, and
    // the display's texts (Chinese window titles) break in the C locale.
    const QString name = locale.name() + QStringLiteral(".UTF-8");
    locale_t have = newlocale(LC_TIME_MASK, name.toLatin1().constData(), locale_t(nullptr));
    if (!have)
        return QString();
    freelocale(have);
    const QByteArray all = qgetenv("LC_ALL");
    if (!all.isEmpty()) {
        qputenv("LANG", all);
        qunsetenv("LC_ALL");
    }
    qputenv("LC_TIME", name.toLatin1());
    return name;
}
