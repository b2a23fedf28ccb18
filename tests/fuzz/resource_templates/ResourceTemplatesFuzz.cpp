// Any bytes as the text of a dialog template, a menu, a menu bar, a tool bar
// and an accelerator table.
#include "platform/ResourceTemplates.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    const QByteArray source(reinterpret_cast<const char*>(bytes), qsizetype(size));
    if (const auto dialog = Resources::ParseDialogTemplate(source)) {
        for (const Resources::DialogControl& control : dialog->controls) {
            dialog->Control(control.id);
            control.StyleNumber(QStringLiteral("buddy"));
        }
    }
    Resources::ParseMenu(source);
    Resources::ParseMenuBar(source);
    Resources::ParseToolBar(source);
    Resources::ParseAccelerators(source);
    return 0;
}
