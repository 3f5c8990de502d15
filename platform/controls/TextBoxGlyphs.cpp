// SPDX-License-Identifier: MIT
#include "platform/controls/TextBoxGlyphs.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace platform {
namespace {

void KeepGlyphsOf(QTextBlock from, const QTextBlock& last)
{
    for (; from.isValid(); from = from.next()) {
        from.layout()->setCacheEnabled(true);
        if (from == last)
            break;
    }
}

}  // namespace

void KeepTextGlyphs(QPlainTextEdit* box)
{
    QTextDocument* document = box->document();
    KeepGlyphsOf(document->firstBlock(), document->lastBlock());
    // Typing or pasting may add paragraphs, each with a layout of its own.
    QObject::connect(document, &QTextDocument::contentsChange, box, [document](int position, int, int added) {
        KeepGlyphsOf(document->findBlock(position), document->findBlock(position + added));
    });
}

}  // namespace platform
