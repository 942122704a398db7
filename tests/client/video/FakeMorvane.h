#pragma once
// The state of the fake device library (FakeMorvane.cpp): what each call received and what the
// next calls answer. Tests reach it through FakeMorvane_State() of the loaded library.
#include "Morvane.h"

#include <string>
#include <vector>

struct FakeMorvaneState
{
    // Calls in order, e.g. "Login", "Open", "Play 7", "Close 7", "StopVideo 7".
    std::vector<std::string> Calls;
    int InitCount = 0;
    LoginInfo LastLogin{};
    int LastTimeout = 0;
    LivePlayerParam LastParam{};
    int LastOpenLogin = 0;
    std::string LastSnapName, LastSnapFormat;
    int LastSnapHandle = 0;
    // Answers.
    int LoginResult = 0, LoginHandle = 5;
    int OpenResult = 0, OpenHandle = 7;
    int PlayResult = 0;
    // Answers of the plays after the first on a player (the reconnect probe), in turn; then
    // PlayResult.
    std::vector<int> LaterPlays;
    int SnapResult = 0;
    bool SnapWrites = true; // write a small file under the name given
    std::string SnapFrom;   // when set, the snapshot is a copy of this file
};

extern "C" FakeMorvaneState *FakeMorvane_State();
