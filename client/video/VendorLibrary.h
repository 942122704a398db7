#pragma once

// What the vendor camera families share: the library file of a family (VideoDll/<folder>/lib<X>.so
// below the program folder, or the file a key of Config.ini's section "VideoDll" names), binding
// a table of names with the required ones checked at load, one software-log line per family and
// process when a library cannot be used, the panel's X11 window, the pause after a login, and
// "process pending window messages" without re-entry.

#include "platform/TDllBinder.h"

#include <QString>

#include <functional>
#include <initializer_list>

class TRzPanel;

// One name to bind: the entry it fills; a required name missing refuses the whole library.
struct RVendorEntry
{
    const char *Name;
    bool Required;
    void **Slot;
};

// The slot of a typed entry, for the tables.
template <class F> void **VendorSlot(F &AEntry)
{
    return reinterpret_cast<void **>(&AEntry);
}

// The library file of a key: Config.ini [VideoDll] AKey (relative to the program folder, or
// absolute) when set, else ADefault below the program folder.
QString VendorLibraryFile(const QString &AKey, const QString &ADefault);

// Loads the file and binds every entry; false (the binder unloaded, every slot null) when the
// file is missing or cannot be loaded or a required name is missing. The reason goes to the
// software log once per AFamily and process, naming the family and the file.
bool LoadVendorLibrary(TDllBinder &ADll, const QString &AFamily, const QString &AFile,
                       std::initializer_list<RVendorEntry> AEntries);
// The same log line for a library that loaded but whose initialisation failed.
void VendorLibraryFailed(const QString &AFamily, const QString &AFile, const QString &AWhy);
// Tests: forget which families were logged.
void ForgetVendorLog();

// The panel's native X11 window id (0 off X11 or without a panel).
quint64 PanelWindowOf(TRzPanel *APanel);

// Waits AMs milliseconds (the pause the families make after setting a device's clock); tests
// replace the rule.
void VendorPause(int AMs);
std::function<void(int)> &VendorPauseRule();

// Processes pending events of the UI thread (the rule: processEvents); a call made while one
// runs does nothing. Tests that drive the ticks themselves replace the rule.
void ProcessPendingMessages();
std::function<void()> &PendingMessagesRule();
