#include "engine/file_io.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zv::fileio {
namespace {

FaultHook& faultHook() {
    // A local static is made at the first call, so the hook can be set whatever the order in which
    // other static objects are built.
    static FaultHook hook;
    return hook;
}

bool& diskFull() {
    static bool full = false;
    return full;
}

// A hook that makes a step fail may say why in errno (ENOSPC for a full
// disk); one that does not, fails it as an input/output error would.
bool fails(Op op, const QString& path) {
    const FaultHook& hook = faultHook();
    if (!hook) return false;
    // A step that goes ahead leaves errno as an earlier failure set it.
    const int before = errno;
    errno = EIO;
    if (hook(op, path)) return true;
    errno = before;
    return false;
}

// A write begins: it has not failed for want of room.
void writing() {
    diskFull() = false;
}

// Called at once where a write's step failed, while errno still says why.
void failedBecause() {
    diskFull() = errno == ENOSPC || errno == EDQUOT;
}

QByteArray native(const QString& path) {
    return QFile::encodeName(path);
}

// A file descriptor closed on every way out.
class Fd {
public:
    explicit Fd(int fd) : m_fd(fd) {}
    ~Fd() {
        if (m_fd >= 0) ::close(m_fd);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return m_fd; }
    bool valid() const { return m_fd >= 0; }
    // Closes now and says whether the close went well.
    bool close() {
        const int fd = m_fd;
        // Forgotten before the close, whatever its result: the number may soon belong to another
        // file, and the destructor must not close that one.
        m_fd = -1;
        return ::close(fd) == 0;
    }

private:
    int m_fd;
};

// Asks the open descriptor, not the name, so the file checked is the very one then read or
// written, even if the name has changed hands.
bool isOrdinary(int fd) {
    struct stat st {};
    return ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
}

// A write may take fewer bytes than offered, so the rest is offered again from where it stopped:
// of 100 bytes with 60 taken, 40 go to offset + 60. A signal only repeats the call, and a result
// of 0 counts as a failure, or the loop might never end.
bool writeAll(int fd, const char* data, qint64 length, qint64 offset) {
    while (length > 0) {
        const ssize_t n = ::pwrite(fd, data, static_cast<size_t>(length), offset);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        length -= n;
        offset += n;
    }
    return true;
}

} // namespace

void setFaultHook(FaultHook hook) {
    faultHook() = std::move(hook);
}

bool diskWasFull() {
    return diskFull();
}

bool exists(const QString& path) {
    struct stat st {};
    // lstat looks at the name itself, so a link whose target is gone still exists.
    return ::lstat(native(path).constData(), &st) == 0;
}

Entry entryAt(const QString& path) {
    struct stat st {};
    if (::lstat(native(path).constData(), &st) != 0) return Entry::None;
    if (S_ISLNK(st.st_mode)) return Entry::Link;
    if (S_ISREG(st.st_mode)) return Entry::File;
    return S_ISDIR(st.st_mode) ? Entry::Folder : Entry::Other;
}

bool isLink(const QString& path) {
    struct stat st {};
    if (::lstat(native(path).constData(), &st) != 0) return false;
    // The link count matters for ordinary files only: a folder commonly has a count above one
    // without being a second name of anything.
    return S_ISLNK(st.st_mode) || (S_ISREG(st.st_mode) && st.st_nlink > 1);
}

bool clear(const QString& path) {
    const QByteArray name = native(path);
    struct stat st {};
    // Only ENOENT means that nothing stands there; after another error, such as a folder that may
    // not be searched, the name cannot be called clear.
    if (::lstat(name.constData(), &st) != 0) return errno == ENOENT;
    if (fails(Op::Remove, path)) return false;
    // A folder goes only when it is empty: what a player keeps in it is not
    // the game's to delete.
    if (S_ISDIR(st.st_mode)) return ::rmdir(name.constData()) == 0;
    return ::unlink(name.constData()) == 0 || errno == ENOENT;
}

qint64 size(const QString& path) {
    struct stat st {};
    // stat follows a link, unlike the checks above, so a link to an ordinary file gives that
    // file's length.
    if (::stat(native(path).constData(), &st) != 0 || !S_ISREG(st.st_mode)) return -1;
    return st.st_size;
}

std::optional<QByteArray> read(const QString& path, qint64 offset, qint64 length) {
    if (offset < 0 || length < 0) return std::nullopt;
    struct stat named {};
    if (::stat(native(path).constData(), &named) != 0) {
        if (errno == ENOENT) return QByteArray();
        return std::nullopt;
    }
    if (!S_ISREG(named.st_mode)) return std::nullopt;
    // Without blocking all the same: a pipe put at the name since must not
    // hang the game on opening.
    Fd fd(::open(native(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!fd.valid()) {
        if (errno == ENOENT) return QByteArray();
        return std::nullopt;
    }
    if (!isOrdinary(fd.get())) return std::nullopt;
    if (fails(Op::Read, path)) return std::nullopt;
    struct stat st {};
    ::fstat(fd.get(), &st);
    const qint64 available = std::max<qint64>(0, st.st_size - offset);
    QByteArray bytes(static_cast<qsizetype>(std::min(length, available)), Qt::Uninitialized);
    qint64 got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::pread(fd.get(), bytes.data() + got,
                                  static_cast<size_t>(bytes.size() - got), offset + got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::nullopt;
        if (n == 0) break; // the file got shorter meanwhile
        got += n;
    }
    bytes.truncate(static_cast<qsizetype>(got));
    return bytes;
}

bool writeAt(const QString& path, qint64 offset, const QByteArray& bytes) {
    writing();
    if (offset < 0 || fails(Op::Open, path)) return false;
    // A link, or a second name of a file elsewhere, is not written through.
    Fd fd(::open(native(path).constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC,
                 0644));
    if (!fd.valid() || !isOrdinary(fd.get())) return false;
    struct stat st {};
    ::fstat(fd.get(), &st);
    if (st.st_nlink > 1) return false;
    const qint64 oldSize = st.st_size;
    // What the write covers of the old file, to put back if it fails.
    QByteArray before(static_cast<qsizetype>(std::clamp<qint64>(oldSize - offset, 0, bytes.size())),
                      Qt::Uninitialized);
    bool ok = ::pread(fd.get(), before.data(), static_cast<size_t>(before.size()), offset) ==
              static_cast<ssize_t>(before.size());
    if (ok) ok = !fails(Op::Write, path);
    if (ok && oldSize < offset) ok = ::ftruncate(fd.get(), offset) == 0;
    if (ok) ok = writeAll(fd.get(), bytes.constData(), bytes.size(), offset);
    if (!ok) failedBecause();
    // On a failure neither a torn record nor a grown file is left behind.
    const auto putBack = [&](int into) {
        writeAll(into, before.constData(), before.size(), offset);
        if (::ftruncate(into, oldSize) != 0) return;
    };
    if (!ok) putBack(fd.get());
    const bool closed = !fails(Op::Close, path) && fd.close();
    if (ok && !closed) {
        failedBecause();
        Fd again(::open(native(path).constData(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        if (again.valid() && isOrdinary(again.get())) putBack(again.get());
    }
    return ok && closed;
}

bool replace(const QString& path, const QByteArray& bytes) {
    const QByteArray target = native(path);
    // A link at the name is replaced like a file, and what it names is
    // neither looked at nor touched.
    struct stat old {};
    const bool existed = ::lstat(target.constData(), &old) == 0 && !S_ISLNK(old.st_mode);
    writing();
    if (existed && (!S_ISREG(old.st_mode) || ::access(target.constData(), W_OK) != 0)) return false;
    if (fails(Op::Open, path)) return false;

    const QFileInfo info(path);
    QByteArray temp =
        native(info.dir().filePath(QStringLiteral(".") + info.fileName())) + ".XXXXXX";
    Fd fd(::mkostemp(temp.data(), O_CLOEXEC));
    if (!fd.valid()) {
        failedBecause();
        return false;
    }
    ::fchmod(fd.get(), existed ? (old.st_mode & 07777) : 0644);
    bool ok = !fails(Op::Write, path) && writeAll(fd.get(), bytes.constData(), bytes.size(), 0);
    if (ok) ok = !fails(Op::Sync, path) && ::fsync(fd.get()) == 0;
    if (!ok) failedBecause();
    const bool closed = !fails(Op::Close, path) && fd.close();
    if (ok && !closed) failedBecause();
    ok = ok && closed;
    if (ok) {
        ok = !fails(Op::Rename, path) && ::rename(temp.constData(), target.constData()) == 0;
        if (!ok) failedBecause();
    }
    if (!ok) ::unlink(temp.constData());
    if (ok) syncFolder(info.path());
    return ok;
}

bool writeWhole(const QString& path, const QByteArray& bytes) {
    writing();
    if (fails(Op::Open, path) || !clear(path)) return false;
    // Made anew here, or not at all: whatever appeared at the name since is
    // not opened.
    Fd fd(::open(native(path).constData(),
                 O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644));
    if (!fd.valid()) {
        failedBecause();
        return false;
    }
    bool ok = !fails(Op::Write, path) && writeAll(fd.get(), bytes.constData(), bytes.size(), 0);
    if (ok) ok = !fails(Op::Sync, path) && ::fsync(fd.get()) == 0;
    if (!ok) failedBecause();
    const bool closed = !fails(Op::Close, path) && fd.close();
    if (ok && !closed) failedBecause();
    return ok && closed;
}

bool create(const QString& path, const QByteArray& bytes) {
    const QByteArray target = native(path);
    struct stat there {};
    writing();
    if (::lstat(target.constData(), &there) == 0) return false;
    if (fails(Op::Open, path)) return false;
    const QFileInfo info(path);
    QByteArray temp =
        native(info.dir().filePath(QStringLiteral(".") + info.fileName())) + ".XXXXXX";
    Fd fd(::mkostemp(temp.data(), O_CLOEXEC));
    if (!fd.valid()) {
        failedBecause();
        return false;
    }
    // The permissions any new file of the player gets.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd.get(), 0666 & ~mask);
    bool ok = !fails(Op::Write, path) && writeAll(fd.get(), bytes.constData(), bytes.size(), 0);
    if (ok) ok = !fails(Op::Sync, path) && ::fsync(fd.get()) == 0;
    if (!ok) failedBecause();
    const bool closed = !fails(Op::Close, path) && fd.close();
    if (ok && !closed) failedBecause();
    // A link fails where a file is there: the player's own file always wins.
    if (ok && closed) {
        ok = !fails(Op::Rename, path) && ::link(temp.constData(), target.constData()) == 0;
        if (!ok) failedBecause();
    }
    ok = ok && closed;
    ::unlink(temp.constData());
    if (ok) syncFolder(info.path());
    return ok;
}

bool syncFolder(const QString& path) {
    // The path of a bare file name can come out empty, which open would reject; the current folder
    // is meant.
    Fd fd(::open(native(path.isEmpty() ? QStringLiteral(".") : path).constData(),
                 O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return fd.valid() && ::fsync(fd.get()) == 0;
}

bool copy(const QString& from, const QString& to, qint64 limit) {
    const qint64 length = size(from);
    // A missing source has size -1 and fails here; read alone would give an empty array and the
    // copy would be an empty file.
    if (length < 0 || length > limit) return false;
    const auto bytes = read(from, 0, length);
    // A source that got shorter since its size was taken is not copied.
    return bytes && bytes->size() == length && replace(to, *bytes);
}

bool rename(const QString& from, const QString& to) {
    writing();
    if (fails(Op::Rename, to) || ::rename(native(from).constData(), native(to).constData()) != 0) {
        failedBecause();
        return false;
    }
    syncFolder(QFileInfo(to).path());
    return true;
}

bool remove(const QString& path) {
    if (fails(Op::Remove, path)) return false;
    // Unlike clear, this does not take away a folder, not even an empty one.
    return ::unlink(native(path).constData()) == 0 || errno == ENOENT;
}

} // namespace zv::fileio
