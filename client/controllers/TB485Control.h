#pragma once

// The serial controllers: commands through the RS485 library on the controller's serial net,
// addressed by the controller's RS-485 address on that net.

#include "controllers/TKVControl.h"

class TCOM;

class TB485Control : public TKVControl
{
public:
    using TKVControl::TKVControl;

    // The port of its net is open.
    bool GetActive() const override;

    bool SetTime() override;
    bool LockDoor(const RDoor &Door, bool ALock) override;
    bool SetAlarm(int index, bool AClose, bool ALong) override;
    bool SetFire(bool NoThread, bool AClose, bool ALong) override;
    bool OpenLong(const RDoor &Door) override;
    bool opendoor(const RDoor &Door) override;
    bool CloseDoor(const RDoor &Door) override;
    bool opendoor(int index) override;
    bool CloseDoor(int index) override;
    bool DelCard(const TChar4 &Card) override;
    // The command-98 frame through the library's frame transfer.
    bool SendEmpX(const REmp2TCPData &Entry) override;
    bool SendEmpStatus(int EmpIndex, int Status, const TChar10 &buf, const TChar10 &buf2, int Group) override;

    std::atomic<int> FAddress{0};
    std::atomic<TCOM *> FCOM485{nullptr};

protected:
    template <class F> bool run(const char *what, F call);
};

class T1Control : public TB485Control
{
public:
    using TB485Control::TB485Control;
};
class T2Control : public TB485Control
{
public:
    using TB485Control::TB485Control;
};
class T4Control : public TB485Control
{
public:
    using TB485Control::TB485Control;
};
class T320 : public TB485Control
{
public:
    using TB485Control::TB485Control;
};
class T310 : public T320
{
public:
    using T320::T320;
};
class T160 : public T320
{
public:
    using T320::T320;
};
