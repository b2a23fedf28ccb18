/*
 * Locates Pocket Cook's registry key and derives the database path from it. Open probes for the V5
 * subkey and otherwise falls back to the older name, so its result may be a key that is not open;
 * callers test that before DatabasePath.
 */
#include "PocketCookKey.h"

#include "platform/DataPaths.h"

namespace {

const QString kAppsKey = QStringLiteral("SOFTWARE\\Apps");
const QString kPocketCookV5 = QStringLiteral("The Electronic Frontier Ltd Pocket Cook V5");
const QString kPocketCookOld = QStringLiteral("The Electronic Frontier Pocket Cook");

} // namespace

namespace PocketCookKey {

CQvRegistry Open()
{
    CQvRegistry apps(HKEY_LOCAL_MACHINE, kAppsKey, false);
    const QString name = apps.SubKeyExists(kPocketCookV5) ? kPocketCookV5 : kPocketCookOld;
    return CQvRegistry(HKEY_LOCAL_MACHINE, kAppsKey + QLatin1Char('\\') + name, false);
}

QString DatabasePath(CQvRegistry& key)
{
    const QString installDir = key.ReadString(QStringLiteral("InstallDir"), nullptr).ToQString();
    return DataPaths::MapDevicePath(installDir + QStringLiteral("\\ShopList.CDB"));
}

} // namespace PocketCookKey
