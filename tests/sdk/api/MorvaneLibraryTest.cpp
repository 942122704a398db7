// libMorvane.so loads from the program's VideoDll/Oskel folder and shows only
// what the interface header exports; a login before SDK_Init is refused.
#include "api/Morvane.h"
#include "support/DevSim.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <regex>
#include <set>
#include <string>

namespace {

std::set<std::string> dynamicSymbols(const std::string &path)
{
    std::set<std::string> out;
    std::string cmd = "nm -D --defined-only '" + path + "'";
    FILE *p = popen(cmd.c_str(), "r");
    if (!p)
        return out;
    char line[1024];
    while (fgets(line, sizeof line, p)) {
        // "<address> <kind> <name>"
        std::string s(line);
        auto last = s.find_last_of(' ');
        if (last == std::string::npos)
            continue;
        std::string name = s.substr(last + 1);
        while (!name.empty() && (name.back() == '\n' || name.back() == '\r'))
            name.pop_back();
        out.insert(name);
    }
    pclose(p);
    return out;
}

// Names the header marks for export: MORVANE_API functions and the members of
// MORVANE_CLASS classes (matched by class name prefix after demangling).
struct Exported {
    std::set<std::string> functions;
    std::set<std::string> classes;
};

Exported exportedByHeader(const std::string &header)
{
    Exported e;
    std::ifstream in(header);
    std::string text;
    for (std::string line; std::getline(in, line);) {
        // Declarations only: drop preprocessor lines and line comments.
        auto first = line.find_first_not_of(" \t");
        if (first != std::string::npos && line[first] == '#')
            continue;
        if (auto c = line.find("//"); c != std::string::npos)
            line.erase(c);
        text += line + '\n';
    }
    std::regex fn(R"(MORVANE_API\s+[^;(]*?\b([A-Za-z_][A-Za-z0-9_]*)\s*\()");
    for (std::sregex_iterator it(text.begin(), text.end(), fn), end; it != end; ++it)
        e.functions.insert((*it)[1]);
    std::regex cls(R"(class\s+MORVANE_CLASS\s+([A-Za-z_][A-Za-z0-9_]*))");
    for (std::sregex_iterator it(text.begin(), text.end(), cls), end; it != end; ++it)
        e.classes.insert((*it)[1]);
    return e;
}

}  // namespace

TEST(MorvaneLibrary, LoadsFromProgramFolderAndHidesInternals)
{
    void *h = dlopen(VM_MORVANE_PATH, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(h, nullptr) << dlerror();
    // The unload hook is a real function of the library, but not exported.
    EXPECT_EQ(dlsym(h, "morvane_library_unload"), nullptr);
    EXPECT_EQ(dlclose(h), 0);
}

TEST(MorvaneLibrary, ExportsOnlyWhatTheHeaderDeclares)
{
    const Exported exported = exportedByHeader(VM_MORVANE_HEADER);
    const auto symbols = dynamicSymbols(VM_MORVANE_PATH);
    ASSERT_FALSE(symbols.empty() && !exported.functions.empty()) << "nm found no symbols";
    for (const auto &name : symbols) {
        if (exported.functions.count(name))
            continue;
        // Members of an exported class are mangled as _ZN<len><Class>... or _ZTV/_ZTI/_ZTS<len><Class>.
        bool member = false;
        for (const auto &c : exported.classes) {
            const std::string mangled = std::to_string(c.size()) + c;
            if (name.find(mangled) != std::string::npos && name.rfind("_Z", 0) == 0)
                member = true;
        }
        EXPECT_TRUE(member) << "unexpected exported symbol: " << name;
    }
    for (const auto &f : exported.functions)
        EXPECT_TRUE(symbols.count(f)) << "declared but not exported: " << f;
}

// Before SDK_Init no transfer factory is registered, so a login answers -217 ("Network
// protocol was not supported.") and registers nothing; after SDK_Init the same login works.
TEST(MorvaneLibrary, ALoginBeforeInitIsNotSupported)
{
    void *h = dlopen(VM_MORVANE_PATH, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(h, nullptr) << dlerror();
    using Login = int (*)(int *, LoginInfo *, int);
    using Plain = int (*)(void);
    using Logout = int (*)(int);
    auto login = reinterpret_cast<Login>(dlsym(h, "SDK_Login"));
    auto init = reinterpret_cast<Plain>(dlsym(h, "SDK_Init"));
    auto logout = reinterpret_cast<Logout>(dlsym(h, "SDK_Logout"));
    ASSERT_TRUE(login && init && logout);
    testsupport::DevSim sim;
    ASSERT_TRUE(sim.waitReady()) << sim.error();
    LoginInfo info;
    std::memset(&info, 0, sizeof info);
    std::strncpy(info.Address, "127.0.0.1", sizeof info.Address - 1);
    info.Port = uint16_t(sim.port());
    info.IPProtoVer = 1;
    std::strncpy(info.UserName, "admin", sizeof info.UserName - 1);
    std::strncpy(info.Password, "admin", sizeof info.Password - 1);
    int handle = 0;
    EXPECT_EQ(-217, login(&handle, &info, 1000));
    EXPECT_EQ(0, handle);
    EXPECT_TRUE(sim.commands().empty()) << "nothing reached the device";
    ASSERT_EQ(0, init());
    EXPECT_EQ(0, login(&handle, &info, 1000));
    EXPECT_NE(0, handle);
    EXPECT_EQ(0, logout(handle));
    EXPECT_EQ(dlclose(h), 0);
}
