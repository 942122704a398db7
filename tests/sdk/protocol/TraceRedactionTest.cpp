// The body trace hides the value of every secret attribute the device records carry, whatever
// the record, and leaves every other attribute as it stands.
#include "protocol/TraceRedaction.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Secret
{
    const char *element;
    const char *attribute;
};

// One row per secret attribute name the records write (several records share a name).
const Secret kSecrets[] = {
    {"PrivilegeUser", "Password"},          {"WifiParam", "Password"},
    {"ChannelAccessParam", "Passwd"},       {"Client8021x", "PassWord"},
    {"PPPoEParam", "PPPoEPassword"},        {"DDNSParam", "DDNSPassword"},
    {"SNMPParam", "TrapCommunity"},         {"SNMPParam", "ReadCommunity"},
    {"SNMPParam", "WriteCommunity"},        {"SNMPParam", "ReadEncryPassWord"},
    {"SNMPParam", "ReadAuthPassWord"},      {"SNMPParam", "WriteEncryPassWord"},
    {"SNMPParam", "WriteAuthPassWord"},     {"FTPParam", "FTPPassword"},
    {"SMTPActionParam", "SMTPPassword"},    {"BackupTask", "PassWord"},
    {"SystemUserParam", "NewPassword"},     {"DeviceInfo", "Password"},
    {"AlarmPushServerAddress", "ApiKey"},   {"Viss3XParam", "PuPW"},
    {"AlcatelSIPParam", "PuPW"},            {"UserParam", "UserName"},
    {"Lower", "userpassword"},              {"Upper", "LOGINPASSWD"},
    {"VideoDeviceAccessParam", "Password"}, {"NasStorageParam", "NasPassword"},
    {"CWMPParam", "ACSPassword"},           {"CWMPParam", "CPEPassword"},
};

} // namespace

TEST(TraceRedactionTest, EverySecretAttributeOfTheRecordsIsHidden)
{
    std::string body = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<Body>\n";
    int index = 0;
    for (const Secret &s : kSecrets) {
        const std::string n = std::to_string(index++);
        body += std::string("\t<") + s.element + " Id=\"" + n + "\" " + s.attribute + "=\"secret-" + n + "\" />\n";
    }
    body += "</Body>\n";

    const std::string traced = redactCredentials(body);
    EXPECT_EQ(traced.find("secret-"), std::string::npos) << traced;
    index = 0;
    for (const Secret &s : kSecrets) {
        // The element and its plain attribute stay readable; only the value is replaced.
        const std::string n = std::to_string(index++);
        const std::string shown = std::string("<") + s.element + " Id=\"" + n + "\" " + s.attribute + "=\"***\" />";
        EXPECT_NE(traced.find(shown), std::string::npos) << s.element << "." << s.attribute << "\n" << traced;
    }
}

TEST(TraceRedactionTest, NamesThatOnlyContainASecretWordStayVisible)
{
    const char *const cases[] = {
        "<A PasswordLevel=\"3\" />",     // the word is not at the end
        "<A UserPasswordLevel=\"2\" />", // the record of the password strength
        "<A ApiKeyName=\"k\" />",        // only the exact name "ApiKey"
        "<A PuPWHint=\"h\" />",          // only the exact name "PuPW"
        "<A CommunityName=\"c\" />",     // "Community" not at the end
        "<A SupportSecurityLevelName=\"n\" />",
    };
    for (const char *text : cases)
        EXPECT_EQ(redactCredentials(text), text);
}
