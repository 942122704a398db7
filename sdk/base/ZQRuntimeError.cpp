#include "base/ZQRuntimeError.h"

ZQRuntimeError::ZQRuntimeError(const std::string &message) : m_message(message)
{
}

ZQRuntimeError::ZQRuntimeError(const char *const &message) : m_message(message ? message : "")
{
}

ZQRuntimeError::ZQRuntimeError(const ZQRuntimeError &other)
    : std::exception(other), m_message(other.m_message)
{
}

ZQRuntimeError::~ZQRuntimeError() = default;

const char *ZQRuntimeError::what() const noexcept
{
    return m_message.c_str();
}
