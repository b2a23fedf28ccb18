#pragma once

#include <QDialog>

class CPreferences;
class QComboBox;
class QListWidget;

// The Fonts dialog: face and size of each of the three fonts of the list page.
// It works on the preferences directly: every choice is applied at once, so
// there is nothing to undo and nothing to give back.
class CFontsDlg final : public QDialog
{
public:
    static constexpr uint32_t kTemplateId = 139;

    CFontsDlg(CPreferences& preferences, QWidget* parent);

    // Runs the dialog modally; Rejected at once when the current module has no
    // template for it.
    int Run();

private:
    // The selected setting's face and size into the face and size lists.
    void LoadSelectedSetting();
    // Gives the shown face and the size text to the selected setting.
    void Apply(const QString& sizeText);
    // The size list's selected entry, else the size field's text.
    QString SizeText() const;

    CPreferences& m_preferences;
    bool m_built = false;
    QListWidget* m_settings = nullptr;
    QComboBox* m_faces = nullptr;
    QComboBox* m_sizes = nullptr;
    // The size list's selection, which typing into its field clears: -1 for none.
    int m_sizeSelection = -1;
};
