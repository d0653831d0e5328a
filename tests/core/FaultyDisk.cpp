/*
 * Puts a thin layer between SQLite and its default file system. Opening a file opens the real one
 * in the same block of memory, and later calls are passed on to it, except that writes,
 * truncations and syncs may first return an error. The fault is one value shared by all open
 * files, so a test can change it in the middle of a connection. setFault has to run before a
 * database is opened for that database to pass through here.
 */
#include "FaultyDisk.h"

#include <sqlite3.h>

#include <atomic>
#include <cstring>

namespace testing_disk {

namespace {

// Atomic, because SQLite may read it on one thread while a test sets it on another.
std::atomic<Fault> gFault{Fault::None};
// Null until the first setFault, and so also the mark that nothing is installed yet.
sqlite3_vfs* gReal = nullptr;
// Static because SQLite keeps the pointer it is given and does not copy the struct.
sqlite3_vfs gVfs;

// SQLite allocates each file as one block: this struct, then the real file's own data right behind
// it. `base` must stay first, since SQLite's pointer to it is cast back to File.
struct File {
  sqlite3_file base;
  sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

File* self(sqlite3_file* f) { return reinterpret_cast<File*>(f); }

// ReadOnly falls to the default, as it acts when a file is opened and not when it is written.
int writeFault() {
  switch (gFault.load()) {
    case Fault::Full: return SQLITE_FULL;
    case Fault::IoError: return SQLITE_IOERR_WRITE;
    default: return SQLITE_OK;
  }
}

// xOpen zeroes the real part first, so null methods mean there is no real file to close.
int xClose(sqlite3_file* f) { return self(f)->real()->pMethods ? self(f)->real()->pMethods->xClose(self(f)->real()) : SQLITE_OK; }
int xRead(sqlite3_file* f, void* p, int n, sqlite3_int64 o) { return self(f)->real()->pMethods->xRead(self(f)->real(), p, n, o); }
int xWrite(sqlite3_file* f, const void* p, int n, sqlite3_int64 o) {
  // SQLITE_OK is 0, so only a fault returns here, before a byte reaches the real file.
  if (int rc = writeFault()) return rc;
  return self(f)->real()->pMethods->xWrite(self(f)->real(), p, n, o);
}
int xTruncate(sqlite3_file* f, sqlite3_int64 size) {
  if (int rc = writeFault()) return rc;
  return self(f)->real()->pMethods->xTruncate(self(f)->real(), size);
}
int xSync(sqlite3_file* f, int flags) {
  // A full disk fails on writes, not on syncs, so only IoError counts.
  if (gFault.load() == Fault::IoError) return SQLITE_IOERR_FSYNC;
  return self(f)->real()->pMethods->xSync(self(f)->real(), flags);
}
int xFileSize(sqlite3_file* f, sqlite3_int64* size) { return self(f)->real()->pMethods->xFileSize(self(f)->real(), size); }
int xLock(sqlite3_file* f, int l) { return self(f)->real()->pMethods->xLock(self(f)->real(), l); }
int xUnlock(sqlite3_file* f, int l) { return self(f)->real()->pMethods->xUnlock(self(f)->real(), l); }
int xCheckReservedLock(sqlite3_file* f, int* out) { return self(f)->real()->pMethods->xCheckReservedLock(self(f)->real(), out); }
int xFileControl(sqlite3_file* f, int op, void* arg) { return self(f)->real()->pMethods->xFileControl(self(f)->real(), op, arg); }
int xSectorSize(sqlite3_file* f) { return self(f)->real()->pMethods->xSectorSize(self(f)->real()); }
int xDeviceCharacteristics(sqlite3_file* f) { return self(f)->real()->pMethods->xDeviceCharacteristics(self(f)->real()); }
// SQLite uses the four shared-memory calls for WAL mode. They pass straight through, whatever the
// fault.
int xShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** out) {
  return self(f)->real()->pMethods->xShmMap(self(f)->real(), page, size, extend, out);
}
int xShmLock(sqlite3_file* f, int offset, int n, int flags) { return self(f)->real()->pMethods->xShmLock(self(f)->real(), offset, n, flags); }
void xShmBarrier(sqlite3_file* f) { self(f)->real()->pMethods->xShmBarrier(self(f)->real()); }
int xShmUnmap(sqlite3_file* f, int deleteFlag) { return self(f)->real()->pMethods->xShmUnmap(self(f)->real(), deleteFlag); }

// Version 2 (no memory-mapped reads): the shim then never has to hand out pages.
const sqlite3_io_methods kMethods = {2,         xClose,      xRead,         xWrite,       xTruncate,
                                     xSync,     xFileSize,   xLock,         xUnlock,      xCheckReservedLock,
                                     xFileControl, xSectorSize, xDeviceCharacteristics, xShmMap, xShmLock,
                                     xShmBarrier, xShmUnmap,  nullptr,       nullptr};

int xOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
  File* file = self(f);
  std::memset(file->real(), 0, gReal->szOsFile);
  // Only the main database is affected; journals keep their flags. With CREATE gone too, a missing
  // file is not created.
  if (gFault.load() == Fault::ReadOnly && (flags & SQLITE_OPEN_MAIN_DB)) {
    flags &= ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    flags |= SQLITE_OPEN_READONLY;
  }
  const int rc = gReal->xOpen(gReal, name, file->real(), flags, outFlags);
  // Null methods tell SQLite not to call xClose after a failed open.
  file->base.pMethods = rc == SQLITE_OK ? &kMethods : nullptr;
  return rc;
}

}  // namespace

void setFault(Fault fault) {
  if (!gReal) {
    gReal = sqlite3_vfs_find(nullptr);
    // The copy keeps the real functions and their data for all that is not replaced below, such as
    // deleting files.
    gVfs = *gReal;
    gVfs.zName = "faulty-disk";
    gVfs.szOsFile = static_cast<int>(sizeof(File)) + gReal->szOsFile;
    gVfs.xOpen = xOpen;
    // The 1 makes this the default. The real one had to be looked up first, or the search would
    // find this one.
    sqlite3_vfs_register(&gVfs, 1);
  }
  gFault = fault;
}

}  // namespace testing_disk
