// The single-instance lock: held while a copy runs, free after it ends, even
// when it ended without releasing, and separate per executable name.
#include "platform/single_instance.h"

#include "support/core/temp_folder.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

TEST(SingleInstance, SecondLockOfTheSameNameFailsUntilTheFirstIsReleased) {
    CTempFolder folder;
    CSingleInstance first("quillant", folder.Path());
    CSingleInstance second("quillant", folder.Path());
    CSingleInstance other("quillant-copy", folder.Path());
    ASSERT_TRUE(first.Lock());
    EXPECT_FALSE(second.Lock());
    EXPECT_TRUE(other.Lock()); // another file name does not exclude
    first.Unlock();
    EXPECT_TRUE(second.Lock());
}

TEST(SingleInstance, LockOfACopyThatEndedAbnormallyIsFree) {
    CTempFolder folder;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        CSingleInstance held("quillant", folder.Path());
        _exit(held.Lock() ? 0 : 1); // ends without unlocking
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    CSingleInstance next("quillant", folder.Path());
    EXPECT_TRUE(next.Lock());
}

TEST(SingleInstance, FolderThatCannotHoldTheLockDoesNotKeepTheToolFromStarting) {
    CSingleInstance nowhere("quillant", "/nonexistent-folder/for/locks");
    EXPECT_TRUE(nowhere.Lock());
    EXPECT_FALSE(nowhere.IsLocked());
}
