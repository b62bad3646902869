#pragma once

// What the companion app's install is told to use in tests: a small payload
// with the app's file names, the program's own resources folder, and the two
// downloads served by the simulated Move.

#include "companion/native_app_installer.h"

#include <QTemporaryDir>

#include <filesystem>
#include <string>

namespace keyferry::test {

class AppSources {
public:
    AppSources();

    std::filesystem::path payload() const;
    std::filesystem::path resources() const;

    // Serves the bytes at the address of the real setting that ends in `name`
    // ("rmpp_entware.sh" or "bootstrap.sh"), with their own digest.
    static companion::Download serve(const std::string& bytes, const std::string& name);

    companion::InstallSources sources;

private:
    QTemporaryDir m_dir;
};

} // namespace keyferry::test
