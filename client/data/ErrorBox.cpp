#include "data/ErrorBox.h"

#include "foundation/DamagedFile.h"
#include "foundation/OperatorMessage.h"
#include "foundation/TConfig.h"

void ShowErrorBox(const QString &Text)
{
    OperatorMessage::Show(OperatorMessage::Icon::Error, OperatorMessage::Buttons::Ok,
                          DamagedFile::ProgramTitle(), Text);
}
