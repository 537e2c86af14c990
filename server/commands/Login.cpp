// Login commands of the general module: the access data of a user, his menu in a company,
// his password change, and the yes/no checks of typed passwords. Passwords are kept only as
// salted slow hashes of the trimmed, upper-cased text (the comparisons the login rules make
// ignore case and blanks at either end); the access data carries a session token instead of
// the password, which the client sends back where it would send the password.

#include "server/access/Sessions.h"
#include "server/commands/Equipamento.h"
#include "server/core/Password.h"
#include "server/core/ServerCore.h"

#include <QDateTime>
#include <QDomDocument>

namespace vx::server {

namespace {

QString normalized(const QString &password) { return password.trimmed().toUpper(); }

// Hashes are of the normalised text. Every refused login costs exactly one slow check,
// whatever the login (existing, unknown, without a password, typed in any case), so how
// long a refusal takes tells nothing.
const QString &nobodysHash()
{
    static const QString dummy = hashPassword(QStringLiteral("VX-NINGUEM"));
    return dummy;
}

bool passwordMatches(const QString &typed, const Value &stored)
{
    const QString hash = stored.isNull() ? QString() : stored.toString().trimmed();
    if (hash.isEmpty()) {
        verifyPassword(normalized(typed), nobodysHash());
        return false;
    }
    return verifyPassword(normalized(typed), hash);
}

// A new session of the user, opened with password: its credential (the only copy).
QString openSession(CommandContext &ctx, qint64 idEntidade, const QString &password)
{
    return sessions::open(ctx.db(), idEntidade, 0, Value(passwordLogDigest(ctx.db(), password)), ctx.serverNow());
}

// A password check that takes as long as a real one, for a login no active user has: how
// long a refusal takes must not tell which logins exist.
void checkAgainstNobody(const QString &typed)
{
    verifyPassword(normalized(typed), nobodysHash());
}

// The active users whose login is this one (blanks at either end and case aside).
OpenResult usersByLogin(CommandContext &ctx, const QString &login, const QString &columns)
{
    return ctx.query(QStringLiteral("SELECT %1 FROM CA_Entidade WHERE UPPER(TRIM(Login_Entidade)) = ?").arg(columns),
                     {Value(login.trimmed().toUpper())});
}

// "verificar_acesso": the access data when the login and the password (or a session token
// of that user) match; the empty reply otherwise.
QString verificarAcesso(CommandContext &ctx)
{
    const QString login = ctx.text("login");
    const QString senha = ctx.text("senha");
    if (login.trimmed().isEmpty() || senha.trimmed().isEmpty()) {
        if (!login.trimmed().isEmpty())
            ctx.withoutConnection([&] { checkAgainstNobody(senha); });
        return {};
    }
    const OpenResult users = usersByLogin(ctx, login, "ID_Entidade, Descricao_Entidade, Login_Entidade, Senha_Entidade, Entidade_Ativa");
    const QDateTime now = ctx.serverNow();
    bool checked = false;
    for (const Row &u : users.rows) {
        if (u[4].toString().trimmed() == QLatin1String("N"))
            continue;
        const qint64 id = u[0].toInt();
        QString token;
        // A credential of a live session of the user re-opens his access data (a change of
        // company); otherwise the password, checked outside any transaction (slow hash).
        const std::optional<sessions::Session> session = sessions::active(ctx.db(), senha.trimmed(), now);
        if (session && session->entidade == id) {
            token = senha.trimmed();
        } else {
            checked = true;
            bool matches = false;
            ctx.withoutConnection([&] { matches = passwordMatches(senha, u[3]); });
            if (matches)
                ctx.transaction([&] { token = openSession(ctx, id, senha); });
        }
        if (token.isEmpty())
            continue;

        Reply reply = ctx.reply();
        reply.add("id_entidade", id).add("descricao_entidade", u[1].toString()).add("login_entidade", u[2].toString());
        reply.add("senha_entidade", token);
        const OpenResult companies = ctx.query("SELECT E.ID_Empresa, P.Razao_Social_Empresa FROM CA_Entidade_Empresa E "
                                               "JOIN PG_Empresa P ON P.ID_Empresa = E.ID_Empresa "
                                               "WHERE E.ID_Entidade = ? AND E.Acesso_Permitido = 'S' ORDER BY E.ID_Empresa",
                                               {Value(id)});
        for (const Row &c : companies.rows)
            reply.open("empresa").add("id_empresa", c[0].toInt()).add("razao_social_empresa", c[1].toString()).close();
        return reply;
    }
    if (!checked)
        ctx.withoutConnection([&] { checkAgainstNobody(senha); });
    return {};
}

// "select_menu": the user's representatives and granted menu items in the company; the
// empty reply when no item is granted there.
QString selectMenu(CommandContext &ctx)
{
    const auto empresa = ctx.wholeIfValid("empresa");
    const auto entidade = ctx.wholeIfValid("entidade");
    if (!empresa || !entidade)
        return {};
    const OpenResult menus = ctx.query("SELECT M.Nome_Menu FROM CA_Modulo_Menu_Entidade G JOIN CA_Menu M ON M.ID_Menu = G.ID_Menu "
                                       "WHERE G.ID_Empresa = ? AND G.ID_Entidade = ? AND G.Acesso_Permitido = 'S' ORDER BY M.ID_Menu",
                                       {Value(*empresa), Value(*entidade)});
    if (menus.rows.empty())
        return {};
    const OpenResult reps = ctx.query("SELECT ID_Representante FROM CA_Entidade_Empresa_Representante WHERE ID_Empresa = ? "
                                      "AND ID_Entidade = ? ORDER BY ID_Representante",
                                      {Value(*empresa), Value(*entidade)});
    Reply reply = ctx.reply();
    for (const Row &r : reps.rows)
        reply.open("representante").add("id_representante", r[0].toInt()).close();
    for (const Row &m : menus.rows)
        reply.add("nome_do_menu_no_bd", m[0].toString());
    return reply;
}

// "alterar_senha_entidade": stores the new password's hash; earlier sessions of the user no
// longer open his access data. The reply carries the token of a new session.
QString alterarSenhaEntidade(CommandContext &ctx)
{
    const auto id = ctx.wholeIfValid("id_entidade");
    if (!id)
        ctx.refuse(QStringLiteral("Usuário inválido: \"%1\".").arg(ctx.text("id_entidade")));
    const QString senha = ctx.text("senha_entidade");
    if (senha.trimmed().isEmpty())
        ctx.refuse(QStringLiteral("A nova senha não pode ser vazia."));
    QString token;
    const QString hash = hashPassword(normalized(senha)); // before the transaction, which holds the writer
    ctx.transaction([&] {
        if (ctx.execute("UPDATE CA_Entidade SET Senha_Entidade = ? WHERE ID_Entidade = ?", {Value(hash), Value(*id)}) == 0)
            ctx.refuse(QStringLiteral("Usuário %1 não encontrado.").arg(*id));
        sessions::endAllOf(ctx.db(), *id);
        token = openSession(ctx, *id, senha);
    });
    return ctx.reply().add("senha_entidade", token);
}

// "verificar_senha_entidade": whether the typed text is the password of the user of that login.
QString verificarSenhaEntidade(CommandContext &ctx)
{
    const QString senha = ctx.text("senha");
    bool matches = false;
    for (const Row &u : usersByLogin(ctx, ctx.text("login"), "Senha_Entidade").rows)
        matches = matches || passwordMatches(senha, u[0]);
    return ctx.reply().yesNo("senha_confere", matches);
}

// "verificar_historico_senha_entidade": whether the typed text was logged as the user's
// password within the last 90 days.
QString verificarHistoricoSenhaEntidade(CommandContext &ctx)
{
    const auto id = ctx.wholeIfValid("id_entidade");
    const QString senha = ctx.text("senha");
    if (!id || senha.trimmed().isEmpty())
        return ctx.reply().yesNo("senha_utilizada", false);
    const QDateTime now = ctx.serverNow();
    const bool used = ctx.exists("SELECT COUNT(*) FROM CA_Entidade_Equipamento_Log WHERE ID_Entidade = ? AND Data_Hora_Evento >= ? "
                                 "AND Data_Hora_Evento <= ? AND Senha_Entidade = ?",
                                 {Value(*id), dateTimeValue(now.addDays(-90)), dateTimeValue(now),
                                  Value(passwordLogDigest(ctx.db(), senha))});
    return ctx.reply().yesNo("senha_utilizada", used);
}

// "verificar_senha_expirada": expired when fewer than two distinct passwords of the user were
// logged within the last 30 days. Who is spared (user parameter, production resource) is the
// client's part.
QString verificarSenhaExpirada(CommandContext &ctx)
{
    const auto id = ctx.wholeIfValid("id_entidade");
    if (!id)
        return ctx.reply().yesNo("senha_expirada", false);
    const qint64 distinct = ctx.scalar("SELECT COUNT(DISTINCT Senha_Entidade) FROM CA_Entidade_Equipamento_Log WHERE ID_Entidade = ? "
                                       "AND Senha_Entidade IS NOT NULL AND Data_Hora_Evento >= ?",
                                       {Value(*id), dateTimeValue(ctx.serverNow().addDays(-30))})
                                .toInt();
    return ctx.reply().yesNo("senha_expirada", distinct < 2);
}

// "verificar_impressao_digital_entidade": whether the text read is the user's fingerprint password.
QString verificarImpressaoDigitalEntidade(CommandContext &ctx)
{
    bool matches = false;
    if (const auto id = ctx.wholeIfValid("id_entidade")) {
        const OpenResult r = ctx.query("SELECT Senha_Impressao_Digital FROM CA_Entidade WHERE ID_Entidade = ?", {Value(*id)});
        matches = !r.rows.empty() && passwordMatches(ctx.text("senha"), r.rows[0][0]);
    }
    return ctx.reply().yesNo("validacao_ok", matches);
}

// Workstation events sent with a session token are logged with the digest of the password
// that session was opened with; any other text is logged as the password it is.
CommandHandler logWithSessions(CommandHandler original)
{
    return [original = std::move(original)](CommandContext &ctx) -> QString {
        QDomElement senha = ctx.root().firstChildElement("senha_entidade");
        const auto id = ctx.wholeIfValid("id_entidade");
        if (senha.isNull() || !id)
            return original(ctx);
        const std::optional<sessions::Session> session = sessions::find(ctx.db(), senha.text().trimmed());
        if (!session || session->entidade != *id)
            return original(ctx);
        ctx.root().removeChild(senha);
        const QString reply = original(ctx);
        QDomDocument doc;
        if (!doc.setContent(reply))
            return reply;
        bool ok = false;
        const qint64 idLog = doc.documentElement().firstChildElement("id_log").text().toLongLong(&ok);
        if (ok)
            ctx.execute("UPDATE CA_Entidade_Equipamento_Log SET Senha_Entidade = ? WHERE ID_Log = ?", {session->passwordDigest, Value(idLog)});
        return reply;
    };
}

} // namespace

void registerCommands_Login(ServerCore &core)
{
    const QString geral = QStringLiteral("Geral");
    core.commands().add(geral, "verificar_acesso", verificarAcesso);
    core.commands().add(geral, "select_menu", selectMenu);
    core.commands().add(geral, "alterar_senha_entidade", alterarSenhaEntidade);
    core.commands().add(geral, "verificar_senha_entidade", verificarSenhaEntidade);
    core.commands().add(geral, "verificar_historico_senha_entidade", verificarHistoricoSenhaEntidade);
    core.commands().add(geral, "verificar_senha_expirada", verificarSenhaExpirada);
    for (const QString &module : {geral, QStringLiteral("SFI")})
        core.commands().add(module, "verificar_impressao_digital_entidade", verificarImpressaoDigitalEntidade);
    // The login sessions, and the users' three passwords kept as slow hashes.
    core.serverOnly().addTable("VX_Sessao_Entidade");
    for (const char *column : {"Senha_Entidade", "Senha_Impressao_Digital", "Senha_Coletor_de_Dados"})
        core.serverOnly().addSecretColumn("CA_Entidade", column,
                                          [](Database &, const QString &text) { return Value(hashPassword(normalized(text))); });
    // The workstation log is registered before this file (the build registers in file-name
    // order); its events learn here to take a session token in place of the password.
    if (const CommandHandler *log = core.commands().find(geral, QStringLiteral("gravar_log_equipamento")))
        core.commands().add(geral, QStringLiteral("gravar_log_equipamento"), logWithSessions(*log));
}

} // namespace vx::server
