// Workstation commands of the general module: the event log of users on workstations and the
// hardware and system data each workstation reports about itself.

#include "server/commands/Equipamento.h"

#include "server/commands/Commands.h"
#include "server/core/ServerCore.h"

#include <sodium.h>

namespace vx::server {

namespace {

const QString SecretKey = QStringLiteral("hmac_senha_log_equipamento");

QByteArray installationSecret(Database &db)
{
    const OpenResult r = db.query(QStringLiteral("SELECT Valor FROM VX_Configuracao_Servidor WHERE Chave = ?"), {},
                                  {Value(SecretKey)});
    if (!r.rows.empty() && !r.rows[0][0].isNull()) {
        const QByteArray key = QByteArray::fromHex(r.rows[0][0].toString().toLatin1());
        if (key.size() == crypto_auth_hmacsha256_KEYBYTES)
            return key;
        throw DatabaseError(QStringLiteral("A chave \"%1\" das configurações do servidor está corrompida.").arg(SecretKey));
    }
    QByteArray key(crypto_auth_hmacsha256_KEYBYTES, '\0');
    randombytes_buf(key.data(), size_t(key.size()));
    db.execute(QStringLiteral("INSERT INTO VX_Configuracao_Servidor (Chave, Valor) VALUES (?, ?)"),
               {Value(SecretKey), Value(QString::fromLatin1(key.toHex()))});
    return key;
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

QString serverNowText(CommandContext &ctx)
{
    const OpenResult r = ctx.core.select(QStringLiteral("Select GetDate()"));
    return r.rows.empty() ? QString() : r.rows[0][0].toString().left(19);
}

// "gravar_log_equipamento": one event line; the password, when sent, only as its digest.
QString gravarLogEquipamento(CommandContext &ctx)
{
    const QString table = QStringLiteral("CA_Entidade_Equipamento_Log");
    bool ok = false;
    const QString idText = ctx.text(QStringLiteral("id_entidade")).trimmed();
    const qint64 idEntidade = idText.toLongLong(&ok);
    if (!ok)
        return rejection(ctx.command, QStringLiteral("Usuário inválido: \"%1\".").arg(idText));

    Value senha; // null when no password came with the event
    const QDomElement senhaElement = ctx.root.firstChildElement(QStringLiteral("senha_entidade"));
    const QString now = serverNowText(ctx);

    ctx.db.begin();
    try {
        if (!senhaElement.isNull() && !senhaElement.text().trimmed().isEmpty())
            senha = Value(passwordLogDigest(ctx.db, senhaElement.text()));
        const NamedValues row = ctx.db.insertReturning(
            ctx.db.tableName(table),
            {QStringLiteral("ID_Equipamento"), QStringLiteral("ID_Entidade"), QStringLiteral("Descricao_Evento"),
             QStringLiteral("Data_Hora_Evento"), QStringLiteral("Senha_Entidade")},
            {Value(fitted(ctx.db, table, QStringLiteral("ID_Equipamento"), ctx.text(QStringLiteral("id_equipamento")).trimmed())),
             Value(idEntidade),
             Value(fitted(ctx.db, table, QStringLiteral("Descricao_Evento"), ctx.text(QStringLiteral("descricao_evento")).trimmed())),
             Value(now), senha});
        ctx.db.commit();
        const QString id = row.empty() ? QString() : row.front().second.toString();
        return QStringLiteral("<gravar_log_equipamento><id_log>%1</id_log></gravar_log_equipamento>").arg(id);
    } catch (...) {
        ctx.db.rollback();
        throw;
    }
}

// "atualizar_dados_equipamento": the workstation's row takes the data it reports; a
// workstation not registered yet is added, not available until an administrator says so.
QString atualizarDadosEquipamento(CommandContext &ctx)
{
    const QString table = QStringLiteral("CA_Equipamento");
    const QString id = ctx.text(QStringLiteral("id_equipamento")).trimmed();
    if (id.isEmpty())
        return rejection(ctx.command, QStringLiteral("Equipamento não informado."));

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
    QStringList columns, sets;
    std::vector<Value> values;
    for (const auto &[element, column] : fields) {
        const QString name = QString::fromLatin1(column);
        columns << name;
        sets << name + QStringLiteral(" = ?");
        values.emplace_back(fitted(ctx.db, table, name, ctx.text(QString::fromLatin1(element)).trimmed()));
    }
    const QString key = fitted(ctx.db, table, QStringLiteral("ID_Equipamento"), id);

    ctx.db.begin();
    try {
        std::vector<Value> args = values;
        args.emplace_back(key);
        const qint64 n = ctx.db.execute(
            QStringLiteral("UPDATE CA_Equipamento SET %1 WHERE ID_Equipamento = ?").arg(sets.join(QStringLiteral(", "))), args);
        if (n == 0) {
            columns << QStringLiteral("ID_Equipamento") << QStringLiteral("Descricao_Equipamento") << QStringLiteral("Disponivel");
            values.emplace_back(key);
            values.emplace_back(fitted(ctx.db, table, QStringLiteral("Descricao_Equipamento"), id));
            values.emplace_back(QStringLiteral("N"));
            ctx.db.insertReturning(ctx.db.tableName(table), columns, values);
        }
        ctx.db.commit();
    } catch (...) {
        ctx.db.rollback();
        throw;
    }
    QString reply = QStringLiteral("<atualizar_dados_equipamento><id_equipamento>");
    reply += key.toHtmlEscaped();
    reply += QStringLiteral("</id_equipamento></atualizar_dados_equipamento>");
    return reply;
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
    core.commands().add(QStringLiteral("Geral"), QStringLiteral("gravar_log_equipamento"), gravarLogEquipamento);
    core.commands().add(QStringLiteral("Geral"), QStringLiteral("atualizar_dados_equipamento"), atualizarDadosEquipamento);
}

} // namespace vx::server
