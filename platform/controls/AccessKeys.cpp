// SPDX-License-Identifier: MIT
#include "platform/controls/AccessKeys.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace platform {
namespace {

bool IsAsciiLetterOrDigit(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z');
}

QChar Folded(QChar c)
{
    const char16_t u = c.unicode();
    return u >= u'A' && u <= u'Z' ? QChar(u - u'A' + u'a') : c;
}

}  // namespace

QList<qsizetype> AutomaticAccessKeys(const QStringList& captions)
{
    QList<qsizetype> keys;
    keys.reserve(captions.size());
    QString taken;
    for (const QString& caption : captions) {
        qsizetype key = -1;
        for (qsizetype i = 0; i < caption.size(); ++i) {  // a separator's null caption has none
            const QChar c = caption[i];
            if (IsAsciiLetterOrDigit(c) && !taken.contains(Folded(c))) {
                key = i;
                taken += Folded(c);
                break;
            }
        }
        keys.append(key);
    }
    return keys;
}

QString PlainCaption(const QString& text)
{
    QString plain;
    plain.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // "&&" is a literal '&', "&x" marks x, a lone '&' at the end marks nothing.
        if (text[i] == u'&' && ++i == text.size())
            break;
        plain += text[i];
    }
    return plain;
}

void ApplyAutomaticAccessKeys(const QList<QAction*>& actions)
{
    QStringList captions;
    captions.reserve(actions.size());
    for (const QAction* action : actions)
        captions.append(action->isSeparator() ? QString() : PlainCaption(action->text()));
    const QList<qsizetype> keys = AutomaticAccessKeys(captions);
    for (qsizetype i = 0; i < actions.size(); ++i) {
        if (actions[i]->isSeparator())
            continue;
        QString marked = captions[i];
        marked.replace(u'&', QStringLiteral("&&"));
        if (keys[i] >= 0) {
            // Every '&' before the key character was doubled above.
            const qsizetype ampersandsBefore = captions[i].left(keys[i]).count(u'&');
            marked.insert(keys[i] + ampersandsBefore, u'&');
        }
        if (actions[i]->text() != marked)
            actions[i]->setText(marked);
    }
}

void UseAutomaticAccessKeys(QMenuBar* menuBar)
{
    ApplyAutomaticAccessKeys(menuBar->actions());
    for (QAction* action : menuBar->actions()) {
        if (QMenu* menu = action->menu())
            QObject::connect(menu, &QMenu::aboutToShow, menu,
                             [menu] { ApplyAutomaticAccessKeys(menu->actions()); });
    }
}

}  // namespace platform
