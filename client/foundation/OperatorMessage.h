#pragma once

#include <QString>

#include <functional>
#include <memory>

class QMessageBox;

// Message boxes shown to the operator. Tests (and windowless runs) replace the handler to see
// the texts instead of a box.
class OperatorMessage
{
public:
    enum class Icon { None, Information, Warning, Error, Question };
    enum class Buttons { Ok, YesNo };

    // Gives true for OK or Yes.
    using Handler =
        std::function<bool(Icon icon, Buttons buttons, const QString &caption, const QString &text)>;

    static bool Show(Icon icon, Buttons buttons, const QString &caption, const QString &text);
    // An empty handler restores the message box.
    static void SetHandler(Handler handler);
    // The box Show shows: a box without a caption (no software name set) is titled "提示", and
    // its buttons speak the client's language, not the toolkit's; one look for every box.
    // The least width of a box, the room its title needs beside the title bar's text (icon and
    // close button of the window manager), and the least point size of its texts.
    static constexpr int MinimumWidth = 300, TitleRoom = 160;
    static constexpr double ReadablePointSize = 10.0;
    static std::unique_ptr<QMessageBox> MakeBox(Icon icon, Buttons buttons, const QString &caption,
                                                const QString &text);
};
