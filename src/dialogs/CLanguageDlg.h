#pragma once

#include <QDialog>

#include <cstdint>
#include <functional>

// The Language dialog: four flags as buttons, nothing else drawn on them. A
// tap on a flag switches the user-interface language at once: English and USA
// to English (9), French and Canadian to French (12). Each flag is decoded the
// first time its button is drawn and kept for the program's whole life,
// whatever the language afterwards.
class CLanguageDlg final : public QDialog
{
public:
    static constexpr uint32_t kTemplateId = 160;

    // Switches to a primary language number; false when it is the current one.
    using LanguageSwitch = std::function<bool(uint32_t languageNumber)>;

    CLanguageDlg(LanguageSwitch switchLanguage, QWidget* parent);

    // Runs the dialog modally: Accepted when the language was switched,
    // Rejected otherwise, at once when the current module has no template for it.
    int Run();

private:
    LanguageSwitch m_switchLanguage;
    bool m_built = false;
};
