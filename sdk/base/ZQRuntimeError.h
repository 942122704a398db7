// The library's own exception type: a standard exception carrying a message.
#ifndef MORVANE_BASE_ZQRUNTIMEERROR_H
#define MORVANE_BASE_ZQRUNTIMEERROR_H

#include <exception>
#include <string>

class ZQRuntimeError : public std::exception
{
public:
    explicit ZQRuntimeError(const std::string &message);
    // A null C string gives an empty message.
    explicit ZQRuntimeError(const char *const &message);
    ZQRuntimeError(const ZQRuntimeError &other);
    ~ZQRuntimeError() override;

    const char *what() const noexcept override;

private:
    std::string m_message;
};

#endif
