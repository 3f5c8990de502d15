// SPDX-License-Identifier: MIT
#include "platform/accessibility/AccessibleCanvas.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include <QAccessibleWidget>
#include <QLabel>

#include "platform/drawing/FormCanvas.h"

namespace platform {
namespace {

// Captions of one column of values stand at the same left edge, but for a
// few set a little apart (a dash a few pixels right); the columns of a
// series stand 48 pixels apart.
constexpr int ColumnSpread = 24;
// Rows stand 24 pixels apart; a caption a few pixels higher is in the row.
constexpr int RowSpread = 12;

struct Place {
    enum Kind { Cell, ColumnHeader, RowHeader } kind;
    int row;
    int column;
    int columnExtent = 1;
};

struct Layout {
    int rows = 0;
    int columns = 0;
    std::map<const QLabel*, Place> places;
    std::map<std::pair<int, int>, QLabel*> cells;
    std::map<int, QLabel*> columnHeaders;  // by column, one for each column it spans
    std::map<int, QLabel*> rowHeaders;     // by row
};

// Starts of the groups of sorted `values`, a group spanning less than `spread`.
std::vector<int> GroupStarts(const std::set<int>& values, int spread)
{
    std::vector<int> starts;
    for (int value : values)
        if (starts.empty() || value - starts.back() >= spread)
            starts.push_back(value);
    return starts;
}

int GroupOf(const std::vector<int>& starts, int value)
{
    return int(std::upper_bound(starts.begin(), starts.end(), value) - starts.begin()) - 1;
}

Layout MakeLayout(const FormCanvas* canvas)
{
    const std::vector<QPoint>& ruling = canvas->tableRuling();
    std::set<int> rules;
    std::set<int> levels;
    for (std::size_t i = 1; i < ruling.size(); ++i) {
        if (ruling[i].x() == ruling[i - 1].x())
            rules.insert(ruling[i].x());
        if (ruling[i].y() == ruling[i - 1].y())
            levels.insert(ruling[i].y());
    }
    Layout layout;
    if (rules.size() < 2 || levels.size() < 2)
        return layout;
    const std::vector<int> verticalRules(rules.begin(), rules.end());
    const int headingRule = *std::next(levels.begin());
    const auto ruledColumnOf = [&](int x) {
        const int ruledColumn = GroupOf(verticalRules, x);
        return ruledColumn >= 0 && ruledColumn + 1 < int(verticalRules.size()) ? ruledColumn : -1;
    };

    std::map<int, QLabel*> headings;  // by ruled column
    std::vector<std::pair<QLabel*, int>> body;
    std::map<int, std::set<int>> lefts;  // by ruled column
    std::set<int> tops;
    for (QLabel* label : canvas->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        const int ruledColumn = ruledColumnOf(label->x());
        if (ruledColumn < 0 || label->text().isEmpty())
            continue;
        if (label->y() < headingRule) {
            headings.emplace(ruledColumn, label);
        } else {
            body.emplace_back(label, ruledColumn);
            lefts[ruledColumn].insert(label->x());
            tops.insert(label->y());
        }
    }
    const int rowHeaderRuledColumn = headings.count(0) || verticalRules.size() < 3 ? -1 : 0;
    std::map<int, std::vector<int>> columnStarts;  // by ruled column
    std::map<int, int> firstColumn;                // by ruled column
    for (const auto& [ruledColumn, xs] : lefts) {
        if (ruledColumn == rowHeaderRuledColumn)
            continue;
        columnStarts[ruledColumn] = GroupStarts(xs, ColumnSpread);
        firstColumn[ruledColumn] = layout.columns;
        layout.columns += int(columnStarts[ruledColumn].size());
    }
    const std::vector<int> rowStarts = GroupStarts(tops, RowSpread);
    layout.rows = int(rowStarts.size());

    for (const auto& [label, ruledColumn] : body) {
        const int row = GroupOf(rowStarts, label->y());
        if (ruledColumn == rowHeaderRuledColumn) {
            layout.rowHeaders.emplace(row, label);
            layout.places[label] = {Place::RowHeader, row, -1};
            continue;
        }
        const int column = firstColumn[ruledColumn] + GroupOf(columnStarts[ruledColumn], label->x());
        if (layout.cells.emplace(std::pair(row, column), label).second)
            layout.places[label] = {Place::Cell, row, column};
    }
    for (const auto& [ruledColumn, label] : headings) {
        if (!firstColumn.count(ruledColumn))
            continue;
        const int extent = int(columnStarts[ruledColumn].size());
        layout.places[label] = {Place::ColumnHeader, -1, firstColumn[ruledColumn], extent};
        for (int column = firstColumn[ruledColumn]; column < firstColumn[ruledColumn] + extent; ++column)
            layout.columnHeaders[column] = label;
    }
    return layout;
}

QAccessibleInterface* Interface(QLabel* label)
{
    return label ? QAccessible::queryAccessibleInterface(label) : nullptr;
}

// Labels that continue another on screen ("partOf"), and those they continue.
bool IsPart(const QWidget* widget)
{
    return widget->property("partOf").isValid();
}

QList<QLabel*> PartsOf(const QLabel* label)
{
    QList<QLabel*> parts;
    if (label->objectName().isEmpty())
        return parts;
    for (QLabel* other : label->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (other->property("partOf").toString() == label->objectName())
            parts << other;
    std::sort(parts.begin(), parts.end(), [](QLabel* a, QLabel* b) { return a->x() < b->x(); });
    return parts;
}

class ChartTable : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit ChartTable(FormCanvas* canvas) : QAccessibleWidget(canvas, QAccessible::Client) {}

    bool isChart() const { return !static_cast<FormCanvas*>(widget())->tableRuling().empty(); }

    QAccessible::Role role() const override { return isChart() ? QAccessible::Table : QAccessible::Client; }

    QString text(QAccessible::Text t) const override
    {
        const QString own = QAccessibleWidget::text(t);
        // A chart is named by its window.
        return t == QAccessible::Name && own.isEmpty() && isChart() ? widget()->window()->windowTitle() : own;
    }

    int childCount() const override { return int(children().size()); }
    QAccessibleInterface* child(int index) const override
    {
        const QList<QWidget*> shown = children();
        return index >= 0 && index < shown.size() ? QAccessible::queryAccessibleInterface(shown[index])
                                                  : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child ? int(children().indexOf(qobject_cast<QWidget*>(child->object()))) : -1;
    }

    const Layout& layout() const
    {
        // The captions are fixed once the window is built; read them once.
        if (!layout_)
            layout_ = MakeLayout(static_cast<FormCanvas*>(widget()));
        return *layout_;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableInterface && isChart())
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override
    {
        const auto found = layout().cells.find({row, column});
        return found == layout().cells.end() ? nullptr : Interface(found->second);
    }
    int columnCount() const override { return layout().columns; }
    int rowCount() const override { return layout().rows; }
    QString columnDescription(int column) const override
    {
        const auto found = layout().columnHeaders.find(column);
        return found == layout().columnHeaders.end() ? QString() : found->second->text();
    }
    QString rowDescription(int row) const override
    {
        const auto found = layout().rowHeaders.find(row);
        return found == layout().rowHeaders.end() ? QString() : found->second->text();
    }

    // Nothing in a chart can be selected.
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    // The surface's own widgets, less the labels read as part of another.
    QList<QWidget*> children() const
    {
        QList<QWidget*> shown;
        for (QObject* object : widget()->children())
            if (auto* w = qobject_cast<QWidget*>(object); w && !w->isWindow() && !IsPart(w))
                shown << w;
        return shown;
    }

    mutable std::optional<Layout> layout_;
};

const ChartTable* TableOf(const QLabel* label)
{
    QAccessibleInterface* canvas = QAccessible::queryAccessibleInterface(label->parentWidget());
    return canvas ? dynamic_cast<const ChartTable*>(canvas->tableInterface()) : nullptr;
}

// A label on a surface: a cell or a heading of a chart, or a caption read
// with the labels that continue it.
class CanvasLabel : public QAccessibleWidget, public QAccessibleTableCellInterface {
public:
    explicit CanvasLabel(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableCellInterface && place())
            return static_cast<QAccessibleTableCellInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::Role role() const override
    {
        const Place* at = place();
        if (!at)
            return QAccessible::StaticText;
        const QAccessible::Role roles[] = {QAccessible::Cell, QAccessible::ColumnHeader,
                                           QAccessible::RowHeader};
        return roles[at->kind];
    }

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        QStringList words{label()->text().simplified()};
        for (const QLabel* part : PartsOf(label()))
            words << part->text().simplified();
        return words.join(u' ');
    }

    QRect rect() const override
    {
        QRect whole = QAccessibleWidget::rect();
        for (QLabel* part : PartsOf(label()))
            whole |= QRect(part->mapToGlobal(QPoint(0, 0)), part->size());
        return whole;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        // Scrolled out of view, or cut off by the window's edge.
        if (label()->visibleRegion().isEmpty())
            state.offscreen = true;
        return state;
    }

    bool isSelected() const override { return false; }
    int columnExtent() const override { return place() ? place()->columnExtent : 1; }
    int rowExtent() const override { return 1; }
    int columnIndex() const override { return place() ? std::max(place()->column, 0) : 0; }
    int rowIndex() const override { return place() ? std::max(place()->row, 0) : 0; }
    QList<QAccessibleInterface*> columnHeaderCells() const override
    {
        const Place* at = cellPlace();
        return at ? headerOf(chart()->layout().columnHeaders, at->column) : QList<QAccessibleInterface*>();
    }
    QList<QAccessibleInterface*> rowHeaderCells() const override
    {
        const Place* at = cellPlace();
        return at ? headerOf(chart()->layout().rowHeaders, at->row) : QList<QAccessibleInterface*>();
    }
    QAccessibleInterface* table() const override
    {
        return QAccessible::queryAccessibleInterface(label()->parentWidget());
    }

private:
    QLabel* label() const { return static_cast<QLabel*>(widget()); }
    const ChartTable* chart() const { return TableOf(label()); }
    const Place* place() const
    {
        const ChartTable* table = chart();
        if (!table)
            return nullptr;
        const auto found = table->layout().places.find(label());
        return found == table->layout().places.end() ? nullptr : &found->second;
    }
    // Only a cell has headers; a header has none.
    const Place* cellPlace() const
    {
        const Place* at = place();
        return at && at->kind == Place::Cell ? at : nullptr;
    }
    static QList<QAccessibleInterface*> headerOf(const std::map<int, QLabel*>& headers, int index)
    {
        const auto found = headers.find(index);
        if (found == headers.end())
            return {};
        return {Interface(found->second)};
    }
};

}  // namespace

QAccessibleInterface* MakeCanvasInterface(FormCanvas* canvas)
{
    return new ChartTable(canvas);
}

QAccessibleInterface* MakeCanvasLabel(QLabel* label)
{
    return qobject_cast<FormCanvas*>(label->parentWidget()) ? new CanvasLabel(label) : nullptr;
}

}  // namespace platform
