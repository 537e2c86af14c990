// Workstation commands of the general module: the event log of users on workstations and the
// hardware and system data each workstation reports about itself.

#include "server/commands/Equipamento.h"

#include "server/access/Sessions.h"
#include "server/core/RequestSession.h"
#include "server/core/ServerCore.h"

#include <sodium.h>

#include <optional>

namespace vx::server {

namespace {

const QString SecretKey = QStringLiteral("hmac_senha_log_equipamento");

// The installation's key, made at its first use. Workstations log in at the same time on a
// fresh installation: each offers a key of its own, the first stored stays (insert-if-absent,
// the same statement on both backends), and every one then reads the key that stayed.
QByteArray installationSecret(Database &db)
{
    auto stored = [&db]() -> std::optional<QByteArray> {
        const OpenResult r = db.query(QStringLiteral("SELECT Valor FROM VX_Configuracao_Servidor WHERE Chave = ?"), {},
                                      {Value(SecretKey)});
        if (r.rows.empty() || r.rows[0][0].isNull())
            return std::nullopt;
        const QByteArray key = QByteArray::fromHex(r.rows[0][0].toString().toLatin1());
        if (key.size() != crypto_auth_hmacsha256_KEYBYTES)
            throw DatabaseError(QStringLiteral("A chave \"%1\" das configurações do servidor está corrompida.").arg(SecretKey));
        return key;
    };
    if (const auto key = stored())
        return *key;
    QByteArray offered(crypto_auth_hmacsha256_KEYBYTES, '\0');
    randombytes_buf(offered.data(), size_t(offered.size()));
    db.execute(QStringLiteral("INSERT INTO VX_Configuracao_Servidor (Chave, Valor) VALUES (?, ?) ON CONFLICT (Chave) DO NOTHING"),
               {Value(SecretKey), Value(QString::fromLatin1(offered.toHex()))});
    if (const auto key = stored())
        return *key;
    throw DatabaseError(QStringLiteral("A chave \"%1\" das configurações do servidor não foi gravada.").arg(SecretKey));
}

// The text cut to the width the table declares for the column (texts of unbounded columns
// pass whole), so a long report never costs the whole row.
QString fitted(Database &db, const QString &table, const QString &column, const QString &text)
{
    for (const TableColumn &c : db.tableColumns(table))
        if (c.name.compare(column, Qt::CaseInsensitive) == 0)
            return c.size > 0 && (c.type == FieldType::String || c.type == FieldType::FixedString) ? text.left(c.size) : text;
    return text;
}

// A session reports about the workstation it runs on only: the one its first report named.
// The server's own calls (no session) report for any.
void requireOwnWorkstation(CommandContext &ctx, const QString &equipamento)
{
    const QString sessao = requestSession().sessao;
    if (!ctx.hasSession() || sessao.isEmpty())
        return;
    if (!sessions::onWorkstation(ctx.db(), sessao, equipamento))
        ctx.refuse(QStringLiteral("O equipamento \"%1\" não é o desta sessão.").arg(equipamento));
}

// "gravar_log_equipamento": one event line; the password, when sent, only as its digest.
QString gravarLogEquipamento(CommandContext &ctx)
{
    const QString table = QStringLiteral("CA_Entidade_Equipamento_Log");
    const auto idEntidade = ctx.wholeIfValid("id_entidade");
    if (!idEntidade)
        ctx.refuse(QStringLiteral("Usuário inválido: \"%1\".").arg(ctx.text("id_entidade").trimmed()));
    const QString now = dateTimeValue(ctx.serverNow()).text();
    const QString equipamento = fitted(ctx.db(), table, "ID_Equipamento", ctx.text("id_equipamento").trimmed());
    requireOwnWorkstation(ctx, equipamento);
    NamedValues row;
    ctx.transaction([&] {
        const QString senha = ctx.text("senha_entidade"); // no password came with the event: null
        row = ctx.insert(table, {"ID_Equipamento", "ID_Entidade", "Descricao_Evento", "Data_Hora_Evento", "Senha_Entidade"},
                         {Value(equipamento), Value(*idEntidade),
                          Value(fitted(ctx.db(), table, "Descricao_Evento", ctx.text("descricao_evento").trimmed())), Value(now),
                          senha.trimmed().isEmpty() ? Value() : Value(passwordLogDigest(ctx.db(), senha))});
    });
    return ctx.reply().add("id_log", row.empty() ? QString() : row.front().second.toString());
}

// "atualizar_dados_equipamento": the workstation's row takes the data it reports; a
// workstation not registered yet is added, not available until an administrator says so.
QString atualizarDadosEquipamento(CommandContext &ctx)
{
    const QString table = QStringLiteral("CA_Equipamento");
    const QString id = ctx.text("id_equipamento").trimmed();
    if (id.isEmpty())
        ctx.refuse(QStringLiteral("Equipamento não informado."));

    static const std::pair<const char *, const char *> fields[] = {
        {"hostname", "Hostname"},
        {"processador", "Processador"},
        {"modelo_computador", "Modelo_Computador"},
        {"service_tag", "Service_Tag"},
        {"endereco_ip", "Endereco_IP"},
        {"sistema_operacional", "Sistema_Operacional"},
        {"servicepack", "ServicePack"},
        {"arquitetura_sistema", "Arquitetura_Sistema"},
        {"usuario_dominio", "Usuario_Dominio"},
        {"dominio", "Dominio"},
        {"memoria_disponivel", "Memoria_Disponivel"},
        {"tamanho_hd", "Tamanho_HD"},
        {"macaddress", "MacAddress"},
    };
    QStringList columns;
    std::vector<Value> values;
    for (const auto &[element, column] : fields) {
        columns << QString::fromLatin1(column);
        values.emplace_back(fitted(ctx.db(), table, columns.back(), ctx.text(QString::fromLatin1(element)).trimmed()));
    }
    const QString key = fitted(ctx.db(), table, "ID_Equipamento", id);
    requireOwnWorkstation(ctx, key);
    ctx.transaction([&] {
        ctx.upsert(table, {"ID_Equipamento"}, {Value(key)}, columns, values, {"Descricao_Equipamento", "Disponivel"},
                   {Value(fitted(ctx.db(), table, "Descricao_Equipamento", id)), Value("N")});
    });
    return ctx.reply().add("id_equipamento", key);
}

} // namespace

QString passwordLogDigest(Database &db, const QString &password)
{
    if (sodium_init() < 0)
        throw DatabaseError(QStringLiteral("Não foi possível iniciar a biblioteca de criptografia."));
    const QByteArray key = installationSecret(db);
    const QByteArray text = password.trimmed().toUpper().toUtf8();
    unsigned char mac[crypto_auth_hmacsha256_BYTES];
    crypto_auth_hmacsha256(mac, reinterpret_cast<const unsigned char *>(text.constData()), quint64(text.size()),
                           reinterpret_cast<const unsigned char *>(key.constData()));
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(mac), sizeof mac).toHex());
}

void registerCommands_Equipamento(ServerCore &core)
{
    core.commands().add("Geral", "gravar_log_equipamento", gravarLogEquipamento);
    core.commands().add("Geral", "atualizar_dados_equipamento", atualizarDadosEquipamento);
    // The installation's secrets, and the log's passwords kept as their keyed digests.
    core.serverOnly().addTable("VX_Configuracao_Servidor");
    core.serverOnly().addSecretColumn("CA_Entidade_Equipamento_Log", "Senha_Entidade",
                                      [](Database &db, const QString &text) { return Value(passwordLogDigest(db, text)); });
}

} // namespace vx::server
