// Demo rows of the people finder and the e-mail manager: departments and profiles, a company
// group, a small user hierarchy under the demo user (id 1), and a few days of the e-mail
// server's send log with their message files.
//
// The send log stands for the company's e-mail server and is filled here, not by
// "email_sender" (whose outbox is VX_EMail_Saida). Its message files go to the folder
// "servidor-email" inside the mail folder (server/core/MailFolder.h), which becomes the
// companies' Emails_Enviados_e_Recebidos.

#include "server/core/Database.h"
#include "server/core/MailFolder.h"

#include <QDateTime>
#include <QDir>
#include <QHash>
#include <QLocale>
#include <QSaveFile>
#include <QUuid>

#include <vector>

namespace vx::server {

namespace {

// Looks a column up by name in the row insertReturning gives back, ignoring case because a
// database may fold the case of identifiers. It yields 0 when the column is not there, so a
// misspelt name shows up as a zero key and not as an error.
qint64 chave(const NamedValues &row, const QString &coluna)
{
    for (const auto &[name, v] : row)
        if (name.compare(coluna, Qt::CaseInsensitive) == 0)
            return v.toInt();
    return 0;
}

// One user to insert. email holds only the part before the @, and an empty one means no address;
// perfil and grupo are keys of the profiles and groups inserted first below.
struct Pessoa {
    const char *nome;
    const char *login;
    const char *email;
    qint64 perfil;
    qint64 grupo;
    int pai; // index in the list, -1: the demo user
};

} // namespace

void createDemo_Pessoas_e_EMails(Database &db)
{
    // The keys are fixed, not generated, because the profiles below refer to them; they are kept
    // as text so one array holds both columns, and toLongLong turns them back into numbers.
    const char *departamentos[][2] = {{"1", "Comercial"}, {"2", "Financeiro"}, {"3", "Produção"}, {"4", "Qualidade"}};
    for (const auto &d : departamentos)
        db.execute(QStringLiteral("INSERT INTO CA_Departamento (ID_Departamento, Descricao_Departamento) VALUES (?, ?)"),
                   {Value(QString::fromUtf8(d[0]).toLongLong()), Value(QString::fromUtf8(d[1]))});
    // The third column is the department's key: profile 37, for instance, belongs to department 3,
    // Produção.
    const char *perfis[][3] = {{"1", "Gerente Comercial", "1"}, {"2", "Vendedor", "1"}, {"3", "Analista Financeiro", "2"},
                               {"4", "Inspetor de Qualidade", "4"}, {"37", "Operador de Máquina", "3"}};
    for (const auto &p : perfis)
        db.execute(QStringLiteral("INSERT INTO CA_Tipo_Perfil (ID_Tipo_Perfil, Descricao_Tipo_Perfil, ID_Departamento) VALUES (?, ?, ?)"),
                   {Value(QString::fromUtf8(p[0]).toLongLong()), Value(QString::fromUtf8(p[1])),
                    Value(QString::fromUtf8(p[2]).toLongLong())});
    // The third column is the hierarchical level, which here equals the group's own key.
    const char *grupos[][3] = {{"1", "Diretoria", "1"}, {"2", "Gerência", "2"}, {"3", "Equipe", "3"}};
    for (const auto &g : grupos)
        db.execute(QStringLiteral("INSERT INTO CA_Grupo_Entidade (ID_Grupo_Entidade, Descricao_Grupo_Entidade, ID_Nivel_Hierarquico) "
                                  "VALUES (?, ?, ?)"),
                   {Value(QString::fromUtf8(g[0]).toLongLong()), Value(QString::fromUtf8(g[1])),
                    Value(QString::fromUtf8(g[2]).toLongLong())});
    db.execute(QStringLiteral("INSERT INTO PG_Empresa_Grupo (ID_Empresa_Grupo, Descricao_Empresa_Grupo) VALUES (1, 'Grupo Vandrelux')"));
    // Only companies without a group join this one; a group already set stays.
    db.execute(QStringLiteral("UPDATE PG_Empresa SET ID_Empresa_Grupo = 1 WHERE ID_Empresa_Grupo IS NULL"));

    const QString dominio = QStringLiteral("@vandrelux.example");
    // User 1 becomes the root of the hierarchy below. COALESCE keeps an external address the row
    // already has.
    db.execute(QStringLiteral("UPDATE CA_Entidade SET ID_Grupo_Entidade = 1, ID_Tipo_Perfil = 1, ID_Empresa_Padrao_Entidade = 1, "
                              "Endereco_EMail_Externo = COALESCE(Endereco_EMail_Externo, ?) WHERE ID_Entidade = 1"),
               {Value(QStringLiteral("demo") + dominio)});

    // pai gives the tree by position: Diego (1) is under Bruno, Bruno (0) under Ana, and Ana (-1)
    // under user 1. A new person must come after their superior, and inserting one in the middle
    // shifts the indexes that follow.
    const Pessoa pessoas[] = {
        {"Ana Souza", "ana.souza", "ana.souza", 2, 2, -1},
        {"Bruno Lima", "bruno.lima", "bruno_lima", 2, 3, 0},
        {"Carla Dias", "carla.dias", "carla.dias", 3, 3, 0},
        {"Diego Ávila", "diego.avila", "diego.avila", 4, 3, 1},
        {"Edu Operador", "edu.operador", "", 37, 3, 1},
    };
    // Generated keys in the order of the list, so that ids[i] belongs to pessoas[i].
    std::vector<qint64> ids;
    for (const Pessoa &p : pessoas) {
        // The index is not checked: it must point to an earlier entry, since ids holds only the
        // people already inserted.
        const qint64 pai = p.pai < 0 ? 1 : ids[std::size_t(p.pai)];
        // The address comes from email, not from the login: Bruno logs in as bruno.lima but writes
        // as bruno_lima. Edu has none, and his column is stored as NULL.
        const QString email = *p.email ? QString::fromUtf8(p.email) + dominio : QString();
        const NamedValues row = db.insertReturning(
            db.tableName(QStringLiteral("CA_Entidade")),
            {QStringLiteral("Descricao_Entidade"), QStringLiteral("Login_Entidade"), QStringLiteral("Entidade_Ativa"),
             QStringLiteral("Endereco_EMail_Externo"), QStringLiteral("ID_Tipo_Perfil"), QStringLiteral("ID_Grupo_Entidade"),
             QStringLiteral("ID_Entidade_Pai"), QStringLiteral("ID_Empresa_Padrao_Entidade")},
            {Value(QString::fromUtf8(p.nome)), Value(QString::fromUtf8(p.login)), Value(QStringLiteral("S")),
             email.isEmpty() ? Value() : Value(email), Value(p.perfil), Value(p.grupo), Value(pai), Value(qint64(1))});
        ids.push_back(chave(row, QStringLiteral("ID_Entidade")));
    }

    const QString pasta = mailFolder(db) + QStringLiteral("/servidor-email");
    // There is no WHERE, so the parameters of every company point to the same folder.
    db.execute(QStringLiteral("UPDATE PG_Parametro SET Emails_Enviados_e_Recebidos = ?"), {Value(pasta)});

    const QString externo = QStringLiteral("compras@cliente.example");
    struct Mensagem {
        const char *de;
        const char *para;
        const char *assunto;
        int diasAtras;
        int hora;
    };
    // An empty sender or recipient stands for the outside customer's address. The days count back
    // from today, so the log always looks recent: 2 and 9 mean the day before yesterday at 09:00.
    const Mensagem mensagens[] = {
        {"bruno_lima", "", "Cotação de bobinas", 2, 9},
        {"", "bruno_lima", "Re: Cotação de bobinas", 2, 11},
        {"carla.dias", "ana.souza", "Limite de crédito do cliente", 1, 14},
        {"ana.souza", "", "Pedido confirmado", 0, 8},
    };
    QHash<QString, qint64> enderecos;
    // Inserts an address the first time it is seen and reuses its key afterwards. The four
    // messages name eight senders and recipients but make only four Address rows.
    const auto endereco = [&](const QString &texto) {
        if (!enderecos.contains(texto))
            enderecos.insert(texto, chave(db.insertReturning(db.tableName(QStringLiteral("Address")), {QStringLiteral("Address")},
                                                             {Value(texto)}),
                                          QStringLiteral("AddressID")));
        return enderecos.value(texto);
    };
    // Read once, so every message counts its days from the same date even if midnight passes
    // during the loop.
    const QDateTime agora = QDateTime::currentDateTime();
    for (const Mensagem &m : mensagens) {
        const QString de = *m.de ? QString::fromUtf8(m.de) + dominio : externo;
        const QString para = *m.para ? QString::fromUtf8(m.para) + dominio : externo;
        const QDateTime quando(agora.date().addDays(-m.diasAtras), QTime(m.hora, 0));
        const QString guid = QUuid::createUuid().toString(QUuid::WithBraces).toUpper();
        // The order of the inserts matters: the log row needs the message's key, and the link row
        // at the end needs both the log's and the recipient's.
        const qint64 mensagem = chave(
            db.insertReturning(db.tableName(QStringLiteral("MessageDetails")),
                               {QStringLiteral("Subject"), QStringLiteral("NumberOfAttachments"), QStringLiteral("MessageGUID")},
                               {Value(QString::fromUtf8(m.assunto)), Value(qint64(0)), Value(guid)}),
            QStringLiteral("MessageID"));
        const qint64 log = chave(
            db.insertReturning(db.tableName(QStringLiteral("SendLog")),
                               {QStringLiteral("MessageID"), QStringLiteral("SenderAddressID"), QStringLiteral("DateTime")},
                               {Value(mensagem), Value(endereco(de)), Value(quando.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")))}),
            QStringLiteral("SendLogID"));
        // Each message gets its own Recipient row, even when the address behind it is shared.
        const qint64 destinatario = chave(db.insertReturning(db.tableName(QStringLiteral("Recipient")),
                                                             {QStringLiteral("RecipientAddressID")}, {Value(endereco(para))}),
                                          QStringLiteral("RecipientID"));
        db.execute(QStringLiteral("INSERT INTO SendLogRecipient (SendLogID, RecipientID) VALUES (?, ?)"),
                   {Value(log), Value(destinatario)});

        // The message file, as the e-mail server keeps it: one folder per day.
        QString nome = guid;
        // The row keeps the GUID with braces and hyphens, while the file name takes just its 32
        // hexadecimal digits. Both come from the same value, which ties the file to its message.
        nome.remove(QLatin1Char('-')).remove(QLatin1Char('{')).remove(QLatin1Char('}'));
        const QString dia = pasta + QLatin1Char('/') + quando.date().toString(QStringLiteral("yyyy-MM")) + QLatin1Char('/')
                            + quando.date().toString(QStringLiteral("dd"));
        if (!QDir().mkpath(dia))
            continue; // the demo rows stay usable; opening the message then says it was not found
        // QSaveFile writes to a temporary file and puts it in place only at commit, so a failed
        // write leaves no half-written message under the final name.
        QSaveFile arquivo(dia + QStringLiteral("/o") + nome + QStringLiteral(".MSG"));
        if (!arquivo.open(QIODevice::WriteOnly))
            continue;
        // The single arg call with all four strings replaces the markers in one pass, so a percent
        // sign in a subject would not be taken for a marker. The C locale keeps day and month
        // names in English, as mail headers require, whatever the machine's language.
        const QString texto =
            QStringLiteral("From: %1\r\nTo: %2\r\nSubject: %3\r\nDate: %4\r\nMIME-Version: 1.0\r\n"
                           "Content-Type: text/plain; charset=UTF-8\r\nContent-Transfer-Encoding: 8bit\r\n\r\n"
                           "Mensagem de demonstração: %3\r\n")
                .arg(de, para, QString::fromUtf8(m.assunto),
                     QLocale::c().toString(quando, QStringLiteral("ddd, dd MMM yyyy hh:mm:ss")) + QStringLiteral(" -0300"));
        arquivo.write(texto.toUtf8());
        arquivo.commit();
    }
}

} // namespace vx::server
