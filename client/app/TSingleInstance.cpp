// The single-instance socket: announce to a running instance, listen for later ones.
#include "app/TSingleInstance.h"

#include "data/TFrmLogin.h"

#include <QApplication>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QWidget>

#include <unistd.h>

namespace {

const char kClassName[] = "Dodadi_REZivudoRuzo";
constexpr quint32 kRaise = 0x1400;

QByteArray MessageBytes()
{
    QByteArray b(4, '\0');
    for (int i = 0; i < 4; ++i)
        b[i] = char((kRaise >> (8 * i)) & 0xFF);
    return b;
}

} // namespace

TSingleInstance::TSingleInstance(const QString &Name, QObject *AOwner)
    : QObject(AOwner), FName(Name.isEmpty() ? DefaultName() : Name)
{
}

TSingleInstance::~TSingleInstance()
{
    if (FServer)
        FServer->close();
}

QString TSingleInstance::DefaultName()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QDir(runtime).exists())
        return runtime + QLatin1Char('/') + QLatin1String(kClassName);
    return QDir::tempPath() + QLatin1Char('/') + QLatin1String(kClassName) + QLatin1Char('-') +
           QString::number(getuid());
}

bool TSingleInstance::Announce(int TimeoutMs)
{
    QLocalSocket socket;
    socket.connectToServer(FName);
    if (!socket.waitForConnected(TimeoutMs))
        return false;
    socket.write(MessageBytes());
    const bool sent = socket.waitForBytesWritten(TimeoutMs);
    socket.disconnectFromServer();
    return sent;
}

bool TSingleInstance::Listening() const
{
    return FServer && FServer->isListening();
}

bool TSingleInstance::Listen()
{
    if (Listening())
        return true;
    if (!FServer) {
        FServer = new QLocalServer(this);
        FServer->setSocketOptions(QLocalServer::UserAccessOption);
        connect(FServer, &QLocalServer::newConnection, this, &TSingleInstance::onConnection);
    }
    // Someone answers: that instance keeps the name. Nobody: a crashed instance left it.
    // (A user-only socket is made aside and renamed over the name, so listening first would
    // take a live instance's name away.)
    {
        QLocalSocket probe;
        probe.connectToServer(FName);
        if (probe.waitForConnected(500)) {
            probe.disconnectFromServer();
            return false;
        }
    }
    QLocalServer::removeServer(FName);
    return FServer->listen(FName);
}

void TSingleInstance::onConnection()
{
    while (QLocalSocket *c = FServer->nextPendingConnection()) {
        QPointer<QLocalSocket> socket = c;
        connect(c, &QLocalSocket::disconnected, c, &QObject::deleteLater);
        connect(c, &QLocalSocket::readyRead, this, [this, socket] {
            if (!socket || socket->bytesAvailable() < 4)
                return;
            const QByteArray b = socket->read(4);
            socket->disconnectFromServer();
            if (b != MessageBytes())
                return;
            ++Received;
            // Every top-level window gets the message; only the login dialog acts on it.
            for (QWidget *w : QApplication::topLevelWidgets()) {
                QEvent e(WM_RAISEINSTANCE);
                QApplication::sendEvent(w, &e);
            }
        });
    }
}
