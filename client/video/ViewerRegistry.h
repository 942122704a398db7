#pragma once

// Viewer controls by key: the control's class identifier or its type library name. A viewer
// is a widget made on an owner widget; a key without a provider (every key on Linux, which
// has no ActiveX) makes none, and the device takes its "no viewer" road.

#include <QString>
#include <QWidget>

#include <functional>

using TViewerMaker = std::function<QWidget *(QWidget *AOwner)>;

namespace ViewerRegistry {
// The keys the camera families ask for.
inline const QString AxRemoteLib = QStringLiteral("AxRemoteProj1");
inline const QString GSViewerXLib = QStringLiteral("GSViewerXLib");
inline const QString GSViewerXClass = QStringLiteral("AB1408A0-10F6-40BA-984D-074D7BDC3126");
inline const QString JBNVOCXClass = QStringLiteral("97197A3A-091E-488D-B5BA-58EAD9819B4C");
inline const QString WebClass = QStringLiteral("FD3BEB0C-AB43-4253-9146-C371D48FBE0D");

// Registers (or with an empty maker removes) the provider of AKey.
void Register(const QString &AKey, TViewerMaker AMaker);
// A new viewer of AKey on AOwner, or none when no provider is registered or it made none.
QWidget *Create(const QString &AKey, QWidget *AOwner);

// The viewer of AKey as interface T, or none (a viewer of another kind is freed).
template <class T> T *CreateAs(const QString &AKey, QWidget *AOwner)
{
    QWidget *made = Create(AKey, AOwner);
    T *viewer = dynamic_cast<T *>(made);
    if (!viewer)
        delete made;
    return viewer;
}

// Keeps the control filling its parent, as a control aligned to its client area.
void AlignClient(QWidget *AControl);
} // namespace ViewerRegistry
