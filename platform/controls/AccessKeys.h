// SPDX-License-Identifier: MIT
// Automatic menu access keys: captions carry no '&' of their own; the menu
// gives each item the first ASCII letter or digit of its caption that no
// earlier item of the same list has taken (case-insensitive). Letters with
// diacritics never count, and separators take no part.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QAction;
class QMenuBar;

namespace platform {

// For each caption, the index of its access key character, or -1 when every
// letter and digit in it is taken. A null QString stands for a separator.
QList<qsizetype> AutomaticAccessKeys(const QStringList& captions);

// The caption as the user reads it: single '&' markers removed, "&&" as '&'.
QString PlainCaption(const QString& text);

// Marks the access keys in the texts of `actions` (one menu list).
void ApplyAutomaticAccessKeys(const QList<QAction*>& actions);

// Sets the menu bar's keys now, and each drop-down's every time it is about
// to open, so that items added or renamed later get keys by the same rule.
void UseAutomaticAccessKeys(QMenuBar* menuBar);

}  // namespace platform
