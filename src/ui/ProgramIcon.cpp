#include "ProgramIcon.h"

#include <QDir>

// The icons live in a static library; naming their initialiser here makes
// sure the linker keeps them.
static void InitIconResources()
{
    Q_INIT_RESOURCE(pelmora_icons);
}

QIcon ProgramIcon()
{
    InitIconResources();
    // One picture per size folder, as in the hicolor theme.
    const QDir sizes(QStringLiteral(":/pelmora-icons/hicolor"));
    QIcon compiled;
    for (const QString& size : sizes.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        compiled.addFile(sizes.filePath(size + QStringLiteral("/apps/pelmora.png")));
    }
    return QIcon::fromTheme(QStringLiteral("pelmora"), compiled);
}
