// SPDX-License-Identifier: MIT
#include "forms/ChartRuling.h"

#include "platform/drawing/FormCanvas.h"
#include "platform/windows/FormSetup.h"

void SetUpChart(QWidget* form, platform::FormCanvas* clientArea, std::span<const QPoint> ruling)
{
    platform::SetUpForm(form);
    clientArea->setTableRuling(ruling);
}

void DrawRuling(platform::FormCanvas* clientArea)
{
    platform::DrawingSurface& canvas = clientArea->surface();
    canvas.setPenColor(Qt::black);
    canvas.polyline(clientArea->tableRuling());
}
