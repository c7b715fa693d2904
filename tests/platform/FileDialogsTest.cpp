#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "platform/FileDialogs.h"

TEST(FileDialogsTest, DialogsStartInTheProjectFolder) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString progetto = dir.path() + "/prova.zrq";
    // A project file names its folder; a folder names itself.
    SetCartellaDialoghi(progetto.toStdString());
    EXPECT_EQ(QString::fromStdString(CartellaDialoghi()), QFileInfo(dir.path()).absoluteFilePath());
    QDir(dir.path()).mkdir("_relazione");
    SetCartellaDialoghi((dir.path() + "/_relazione").toStdString());
    EXPECT_EQ(QString::fromStdString(CartellaDialoghi()), QFileInfo(dir.path() + "/_relazione").absoluteFilePath());
    // A folder that went away: the home folder, never the working folder.
    SetCartellaDialoghi((dir.path() + "/sparita/x.zrq").toStdString());
    EXPECT_EQ(QString::fromStdString(CartellaDialoghi()), QDir::homePath());
}
