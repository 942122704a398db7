// Viewer providers by key, and filling the parent.
#include "video/ViewerRegistry.h"

#include <QEvent>
#include <QHash>
#include <QPointer>

namespace {
QHash<QString, TViewerMaker> &Providers()
{
    static QHash<QString, TViewerMaker> providers;
    return providers;
}

// Resizes its control with the parent it watches.
class TClientAligner : public QObject
{
public:
    explicit TClientAligner(QWidget *AControl) : QObject(AControl), FControl(AControl) {}
    bool eventFilter(QObject *AWatched, QEvent *AEvent) override
    {
        if (AEvent->type() == QEvent::Resize && FControl && AWatched == FControl->parentWidget())
            FControl->setGeometry(FControl->parentWidget()->rect());
        return false;
    }

private:
    QPointer<QWidget> FControl;
};
} // namespace

void ViewerRegistry::Register(const QString &AKey, TViewerMaker AMaker)
{
    if (AMaker)
        Providers().insert(AKey.toUpper(), std::move(AMaker));
    else
        Providers().remove(AKey.toUpper());
}

QWidget *ViewerRegistry::Create(const QString &AKey, QWidget *AOwner)
{
    const auto it = Providers().constFind(AKey.toUpper());
    if (it == Providers().constEnd())
        return nullptr;
    return it.value()(AOwner);
}

void ViewerRegistry::AlignClient(QWidget *AControl)
{
    if (!AControl || !AControl->parentWidget())
        return;
    AControl->setGeometry(AControl->parentWidget()->rect());
    // One aligner per control; moved to another parent, it watches the new one (Qt keeps a
    // filter once per watched object).
    auto *aligner = AControl->findChild<TClientAligner *>(QString(), Qt::FindDirectChildrenOnly);
    if (!aligner)
        aligner = new TClientAligner(AControl);
    AControl->parentWidget()->installEventFilter(aligner);
}
