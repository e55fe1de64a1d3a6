// Where the locks and sockets of running programs may go: a folder asked
// for, the folders a set of copies apart was given, or else the user's
// usual places, the same whatever else the environment says.
#include "platform/sys/files/RuntimeFolder.h"

#include "support/ScopedEnvironment.h"

#include <gtest/gtest.h>

#include <pwd.h>
#include <sys/utsname.h>
#include <unistd.h>

namespace {

TEST(RuntimeFolder, ChoicesComeFromTheRequestTheSetApartOrTheUserAlone) {
    const passwd* user = ::getpwuid(::getuid());
    ASSERT_NE(user, nullptr);
    utsname names{};
    ASSERT_EQ(::uname(&names), 0);
    const std::vector<std::string> usual{"/tmp/hs730-" + std::to_string(::getuid()),
                                         std::string(user->pw_dir) + "/.cache/hs730/" + names.nodename};
    const struct {
        const char* requested;
        const char* setApart; // HS730_RUNTIME_DIR
        const char* session;  // XDG_RUNTIME_DIR
        const char* home;     // HOME
        std::vector<std::string> choices;
    } cases[] = {
        {"/run/asked", "/apart", "/run/user/7", "/home/x", {"/run/asked"}},
        {"", "/apart/a::/apart/b:", "/run/user/7", "/home/x", {"/apart/a", "/apart/b"}},
        {"", nullptr, "/run/user/7", "/home/x", usual},
        {"", "", nullptr, nullptr, usual},
    };
    for (const auto& c : cases) {
        ScopedEnvironment environment;
        environment.Set("HS730_RUNTIME_DIR", c.setApart);
        environment.Set("XDG_RUNTIME_DIR", c.session);
        environment.Set("HOME", c.home);
        EXPECT_EQ(RuntimeFolderChoices(c.requested), c.choices)
            << c.requested << " " << (c.setApart ? c.setApart : "-");
    }
}

} // namespace
