#pragma once

// One X11 window drawn into from outside Qt, through an xcb connection of its own: pictures put
// at the window's size, and a lost picture shown as the last picture greyed and dimmed (or a
// grey field when there is none of that size) under a band with two lines of text, the reason
// and what happens next. The stream player draws its pictures through it; a camera whose
// library draws into the window itself takes the window's picture back (Grab) to grey it.

#include <QString>

#include <cstdint>
#include <vector>

class TPictureWindow
{
public:
    explicit TPictureWindow(quint64 AWindow) { Open(AWindow); }
    virtual ~TPictureWindow() { Close(); }
    TPictureWindow(const TPictureWindow &) = delete;
    TPictureWindow &operator=(const TPictureWindow &) = delete;

    // Draws into another window from now on.
    void SetWindow(quint64 AWindow)
    {
        Close();
        Open(AWindow);
    }
    quint64 Window() const { return FWindow; }

    // The last picture greyed (or a grey field) with AReason and ANext; false when the window
    // is gone or of a depth other than 24 or 32.
    bool DrawLost(const QString &AReason, const QString &ANext);
    // Takes what the window shows now as the last picture; false when it cannot be read.
    bool Grab();

protected:
    // The window's size and depth; false when it is gone or unusable.
    bool Geometry(int &AWidth, int &AHeight, int &ADepth);
    // Puts BGRA pixels (AWidth x AHeight, rows of AWidth * 4 bytes) at the window's origin.
    void Put(const uint8_t *APixels, int AWidth, int AHeight, int ADepth);

    // The last picture shown, BGRA at FPixelsW x FPixelsH.
    std::vector<uint8_t> FPixels;
    int FPixelsW = 0, FPixelsH = 0;

private:
    void Open(quint64 AWindow);
    void Close();

    uint32_t FWindow = 0;
    struct xcb_connection_t *FConn = nullptr;
    uint32_t FGc = 0;
    size_t FMaxBytes = 0;
};
