// SPDX-License-Identifier: MIT
// The application's style as the program draws it (a scroll bar from its
// kept picture, a tab widget's frame in bands) gives the very pixels its
// base style gives, however the control changed since its picture was kept
// and however it is painted: whole, at scale 2, or in strips as a hidden
// window is painted ahead.
#include <QMenuBar>
#include <QPainter>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyleFactory>
#include <QTabWidget>
#include <QtTest>

#include <functional>
#include <memory>
#include <utility>

#include "platform/ahead/PaintingAhead.h"
#include "platform/drawing/ProgramStyle.h"
#include "platform/windows/ModalForm.h"

namespace {

// `palette` with its window, base and button colours changed.
QPalette OtherColours(QPalette palette)
{
    palette.setColor(QPalette::Window, QColor(200, 220, 240));
    palette.setColor(QPalette::Base, QColor(250, 240, 200));
    palette.setColor(QPalette::Button, QColor(210, 230, 210));
    return palette;
}

// The widget painted into a picture at `ratio`: whole, or strip by strip of
// `strip` rows into a picture of one strip, as a hidden window is painted
// ahead, the strips put together.
QImage Painted(QWidget* widget, qreal ratio, int strip)
{
    QImage picture(widget->size() * ratio, QImage::Format_RGB32);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::magenta);
    if (strip == 0) {
        widget->render(&picture);
        return picture;
    }
    QImage part(QSize(widget->width(), strip) * ratio, QImage::Format_RGB32);
    part.setDevicePixelRatio(ratio);
    QPainter painter(&picture);
    for (int top = 0; top < widget->height(); top += strip) {
        part.fill(Qt::magenta);
        widget->render(&part, QPoint(), QRegion(0, top, widget->width(), strip));
        painter.drawImage(QPoint(0, top), part);
    }
    return picture;
}

// Counts the frames of tab widgets it draws (in the program's style, one a
// band), the scroll bars (in the program's style, only those not drawn
// from a kept picture) and the standard icons it makes.
class CountingStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override
    {
        if (control == CC_ScrollBar)
            ++scrollBars;
        QProxyStyle::drawComplexControl(control, option, painter, widget);
    }
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        if (element == PE_FrameTabWidget)
            ++tabFrames;
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override
    {
        ++icons;
        return QProxyStyle::standardIcon(which, option, widget);
    }
    mutable int tabFrames = 0;
    mutable int scrollBars = 0;
    mutable int icons = 0;
};

// A window with a scroll bar taller than a strip of its painting ahead.
class FormWithTallBar : public platform::ModalForm {
protected:
    void build() override
    {
        auto* bar = new QScrollBar(Qt::Vertical, this);
        bar->setRange(0, 400);
        bar->setGeometry(10, 10, 16, 300);
    }
};

}  // namespace

class PaintingTests : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The platform's own style, counted under the program's.
        counting_ = new CountingStyle(QStyleFactory::create(QApplication::style()->name()));
        base_.reset(QStyleFactory::create(counting_->baseStyle()->name()));
        QVERIFY(base_);
        QApplication::setStyle(counting_);
        platform::UseProgramStyle(*qApp);
        QVERIFY(qobject_cast<QProxyStyle*>(QApplication::style()));
    }

    void drawsAsItsBaseStyle_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<int>("strip");
        for (const QString control : {"vertical bar", "horizontal bar", "tab frame"}) {
            for (qreal ratio : {1.0, 2.0}) {
                for (int strip : {0, 64}) {
                    QTest::addRow("%s at %g, %s", qPrintable(control), ratio, strip ? "in strips" : "whole")
                        << control << ratio << strip;
                }
            }
        }
    }

    // Each change is made to both the program's control and its twin drawn
    // by the base style, and every drawing of one compared with the other's.
    void drawsAsItsBaseStyle()
    {
        QFETCH(QString, control);
        QFETCH(qreal, ratio);
        QFETCH(int, strip);
        std::unique_ptr<QWidget> widgets[2];
        std::function<void(QWidget*, int)> change;
        if (control == u"tab frame") {
            for (auto& widget : widgets) {
                auto* tabs = new QTabWidget;
                tabs->addTab(new QWidget, QStringLiteral("Pasek 4"));
                tabs->addTab(new QWidget, QStringLiteral("Pasek 5"));
                tabs->resize(300, 260);
                // Shown, without a window, it lays its tab bar and frame
                // out, and lays them out again as it changes.
                tabs->setAttribute(Qt::WA_DontShowOnScreen);
                tabs->show();
                widget.reset(tabs);
            }
            change = [](QWidget* widget, int step) {
                auto* tabs = static_cast<QTabWidget*>(widget);
                if (step == 1)
                    tabs->setCurrentIndex(1);
                else if (step == 2)
                    tabs->resize(310, 200);
                else
                    tabs->setPalette(OtherColours(tabs->palette()));
            };
        } else {
            const bool vertical = control == u"vertical bar";
            for (auto& widget : widgets) {
                auto* bar = new QScrollBar(vertical ? Qt::Vertical : Qt::Horizontal);
                bar->setRange(0, 400);
                bar->setPageStep(100);
                bar->resize(vertical ? QSize(16, 300) : QSize(300, 16));
                widget.reset(bar);
            }
            change = [vertical](QWidget* widget, int step) {
                auto* bar = static_cast<QScrollBar*>(widget);
                if (step == 1)
                    bar->setValue(150);
                else if (step == 2)
                    bar->resize(vertical ? QSize(16, 240) : QSize(240, 16));
                else
                    bar->setPalette(OtherColours(bar->palette()));
            };
        }
        widgets[1]->setStyle(base_.get());
        for (int step = 0; step < 4; ++step) {
            if (step > 0) {
                for (auto& widget : widgets)
                    change(widget.get(), step);
            }
            // Twice each: the second drawing is from what the first kept,
            // once the program was idle.
            for (int again = 0; again < 2; ++again) {
                const QImage drawn = Painted(widgets[0].get(), ratio, strip);
                QVERIFY2(drawn == Painted(widgets[1].get(), ratio, strip),
                         qPrintable(QStringLiteral("step %1, drawing %2").arg(step).arg(again + 1)));
                QCoreApplication::sendPostedEvents();
            }
        }
    }

    // A tab widget's frame is drawn in bands, those between its first and
    // its last two copied from a picture of one. A part of it painted again
    // (its tab bar, as its window is activated) draws the bands of its frame
    // that part lies in, not all, and a part between its edges none.
    void partPaintedAgainDrawsItsBandsOnly()
    {
        QTabWidget tabs;
        tabs.addTab(new QWidget, QStringLiteral("Pasek 4"));
        tabs.resize(300, 400);
        // Shown, it has laid its tab bar and frame out.
        tabs.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tabs));
        const qreal ratio = tabs.devicePixelRatioF();
        counting_->tabFrames = 0;
        Painted(&tabs, ratio, 0);
        // The first band, the picture of those between, the last two.
        QCOMPARE(std::exchange(counting_->tabFrames, 0), 4);
        QImage part(QSize(300, 24) * ratio, QImage::Format_RGB32);
        part.setDevicePixelRatio(ratio);
        tabs.render(&part, QPoint(), QRegion(0, 0, 300, 24));
        QCOMPARE(std::exchange(counting_->tabFrames, 0), 1);
        // Between the edges (under a label whose text changed), the band is
        // copied from the picture kept of it: the frame is not drawn at all.
        tabs.render(&part, QPoint(), QRegion(0, 200, 300, 24));
        QCOMPARE(counting_->tabFrames, 0);
    }

    // A scroll bar drawn the first time is drawn once, directly: its picture
    // is made when the program is idle, and drawn from after that.
    void pictureIsMadeWhenIdle()
    {
        QScrollBar bar(Qt::Vertical);
        bar.setRange(0, 400);
        bar.resize(16, 300);
        const qreal ratio = bar.devicePixelRatioF();
        counting_->scrollBars = 0;
        const QImage first = Painted(&bar, ratio, 0);
        QCOMPARE(std::exchange(counting_->scrollBars, 0), 1);
        QCoreApplication::sendPostedEvents();
        QVERIFY(std::exchange(counting_->scrollBars, 0) >= 2);
        QCOMPARE(Painted(&bar, ratio, 0), first);
        QCOMPARE(counting_->scrollBars, 0);
    }

    // What a hidden window painted ahead kept of a tall scroll bar is what
    // its first showing draws: the bar whole, not the slice a strip held.
    void paintedAheadShowsTallBarFromPicture()
    {
        FormWithTallBar form;
        form.resize(200, 400);
        form.buildNow();
        platform::PaintAhead(&form);
        QCoreApplication::sendPostedEvents();
        counting_->scrollBars = 0;
        Painted(&form, form.devicePixelRatioF(), 0);
        QCOMPARE(counting_->scrollBars, 0);
    }

    // A menu bar asks for an icon as it is made, for a button it shows only
    // when too narrow: the icon is made when first used, and is then the
    // base style's own, at either scale.
    void standardIconIsMadeWhenFirstUsed_data()
    {
        QTest::addColumn<int>("which");
        QTest::newRow("menu bar extension") << int(QStyle::SP_ToolBarHorizontalExtensionButton);
        QTest::newRow("warning") << int(QStyle::SP_MessageBoxWarning);
        QTest::newRow("back arrow") << int(QStyle::SP_ArrowBack);
    }

    void standardIconIsMadeWhenFirstUsed()
    {
        QFETCH(int, which);
        const auto pixmap = QStyle::StandardPixmap(which);
        counting_->icons = 0;
        QMenuBar bar;
        const QIcon icon = QApplication::style()->standardIcon(pixmap);
        QCOMPARE(counting_->icons, 0);
        const QIcon own = base_->standardIcon(pixmap);
        QCOMPARE(icon.isNull(), own.isNull());
        QCOMPARE(counting_->icons, 1);
        QCOMPARE(icon.availableSizes(), own.availableSizes());
        for (const qreal ratio : {1.0, 2.0}) {
            QCOMPARE(icon.pixmap(QSize(16, 16), ratio).toImage(), own.pixmap(QSize(16, 16), ratio).toImage());
            QCOMPARE(icon.pixmap(QSize(24, 24), ratio, QIcon::Disabled).toImage(),
                     own.pixmap(QSize(24, 24), ratio, QIcon::Disabled).toImage());
        }
        QCOMPARE(icon.actualSize(QSize(20, 20)), own.actualSize(QSize(20, 20)));
        QCOMPARE(icon.name(), own.name());
        QCOMPARE(counting_->icons, 1);
    }

    // A style gone before its icon was first used leaves the icon to the
    // application's style.
    void iconOfAStyleGoneComesFromTheApplicationsStyle()
    {
        auto* style = new QProxyStyle(QStyleFactory::create(base_->name()));
        QApplication::setStyle(style);
        platform::UseProgramStyle(*qApp);
        const QIcon icon = QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning);
        QApplication::setStyle(QStyleFactory::create(base_->name()));
        const QImage pixels = icon.pixmap(QSize(32, 32), 1.0).toImage();
        QVERIFY(!pixels.isNull());
        QCOMPARE(pixels,
                 base_->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(QSize(32, 32), 1.0).toImage());
        restoreProgramStyle();
    }

private:
    void restoreProgramStyle()
    {
        counting_ = new CountingStyle(QStyleFactory::create(base_->name()));
        QApplication::setStyle(counting_);
        platform::UseProgramStyle(*qApp);
    }

    std::unique_ptr<QStyle> base_;
    CountingStyle* counting_ = nullptr;
};

QTEST_MAIN(PaintingTests)
#include "painting_tests.moc"
