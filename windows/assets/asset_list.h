#pragma once
// The list of the mortgage and trade windows: a report of properties in
// four columns, "No.", "Telek neve", "Értéke" and "Ház db". A click on a row,
// or the arrow keys moving to it, gives its position (from 1) and the text of
// its first column.

#include <QStringList>
#include <QTreeWidget>

namespace zv {

class AssetList : public QTreeWidget {
    Q_OBJECT
public:
    AssetList(const QString& name, QWidget* parent);

    void appendRow(const QStringList& columns);
    // Rewrites or removes the row at `position` (from 1); nothing outside.
    void rewriteRow(int position, const QStringList& columns);
    void removeRow(int position);
    int rows() const { return topLevelItemCount(); }
    QStringList row(int position) const;
    // As a player's click on the row at `position`.
    void clickRow(int position);

signals:
    // A click on a row, or the keyboard moving to one: either makes it the
    // row the window acts on.
    void rowClicked(int position, const QString& firstColumn);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Each column as wide as its letters need, the name's taking the rest.
    void fitColumns();
    qreal m_builtLetters = 1;
};

} // namespace zv
