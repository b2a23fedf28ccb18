// The commands of the dialogs that change how the program looks: Colors and
// Fonts of the list window, Language of the frame, About of the application.
#include "CMainFrame.h"
#include "CPelmoraApp.h"
#include "CShopListWnd.h"

#include "dialogs/CAboutDlg.h"
#include "dialogs/CColorsDlg.h"
#include "dialogs/CFontsDlg.h"
#include "dialogs/CLanguageDlg.h"

void CShopListWnd::OpenColors()
{
    CColorsDlg dialog(m_data.Preferences(), this);
    dialog.Run();
    // The dialog changed the preferences as the user went, whatever it returned.
    Refresh();
}

void CShopListWnd::OpenFonts()
{
    CFontsDlg dialog(m_data.Preferences(), this);
    dialog.Run();
    Refresh();
}

void CMainFrame::OpenLanguage()
{
    const uint32_t before = m_app.LanguageNumber();
    CLanguageDlg dialog([this](uint32_t language) { return m_app.SwitchLanguage(language); }, this);
    dialog.Run();
    // The page takes its texts from the new language as it is drawn; the
    // menus and tool tips are made again from it.
    m_listWnd.Refresh();
    if (m_app.LanguageNumber() != before) {
        BuildCommandBar();
    }
}

void CPelmoraApp::OpenAbout()
{
    CAboutDlg dialog(m_mainFrame.get());
    dialog.Run();
}
