/*
 * Builds sample records, wraps them into whole command messages with recordMessage, and turns a
 * list of such messages into a fuzz corpus and its dictionary. The lists mix messages a service
 * takes with ones it must pass over, such as another command id or an empty record list. A seed
 * program hands one list to writeSeeds, which adds the message bytes as seeds and gets the words
 * from wordsOf. The functions share no state, so the lists can be built in any order.
 */
#pragma once
// Messages of the login-free services made by the library's own command parser, for the seed
// programs of their fuzz targets: pushed messages of every kind, alarm pushes and others on an
// alarm channel, discovery answers and network-settings answers; and the words of the format.

#include "../protocol/ProtocolSamples.h"
#include "base/PasswordCodec.h"
#include "domain/records/CoreDeviceRecords.h"
#include "domain/records/QueryAlarmRecords.h"
#include "domain/records/StorageRecordingRecords.h"
#include "domain/records/TimeSystemRecords.h"

namespace fuzzseeds {

// Only the flag and the minor type vary; device, source and major type stay fixed, so (1, 1) and
// (2, 1) differ in nothing but the flag.
inline AlarmInfo sampleAlarm(int flag, int minor)
{
    AlarmInfo a;
    a.setDeviceId("DEV-1");
    a.setDeviceIp("10.0.0.2");
    a.setMajorType(1);
    a.setMinorType(minor);
    a.setAlarmFlag(flag);
    a.setSourceName("Input 1");
    a.setDescription("door");
    return a;
}

// The dispatch target has listeners for 41005, 41007 and 41010; the other four ids lead to its
// no-listener answers. 49999 carries a ChannelInfo, so there the id alone makes the difference.
inline std::vector<SampleMessage> pushMessages()
{
    ChannelInfo channel;
    channel.setLocalChannelID(1);
    channel.setChannelName("Gate");
    channel.setDeviceID("DEV-1");
    UserParamEvent user;
    std::string name;
    // The record holds the user name in encodePassword's form, not as plain text.
    encodePassword("operator", name);
    user.setUserName(name);
    user.setEventId(3);
    SystemRebootType reboot;
    reboot.setRebootType(2);
    DiskReport disk;
    disk.setDiskId(1);
    RecordState state;
    state.setChannelId(2);
    return {
        {41005, recordMessage(41005, {shared(channel)})},
        {41007, recordMessage(41007, {shared(sampleAlarm(1, 1))})},
        {41010, recordMessage(41010, {shared(user)})},
        {41025, recordMessage(41025, {shared(reboot)})},
        {41026, recordMessage(41026, {shared(disk)})},
        {41003, recordMessage(41003, {shared(state)})},
        {49999, recordMessage(49999, {shared(channel)})},
    };
}

// The empty 17009 has the alarm's id but no AlarmInfo, and 41007 has an AlarmInfo under another
// id; neither counts as an alarm on this channel.
inline std::vector<SampleMessage> alarmMessages()
{
    return {
        {17009, recordMessage(17009, {shared(sampleAlarm(1, 1))})},
        {17009, recordMessage(17009, {shared(sampleAlarm(2, 1))})},
        {17009, recordMessage(17009, {shared(sampleAlarm(1, 2))})},
        {17009, recordMessage(17009, {})},
        {41007, recordMessage(41007, {shared(sampleAlarm(1, 3))})},
    };
}

// The id follows the type, so types 2 and 5 give two devices, DEV-2 and DEV-5.
inline DeviceSummaryInfo sampleDevice(int type)
{
    DeviceSummaryInfo d;
    d.setDeviceId("DEV-" + std::to_string(type));
    d.setDeviceType(type);
    d.setDeviceName("camera");
    d.setDeviceIP("10.0.0.9");
    d.setDevicePort(30001);
    d.setMACAddr("02:00:00:00:00:01");
    return d;
}

inline std::vector<SampleMessage> discoveryAnswers()
{
    return {
        {30540, recordMessage(30540, {shared(sampleDevice(2))})},
        {30540, recordMessage(30540, {shared(sampleDevice(5))})},
        {30540, recordMessage(30540, {})},
    };
}

// Answers to a network-settings request of sequence 7.
inline std::vector<SampleMessage> modifierAnswers()
{
    // The sequence must stay 7, the one ModifierReplyFuzz passes to readReply. The message with
    // session 5 and the one with id 30540 each break one condition of a valid answer.
    EtResult ok;
    ok.setCode(0);
    EtResult refused;
    refused.setCode(-508);
    return {
        {32505, recordMessage(32505, {shared(ok)}, 0, 7)},
        {32505, recordMessage(32505, {shared(refused)}, 0, 7)},
        {10000, recordMessage(10000, {shared(refused)}, 0, 7)},
        {32505, recordMessage(32505, {}, 0, 7)},
        {32505, recordMessage(32505, {shared(ok)}, 5, 7)},
        {30540, recordMessage(30540, {shared(sampleDevice(1))}, 0, 7)},
    };
}

// The words of these messages: magic, end byte, command ids, element and attribute names.
inline std::vector<std::string> wordsOf(const std::vector<SampleMessage> &messages)
{
    std::vector<std::string> words = protocolWords();
    for (const SampleMessage &m : messages) {
        const uint32_t id = static_cast<uint32_t>(m.commandId);
        // The id as four bytes, high byte first: 17009 gives 00 00 42 71. The brace list keeps the
        // zero bytes, where a C string would end at the first.
        words.push_back(std::string{char(id >> 24), char(id >> 16), char(id >> 8), char(id)});
        // substr throws when its start lies past the end, so a message shorter than the head gets
        // an empty body.
        const std::string body = m.bytes.size() > kCommandHeadLength ? m.bytes.substr(kCommandHeadLength) : "";
        for (std::size_t at = body.find('<'); at != std::string::npos; at = body.find('<', at + 1)) {
            std::size_t end = at + 1;
            while (end < body.size() && std::isalnum(static_cast<unsigned char>(body[end])))
                ++end;
            // Closing tags and the XML declaration have no letter or digit after '<', so they add
            // no word.
            if (end > at + 1)
                words.push_back(body.substr(at, end - at));
        }
        for (std::size_t at = body.find("=\""); at != std::string::npos; at = body.find("=\"", at + 2)) {
            std::size_t begin = at;
            while (begin > 0 && body[begin - 1] != ' ')
                --begin;
            // The two extra characters keep the =" in the word: Version="1" gives Version=".
            words.push_back(body.substr(begin, at - begin + 2));
        }
    }
    return words;
}

inline int writeSeeds(int argc, char **argv, const std::vector<SampleMessage> &messages, const char *name)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <corpus folder> <dictionary file>\n", argv[0]);
        return 2;
    }
    Seeds seeds;
    for (const SampleMessage &m : messages)
        if (!m.bytes.empty())
            seeds.add(m.bytes);
    // Words come from the whole list, so even a message too empty to be a seed gives its command
    // id.
    for (const std::string &w : wordsOf(messages))
        seeds.word(w);
    const std::string header = std::string("# Written by seeds_") + name + " from the library's messages.\n";
    return seeds.write(argv[1], argv[2], header) ? 0 : 1;
}
} // namespace fuzzseeds
