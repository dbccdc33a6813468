// Printing a help page: Qt's print support, loaded by the program only when
// a page is printed, since its libraries slow every start.

#include <QFont>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <QString>
#include <QTextDocument>

// Prints plain text on the default printer, on a page of the size given in
// points, in the font given. No printer, or one that cannot take the page,
// prints nothing.
extern "C" Q_DECL_EXPORT void zorvanta_print_text(const QString& text, double pageWidthPoints,
                                                  double pageHeightPoints,
                                                  const QString& fontFamily, int points) {
    if (QPrinterInfo::defaultPrinter().isNull()) return;
    QPrinter printer(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QSizeF(pageWidthPoints, pageHeightPoints), QPageSize::Point));
    if (!printer.isValid()) return;
    QTextDocument document;
    document.setDefaultFont(QFont(fontFamily, points));
    document.setPlainText(text);
    document.print(&printer);
}
