#pragma once

// The pop-up menu of a map object: each object kind registers what its menu holds (the map
// windows register the door, door-timer, employee and counter items; the video layer its
// "Option..." item), and every caller that opens an object's menu (a right-click on the object,
// the video frame's caption button) goes through ShowMapObjectMenu. Nothing opens while the
// client is locked, and a menu with no items does not open. A kind may also register what a
// double-click on its object opens (OpenMapObject); kinds without one do nothing.

#include <QPoint>

#include <functional>

class QMenu;
class TMapBObject;

// Adds the kind's items for one object to a menu about to open (the menu owns the actions).
using TMapObjectMenuFiller = std::function<void(TMapBObject *AObject, QMenu *AMenu)>;

// Replaces the filler of a kind (one per kind; an empty function removes it).
void RegisterMapObjectMenu(qint32 DevType, TMapObjectMenuFiller AFiller);

// Builds the object's menu; none while the client is locked or when the kind adds no item.
// The caller owns the menu. Tests open and inspect it without showing it.
QMenu *BuildMapObjectMenu(TMapBObject *AObject);

// Builds the menu and shows it at a global position (modal popup); answers whether one opened.
bool ShowMapObjectMenu(TMapBObject *AObject, const QPoint &AGlobalPos);

// What a double-click on an object of the kind opens (one per kind; an empty function removes it).
using TMapObjectOpener = std::function<void(TMapBObject *AObject)>;
void RegisterMapObjectOpen(qint32 DevType, TMapObjectOpener AOpener);
// Runs the kind's open action; false (nothing done) while locked or when the kind has none.
bool OpenMapObject(TMapBObject *AObject);

// Whether the client is locked for map menus: by default the logged-in operator's lock (no
// operator counts as locked); tests replace it.
std::function<bool()> &MapMenuLockedRule();
