// A temporary folder for one test, removed with everything in it at the end, and the
// helpers to put bytes in and take them out of its files.
#pragma once

#include "win/codepage.h"

#include <string>

class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    // The UTF-8 path and the wide path of `name` in the folder.
    std::string Path(const std::string& name) const;
    std::wstring WidePath(const std::string& name) const;

    void WriteBytes(const std::string& name, const std::string& bytes) const;
    std::string ReadBytes(const std::string& name) const;
    bool Exists(const std::string& name) const;

private:
    std::string root_;
};

// Makes `codePage` the active one for a scope.
class ScopedCodePage {
public:
    explicit ScopedCodePage(UINT codePage);
    ScopedCodePage(const ScopedCodePage&) = delete;
    ScopedCodePage& operator=(const ScopedCodePage&) = delete;
    ~ScopedCodePage();

private:
    UINT previous_;
};
