// The data layer's error box and the status notice.
#include "data/ErrorBox.h"

#include "foundation/DamagedFile.h"
#include "foundation/OperatorMessage.h"
#include "foundation/TConfig.h"

namespace {
// Empty until SetStatusNotice fills it. It has no lock, so registering and showing belong on the
// same thread.
std::function<void(const QString &)> g_statusNotice;
}

void ShowErrorBox(const QString &Text)
{
    OperatorMessage::Show(OperatorMessage::Icon::Error, OperatorMessage::Buttons::Ok,
                          DamagedFile::ProgramTitle(), Text);
}

void ShowStatusNotice(const QString &Text)
{
    // Calling an empty std::function throws, so a notice without a registered receiver is dropped
    // here.
    if (g_statusNotice)
        g_statusNotice(Text);
}

void SetStatusNotice(std::function<void(const QString &)> Show)
{
    g_statusNotice = std::move(Show);
}
