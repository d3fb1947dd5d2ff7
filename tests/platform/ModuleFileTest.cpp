/*
 * Checks that moduleFileName maps a code address to the file holding it: a function here gives the
 * test executable, qVersion gives the Qt Core library, and null gives an empty name. resourceData
 * gives empty data for an unknown resource name.
 */
#include "platform/ModuleFile.h"

#include "platform/Resource.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

int functionOfThisExecutable() {
    return 1;
}

TEST(ModuleFile, NamesTheFileThatHoldsTheAddress) {
    EXPECT_EQ(platform::moduleFileName(reinterpret_cast<const void*>(&functionOfThisExecutable)),
              QFileInfo(QCoreApplication::applicationFilePath()).absoluteFilePath());
    const QString qtCore = platform::moduleFileName(reinterpret_cast<const void*>(&qVersion));
    EXPECT_TRUE(QFileInfo(qtCore).fileName().startsWith(QStringLiteral("libQt6Core")))
        << qtCore.toStdString();
    EXPECT_TRUE(platform::moduleFileName(nullptr).isEmpty());
}

TEST(Resource, AMissingResourceReadsAsEmpty) {
    EXPECT_TRUE(platform::resourceData(QStringLiteral("NO_SUCH_RESOURCE")).isEmpty());
}

} // namespace
