#pragma once

#include "ColorSettings.h"

#include "graphics/CPicture.h"

#include <QDialog>
#include <QRect>

#include <array>

class CPreferences;
class QLineEdit;
class QListWidget;

// The Colors dialog: each of the eight colours of the list page gets its red,
// green and blue typed into the fields or picked from the colour hexagon. It
// works on the preferences directly: every change is applied at once, so there
// is nothing to undo and nothing to give back.
class CColorsDlg final : public QDialog
{
public:
    static constexpr uint32_t kTemplateId = 136;
    static constexpr uint32_t kPictureId = 138;

    CColorsDlg(CPreferences& preferences, QWidget* parent);

    // Runs the dialog modally; Rejected at once when the current module has no
    // template for it.
    int Run();

    // In the dialog's client coordinates, right and bottom exclusive as QRect has them.
    const QRect& PictureRect() const { return m_pictureRect; }
    const QRect& SampleRect() const { return m_sampleRect; }

protected:
    void paintEvent(QPaintEvent* event) override;
    // The mouse is the stylus: pressing and dragging over the hexagon picks
    // colours; lifting it applies the shown components.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void PlacePictureAndSample();
    // The selected setting's colour into the fields, then applied.
    void LoadSelectedSetting();
    // Reads the fields, limits the components, shows them again and gives
    // their colour to the selected setting.
    void Apply();
    // Reads the fields in order up to the first that holds no whole number in
    // 0..255, telling the user about that one.
    void ReadFields();
    void ShowComponents();
    void Pick(const QPoint& point);

    CPreferences& m_preferences;
    bool m_built = false;
    QListWidget* m_settings = nullptr;
    std::array<QLineEdit*, 3> m_fields{};
    ColorSettings::Components m_components;
    CPicture m_picture;
    QRect m_pictureRect;
    QRect m_sampleRect;
};
