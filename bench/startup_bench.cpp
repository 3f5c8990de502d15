// SPDX-License-Identifier: MIT
// Start-up and repaint of the main window, each beside its baseline: the
// bare program, and the same picture painted with QPainter (BarePrograms.h).
// Runs without a display.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMainWindow>
#include <QWidget>

#include "BarePrograms.h"
#include "forms/Program.h"
#include "forms/Unit1.h"

namespace {

void ShowAndPaint(QWidget* window)
{
    window->show();
    QCoreApplication::processEvents();
    window->repaint();
}

void BM_StartBareWindow(benchmark::State& state)
{
    for (auto _ : state) {
        QMainWindow window;
        ShowBareMainWindow(window, BareClient());
        QCoreApplication::processEvents();
        window.repaint();
    }
}
BENCHMARK(BM_StartBareWindow)->Unit(benchmark::kMicrosecond);

void BM_StartProgramWindows(benchmark::State& state)
{
    for (auto _ : state) {
        CreateForms();
        ShowAndPaint(Form1);
        DestroyForms();
    }
}
BENCHMARK(BM_StartProgramWindows)->Unit(benchmark::kMicrosecond);

// What a repaint covers: 0 the whole client area, 1 the band picture alone
// (what a mouse movement asks for).
QRect RepaintArea(const benchmark::State& state)
{
    return state.range(0) == 0 ? QRect(0, 0, 539, 358) : QRect(50, 150, 451, 111);
}

void BM_RepaintPlainPainting(benchmark::State& state)
{
    PlainPicture widget;
    widget.setFixedSize(539, 358);
    ShowAndPaint(&widget);
    const QRect area = RepaintArea(state);
    for (auto _ : state)
        widget.repaint(area);
}
BENCHMARK(BM_RepaintPlainPainting)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_RepaintMainWindow(benchmark::State& state)
{
    CreateForms();
    ShowAndPaint(Form1);
    const QRect area = RepaintArea(state);
    for (auto _ : state)
        Form1->centralWidget()->repaint(area);
    DestroyForms();
}
BENCHMARK(BM_RepaintMainWindow)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    InitialiseProgram(app);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
