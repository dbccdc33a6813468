/*
 * Keeps properties as top-level items of a tree and reports the chosen one through rowClicked,
 * whether the mouse, the keyboard or clickRow chose it. Callers count rows from 1 and Qt from 0,
 * so positions shift by one on the way in and out. The order of Columns is the order of the
 * strings in a row.
 */
#include "windows/assets/asset_list.h"

#include "engine/board.h"

#include <QHeaderView>
#include <QKeyEvent>

namespace zv {
namespace {

struct Column {
    const char* caption; // UTF-8
    int twips;
    Qt::Alignment align;
};

// The loops below and setColumnCount use a plain 4, so a column added here needs those changed
// too.
const Column Columns[] = {
    {"No.", 500, Qt::AlignLeft},
    {"Telek neve", 3200, Qt::AlignLeft},
    {"Értéke", 1200, Qt::AlignRight},
    {"Ház db", 1000, Qt::AlignHCenter},
};

} // namespace

AssetList::AssetList(const QString& name, QWidget* parent) : QTreeWidget(parent) {
    setObjectName(name);
    setColumnCount(4);
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QStringList captions;
    for (const Column& c : Columns)
        captions << QString::fromUtf8(c.caption);
    setHeaderLabels(captions);
    header()->setSectionsMovable(false);
    header()->setStretchLastSection(false);
    for (int i = 0; i < 4; ++i) {
        setColumnWidth(i, twipsToPixels(Columns[i].twips));
        headerItem()->setTextAlignment(i, Columns[i].align | Qt::AlignVCenter);
    }
    connect(this, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        emit rowClicked(indexOfTopLevelItem(item) + 1, item->text(0));
    });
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
}

void AssetList::rewriteRow(int position, const QStringList& columns) {
    if (QTreeWidgetItem* item = topLevelItem(position - 1))
        for (int i = 0; i < 4; ++i)
            item->setText(i, columns.value(i));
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
