#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

// The current resource module: the loaded language bundle
// ("PLMA_Lang<n>.rcc" in the program's data folder) when there is one, else the
// program's own compiled-in resources. There is no per-resource fall-back: a
// bundle that lacks a resource gives nothing.
namespace Resources {

// Identifies a module; 0 is the program's own.
using Module = uintptr_t;

Module CurrentModule();

// The string with that id from the current module; empty when missing.
QString LoadString(uint32_t id);

// The raw bytes of resource `id` of `type` ("IMAGE", "BITMAP", "DIALOG",
// "MENU", "TOOLBAR", "ACCELERATORS", "ICON", ...; the type name matches
// without regard to letter case) from `module`; empty when missing.
QByteArray LoadResource(const QString& type, uint32_t id, Module module);
inline QByteArray LoadResource(const QString& type, uint32_t id)
{
    return LoadResource(type, id, CurrentModule());
}
bool HasResource(const QString& type, uint32_t id, Module module);

// Loads the bundle of a primary language number (9 English, 12 French) in
// place of any loaded one; false, with the program's own module current,
// when there is no such bundle.
bool LoadLanguageModule(uint32_t languageNumber);
void FreeLanguageModule();
bool HasLanguageModule();

} // namespace Resources
