#pragma once

#include "CoreConnecter.h"
#include "Token.h"

/// The tokens of the signed-in account. The table holds at most one pair.
class ConnecterToken : public CoreConnecter
{
public:
    using CoreConnecter::CoreConnecter;

    /// Replaces the stored pair.
    bool insertToken(const Token &token);
    std::optional<Token> getToken() const;
    bool clearToken();
};
