#pragma once

#include <QEvent>

// Window messages between the client's forms, as event types with the same numbers.
constexpr QEvent::Type WM_RELOADSTYPE = static_cast<QEvent::Type>(0x415);   // re-apply the active style
constexpr QEvent::Type WM_RELOADCAPTION = static_cast<QEvent::Type>(0x416); // reload the captions

// Delivers the message synchronously to every top-level window of the application.
void SendToAllForms(QEvent::Type AMessage);
