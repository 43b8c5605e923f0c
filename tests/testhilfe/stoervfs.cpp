#include "testhilfe/stoervfs.hpp"

#include <sqlite3.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace lexim::testhilfe {

namespace {

// Our file: SQLite's file header with our methods, followed by the system layer's file.
struct Huelle {
    sqlite3_file basis;
};

sqlite3_vfs* system_vfs() { return sqlite3_vfs_find(nullptr); }

sqlite3_file* innen(sqlite3_file* datei) {
    return reinterpret_cast<sqlite3_file*>(reinterpret_cast<char*>(datei) + sizeof(Huelle));
}

const sqlite3_io_methods* methoden(sqlite3_file* datei) { return innen(datei)->pMethods; }

bool schreiben_erlaubt() {
    Stoerplan& plan = stoerplan();
    if (plan.ende_nach == 0) std::_Exit(137);  // no clean-up of any kind, as after a kill
    if (plan.ende_nach > 0) --plan.ende_nach;
    if (plan.voll_nach < 0) return true;
    if (plan.voll_nach == 0) return false;
    --plan.voll_nach;
    return true;
}

int x_close(sqlite3_file* d) { return methoden(d)->xClose(innen(d)); }
int x_read(sqlite3_file* d, void* p, int n, sqlite3_int64 o) { return methoden(d)->xRead(innen(d), p, n, o); }
int x_write(sqlite3_file* d, const void* p, int n, sqlite3_int64 o) {
    if (!schreiben_erlaubt()) {
        if (stoerplan().systemfehler == 0) return SQLITE_FULL;
        errno = stoerplan().systemfehler;  // as the system's write left it
        return SQLITE_IOERR_WRITE;
    }
    return methoden(d)->xWrite(innen(d), p, n, o);
}
int x_truncate(sqlite3_file* d, sqlite3_int64 n) { return methoden(d)->xTruncate(innen(d), n); }
int x_sync(sqlite3_file* d, int f) { return methoden(d)->xSync(innen(d), f); }
int x_file_size(sqlite3_file* d, sqlite3_int64* n) { return methoden(d)->xFileSize(innen(d), n); }
int x_lock(sqlite3_file* d, int n) { return methoden(d)->xLock(innen(d), n); }
int x_unlock(sqlite3_file* d, int n) { return methoden(d)->xUnlock(innen(d), n); }
int x_check_reserved(sqlite3_file* d, int* n) { return methoden(d)->xCheckReservedLock(innen(d), n); }
int x_file_control(sqlite3_file* d, int op, void* p) { return methoden(d)->xFileControl(innen(d), op, p); }
int x_sector_size(sqlite3_file* d) { return methoden(d)->xSectorSize(innen(d)); }
int x_device(sqlite3_file* d) { return methoden(d)->xDeviceCharacteristics(innen(d)); }
int x_shm_map(sqlite3_file* d, int i, int n, int w, void volatile** p) {
    return methoden(d)->xShmMap(innen(d), i, n, w, p);
}
int x_shm_lock(sqlite3_file* d, int o, int n, int f) { return methoden(d)->xShmLock(innen(d), o, n, f); }
void x_shm_barrier(sqlite3_file* d) { methoden(d)->xShmBarrier(innen(d)); }
int x_shm_unmap(sqlite3_file* d, int l) { return methoden(d)->xShmUnmap(innen(d), l); }
int x_fetch(sqlite3_file* d, sqlite3_int64 o, int n, void** p) { return methoden(d)->xFetch(innen(d), o, n, p); }
int x_unfetch(sqlite3_file* d, sqlite3_int64 o, void* p) { return methoden(d)->xUnfetch(innen(d), o, p); }

const sqlite3_io_methods huellmethoden = {
    3,          x_close,       x_read,           x_write,        x_truncate,    x_sync,   x_file_size,
    x_lock,     x_unlock,      x_check_reserved, x_file_control, x_sector_size, x_device, x_shm_map,
    x_shm_lock, x_shm_barrier, x_shm_unmap,      x_fetch,        x_unfetch};

int x_open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* datei, int flags, int* aus_flags) {
    datei->pMethods = nullptr;
    if (stoerplan().schreibgeschuetzt && (flags & SQLITE_OPEN_READWRITE)) {
        flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
    }
    int ergebnis_flags = 0;
    const int code = system_vfs()->xOpen(system_vfs(), name, innen(datei), flags, &ergebnis_flags);
    if (aus_flags) *aus_flags = ergebnis_flags;
    if (code != SQLITE_OK) return code;
    datei->pMethods = &huellmethoden;
    return SQLITE_OK;
}

int x_delete(sqlite3_vfs*, const char* name, int sync) { return system_vfs()->xDelete(system_vfs(), name, sync); }
int x_access(sqlite3_vfs*, const char* name, int art, int* ergebnis) {
    if (stoerplan().schreibgeschuetzt && art == SQLITE_ACCESS_READWRITE) {
        *ergebnis = 0;
        return SQLITE_OK;
    }
    return system_vfs()->xAccess(system_vfs(), name, art, ergebnis);
}
int x_full_pathname(sqlite3_vfs*, const char* name, int n, char* aus) {
    return system_vfs()->xFullPathname(system_vfs(), name, n, aus);
}
int x_randomness(sqlite3_vfs*, int n, char* aus) { return system_vfs()->xRandomness(system_vfs(), n, aus); }
int x_sleep(sqlite3_vfs*, int mikro) { return system_vfs()->xSleep(system_vfs(), mikro); }
int x_current_time(sqlite3_vfs*, double* zeit) { return system_vfs()->xCurrentTime(system_vfs(), zeit); }
int x_last_error(sqlite3_vfs*, int n, char* aus) {
    if (stoerplan().systemfehler && stoerplan().voll_nach == 0) return stoerplan().systemfehler;
    return system_vfs()->xGetLastError(system_vfs(), n, aus);
}
int x_current_time64(sqlite3_vfs*, sqlite3_int64* zeit) { return system_vfs()->xCurrentTimeInt64(system_vfs(), zeit); }

sqlite3_vfs* anlegen() {
    static sqlite3_vfs vfs{};
    sqlite3_vfs* echt = system_vfs();
    vfs.iVersion = 2;
    vfs.szOsFile = static_cast<int>(sizeof(Huelle)) + echt->szOsFile;
    vfs.mxPathname = echt->mxPathname;
    vfs.zName = "lexim-stoerung";
    vfs.xOpen = x_open;
    vfs.xDelete = x_delete;
    vfs.xAccess = x_access;
    vfs.xFullPathname = x_full_pathname;
    vfs.xDlOpen = nullptr;
    vfs.xRandomness = x_randomness;
    vfs.xSleep = x_sleep;
    vfs.xCurrentTime = x_current_time;
    vfs.xGetLastError = x_last_error;
    vfs.xCurrentTimeInt64 = x_current_time64;
    sqlite3_vfs_register(&vfs, 0);
    return &vfs;
}

}  // namespace

Stoerplan& stoerplan() {
    static Stoerplan plan;
    return plan;
}

const char* stoervfs_name() {
    static sqlite3_vfs* vfs = anlegen();
    return vfs->zName;
}

}  // namespace lexim::testhilfe
