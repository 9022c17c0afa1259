#pragma once
// The advisory lock a client program takes on its data folder (<folder>/.lock, flock) before it
// creates the store, so two clients never share one folder: the store itself takes no lock. The
// lock lasts as long as the object, and it ends with the process however that ends.
#include <string>

class DataFolderLock {
public:
    enum class Status {
        Held,    // this object holds the folder
        InUse,   // another client holds it
        Failed,  // the folder or its lock file could not be made or opened (see error())
    };

    // Makes the folder when it is missing and tries the lock once, without waiting.
    explicit DataFolderLock(const std::string& dataDir);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    Status status() const { return status_; }
    bool held() const { return status_ == Status::Held; }
    // What failed, with the system error; empty unless the status is Failed.
    const std::string& error() const { return error_; }

    static constexpr const char* FileName = ".lock";

private:
    int fd_ = -1;
    Status status_ = Status::Failed;
    std::string error_;
};
