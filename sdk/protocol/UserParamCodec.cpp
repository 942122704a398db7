#include "protocol/UserParamCodec.h"

#include "base/PasswordCodec.h"

#include <string>

namespace {
using Codec = bool (*)(const std::string &, std::string &);

bool convert(UserParam &user, Codec codec)
{
    std::string name;
    std::string password;
    if (!codec(user.getUserName(), name) || !codec(user.getPassword(), password))
        return false;
    user.setUserName(name);
    user.setPassword(password);
    return true;
}
} // namespace

bool encodeUserParam(UserParam &user)
{
    return convert(user, encodePassword);
}

bool decodeUserParam(UserParam &user)
{
    return convert(user, decodePassword);
}
