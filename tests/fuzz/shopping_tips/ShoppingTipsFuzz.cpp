// Loads any bytes as the shopping-tips file, where the program finds it, then
// composes every tip as its dialog shows it and the list of all tips,
// checking what the tips must hold.
#include "FuzzHome.h"

#include "outside/ShoppingTips.h"
#include "outside/TipText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdint>
#include <cstdlib>

namespace {

const QString& TipsPath()
{
    static const QString path = ShoppingTips::FilePath();
    return path;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzHome::Setup();
    QDir().mkpath(QFileInfo(TipsPath()).path());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    {
        QFile file(TipsPath());
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            std::abort();
        }
        file.write(reinterpret_cast<const char*>(bytes), qint64(size));
    }
    ShoppingTips::TipMap tips = {{QStringLiteral("KEPT"), QStringLiteral("before")}};
    if (!ShoppingTips::Load(TipsPath(), tips)) {
        if (tips.size() != 1 || !tips.contains(QStringLiteral("KEPT"))) {
            std::abort();
        }
        return 0;
    }
    qsizetype titleLines = 0;
    for (auto tip = tips.cbegin(); tip != tips.cend(); ++tip) {
        // A title holds at most 32 characters, and upper-casing at most
        // triples one.
        if (tip.key().isEmpty() || tip.key().size() > 3 * 32 || tip.key() != tip.key().toUpper() ||
            ShoppingTips::Find(tips, tip.key()) != &tip.value()) {
            std::abort();
        }
        if (!TipText::Compose(tip.key(), tip.value()).startsWith(tip.key())) {
            std::abort();
        }
    }
    for (const QString& line : TipText::ListLines(tips)) {
        if (line.startsWith(QStringLiteral("  "))) {
            ++titleLines;
            if (!tips.contains(line.mid(2))) {
                std::abort();
            }
        }
    }
    if (titleLines != tips.size()) {
        std::abort();
    }
    return 0;
}
