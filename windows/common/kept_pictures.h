#pragma once
// The board's pictures that never change (its fields, its surface with the
// centre, the dice frame), kept between runs in one file of plain pixels in
// the player's cache folder: a start at the size and look of the last one
// copies them in instead of drawing them. The file is only a shortcut: one
// that is missing, short, damaged or made for another look is drawn afresh.

#include <QByteArray>
#include <QPixmap>
#include <QString>

class QWidget;

namespace zv::keptpictures {

// Keeps the pictures of the widgets marked with `keep` in `file`, valid
// while `look` (everything the pictures are drawn from) stays the same.
// Until opened nothing is kept or looked up.
void open(const QString& file, const QByteArray& look);
// Writes what was drawn since the file was read, if anything, and stops
// keeping.
void close();
// Writes what was drawn since the file was read (temporary file, then a
// rename): false when the file could not be written.
bool save();

// Marks a widget whose pictures are kept, under `name` (unique among them).
void keep(QWidget* widget, const QString& name);

// The picture kept for `widget` drawn as `variant` (a field's colour) at
// `pixels` and density `dpr`, or a null one.
QPixmap find(const QWidget* widget, const QString& variant, const QSize& pixels, qreal dpr);
// A picture just drawn for `widget` as `variant`, kept for the next runs.
void drawn(const QWidget* widget, const QString& variant, const QPixmap& picture);
// The same for a picture that is not a widget's own (an icon), by its name.
QPixmap find(const QString& name, const QString& variant, const QSize& pixels, qreal dpr);
void drawn(const QString& name, const QString& variant, const QPixmap& picture);

// How many pictures were taken from the file since it was opened.
int found();

// The file's name in the player's cache folder, empty where there is none.
QString defaultFile();

} // namespace zv::keptpictures
