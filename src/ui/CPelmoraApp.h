#pragma once

#include "CommandTarget.h"

#include "core/CQvRegistry.h"

#include <QString>

#include <cstdint>
#include <memory>

class CMainFrame;

// The application object: the user-interface language and the module that
// supplies every resource, whether Pocket Cook is installed, the categories of
// items taken over from it, and the main frame. One per process; it lives
// beside the Qt application object, which runs the event loop.
class CPelmoraApp final : public CCommandTarget
{
public:
    CPelmoraApp();
    ~CPelmoraApp() override;
    CPelmoraApp(const CPelmoraApp&) = delete;
    CPelmoraApp& operator=(const CPelmoraApp&) = delete;

    // The object of this process, nullptr when none exists.
    static CPelmoraApp* Instance();

    // Chooses the language, detects Pocket Cook, makes and shows the main frame.
    bool InitInstance();
    // Remembers where the main frame stands and destroys it, whose list
    // window writes the preferences as it goes, and frees the language bundle.
    void ExitInstance();

    // Loads the bundle of the identifier's primary language; false when that
    // language is already the current one.
    bool SwitchLanguage(uint32_t languageId);
    void SetRecipeCategories(const QString& text);

    bool IsPocketCookInstalled() const { return m_pocketCookInstalled; }
    uint32_t LanguageNumber() const { return m_languageNumber; }
    const QString& RecipeCategories() const { return m_recipeCategories; }
    CMainFrame* MainFrame() const { return m_mainFrame.get(); }

    // Pocket Cook's application key, opened but never created.
    static CQvRegistry OpenPocketCookKey();
    // The About command (LookDialogCommands.cpp).
    void OpenAbout();

    bool OnCommand(uint32_t id) override;
    bool OnUpdateCommand(uint32_t id, CCommandState& state) override;

private:
    void DetectPocketCook();

    bool m_pocketCookInstalled = false;
    uint32_t m_languageNumber = 0;
    QString m_recipeCategories;
    std::unique_ptr<CMainFrame> m_mainFrame;
};
