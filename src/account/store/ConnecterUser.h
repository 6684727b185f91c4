#pragma once

#include "CoreConnecter.h"
#include "User.h"

/// The signed-in account. The table holds at most one.
class ConnecterUser : public CoreConnecter
{
public:
    using CoreConnecter::CoreConnecter;

    /// Replaces the stored account. Its last login becomes the present, in whole seconds.
    bool insertUser(const User &user);
    std::optional<User> readUser() const;
    bool clearUser();
    bool updateUserActivation(int userId);
};
