#pragma once

#include <QMainWindow>

// The client's main window.
class TFrmLiveEventMain : public QMainWindow
{
    Q_OBJECT
public:
    explicit TFrmLiveEventMain(QWidget *parent = nullptr);
};
