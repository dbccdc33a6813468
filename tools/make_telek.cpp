// Builds the delivered property table from its readable source:
//   make_telek telek.tsv SaveTab.dat

#include "engine/telek_table.h"

#include <QFile>
#include <QStringList>
#include <QTextStream>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_telek SOURCE.tsv OUTPUT.dat\n");
        return 2;
    }
    QFile source(QString::fromLocal8Bit(argv[1]));
    if (!source.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "make_telek: cannot read %s\n", argv[1]);
        return 1;
    }
    const QString output = QString::fromLocal8Bit(argv[2]);
    // The records are written one by one into the output below, so an old table is removed first.
    // This waits until the source has opened: an unreadable source leaves the old table in place.
    QFile::remove(output);
    QTextStream in(&source);
    in.setEncoding(QStringConverter::Utf8);
    // The field number the next record must carry. Records have to run 1, 2, 3 and so on, so a
    // gap, a repeat or a swap is refused.
    int expected = 1;
    // Blank and # lines are counted too, so the number in the error message matches the source
    // file.
    for (int line = 1; !in.atEnd(); ++line) {
        const QString text = in.readLine();
        if (text.trimmed().isEmpty() || text.startsWith(QLatin1Char('#'))) continue;
        const QStringList cols = text.split(QLatin1Char('\t'));
        bool ok = cols.size() == 10;
        zv::TelekRecord r;
        // Once ok is false this returns 0 without touching cols, so a short row is never indexed
        // past its end and a later good number cannot hide an earlier bad one.
        const auto number = [&](int i) { return ok ? cols[i].toInt(&ok) : 0; };
        const int field = number(0);
        r.Name = ok ? cols[1] : QString();
        r.Value = number(2);
        r.HousePrice = number(3);
        for (int i = 0; i < 6; ++i)
            r.Rent[i] = number(4 + i);
        if (!ok || field != expected || r.Name.size() > zv::TelekNameLength) {
            std::fprintf(stderr, "make_telek: %s:%d: bad record\n", argv[1], line);
            return 1;
        }
        zv::TelekTable::write(output, field, r);
        ++expected;
    }
    // expected is one past the last record accepted: 39 records leave 40, and 38 leave 39,
    // reported as 38.
    if (expected != 40) {
        std::fprintf(stderr, "make_telek: %s holds %d records, not 39\n", argv[1], expected - 1);
        return 1;
    }
    return 0;
}
