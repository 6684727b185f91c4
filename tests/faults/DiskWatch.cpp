/*
 * Defines write(), pwrite64(), rename() and unlink() for the program that links it. Each asks the
 * watch of the calling thread first, and then either makes the system call or fails with ENOSPC. A
 * DiskWatch enters itself in a thread-local pointer when it is made and clears it when it is
 * destroyed, so other threads and calls outside its lifetime pass straight through.
 */
#include "DiskWatch.h"

#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// There is room for one watch per thread. A second one would take the place of the first, and
// destroying either clears the pointer.
thread_local const DiskWatch *watch = nullptr;

bool isAllowed(const DiskChange &change)
{
    if (!watch || watch->allows(change))
        return true;
    errno = ENOSPC;
    return false;
}

/// `offset` is negative for a write at the file's own position.
bool mayWrite(int descriptor, size_t count, off64_t offset)
{
    struct stat64 file = {};
    // Pipes, sockets and terminals take no room on the disk, so only regular files are asked
    // about.
    if (!watch || fstat64(descriptor, &file) != 0 || !S_ISREG(file.st_mode))
        return true;

    // Moving by 0 from the current position only reads that position.
    if (offset < 0)
        offset = lseek64(descriptor, 0, SEEK_CUR);
    // The link in /proc gives the path behind a descriptor. In a file of 100 bytes, 20 bytes at 80
    // end at 100 and need no room, while 20 bytes at 90 end at 110 and do.
    return isAllowed({.path = QFile::symLinkTarget(QString("/proc/self/fd/%1").arg(descriptor)),
                      .needsRoom = offset + off64_t(count) > file.st_size});
}

} // namespace

// The folder has to exist: canonicalFilePath() is empty for a missing one, and every path starts
// with an empty text. Links are resolved because the paths from /proc are resolved too.
DiskWatch::DiskWatch(const QString &folder, std::function<bool(const DiskChange &)> allows)
    : m_folder(QFileInfo(folder).canonicalFilePath())
    , m_allows(std::move(allows))
{
    watch = this;
}

DiskWatch::~DiskWatch()
{
    watch = nullptr;
}

bool DiskWatch::allows(const DiskChange &change) const
{
    return !change.path.startsWith(m_folder) || m_allows(change);
}

extern "C" {

ssize_t write(int descriptor, const void *bytes, size_t count)
{
    // Goes to the kernel directly, since a call to write() would come back to this function.
    return mayWrite(descriptor, count, -1) ? syscall(SYS_write, descriptor, bytes, count) : -1;
}

ssize_t pwrite64(int descriptor, const void *bytes, size_t count, off64_t offset)
{
    return mayWrite(descriptor, count, offset)
               ? syscall(SYS_pwrite64, descriptor, bytes, count, offset)
               : -1;
}

int rename(const char *from, const char *to) noexcept
{
    // renameat() is not replaced here, so this does not call itself. Only the target is asked
    // about.
    return isAllowed({to}) ? renameat(AT_FDCWD, from, AT_FDCWD, to) : -1;
}

int unlink(const char *path) noexcept
{
    return isAllowed({path}) ? unlinkat(AT_FDCWD, path, 0) : -1;
}

} // extern "C"
