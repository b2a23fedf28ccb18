/*
 * Brings the program up and down around its main frame: InitInstance settles the language and the
 * Pocket Cook state before the frame is built, and ExitInstance destroys the frame before it frees
 * the language bundle. The language identifier and the recipe categories are kept under one
 * registry key and read back at the next start. Commands reach this object last, and it takes
 * About alone.
 */
#include "CPelmoraApp.h"

#include "CMainFrame.h"
#include "CommandIds.h"
#include "QtTranslations.h"
#include "SystemLanguage.h"

#include "graphics/Tahoma.h"
#include "outside/PocketCookKey.h"
#include "platform/ResourceModule.h"
#include "storage/CatalogueKeys.h"

namespace {

CPelmoraApp* g_app = nullptr;

const QString kLanguageId = QStringLiteral("Language ID");
const QString kRecipeCategories = QStringLiteral("Recipe Categories");

} // namespace

CPelmoraApp::CPelmoraApp()
{
    g_app = this;
}

CPelmoraApp::~CPelmoraApp()
{
    // The frame goes first, so that code running while its windows are destroyed still finds the
    // application through Instance(). After ExitInstance this does nothing.
    m_mainFrame.reset();
    g_app = nullptr;
}

CPelmoraApp* CPelmoraApp::Instance()
{
    return g_app;
}

bool CPelmoraApp::InitInstance()
{
    RegisterTahoma();
    uint32_t languageId =
        CQvRegistry(HKEY_CURRENT_USER, CatalogueKeys::kRoot).ReadDword(kLanguageId, 0);
    // Zero stands for no stored choice, so the first start takes the system's language.
    if (languageId == 0) {
        languageId = SystemLanguageId();
    }
    SwitchLanguage(languageId);
    DetectPocketCook();

    m_mainFrame = std::make_unique<CMainFrame>(*this);
    m_mainFrame->ShowPlaced();
    // Paints at once instead of through the event loop, so that the list is on the screen behind
    // the rescue question.
    m_mainFrame->repaint();
    m_mainFrame->ListWindow().OfferRescueCopy();
    return true;
}

void CPelmoraApp::ExitInstance()
{
    if (m_mainFrame) {
        m_mainFrame->RememberPlacement();
    }
    m_mainFrame.reset();
    if (Resources::HasLanguageModule()) {
        Resources::FreeLanguageModule();
    }
}

bool CPelmoraApp::SwitchLanguage(uint32_t languageId)
{
    if (languageId == m_languageNumber) {
        return false;
    }
    CQvRegistry key(HKEY_CURRENT_USER, CatalogueKeys::kRoot);
    // The low byte is the primary language: 0x0409 gives 9. The registry keeps the whole
    // identifier.
    m_languageNumber = languageId & 0xFF;
    key.WriteDword(kLanguageId, languageId);
    Resources::FreeLanguageModule();
    const bool bundled = Resources::LoadLanguageModule(m_languageNumber);
    // Qt's texts follow the program's, which are English without a bundle.
    QtTranslations::Install(bundled ? LanguageOfNumber(m_languageNumber) : QLocale::English);
    return true;
}

void CPelmoraApp::SetRecipeCategories(const QString& text)
{
    m_recipeCategories = text;
    CQvRegistry(HKEY_CURRENT_USER, CatalogueKeys::kRoot).WriteString(kRecipeCategories, text);
}

CQvRegistry CPelmoraApp::OpenPocketCookKey()
{
    return PocketCookKey::Open();
}

void CPelmoraApp::DetectPocketCook()
{
    // Without the key, Pocket Cook counts as not installed and the categories stay empty.
    CQvRegistry pocketCook = OpenPocketCookKey();
    if (!pocketCook.IsOpen()) {
        return;
    }
    // A missing "Instl" counts as installed.
    m_pocketCookInstalled =
        pocketCook.ReadDword(QStringLiteral("Instl"), CQvRegistry::kNoStoreDefault) != 0;
    m_recipeCategories = CQvRegistry(HKEY_CURRENT_USER, CatalogueKeys::kRoot)
                             .ReadString(kRecipeCategories, nullptr)
                             .ToQString();
}

bool CPelmoraApp::OnCommand(uint32_t id)
{
    if (id == CommandIds::kAbout) {
        OpenAbout();
        return true;
    }
    return false;
}

bool CPelmoraApp::OnUpdateCommand(uint32_t id, CCommandState&)
{
    return id == CommandIds::kAbout;
}
