#pragma once
// One running instance per user session: a user-only local socket named after the window class
// "Dodadi_REZivudoRuzo". A second start sends 0x1400 to the running instance (whose login
// dialog comes to the front) and goes on starting; a name left by a crashed instance is taken
// over.

#include <QObject>
#include <QString>

class QLocalServer;

class TSingleInstance : public QObject
{
    Q_OBJECT
public:
    // Name: a socket path; DefaultName() when empty.
    explicit TSingleInstance(const QString &Name = QString(), QObject *AOwner = nullptr);
    ~TSingleInstance() override;

    // The socket in $XDG_RUNTIME_DIR (the user's session), else in the temporary folder with
    // the user id in its name.
    static QString DefaultName();

    // Sends 0x1400 to a running instance; true when one took it.
    bool Announce(int TimeoutMs = 1000);
    // Listens for later starts (user-only); a stale name nobody answers on is removed first.
    // False when another instance holds the name.
    bool Listen();
    bool Listening() const;
    QString Name() const { return FName; }

    // Messages received (tests).
    int Received = 0;

private:
    void onConnection();

    QString FName;
    QLocalServer *FServer = nullptr;
};
