// Helpers shared by the window tests.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace windowtesting {

// Starts the program as its entry does, minus the event loop. Any warning
// while the windows are built (a binding to a handler that does not exist,
// for one) fails the calling test.
void StartProgram();

// Runs `whileShown` once `dialog`, shown modally by `show`, is up; it must
// close the dialog. Returns true if the dialog was the active modal window.
bool WhileModal(QDialog* dialog, const std::function<void()>& show,
                const std::function<void()>& whileShown);

// The widget as it is drawn, one pixel per logical pixel.
QImage Rendered(QWidget* widget);

// Child widgets whose rectangles overlap or leave their parent: one line of
// text per fault, empty when every label and control fits.
QStringList LayoutFaults(QWidget* window);

}  // namespace windowtesting
