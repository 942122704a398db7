// Start-up cost of the text stores: the first fill of a new language's Application.ini (every
// built-in key written, gathered into one file replacement), a refresh of a filled file, and
// key lookups in a settings file of 500 keys.
#include "foundation/AES.h"
#include "foundation/TFormLang.h"
#include "foundation/TLangType.h"
#include "platform/IniFile.h"
#include "platform/ProgramPath.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

void BM_ApplicationFirstFill(benchmark::State &state)
{
    QTemporaryDir dir;
    ProgramPath::SetFolder(dir.path());
    const QString file = dir.path() + "/Language/Language0/Application.ini";
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(file);
        FreeLanguages();
        FreeLangType();
        state.ResumeTiming();
        GetAppLanguage()->refresh();
    }
    FreeLanguages();
    FreeLangType();
}
BENCHMARK(BM_ApplicationFirstFill)->Unit(benchmark::kMillisecond);

void BM_ApplicationRefreshFilled(benchmark::State &state)
{
    QTemporaryDir dir;
    ProgramPath::SetFolder(dir.path());
    GetAppLanguage()->refresh();
    for (auto _ : state) {
        FreeLanguages();
        GetAppLanguage()->refresh();
    }
    FreeLanguages();
    FreeLangType();
}
BENCHMARK(BM_ApplicationRefreshFilled)->Unit(benchmark::kMillisecond);

void BM_IniLookup500Keys(benchmark::State &state)
{
    QTemporaryDir dir;
    IniFile ini(dir.path() + "/Config.ini");
    {
        IniFile::Batch batch(ini);
        for (int i = 0; i < 500; ++i)
            ini.WriteInteger(QStringLiteral("S%1").arg(i % 10), QStringLiteral("Key%1").arg(i), i);
    }
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ini.ReadInteger(QStringLiteral("s%1").arg(i % 10), QStringLiteral("key%1").arg(i), 0));
        i = (i + 37) % 500;
    }
}
BENCHMARK(BM_IniLookup500Keys);

void BM_StoredPasswordRoundTrip(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(AESDecryptText(AESEncryptText("a password 1234", "bench key text"), "bench key text"));
}
BENCHMARK(BM_StoredPasswordRoundTrip);

}  // namespace
