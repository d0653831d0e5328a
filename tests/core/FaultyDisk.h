#pragma once
// A disk for SQLite that fails on request: wraps the default file system of the test process
// so the settings store meets a full disk, an I/O error or a read-only file exactly when a
// test wants it.
namespace testing_disk {

enum class Fault { None, Full, IoError, ReadOnly };

// Installs the faulty disk as SQLite's default (once per process) and sets what it does
// from now on. ReadOnly applies to files opened after it is set.
void setFault(Fault fault);

}  // namespace testing_disk
