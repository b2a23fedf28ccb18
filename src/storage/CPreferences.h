#pragma once

#include "core/CQvRegistry.h"

#include <QRect>
#include <QString>

#include <cstdint>

// A colour with red in the low byte, green in the second and blue in the third.
using COLORREF = uint32_t;
constexpr COLORREF Rgb(uint8_t r, uint8_t g, uint8_t b)
{
    return uint32_t(r) | uint32_t(g) << 8 | uint32_t(b) << 16;
}
constexpr uint8_t RedOf(COLORREF c)
{
    return c & 0xFF;
}
constexpr uint8_t GreenOf(COLORREF c)
{
    return (c >> 8) & 0xFF;
}
constexpr uint8_t BlueOf(COLORREF c)
{
    return (c >> 16) & 0xFF;
}

// Where the main window was when the program last ended: its place and size
// out of the maximized state (empty before the first end), and whether it
// was maximized.
struct WindowPlacement
{
    QRect normal;
    bool maximized = false;

    bool operator==(const WindowPlacement&) const = default;
};

// Every setting that shapes how the list looks and behaves, and where its
// window stands, kept under HKEY_CURRENT_USER "Software\Kestrune\ShoppingList"
// in the keys Options, Colors, Fonts and Window, which stay open while the
// object lives.
class CPreferences
{
public:
    // The face of every font, and the description's size in tenths of a
    // point, until the user picks others.
    static inline const QString kDefaultFace = QStringLiteral("Tahoma");
    static constexpr int32_t kDefaultDescriptionSize = 100;

    enum ResetWhich : uint32_t
    {
        ResetFonts = 1,
        ResetColors = 2
    };
    enum SortColumn : int32_t
    {
        SortDescription = 0,
        SortLoc = 1,
        SortCpn = 2,
        SortPrice = 3
    };

    CPreferences();
    virtual ~CPreferences();
    CPreferences(const CPreferences&) = delete;
    CPreferences& operator=(const CPreferences&) = delete;

    void Load();
    void SaveOptions();
    void Save();
    void ResetDefaults(uint32_t which);
    // Writes the window placement alone; the main frame does it as it ends.
    void SaveWindowPlacement();

    bool SetPaperColor(COLORREF c);
    bool SetBackgroundColor(COLORREF c);
    bool SetHorizontalLinesColor(COLORREF c);
    bool SetVerticalLinesColor(COLORREF c);
    bool SetHeaderColor(COLORREF c);
    bool SetQtyColor(COLORREF c);
    bool SetDescriptionColor(COLORREF c);
    bool SetPriceColor(COLORREF c);
    bool SetQtyFont(const QString& face, int32_t size);
    bool SetDescriptionFont(const QString& face, int32_t size);
    bool SetHeaderFont(const QString& face, int32_t size);
    bool SetDisplayQty(bool on);
    bool SetDisplayLoc(bool on);
    bool SetDisplayCpn(bool on);
    bool SetDisplayPrice(bool on);
    bool SetHidePurchased(bool on);
    bool SetSortColumn(int32_t column);
    bool SetSortAscending(bool on);
    bool SetTaxRate(float percent);
    // `path` nullptr gives false and changes nothing.
    bool SetStorageFile(const QString* path);
    QString GetStorageFile() const { return m_storageFile; }
    void SetWindowPlacement(const WindowPlacement& placement) { m_window = placement; }
    const WindowPlacement& GetWindowPlacement() const { return m_window; }

    bool SortAscending() const { return m_sortAscending; }
    int32_t SortColumn() const { return m_sortColumn; }
    bool DisplayQty() const { return m_displayQty; }
    bool DisplayLoc() const { return m_displayLoc; }
    bool DisplayCpn() const { return m_displayCpn; }
    bool DisplayPrice() const { return m_displayPrice; }
    bool HidePurchased() const { return m_hidePurchased; }
    int32_t HeaderSize() const { return m_headerSize; }
    int32_t DescriptionSize() const { return m_descriptionSize; }
    int32_t QtySize() const { return m_qtySize; }
    float TaxRate() const { return m_taxRate; }
    const QString& HeaderFont() const { return m_headerFont; }
    const QString& DescriptionFont() const { return m_descriptionFont; }
    const QString& QtyFont() const { return m_qtyFont; }
    COLORREF PaperColor() const { return m_paper; }
    COLORREF PaperShade() const { return m_paperShade; }
    COLORREF BackgroundColor() const { return m_background; }
    COLORREF HorizontalLinesColor() const { return m_horizontalLines; }
    COLORREF VerticalLinesColor() const { return m_verticalLines; }
    COLORREF BackgroundShade() const { return m_backgroundShade; }
    COLORREF HeaderColor() const { return m_header; }
    COLORREF QtyColor() const { return m_qty; }
    COLORREF DescriptionColor() const { return m_description; }
    COLORREF PriceColor() const { return m_price; }

private:
    QString m_storageFile;
    bool m_sortAscending = true;
    int32_t m_sortColumn = 0;
    bool m_displayQty = true;
    bool m_displayLoc = true;
    bool m_displayCpn = true;
    bool m_displayPrice = true;
    bool m_hidePurchased = false;
    int32_t m_headerSize = 80;
    int32_t m_descriptionSize = 100;
    int32_t m_qtySize = 100;
    float m_taxRate = 10.0f;
    QString m_headerFont;
    QString m_descriptionFont;
    QString m_qtyFont;
    CQvRegistry m_options;
    CQvRegistry m_colors;
    CQvRegistry m_fonts;
    CQvRegistry m_windowKey;
    WindowPlacement m_window;
    COLORREF m_paper = 0;
    COLORREF m_paperShade = 0;
    COLORREF m_background = 0;
    COLORREF m_horizontalLines = 0;
    COLORREF m_verticalLines = 0;
    COLORREF m_backgroundShade = 0;
    COLORREF m_header = 0;
    COLORREF m_qty = 0;
    COLORREF m_description = 0;
    COLORREF m_price = 0;
};
