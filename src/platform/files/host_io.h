#pragma once

#include <sys/types.h>

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace qelvor {

/// The one call through which file contents are written: pwrite(2) by
/// default. Tests put a function here that fails part-way, to show that a
/// full disk never damages what was on it.
using WriteFunction =
    std::function<ssize_t(int fd, const void* data, std::size_t size, off_t offset)>;

/// pwrite(2) itself, the default WriteFunction.
WriteFunction SystemWrite();

/// The error number users see for a host errno value (file context):
/// ENOENT 53, ENOTDIR 76, ENOSPC/EDQUOT/EFBIG 61, EACCES/EPERM/EROFS/ETXTBSY 70,
/// EIO 57, ENAMETOOLONG/EINVAL/EILSEQ 64, EISDIR/EEXIST/ENOTEMPTY 75,
/// ENXIO/ENODEV/ENOMEDIUM 71; anything else 57 (device I/O error).
int ErrorNumberForErrno(int errnoValue);

/// Throws Failure with the error number of errnoValue.
[[noreturn]] void ThrowForErrno(int errnoValue);

/// Writes all of bytes at offset through write, retrying after EINTR and
/// continuing after partial writes. Returns 0, or the errno of the failure;
/// a write that makes no progress counts as ENOSPC, which is how a full disk
/// shows itself in a short write.
int WriteAllAt(const WriteFunction& write, int fd, std::string_view bytes, off_t offset);

/// Reads size bytes from offset (fewer at the end of the file). Returns 0
/// or the errno of the failure; out receives what was read.
int ReadAt(int fd, std::size_t size, off_t offset, std::string& out);

/// Reads the whole file from offset 0. Returns 0 or the errno.
int ReadWhole(int fd, std::string& out);

/// Every program that writes files calls this at start: a write past the
/// file-size limit (ulimit -f) then fails with EFBIG, a full disk to the
/// user, instead of SIGXFSZ ending the program with the work unsaved.
void LetWritesFailAtFileSizeLimit();

}  // namespace qelvor
