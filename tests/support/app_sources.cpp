/*
 * Lays out in a temporary folder what the companion app's install reads: the real resource files
 * and a payload of small made-up ones. The two installer scripts are put where the simulated
 * tablet serves them, and serve() returns the address and SHA-256 digest that go with each.
 */
#include "support/app_sources.h"

#include "support/sim.h"
#include "support/temp_home.h"

#include <QCryptographicHash>

namespace keyferry::test {

namespace app = companion;

AppSources::AppSources()
{
    const std::filesystem::path realResources = resourceBaseDir() / "resources";
    for (const char* name : {"xochitl-nowatchdog.conf", "rm-emergency-override.conf", "keyferry-xovi.service",
                             "keyferry-xovi-autostart.sh"})
        writeFile(resources() / name, readFile(realResources / name));
    // The length 8 is given because the literal holds a NUL, where a plain std::string would stop.
    for (const auto& [folder, files] : app::appFiles())
        for (const auto& name : files)
            writeFile(payload() / folder / name,
                      name == "resources.rcc" ? std::string("qres\r\n\0\1", 8) : "content of " + name + "\n");
    sources.dataDir = m_dir.path().toStdString();
    sources.entware = serve(readFile(sim::path("/sim/tools/entware-installer.sh")), "rmpp_entware.sh");
    sources.vellum = serve(readFile(sim::path("/sim/tools/vellum-bootstrap.sh")), "bootstrap.sh");
}

std::filesystem::path AppSources::payload() const
{
    return std::filesystem::path(m_dir.path().toStdString()) / "nativeapp";
}

std::filesystem::path AppSources::resources() const
{
    return std::filesystem::path(m_dir.path().toStdString()) / "resources";
}

app::Download AppSources::serve(const std::string& bytes, const std::string& name)
{
    writeFile(sim::path("/sim/state/wget/files/" + name), bytes);
    // Any name but bootstrap.sh gets the Entware address.
    const std::string url(name == "bootstrap.sh" ? app::VELLUM_BOOTSTRAP_URL : app::ENTWARE_INSTALLER_URL);
    // The digest is taken from the bytes served, so changed bytes still match it.
    const std::string digest =
        QCryptographicHash::hash(QByteArray::fromStdString(bytes), QCryptographicHash::Sha256)
            .toHex()
            .toStdString();
    return {url, digest};
}

} // namespace keyferry::test
