#pragma once

#include <QString>

// Stored form of operator passwords: a salted PBKDF2-HMAC-SHA256 hash written as
//   $pbkdf2-sha256$<iterations>$<salt, Base64>$<hash, Base64>
// A stored value without that prefix is a legacy plain-text password.
class TPasswordHash
{
public:
    static const QString Prefix;
    // Iterations of newly made hashes; a hash keeps its own count, so raising this later
    // leaves existing hashes readable.
    static constexpr int DefaultIterations = 100000;

    // A new hash of the password with a fresh random salt; empty when the random source fails.
    static QString Make(const QString &password, int iterations = DefaultIterations);
    // True when the stored value is a hash in the form above (not a legacy plain value).
    static bool IsHash(const QString &stored);
    // True when the password matches the stored value: a hash is recomputed with its salt and
    // count and compared in constant time; a legacy plain value must equal the password exactly.
    static bool Verify(const QString &password, const QString &stored);
};
