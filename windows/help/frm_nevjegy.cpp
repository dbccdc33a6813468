#include "windows/help/frm_nevjegy.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#ifndef ZV_LICENSE
#define ZV_LICENSE "GPL-3.0-or-later"
#endif

namespace zv {
namespace {

QLabel* label(QWidget* parent, const QString& name, const QString& text) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setWordWrap(true);
    return l;
}

// A path as the player can select and copy it; a missing one says so.
QString pathLine(const QString& caption, const QString& path) {
    // A path is never broken over lines: the window is as wide as the
    // longest, and the paragraphs above fill that width.
    return QStringLiteral("<tr><td style='padding-right:12px; white-space:nowrap'>%1</td>"
                          "<td style='white-space:nowrap'><tt>%2</tt></td></tr>")
        .arg(caption, path.isEmpty() ? frm_Nevjegy::tr("(nincs)") : path.toHtmlEscaped());
}

} // namespace

QString frm_Nevjegy::licence() {
    return QStringLiteral(ZV_LICENSE);
}

frm_Nevjegy::frm_Nevjegy(const AboutFacts& facts, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frm_Nevjegy"));
    setWindowTitle(tr("Névjegy"));

    auto* icon = new QLabel(this);
    icon->setPixmap(QApplication::windowIcon().pixmap(96));
    icon->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    lb_Nev = label(this, QStringLiteral("lb_Nev"), QStringLiteral("Zorvanta"));
    QFont big = lb_Nev->font();
    big.setPointSizeF(big.pointSizeF() * 1.8);
    big.setBold(true);
    lb_Nev->setFont(big);
    lb_Valtozat = label(this, QStringLiteral("lb_Valtozat"), tr("Változat: %1").arg(facts.version));
    lb_Leiras = label(this, QStringLiteral("lb_Leiras"),
                      tr("Ingatlanos társasjáték két-négy játékosnak: egy gépen, "
                         "a számítógép ellen vagy hálózaton."));
    lb_Licenc = label(this, QStringLiteral("lb_Licenc"),
                      //: %1 is the licence's SPDX name, as GPL-3.0-or-later.
                      tr("Szabad szoftver: a GNU General Public License 3. vagy bármely későbbi "
                         "változata szerint terjeszthető és módosítható (%1), mindenféle "
                         "garancia nélkül.<br>Szerzők: a Zorvanta fejlesztői.")
                          // Its name is never broken at a hyphen.
                          .arg(licence().replace(QLatin1Char('-'), QChar(0x2011))));
    lb_Licenc->setTextFormat(Qt::RichText);
    lb_Fajlok = label(this, QStringLiteral("lb_Fajlok"),
                      QStringLiteral("<b>%1</b><table>").arg(tr("A játék fájljai")) +
                          pathLine(tr("Játékmappa:"), facts.gameFolder) +
                          pathLine(tr("Beállítások:"), facts.settingsFile) +
                          pathLine(tr("Program mappája:"), facts.programFolder) +
                          QStringLiteral("</table>"));
    lb_Fajlok->setTextFormat(Qt::RichText);
    lb_Fajlok->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

    auto* buttons = new QDialogButtonBox(this);
    cmd_Bezar = buttons->addButton(tr("&Bezár"), QDialogButtonBox::AcceptRole);
    cmd_Bezar->setObjectName(QStringLiteral("cmd_Bezar"));
    cmd_Bezar->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* text = new QVBoxLayout;
    text->addWidget(lb_Nev);
    text->addWidget(lb_Valtozat);
    text->addSpacing(8);
    text->addWidget(lb_Leiras);
    text->addSpacing(8);
    text->addWidget(lb_Licenc);
    text->addSpacing(8);
    text->addWidget(lb_Fajlok);
    // Room to spare goes under the texts, not between them.
    text->addStretch(1);
    auto* grid = new QGridLayout(this);
    grid->addWidget(icon, 0, 0);
    grid->addLayout(text, 0, 1);
    grid->addWidget(buttons, 1, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    grid->setHorizontalSpacing(18);
    // Its size follows its texts, also when the board grows its letters.
    grid->setSizeConstraint(QLayout::SetFixedSize);
    for (QLabel* wrapped : {lb_Leiras, lb_Licenc})
        wrapped->setMinimumWidth(fontMetrics().averageCharWidth() * 50);
}

} // namespace zv
