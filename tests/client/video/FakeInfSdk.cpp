// A fake of the Varnu libraries, built twice: as INFSDK_Net (FAKE_INF_NET) and as INFSDK_Play.
// Each call is logged with its arguments; the test reads the log through FakeInf_Calls() of the
// loaded library. StartRealData feeds its callback from a thread of its own: one data block of
// type 0 and one of type 1.
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {
std::mutex Lock;
std::vector<std::string> Calls;

void Log(const std::string &ACall)
{
    std::lock_guard<std::mutex> guard(Lock);
    Calls.push_back(ACall);
}
} // namespace

extern "C" {
__attribute__((visibility("default"))) std::vector<std::string> FakeInf_Calls()
{
    std::lock_guard<std::mutex> guard(Lock);
    return Calls;
}

#ifdef FAKE_INF_NET
struct RInfParam
{
    int32_t a, b, c;
};
using TCallBack = void (*)(int32_t, uint16_t, const uint8_t *, int32_t, void *);

__attribute__((visibility("default"))) int32_t INFNET_Init()
{
    Log("INFNET_Init");
    return 1;
}
__attribute__((visibility("default"))) int32_t INFNET_Cleanup()
{
    Log("INFNET_Cleanup");
    return 1;
}
__attribute__((visibility("default"))) int32_t INFNET_Login(const char *AIp, int32_t APort, const char *AUser,
                                                            const char *APassword)
{
    Log("INFNET_Login " + std::string(AIp) + " " + std::to_string(APort) + " " + AUser + " " + APassword);
    return std::string(APassword) == "wrong" ? -1 : 9;
}
__attribute__((visibility("default"))) int32_t INFNET_StartRealData(int32_t AUser, RInfParam *AParam, TCallBack ACall,
                                                                    void *AValue)
{
    Log("INFNET_StartRealData " + std::to_string(AUser) + " " + std::to_string(AParam->a) + " " +
        std::to_string(AParam->b) + " " + std::to_string(AParam->c));
    std::thread([ACall, AValue] {
        static const uint8_t data[16] = {1, 2, 3};
        ACall(21, 1, data, 16, AValue);
        ACall(21, 0, data, 16, AValue);
    }).join();
    return 21;
}
__attribute__((visibility("default"))) int32_t INFNET_Logout(int32_t AUser)
{
    Log("INFNET_Logout " + std::to_string(AUser));
    return 1;
}
__attribute__((visibility("default"))) int32_t INFNET_GetLastError()
{
    Log("INFNET_GetLastError");
    return 77;
}
#else
__attribute__((visibility("default"))) int32_t INFPLAY_Init()
{
    Log("INFPLAY_Init");
    return 1;
}
__attribute__((visibility("default"))) int32_t INFPLAY_Cleanup()
{
    Log("INFPLAY_Cleanup");
    return 1;
}
__attribute__((visibility("default"))) int32_t INFPLAY_OpenStream(const uint8_t *, int32_t ASize)
{
    Log("INFPLAY_OpenStream " + std::to_string(ASize));
    return 500 + ASize;
}
#endif
}
