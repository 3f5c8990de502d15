// SPDX-License-Identifier: MIT
#include "platform/windows/FormDesign.h"

#include <QFont>
#include <QLabel>
#include <QWidget>

#include "platform/locale/ProgramFont.h"

namespace platform {
namespace {

constexpr double DesignDpi = 96.0;
constexpr double PointsPerInch = 72.0;

void UseDesignFont(QWidget* widget)
{
    QFont font = widget->font();
    if (font.pointSizeF() > 0)
        font.setPixelSize(qRound(font.pointSizeF() * DesignDpi / PointsPerInch));
    if (font.family() == QLatin1String(DesignFontFace))
        font.setFamily(ProgramFontFace());
    if (font != widget->font())
        widget->setFont(font);
}

}  // namespace

void ApplyFormDesign(QWidget* form)
{
    // Only fonts the design sets: a window without one keeps the system's,
    // as its menu bar must.
    if (form->testAttribute(Qt::WA_SetFont))
        UseDesignFont(form);
    const auto widgets = form->findChildren<QWidget*>();
    for (QWidget* widget : widgets) {
        if (widget->testAttribute(Qt::WA_SetFont))
            UseDesignFont(widget);
    }
    for (QLabel* label : form->findChildren<QLabel*>()) {
        if (label->wordWrap())
            label->resize(label->width(), label->heightForWidth(label->width()));
        else if (!label->hasScaledContents())
            label->adjustSize();
    }
}

}  // namespace platform
