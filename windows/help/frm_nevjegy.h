#pragma once
// "Névjegy": the game's name and version, what it is, its licence, and
// where it keeps its files, the paths selectable so they can be copied.

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;

namespace zv {

struct AboutFacts {
    QString version;
    QString programFolder; // the delivered files
    QString gameFolder;    // the property table and the saved games
    QString settingsFile;
};

class frm_Nevjegy : public QDialog {
    Q_OBJECT
public:
    frm_Nevjegy(const AboutFacts& facts, QWidget* parent);

    // The licence, as its SPDX name ("GPL-3.0-or-later").
    static QString licence();

    QLabel* lb_Nev = nullptr;
    QLabel* lb_Valtozat = nullptr;
    QLabel* lb_Leiras = nullptr;
    QLabel* lb_Licenc = nullptr;
    QLabel* lb_Fajlok = nullptr;
    QPushButton* cmd_Bezar = nullptr;
};

} // namespace zv
