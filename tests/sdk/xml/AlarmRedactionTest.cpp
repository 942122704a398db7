// The body trace hides every secret that the alarm, network service and storage records write:
// a body printed through their mappers keeps none of the secret values after redaction, and
// every other value stays.

#include "domain/records/CentralManagementRecords.h"
#include "domain/records/DeviceChannelRecords.h"
#include "domain/records/NetworkServerRecords.h"
#include "domain/records/NetworkServiceRecords.h"
#include "protocol/TraceRedaction.h"
#include "xml/DomainXmlFactory.h"

#include <gtest/gtest.h>

#include <string>

namespace {
std::string printed(const char *name, const BaseDomain &record)
{
    SafePointer<DomainXmlNode> node;
    EXPECT_TRUE(DomainXmlFactory::domainToXmlNode(name, &record, node)) << name;
    std::string text;
    DomainXmlNode::print(node, text);
    return text;
}
} // namespace

TEST(AlarmRedactionTest, ABodyOfEverySecretKeepsNoneAfterRedaction)
{
    SNMPParam snmp;
    snmp.setReadEncryPassWord("secret-1");
    snmp.setReadAuthPassWord("secret-2");
    snmp.setWriteEncryPassWord("secret-3");
    snmp.setWriteAuthPassWord("secret-4");
    snmp.setTrapCommunity("secret-5");
    snmp.setReadCommunity("secret-6");
    snmp.setWriteCommunity("secret-7");
    snmp.setReadSecurityName("visible-1");
    Viss3XParam platform;
    platform.setPuPW("secret-8");
    platform.setPuID("visible-2");
    AlcatelSIPParam sip;
    sip.setPuPW("secret-9");
    sip.setServDomainName("visible-3");
    FTPParam ftp;
    ftp.setFTPPassword("secret-10");
    ftp.setFTPUserName("visible-4");
    SMTPActionParam mail;
    mail.setSMTPPassword("secret-11");
    mail.setSMTPUserName("visible-5");
    NasStorageParam nas;
    nas.setNasPassword("secret-12");
    nas.setNasPath("visible-6");

    const std::string body = printed("SNMPParam", snmp) + printed("Viss3XParam", platform) +
                             printed("AlcatelSIPParam", sip) + printed("FTPParam", ftp) +
                             printed("SMTPActionParam", mail) + printed("NasStorageParam", nas);
    // The secrets travel verbatim on the wire.
    for (int i = 1; i <= 12; ++i)
        EXPECT_NE(body.find("\"secret-" + std::to_string(i) + "\""), std::string::npos) << i;
    const std::string trace = redactCredentials(body);
    EXPECT_EQ(trace.find("secret-"), std::string::npos) << trace;
    for (int i = 1; i <= 6; ++i)
        EXPECT_NE(trace.find("\"visible-" + std::to_string(i) + "\""), std::string::npos) << i;
}
