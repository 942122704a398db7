// The map object pop-up menu and double-click registries: one filler and one open action per
// kind, nothing while the client is locked.
#include "maps/TMapObjectMenu.h"

#include "data/TUser.h"
#include "maps/TMapBObject.h"

#include <QHash>
#include <QMenu>

#include <memory>

namespace {
QHash<qint32, TMapObjectMenuFiller> &Fillers()
{
    static QHash<qint32, TMapObjectMenuFiller> fillers;
    return fillers;
}

QHash<qint32, TMapObjectOpener> &Openers()
{
    static QHash<qint32, TMapObjectOpener> openers;
    return openers;
}
} // namespace

std::function<bool()> &MapMenuLockedRule()
{
    static std::function<bool()> rule = [] { return !CurUser || CurUser->HasLock(false); };
    return rule;
}

void RegisterMapObjectMenu(qint32 DevType, TMapObjectMenuFiller AFiller)
{
    if (AFiller)
        Fillers().insert(DevType, std::move(AFiller));
    else
        Fillers().remove(DevType);
}

QMenu *BuildMapObjectMenu(TMapBObject *AObject)
{
    if (!AObject || MapMenuLockedRule()())
        return nullptr;
    const TMapObjectMenuFiller filler = Fillers().value(AObject->DevType());
    if (!filler)
        return nullptr;
    auto menu = std::make_unique<QMenu>();
    menu->setObjectName(QStringLiteral("PopupMenuMapObject"));
    filler(AObject, menu.get());
    if (menu->actions().isEmpty())
        return nullptr;
    return menu.release();
}

bool ShowMapObjectMenu(TMapBObject *AObject, const QPoint &AGlobalPos)
{
    std::unique_ptr<QMenu> menu(BuildMapObjectMenu(AObject));
    if (!menu)
        return false;
    menu->exec(AGlobalPos);
    return true;
}

void RegisterMapObjectOpen(qint32 DevType, TMapObjectOpener AOpener)
{
    if (AOpener)
        Openers().insert(DevType, std::move(AOpener));
    else
        Openers().remove(DevType);
}

bool OpenMapObject(TMapBObject *AObject)
{
    if (!AObject || MapMenuLockedRule()())
        return false;
    const TMapObjectOpener opener = Openers().value(AObject->DevType());
    if (!opener)
        return false;
    opener(AObject);
    return true;
}
