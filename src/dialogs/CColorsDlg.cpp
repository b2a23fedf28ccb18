/*
 * Edits one list colour at a time, with m_components as the working copy between the fields, the
 * picture, the sample and the preferences. Selecting a setting splits its stored colour into the
 * components, shows them and applies them; typing reads the fields back, limits the values and
 * stores the joined colour. Picking from the picture changes just the components, fields and
 * sample, and releasing the button stores the result through Apply.
 */
#include "CColorsDlg.h"

#include "DialogBuilder.h"
#include "SettingsList.h"

#include "platform/MessageBox.h"
#include "platform/ResourceModule.h"
#include "storage/CPreferences.h"

#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

using ColorSettings::Components;
using DialogBuilder::Control;
using DialogBuilder::ControlAs;

namespace {

constexpr int kSettingsList = 1000;
constexpr int kDefaultsButton = 1008;
constexpr int kChangeToBox = 1017;
constexpr int kSettingBox = 1018;
// The order is shared with m_fields and kComponentOf: one index selects a field and its component.
constexpr int kFieldIds[] = {1002, 1003, 1004}; // red, green, blue

constexpr uint32_t kWholeNumberText = 64011;
constexpr uint32_t kWholeNumberBetweenText = 64012;

// The fields in order, as members of the components.
constexpr int32_t Components::*kComponentOf[] = {&Components::red, &Components::green,
                                                 &Components::blue};

// A control's rectangle in the client coordinates of `dialog`.
QRect RectIn(const QWidget& dialog, const QWidget* control)
{
    if (!control) {
        return {};
    }
    return QRect(control->mapTo(&dialog, QPoint(0, 0)), control->size());
}

} // namespace

CColorsDlg::CColorsDlg(CPreferences& preferences, QWidget* parent)
    : QDialog(parent), m_preferences(preferences)
{
    m_built = DialogBuilder::Build(*this, kTemplateId);
    m_settings = ControlAs<QListWidget>(*this, kSettingsList);
    for (size_t i = 0; i < m_fields.size(); ++i) {
        m_fields[i] = ControlAs<QLineEdit>(*this, kFieldIds[i]);
    }
    // Leaving here connects nothing, and Run then returns Rejected without showing the dialog, so
    // no handler meets a null control.
    if (!m_settings || !m_fields[0] || !m_fields[1] || !m_fields[2]) {
        m_built = false;
        return;
    }

    for (const CSettingEntry& setting : ColorSettings::kSettings) {
        AddSetting(*m_settings, setting, false);
    }
    // Selected before the signal is connected, so the first load happens once, below, when the
    // picture and sample have their places.
    m_settings->setCurrentRow(0);
    connect(m_settings, &QListWidget::itemSelectionChanged, this, &CColorsDlg::LoadSelectedSetting);
    // Only the user's typing applies; the dialog's own writes to the fields do not.
    for (QLineEdit* field : m_fields) {
        connect(field, &QLineEdit::textEdited, this, &CColorsDlg::Apply);
    }
    if (auto* defaults = ControlAs<QPushButton>(*this, kDefaultsButton)) {
        connect(defaults, &QPushButton::clicked, this, [this] {
            // The dialog closes with the reset, so the fields are not loaded again; an Apply after
            // the reset would store the old components over the default.
            m_preferences.ResetDefaults(CPreferences::ResetColors);
            accept();
        });
    }

    m_picture.LoadFromResource(*this, kPictureId, QStringLiteral("IMAGE"),
                               Resources::CurrentModule());
    PlacePictureAndSample();
    LoadSelectedSetting();
    m_settings->setFocus();
}

int CColorsDlg::Run()
{
    return m_built ? exec() : QDialog::Rejected;
}

void CColorsDlg::PlacePictureAndSample()
{
    // The picture's right edge on that of the "Change to" box, its bottom on
    // that of the "Setting" box; the sample of the same size above it.
    layout()->activate();
    const QRect changeTo = RectIn(*this, Control(*this, kChangeToBox));
    const QRect setting = RectIn(*this, Control(*this, kSettingBox));
    const int w = m_picture.GetWidth();
    const int h = m_picture.GetHeight();
    // For a box at x 200 with width 100 and a picture 80 wide, the left edge is 200 + 100 - 80 =
    // 220.
    m_pictureRect =
        QRect(changeTo.x() + changeTo.width() - w, setting.y() + setting.height() - h, w, h);
    // With h = 60 the sample starts 75 above the picture's top, which leaves a gap of 15, a
    // quarter of the height, between the two.
    m_sampleRect = QRect(m_pictureRect.left(), m_pictureRect.top() - (5 * h) / 4, w, h);
}

void CColorsDlg::LoadSelectedSetting()
{
    const std::optional<int32_t> setting = SelectedSetting(*m_settings);
    if (!setting) {
        return;
    }
    m_components = ColorSettings::Split(ColorSettings::Get(m_preferences, *setting));
    ShowComponents();
    Apply();
}

void CColorsDlg::Apply()
{
    ReadFields();
    for (int32_t Components::*component : kComponentOf) {
        m_components.*component = ColorSettings::Limit(m_components.*component);
    }
    // Also puts the component's number back into a field whose text was refused.
    ShowComponents();
    update(m_sampleRect);
    if (const std::optional<int32_t> setting = SelectedSetting(*m_settings)) {
        ColorSettings::Set(m_preferences, *setting, ColorSettings::Join(m_components));
    }
}

void CColorsDlg::ReadFields()
{
    for (size_t i = 0; i < m_fields.size(); ++i) {
        // The continue goes on with the loop; a refused field returns, so later fields are not
        // read and one edit gives at most one message.
        switch (ColorSettings::ReadComponent(m_fields[i]->text(), m_components.*kComponentOf[i])) {
        case ColorSettings::ReadResult::Read:
            continue;
        case ColorSettings::ReadResult::NotAWholeNumber:
            ShowMessage(Resources::LoadString(kWholeNumberText));
            return;
        case ColorSettings::ReadResult::OutOfRange:
            ShowMessage(Resources::LoadString(kWholeNumberBetweenText).arg(0).arg(255));
            return;
        }
    }
}

void CColorsDlg::ShowComponents()
{
    for (size_t i = 0; i < m_fields.size(); ++i) {
        const QString text = QString::number(m_components.*kComponentOf[i]);
        // A field that shows its value already keeps its cursor and selection.
        if (m_fields[i]->text() != text) {
            m_fields[i]->setText(text);
        }
    }
}

void CColorsDlg::Pick(const QPoint& point)
{
    // A drag that leaves the picture keeps the last colour picked.
    if (!m_pictureRect.contains(point)) {
        return;
    }
    // The picture is shown at its own size, so its pixel is the one on screen.
    const COLORREF colour =
        m_picture.GetPixel(point.x() - m_pictureRect.left(), point.y() - m_pictureRect.top());
    if (colour == CPicture::kInvalidColour) {
        return;
    }
    // Not stored yet: the fields are given the pick below, and Apply reads them when the button is
    // released.
    m_components = ColorSettings::Split(colour);
    ShowComponents();
    update(m_sampleRect);
}

void CColorsDlg::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    const COLORREF colour = ColorSettings::Join(m_components);
    painter.fillRect(m_sampleRect, QColor(RedOf(colour), GreenOf(colour), BlueOf(colour)));
    m_picture.Draw(painter, m_pictureRect.left(), m_pictureRect.top(), -1, -1);
}

void CColorsDlg::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        Pick(event->position().toPoint());
    }
}

void CColorsDlg::mouseMoveEvent(QMouseEvent* event)
{
    // A move event carries no button of its own, so the held buttons are tested.
    if (event->buttons() & Qt::LeftButton) {
        Pick(event->position().toPoint());
    }
}

void CColorsDlg::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        // Applied wherever the button is released, so a drag that ends outside the picture still
        // stores its last pick.
        Apply();
    }
}
