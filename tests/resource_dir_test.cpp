// Where the program finds its data: beside an installed program, or in the
// data its build staged only for a build that runs from its own build tree.
#include "host/resource_dir.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace keyferry {
namespace {

namespace fs = std::filesystem;

fs::path ownFolder()
{
    return fs::path(QCoreApplication::applicationDirPath().toStdU16String());
}

TEST(ResourceDir, ABuildInItsOwnTreeReadsWhatItStagedThere)
{
    const fs::path data = resourceBaseDirFor(ownFolder());
    EXPECT_TRUE(fs::is_regular_file(data / "resources" / "bt-keyboard.sh")) << data;
    EXPECT_TRUE(fs::is_regular_file(data / "nativeapp" / "resources.rcc")) << data;
    EXPECT_EQ(resourceBaseDir(), data);
    // The build writes nothing beside the sources.
    EXPECT_FALSE(fs::exists(fs::path(KEYFERRY_SOURCE_DIR) / "nativeapp" / "resources.rcc"));
}

TEST(ResourceDir, AProgramElsewhereNeverReadsTheSourceTree)
{
    const fs::path source = resourceBaseDirFor(ownFolder());
    QTemporaryDir elsewhere;
    const fs::path bin = fs::path(elsewhere.path().toStdString()) / "bin";
    fs::create_directories(bin);
    const fs::path installed = (bin / ".." / "share" / "keyferry").lexically_normal();

    // Without data of its own it has none: the source tree's path may be anybody's.
    EXPECT_EQ(resourceBaseDirFor(bin), installed);
    EXPECT_NE(resourceBaseDirFor(bin), source);

    fs::create_directories(installed);
    EXPECT_EQ(resourceBaseDirFor(bin), installed);
}

} // namespace
} // namespace keyferry
