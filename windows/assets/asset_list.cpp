#include "windows/assets/asset_list.h"

#include "engine/board.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <algorithm>
#include <cmath>

namespace zv {
namespace {

struct Column {
    const char* caption; // in the game's words, translated when shown
    int twips;
    Qt::Alignment align;
};

const Column Columns[] = {
    //: The field's number on the board.
    {QT_TRANSLATE_NOOP("zv::AssetList", "No."), 500, Qt::AlignLeft},
    {QT_TRANSLATE_NOOP("zv::AssetList", "Telek neve"), 3200, Qt::AlignLeft},
    {QT_TRANSLATE_NOOP("zv::AssetList", "Értéke"), 1200, Qt::AlignRight},
    //: The count of houses on the property.
    {QT_TRANSLATE_NOOP("zv::AssetList", "Ház db"), 1000, Qt::AlignHCenter},
};

} // namespace

AssetList::AssetList(const QString& name, QWidget* parent) : QTreeWidget(parent) {
    setObjectName(name);
    setColumnCount(4);
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Never needed while the window grows with its letters; were a column
    // still too wide, the list scrolls rather than cut a number.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    QStringList captions;
    for (const Column& c : Columns)
        captions << tr(c.caption);
    setHeaderLabels(captions);
    header()->setSectionsMovable(false);
    header()->setStretchLastSection(false);
    for (int i = 0; i < 4; ++i)
        headerItem()->setTextAlignment(i, Columns[i].align | Qt::AlignVCenter);
    m_builtLetters = QFontMetricsF(font()).height();
    fitColumns();
    connect(this, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        emit rowClicked(indexOfTopLevelItem(item) + 1, item->text(0));
    });
}

void AssetList::fitColumns() {
    // The widths the game gives are for its letters as built: they grow as
    // the letters do, and each column is at least as wide as its widest text
    // (a number cut to "1 2…" is worse than no number).
    const double f = QFontMetricsF(font()).height() / m_builtLetters;
    const QFontMetrics fm(font());
    const int margin = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1);
    const auto needed = [&](int column) {
        int widest = header()->sectionSizeHint(column);
        for (int r = 0; r < topLevelItemCount(); ++r)
            widest = std::max(widest, fm.horizontalAdvance(topLevelItem(r)->text(column)) + margin);
        return widest;
    };
    int others = 0;
    for (int i : {0, 2, 3}) {
        const int width =
            std::max(int(std::lround(twipsToPixels(Columns[i].twips) * f)), needed(i));
        if (columnWidth(i) != width) setColumnWidth(i, width);
        others += width;
    }
    // The name takes what is left of the list.
    const int name = std::max(viewport()->width() - others, needed(1));
    if (columnWidth(1) != name) setColumnWidth(1, name);
}

void AssetList::changeEvent(QEvent* event) {
    QTreeWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) fitColumns();
}

void AssetList::resizeEvent(QResizeEvent* event) {
    QTreeWidget::resizeEvent(event);
    fitColumns();
}

void AssetList::keyPressEvent(QKeyEvent* event) {
    // Only compared after the base class has handled the key: Up on the first row leaves the same
    // item current and gives no signal.
    const QTreeWidgetItem* before = currentItem();
    QTreeWidget::keyPressEvent(event);
    QTreeWidgetItem* now = currentItem();
    if (now && now != before) emit rowClicked(indexOfTopLevelItem(now) + 1, now->text(0));
}

void AssetList::appendRow(const QStringList& columns) {
    auto* item = new QTreeWidgetItem(this);
    for (int i = 0; i < 4; ++i) {
        item->setText(i, columns.value(i));
        item->setTextAlignment(i, Columns[i].align | Qt::AlignVCenter);
    }
    fitColumns();
}

void AssetList::rewriteRow(int position, const QStringList& columns) {
    if (QTreeWidgetItem* item = topLevelItem(position - 1))
        for (int i = 0; i < 4; ++i)
            item->setText(i, columns.value(i));
    fitColumns();
}

void AssetList::removeRow(int position) {
    // Taking the item out of the tree leaves it to the caller to delete. Outside the list it is
    // null, and deleting null does nothing.
    delete takeTopLevelItem(position - 1);
}

QStringList AssetList::row(int position) const {
    QStringList columns;
    if (const QTreeWidgetItem* item = topLevelItem(position - 1))
        for (int i = 0; i < 4; ++i)
            columns << item->text(i);
    return columns;
}

void AssetList::clickRow(int position) {
    if (QTreeWidgetItem* item = topLevelItem(position - 1)) {
        // Making the item current gives no rowClicked, so itemClicked is emitted as well to run
        // the constructor's lambda.
        setCurrentItem(item);
        emit itemClicked(item, 0);
    }
}

} // namespace zv
