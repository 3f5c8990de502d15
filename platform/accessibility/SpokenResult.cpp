// SPDX-License-Identifier: MIT
#include "platform/accessibility/SpokenResult.h"

#include <algorithm>
#include <map>

#include <QAccessibleWidget>
#include <QLabel>

namespace platform {
namespace {

// Labels of one line stand a few pixels apart in height at most.
constexpr int LineSpread = 12;

QString ResultLines(const QLabel* value)
{
    QWidget* page = value->parentWidget();
    const auto* caption =
        page->findChild<QLabel*>(value->property("captionedBy").toString(), Qt::FindDirectChildrenOnly);
    const int top = (caption ? caption : value)->y();
    std::map<int, std::map<int, QString>> lines;  // by top, then by left
    for (const QLabel* label : page->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (label->y() + LineSpread <= top || label->text().isEmpty() || !label->isVisibleTo(page))
            continue;
        auto line = std::find_if(lines.begin(), lines.end(), [&](const auto& found) {
            return std::abs(found.first - label->y()) < LineSpread;
        });
        if (line == lines.end())
            line = lines.emplace(label->y(), std::map<int, QString>()).first;
        line->second.emplace(label->x(), label->text().simplified());
    }
    QStringList said;
    for (const auto& [y, words] : lines) {
        QStringList line;
        for (const auto& [x, word] : words)
            line << word;
        said << line.join(u' ');
    }
    return said.join(u". ");
}

// A window's notice: no pixels, never focused, read by its name. It has
// no object name: it is no control of the window's design.
QWidget* NoticeOf(QWidget* window)
{
    static const char* const marker = "resultNotice";
    for (QWidget* child : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->property(marker).toBool())
            return child;
    auto* notice = new QWidget(window);
    notice->setProperty(marker, true);
    notice->setGeometry(0, 0, 0, 0);
    notice->setFocusPolicy(Qt::NoFocus);
    notice->setAttribute(Qt::WA_TransparentForMouseEvents);
    QAccessible::registerAccessibleInterface(new QAccessibleWidget(notice, QAccessible::Notification));
    return notice;
}

}  // namespace

void SayResult(const QLabel* value)
{
    QWidget* notice = NoticeOf(value->window());
    notice->hide();
    notice->setAccessibleName(ResultLines(value));
    notice->show();
}

}  // namespace platform
