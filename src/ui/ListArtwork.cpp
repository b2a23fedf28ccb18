#include "ListArtwork.h"

#include "platform/ResourceModule.h"

#include <QImage>
#include <QPainter>

struct CListArtwork::Impl
{
    QImage ring;
    QImage endPiece;
    QImage coupon;
    QImage tipMark;
    QImage chefHat;
};

namespace {

QImage Load(const char* type, uint32_t id)
{
    return QImage::fromData(Resources::LoadResource(QString::fromLatin1(type), id));
}

} // namespace

CListArtwork& CListArtwork::Get()
{
    static CListArtwork artwork;
    return artwork;
}

CListArtwork::CListArtwork() : m_impl(new Impl)
{
    m_impl->ring = Load("BITMAP", 130);
    m_impl->endPiece = Load("BITMAP", 135);
    m_impl->coupon = Load("BITMAP", 131);
    m_impl->tipMark = Load("IMAGE", 169);
    m_impl->chefHat = Load("IMAGE", 166);
}

CListLayout::ArtSizes CListArtwork::Sizes() const
{
    return {m_impl->ring.size(), m_impl->coupon.size(), m_impl->chefHat.size()};
}

int32_t CListArtwork::RingWidth() const
{
    return m_impl->ring.width();
}

void CListArtwork::DrawRing(QPainter& painter, int32_t x, int32_t y) const
{
    painter.drawImage(x, y, m_impl->ring);
}

void CListArtwork::DrawEndPiece(QPainter& painter, int32_t x, int32_t y) const
{
    painter.drawImage(x, y, m_impl->endPiece);
}

void CListArtwork::DrawCoupon(QPainter& painter, int32_t x, int32_t y, int32_t width,
                              int32_t height) const
{
    painter.drawImage(QRect(x, y, width, height), m_impl->coupon);
}

void CListArtwork::DrawChefHat(QPainter& painter, int32_t x, int32_t y, int32_t width,
                               int32_t height) const
{
    painter.drawImage(QRect(x, y, width, height), m_impl->chefHat);
}

void CListArtwork::DrawTipMark(QPainter& painter, int32_t x, int32_t y, int32_t width,
                               int32_t height) const
{
    painter.drawImage(QRect(x, y, width, height), m_impl->tipMark);
}

QSize CListArtwork::TipMarkSize() const
{
    return m_impl->tipMark.size();
}

QSize CListArtwork::ChefHatSize() const
{
    return m_impl->chefHat.size();
}
