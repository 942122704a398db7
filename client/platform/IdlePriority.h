#pragma once
// Idle thread priority: the calling thread yields the processor to every normal thread
// (nice 19 for that thread alone; Linux keeps a nice value per thread).

// False when the system refuses (the thread then runs at its normal priority).
bool SetCurrentThreadIdle();
// The calling thread's nice value set (19 is idle); false when the system refuses (a lower value
// than the thread has needs the right to raise priorities).
bool SetCurrentThreadNice(int ANice);
// The calling thread's nice value.
int CurrentThreadNice();
