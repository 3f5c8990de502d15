// SPDX-License-Identifier: MIT
#include "platform/controls/IconOnFirstUse.h"

#include <QApplication>
#include <QIconEngine>
#include <QPixmap>
#include <QPointer>
#include <QStyleOption>
#include <QWidget>

#include <optional>

namespace platform {
namespace {

// Every question goes to the style's own icon, made at the first one. The
// engine is asked in device pixels and QIcon's own calls would scale again
// by the screen's ratio, so the icon is asked at a ratio of 1 and the scale
// it is told.
class StandardIconEngine final : public QIconEngine {
public:
    StandardIconEngine(const QStyle* style, QStyle::StandardPixmap which, const QStyleOption* option,
                       const QWidget* widget)
        : style_(style), which_(which), widget_(widget)
    {
        if (option)
            option_ = *option;  // its general part: a copy keeps no pointer into the caller's
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }

    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, 1.0, mode, state).size();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, 1.0, mode, state);
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return icon().pixmap(size / scale, scale, mode, state);
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }

    bool isNull() override { return icon().isNull(); }

    QString iconName() override { return icon().name(); }

    QString key() const override { return QStringLiteral("StandardIconOnFirstUse"); }

    QIconEngine* clone() const override { return new StandardIconEngine(*this); }

private:
    const QIcon& icon()
    {
        if (!icon_) {
            const QStyle* style = style_ ? style_.data() : QApplication::style();
            icon_ = style->standardIcon(which_, option_ ? &*option_ : nullptr, widget_.data());
        }
        return *icon_;
    }

    QPointer<const QStyle> style_;
    QStyle::StandardPixmap which_;
    std::optional<QStyleOption> option_;
    QPointer<const QWidget> widget_;
    std::optional<QIcon> icon_;
};

}  // namespace

QIcon StandardIconOnFirstUse(const QStyle* style, QStyle::StandardPixmap which, const QStyleOption* option,
                             const QWidget* widget)
{
    Q_ASSERT(style);
    return QIcon(new StandardIconEngine(style, which, option, widget));
}

}  // namespace platform
