/*
 * Reads strings and raw resources through Qt's resource system, either from the compiled-in set or
 * from one registered language bundle. A module number is turned into a root folder, type and id
 * are appended, and the file there is read; a module that is not loaded has an empty root and so
 * yields empty results. The loaded bundle and the parsed string table are shared static state, and
 * changing the bundle drops both.
 */
#include "ResourceModule.h"

#include "DataPaths.h"
#include "ResourceText.h"

#include <QFile>
#include <QHash>
#include <QResource>

#include <optional>

// The compiled-in module lives in a static library; naming its initialiser here
// makes sure the linker keeps it.
static void InitOwnResources()
{
    // Qt requires this macro outside any namespace, which is why the function stands at global
    // scope.
    Q_INIT_RESOURCE(pelmora_own);
}

namespace Resources {
namespace {

// Where the compiled-in resources appear; each bundle gets a root of its own.
const QString kOwnRoot = QStringLiteral(":/pelmora-own");

// File and root are kept together because unregistering needs the same pair that was registered.
struct Bundle
{
    uint32_t languageNumber = 0;
    QString file;
    QString mapRoot;
};

struct StringCache
{
    Module module = 0;
    QHash<uint32_t, QString> table;
};

std::optional<Bundle>& LoadedBundle()
{
    static std::optional<Bundle> bundle;
    return bundle;
}

std::optional<StringCache>& Strings()
{
    static std::optional<StringCache> cache;
    return cache;
}

// The folder of `module`'s resources; empty for a module that is not loaded.
QString Root(Module module)
{
    if (module == 0) {
        // The static's initialiser runs once, before the first path into the compiled-in set is
        // handed out.
        static const bool initialised = [] {
            InitOwnResources();
            return true;
        }();
        Q_UNUSED(initialised);
        return kOwnRoot;
    }
    const std::optional<Bundle>& bundle = LoadedBundle();
    if (bundle && bundle->languageNumber == module) {
        return QLatin1Char(':') + bundle->mapRoot;
    }
    return {};
}

QString ResourcePath(const QString& type, uint32_t id, Module module)
{
    const QString root = Root(module);
    if (root.isEmpty()) {
        return {};
    }
    // Type "Dialog" with id 101 in module 0 gives ":/pelmora-own/DIALOG/101".
    return QStringLiteral("%1/%2/%3").arg(root, type.toUpper()).arg(id);
}

QByteArray ReadResourceFile(const QString& path)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return file.readAll();
}

// Holds one module's table at a time. A table that is missing or does not parse is cached as empty
// and not tried again. The reference is good until the cache is replaced or reset.
const QHash<uint32_t, QString>& StringTable(Module module)
{
    std::optional<StringCache>& cache = Strings();
    if (!cache || cache->module != module) {
        const QString root = Root(module);
        const QByteArray source =
            root.isEmpty() ? QByteArray() : ReadResourceFile(root + QStringLiteral("/STRINGTABLE"));
        cache = StringCache{module,
                            Text::ParseStringTable(source).value_or(QHash<uint32_t, QString>())};
    }
    return cache->table;
}

} // namespace

Module CurrentModule()
{
    const std::optional<Bundle>& bundle = LoadedBundle();
    return bundle ? bundle->languageNumber : 0;
}

QString LoadString(uint32_t id)
{
    return StringTable(CurrentModule()).value(id);
}

QByteArray LoadResource(const QString& type, uint32_t id, Module module)
{
    return ReadResourceFile(ResourcePath(type, id, module));
}

bool HasResource(const QString& type, uint32_t id, Module module)
{
    const QString path = ResourcePath(type, id, module);
    return !path.isEmpty() && QFile::exists(path);
}

bool LoadLanguageModule(uint32_t languageNumber)
{
    // Unloading comes first, so every failure below leaves the program's own module current.
    // Number 0 is refused because it stands for that module.
    FreeLanguageModule();
    if (languageNumber == 0) {
        return false;
    }
    const QString file =
        DataPaths::FindProgramData(QStringLiteral("PLMA_Lang%1.rcc").arg(languageNumber));
    // Registered without the colon that Root() puts in front when reading.
    const QString mapRoot = QStringLiteral("/pelmora-lang%1").arg(languageNumber);
    if (file.isEmpty() || !QResource::registerResource(file, mapRoot)) {
        return false;
    }
    LoadedBundle() = Bundle{languageNumber, file, mapRoot};
    return true;
}

void FreeLanguageModule()
{
    std::optional<Bundle>& bundle = LoadedBundle();
    if (bundle) {
        QResource::unregisterResource(bundle->file, bundle->mapRoot);
        bundle.reset();
    }
    // Reset even without a bundle, so a bundle loaded again under the same number has its strings
    // read afresh.
    Strings().reset();
}

bool HasLanguageModule()
{
    return LoadedBundle().has_value();
}

} // namespace Resources
