#include "windows/common/kept_pictures.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QTimer>
#include <QVariant>
#include <QWidget>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <utility>
#include <vector>

// The file: a fixed start (the mark, the length of the index, the check
// sum), then the index (the look, and per picture its widget's name, its
// variant, its size, density and pixel format), then each picture's pixels,
// row after row, as the raster engine holds them. Read straight into the
// images the pictures are made from: nothing is decoded, and nothing copied
// but by the system.

namespace zv::keptpictures {
namespace {

constexpr char Mark[8] = {'Z', 'V', 'P', 'I', 'C', 'S', '0', '1'};
// A 4K board at twice the density is about 60 MB; what is larger than this
// is no file of ours.
constexpr qint64 FileLimit = qint64(256) << 20;
const char* const KeptAs = "zvKeptAs";

struct Kept {
    QString variant;
    QImage image;  // read from the file
    QPixmap drawn; // drawn in this run
};

struct Store {
    bool open = false;
    bool looked = false; // the file was read (or found unusable)
    bool changed = false;
    bool saveQueued = false;
    int found = 0;
    QString file;
    QByteArray look;
    QHash<QString, Kept> pictures; // by the widget's name
};

Store& store() {
    static Store s;
    return s;
}

// Sums and exclusive ors of the 64-bit words, in vector registers, four
// of each (the file is megabytes, read at every start): a changed, lost or
// added word changes them.
struct CheckSum {
    using Lanes = quint64 __attribute__((vector_size(16)));
    quint64 value() const {
        quint64 v = total;
        for (const Lanes& lanes : {sum, mix})
            for (int k = 0; k < 2; ++k)
                v = (v ^ lanes[k]) * 0x100000001b3ULL;
        return v;
    }
    // Apart from its callers, so that the sums stay in registers.
    __attribute__((noinline)) void add(const uchar* data, qint64 length) {
        constexpr qint64 Block = 2 * sizeof(Lanes);
        Lanes s0 = sum, s1 = {}, x0 = mix, x1 = {};
        qint64 i = 0;
        for (; i + Block <= length; i += Block) {
            Lanes w0, w1;
            std::memcpy(&w0, data + i, sizeof w0);
            std::memcpy(&w1, data + i + sizeof w0, sizeof w1);
            s0 += w0;
            s1 += w1;
            x0 ^= w0;
            x1 ^= w1;
        }
        quint64 tail = 0;
        for (; i < length; ++i)
            tail = (tail << 8 | tail >> 56) ^ data[i];
        sum = s0 + s1 + Lanes{tail, 0};
        // The second block's words in the other lanes: two words swapped
        // between the blocks change it.
        mix = x0 ^ Lanes { x1[1], x1[0] };
        total += length;
    }

private:
    Lanes sum = {1, 2};
    Lanes mix = {};
    quint64 total = 0;
};

// The index, written and read in the same order.
void putInt(QByteArray& out, quint32 v) {
    out.append(reinterpret_cast<const char*>(&v), sizeof v);
}
void putBytes(QByteArray& out, const QByteArray& bytes) {
    putInt(out, quint32(bytes.size()));
    out.append(bytes);
}

class IndexReader {
public:
    explicit IndexReader(const QByteArray& index) : m_index(index) {}
    bool ok() const { return m_ok; }
    bool atEnd() const { return m_at == m_index.size(); }
    quint32 number() {
        quint32 v = 0;
        if (!take(sizeof v)) return 0;
        std::memcpy(&v, m_index.constData() + m_at - sizeof v, sizeof v);
        return v;
    }
    double real() {
        double v = 0;
        if (!take(sizeof v)) return 0;
        std::memcpy(&v, m_index.constData() + m_at - sizeof v, sizeof v);
        return v;
    }
    QByteArray bytes() {
        const quint32 length = number();
        if (!take(length)) return {};
        return m_index.mid(m_at - length, length);
    }

private:
    bool take(qint64 length) {
        if (!m_ok || length > m_index.size() - m_at) return m_ok = false;
        m_at += length;
        return true;
    }
    const QByteArray& m_index;
    qint64 m_at = 0;
    bool m_ok = true;
};

// The formats the raster engine keeps pictures in, four bytes a pixel.
bool keptFormat(QImage::Format format) {
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32_Premultiplied;
}

// Reads the file, whole or not at all.
QHash<QString, Kept> readFile(const QString& path, const QByteArray& look) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode) ||
        st.st_size > FileLimit)
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) return {};
    struct Start {
        char mark[8];
        quint32 indexLength;
        quint32 spare;
        quint64 check;
    } start{};
    if (file.read(reinterpret_cast<char*>(&start), sizeof start) != sizeof start ||
        std::memcmp(start.mark, Mark, sizeof Mark) != 0 || start.indexLength > st.st_size)
        return {};
    const QByteArray index = file.read(start.indexLength);
    if (index.size() != qsizetype(start.indexLength)) return {};
    CheckSum check;
    check.add(reinterpret_cast<const uchar*>(index.constData()), index.size());
    IndexReader in(index);
    if (in.bytes() != look) return {};
    QHash<QString, Kept> pictures;
    qint64 left = st.st_size - qint64(sizeof start) - index.size();
    for (quint32 count = in.number(); in.ok() && count > 0; --count) {
        const QString name = QString::fromUtf8(in.bytes());
        Kept kept;
        kept.variant = QString::fromUtf8(in.bytes());
        const quint32 width = in.number(), height = in.number();
        const auto format = QImage::Format(in.number());
        const double dpr = in.real();
        if (!in.ok() || !keptFormat(format) || width == 0 || height == 0 || width > 1 << 15 ||
            height > 1 << 15 || !(dpr > 0 && dpr <= 16))
            return {};
        const qint64 bytes = qint64(width) * height * 4;
        if (bytes > left) return {};
        left -= bytes;
        kept.image = QImage(int(width), int(height), format);
        if (kept.image.isNull() || kept.image.bytesPerLine() != qsizetype(width) * 4) return {};
        auto* bits = reinterpret_cast<char*>(kept.image.bits());
        if (file.read(bits, bytes) != bytes) return {};
        check.add(kept.image.constBits(), bytes);
        kept.image.setDevicePixelRatio(dpr);
        pictures.insert(name, std::move(kept));
    }
    // Nothing after the last picture, nothing changed since it was written.
    if (!in.ok() || !in.atEnd() || left != 0 || check.value() != start.check) return {};
    return pictures;
}

QString keptName(const QWidget* widget) {
    return widget->property(KeptAs).toString();
}

} // namespace

void open(const QString& file, const QByteArray& look) {
    Store& s = store();
    s = Store();
    s.open = !file.isEmpty();
    s.file = file;
    s.look = look;
}

void close() {
    if (store().open && store().changed) save();
    store() = Store();
}

bool save() {
    Store& s = store();
    if (!s.open) return false;
    QByteArray index;
    putBytes(index, s.look);
    std::vector<QImage> images;
    quint32 count = 0;
    QByteArray entries;
    for (auto it = s.pictures.cbegin(); it != s.pictures.cend(); ++it) {
        QImage image = it->drawn.isNull() ? it->image : it->drawn.toImage();
        if (!keptFormat(image.format()))
            image =
                image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                              : QImage::Format_RGB32);
        if (image.isNull() || image.bytesPerLine() != qsizetype(image.width()) * 4) continue;
        putBytes(entries, it.key().toUtf8());
        putBytes(entries, it->variant.toUtf8());
        putInt(entries, quint32(image.width()));
        putInt(entries, quint32(image.height()));
        putInt(entries, quint32(image.format()));
        const double dpr = image.devicePixelRatio();
        entries.append(reinterpret_cast<const char*>(&dpr), sizeof dpr);
        images.push_back(std::move(image));
        ++count;
    }
    putInt(index, count);
    index.append(entries);
    CheckSum check;
    check.add(reinterpret_cast<const uchar*>(index.constData()), index.size());
    for (const QImage& image : images)
        check.add(image.constBits(), image.sizeInBytes());
    struct {
        char mark[8];
        quint32 indexLength;
        quint32 spare = 0;
        quint64 check;
    } start{};
    std::memcpy(start.mark, Mark, sizeof Mark);
    start.indexLength = quint32(index.size());
    start.check = check.value();

    if (!QDir().mkpath(QFileInfo(s.file).absolutePath())) return false;
    // Never written through a link (the new file would land wherever it
    // points), nor over anything but a file of its own.
    struct stat st {};
    if (::lstat(QFile::encodeName(s.file).constData(), &st) == 0 && !S_ISREG(st.st_mode))
        return false;
    // A new file beside the old one, renamed over it when whole: a reader
    // meets the old file or the new one. Not forced to the disk: a file
    // torn by a crash fails its check sum and is drawn again.
    QTemporaryFile out(s.file + QStringLiteral(".XXXXXX"));
    out.setAutoRemove(false);
    if (!out.open()) return false;
    bool written =
        out.write(reinterpret_cast<const char*>(&start), sizeof start) == qint64(sizeof start) &&
        out.write(index) == index.size();
    for (const QImage& image : images)
        written = written && out.write(reinterpret_cast<const char*>(image.constBits()),
                                       image.sizeInBytes()) == image.sizeInBytes();
    written = written && out.flush();
    out.close();
    if (!written || out.error() != QFileDevice::NoError ||
        ::rename(QFile::encodeName(out.fileName()).constData(),
                 QFile::encodeName(s.file).constData()) != 0) {
        QFile::remove(out.fileName());
        return false;
    }
    s.changed = false;
    return true;
}

void keep(QWidget* widget, const QString& name) {
    widget->setProperty(KeptAs, name);
}

QPixmap find(const QString& name, const QString& variant, const QSize& pixels, qreal dpr) {
    Store& s = store();
    if (!s.open || name.isEmpty()) return {};
    if (!s.looked) {
        s.looked = true;
        s.pictures = readFile(s.file, s.look);
    }
    const auto it = s.pictures.find(name);
    if (it == s.pictures.end() || it->image.isNull() || it->variant != variant ||
        it->image.size() != pixels || it->image.devicePixelRatio() != dpr)
        return {};
    // The pixels move into the picture shown; they are written again from
    // there.
    it->drawn = QPixmap::fromImage(std::move(it->image));
    it->image = QImage();
    ++s.found;
    return it->drawn;
}

void drawn(const QString& name, const QString& variant, const QPixmap& picture) {
    Store& s = store();
    if (!s.open || name.isEmpty()) return;
    s.pictures[name] = {variant, QImage(), picture};
    s.changed = true;
    // Written once the board is on the screen; what is drawn after that
    // (a board resized) when the program ends.
    if (!std::exchange(s.saveQueued, true))
        QTimer::singleShot(0, qApp, [] {
            if (store().changed) save();
        });
}

QPixmap find(const QWidget* widget, const QString& variant, const QSize& pixels, qreal dpr) {
    return store().open ? find(keptName(widget), variant, pixels, dpr) : QPixmap();
}

void drawn(const QWidget* widget, const QString& variant, const QPixmap& picture) {
    if (store().open) drawn(keptName(widget), variant, picture);
}

int found() {
    return store().found;
}

QString defaultFile() {
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (cache.isEmpty() || !QDir::isAbsolutePath(cache)) return {};
    return QDir(cache).filePath(QStringLiteral("zorvanta/board.pixels"));
}

} // namespace zv::keptpictures
