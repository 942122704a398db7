#pragma once
// The remote sensor controller: the settings of a sensor behind one channel as short texts,
// through the commands 19005 to 19034. SensorController is the base whose operations do
// nothing and answer 0; RemoteSensorController sends each as one exchange read from its
// operation table (command, request record, output).

#include "services/BaseController.h"

#include <string>

class SensorController : public BaseController
{
public:
    ~SensorController() override;
    virtual int request19005(std::string &) { return 0; }
    virtual int request19013(std::string &) { return 0; }
    virtual int request19017(std::string &, int) { return 0; }
    virtual int request19015(std::string &, int) { return 0; }
    virtual int setConfig(const std::string &) { return 0; }
    virtual int getConfig(const std::string &, std::string &) { return 0; }
    virtual int getConfigNoKey(std::string &) { return 0; }
    virtual int request19011() { return 0; }
    virtual int request19019() { return 0; }
    virtual int request19012() { return 0; }
    virtual int setValue19022(int) { return 0; }
    virtual int getValue19020(int &) { return 0; }
    virtual int setValue19025(int) { return 0; }
    virtual int getValue19023(int &) { return 0; }
    virtual int getValue19034(int, int &) { return 0; }
    virtual int setChannel(int) { return 0; }
};

class RemoteSensorController : public SensorController
{
public:
    int request19005(std::string &out) override;
    int request19013(std::string &out) override;
    int request19017(std::string &out, int value) override;
    int request19015(std::string &out, int value) override;
    int setConfig(const std::string &text) override;
    int getConfig(const std::string &text, std::string &out) override;
    int getConfigNoKey(std::string &out) override;
    int request19011() override;
    int request19019() override;
    int request19012() override;
    int setValue19022(int value) override;
    int getValue19020(int &out) override;
    int setValue19025(int value) override;
    int getValue19023(int &out) override;
    int getValue19034(int value, int &out) override;
    int setChannel(int channel) override;

private:
    // One exchange of the command's row: the text goes out in EtParameters (rows that send
    // one), the reply's text or number comes back into the output given.
    int run(int command, const std::string &text, std::string *textOut, int *intOut);

    int m_channelId = 0;
};
