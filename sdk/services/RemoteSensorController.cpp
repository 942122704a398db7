// The operation table of the remote sensor controller and its one exchange.
#include "services/RemoteSensorController.h"

#include "domain/records/ProtocolRecords.h"
#include "domain/records/SmallCommandRecords.h"
#include "protocol/RecordRequest.h"
#include "services/SensorReplyText.h"

#include <string>

namespace {
// What goes out: the channel alone, or EtParameters with the text (and the channel).
enum class SensorRequest { Channel, Parameters };
// What comes back: nothing, the reply's text, or that text as a number.
enum class SensorOutput { None, Text, Number };
struct SensorOperation
{
    int command;
    SensorRequest request;
    SensorOutput output;
};
const SensorOperation kOperations[] = {
    {19005, SensorRequest::Channel, SensorOutput::Text},      {19013, SensorRequest::Channel, SensorOutput::Text},
    {19017, SensorRequest::Parameters, SensorOutput::Text},   {19015, SensorRequest::Parameters, SensorOutput::Text},
    {19009, SensorRequest::Parameters, SensorOutput::None},   {19007, SensorRequest::Parameters, SensorOutput::Text},
    {19011, SensorRequest::Channel, SensorOutput::None},      {19019, SensorRequest::Channel, SensorOutput::None},
    {19012, SensorRequest::Channel, SensorOutput::None},      {19022, SensorRequest::Parameters, SensorOutput::None},
    {19020, SensorRequest::Parameters, SensorOutput::Number}, {19025, SensorRequest::Parameters, SensorOutput::None},
    {19023, SensorRequest::Parameters, SensorOutput::Number}, {19034, SensorRequest::Parameters, SensorOutput::Number},
};

const SensorOperation &operationOf(int command)
{
    for (const SensorOperation &op : kOperations)
        if (op.command == command)
            return op;
    return kOperations[0]; // every caller names a command of the table
}
} // namespace

SensorController::~SensorController() = default;

int RemoteSensorController::run(int command, const std::string &text, std::string *textOut, int *intOut)
{
    const SensorOperation &op = operationOf(command);
    const SafePointer<SDKSession> session = currentSession();
    EtParameters reply;
    int r;
    if (op.request == SensorRequest::Channel) {
        ChannelId channel;
        channel.setId(m_channelId);
        r = op.output == SensorOutput::None ? PARAM_I1_O0(session.get(), command, channel)
                                            : PARAM_I1_O1(session.get(), command, channel, reply);
    } else {
        EtParameters parameters;
        parameters.setParameters(text);
        parameters.setChannelId(m_channelId);
        r = op.output == SensorOutput::None ? PARAM_I1_O0(session.get(), command, parameters)
                                            : PARAM_I1_O1(session.get(), command, parameters, reply);
    }
    if (r != 0)
        return r;
    if (textOut != nullptr)
        *textOut = reply.getParameters();
    if (intOut != nullptr)
        *intOut = sensorTextValue(reply.getParameters());
    return 0;
}

int RemoteSensorController::request19005(std::string &out)
{
    return run(19005, "", &out, nullptr);
}

int RemoteSensorController::request19013(std::string &out)
{
    return run(19013, "", &out, nullptr);
}

int RemoteSensorController::request19017(std::string &out, int value)
{
    return run(19017, std::to_string(value), &out, nullptr);
}

int RemoteSensorController::request19015(std::string &out, int value)
{
    return run(19015, std::to_string(value), &out, nullptr);
}

int RemoteSensorController::setConfig(const std::string &text)
{
    return run(19009, text, nullptr, nullptr);
}

int RemoteSensorController::getConfig(const std::string &text, std::string &out)
{
    return run(19007, text, &out, nullptr);
}

int RemoteSensorController::getConfigNoKey(std::string &out)
{
    return run(19007, "", &out, nullptr);
}

int RemoteSensorController::request19011()
{
    return run(19011, "", nullptr, nullptr);
}

int RemoteSensorController::request19019()
{
    return run(19019, "", nullptr, nullptr);
}

int RemoteSensorController::request19012()
{
    return run(19012, "", nullptr, nullptr);
}

int RemoteSensorController::setValue19022(int value)
{
    return run(19022, std::to_string(value), nullptr, nullptr);
}

int RemoteSensorController::getValue19020(int &out)
{
    return run(19020, "", nullptr, &out);
}

int RemoteSensorController::setValue19025(int value)
{
    return run(19025, std::to_string(value), nullptr, nullptr);
}

int RemoteSensorController::getValue19023(int &out)
{
    return run(19023, "", nullptr, &out);
}

int RemoteSensorController::getValue19034(int value, int &out)
{
    return run(19034, std::to_string(value), nullptr, &out);
}

int RemoteSensorController::setChannel(int channel)
{
    m_channelId = channel;
    return 0;
}
