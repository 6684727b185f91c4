#include "ConnecterToken.h"

namespace {

QVariant toColumn(double expiry)
{
    return expiry == Token::never ? QVariant() : expiry;
}

double toExpiry(const QVariant &column)
{
    return column.isValid() ? column.toDouble() : Token::never;
}

Token tokenFrom(const SqlRow &row)
{
    return {row.text("tkn_access_token"), toExpiry(row.value("tkn_access_token_expired")),
            row.text("tkn_refresh_token"), toExpiry(row.value("tkn_refresh_token_expired"))};
}

} // namespace

bool ConnecterToken::insertToken(const Token &token)
{
    const SqlParameters values{
        {":tkn_access_token", token.tkn_access_token},
        {":tkn_access_token_expired", toColumn(token.tkn_access_token_expired)},
        {":tkn_refresh_token", token.tkn_refresh_token},
        {":tkn_refresh_token_expired", toColumn(token.tkn_refresh_token_expired)},
    };
    return writeAll({{"DELETE FROM ov_tokens"}, insertion("INSERT INTO ov_tokens", values)});
}

std::optional<Token> ConnecterToken::getToken() const
{
    return readOne(tokenFrom, "SELECT * FROM ov_tokens");
}

bool ConnecterToken::clearToken()
{
    return write("DELETE FROM ov_tokens");
}
