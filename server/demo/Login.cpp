// Demo rows of the login: the demo user (id 1) may enter two companies, work on the machine
// the demo runs on, and sees the menu items granted in each company.

#include "server/core/Database.h"

#include <QSysInfo>

namespace vx::server {

namespace {

bool rowsExist(Database &db, const QString &sql, const std::vector<Value> &args)
{
    const OpenResult r = db.query(sql, {}, args);
    return !r.rows.empty() && r.rows[0][0].toInt() > 0;
}

// The company of that id (the base rows' company) takes the names it lacks; a missing one is
// added with a key of the database's own (explicit keys would leave PostgreSQL's sequence
// behind). Answers the company's id.
qint64 company(Database &db, qint64 id, const QString &razaoSocial, const QString &fantasia)
{
    if (rowsExist(db, QStringLiteral("SELECT COUNT(*) FROM PG_Empresa WHERE ID_Empresa = ?"), {Value(id)})) {
        db.execute(QStringLiteral("UPDATE PG_Empresa SET Razao_Social_Empresa = COALESCE(Razao_Social_Empresa, ?), "
                                  "Nome_Fantasia_Empresa = COALESCE(Nome_Fantasia_Empresa, ?) WHERE ID_Empresa = ?"),
                   {Value(razaoSocial), Value(fantasia), Value(id)});
    } else {
        const NamedValues row = db.insertReturning(
            db.tableName(QStringLiteral("PG_Empresa")),
            {QStringLiteral("Razao_Social_Empresa"), QStringLiteral("Nome_Fantasia_Empresa"), QStringLiteral("Empresa_Disponivel")},
            {Value(razaoSocial), Value(fantasia), Value(QStringLiteral("S"))});
        for (const auto &[name, v] : row)
            if (name.compare(QLatin1String("ID_Empresa"), Qt::CaseInsensitive) == 0)
                id = v.toInt();
    }
    if (!rowsExist(db, QStringLiteral("SELECT COUNT(*) FROM PG_Parametro WHERE ID_Empresa = ?"), {Value(id)}))
        db.execute(QStringLiteral("INSERT INTO PG_Parametro (ID_Empresa, Validar_Equipamento_e_Usuario) VALUES (?, 'N')"),
                   {Value(id)});
    return id;
}

} // namespace

void createDemo_Login(Database &db)
{
    const qint64 demo = 1;
    const qint64 matriz = company(db, 1, QStringLiteral("Vandrelux Aços Planos Ltda"), QStringLiteral("Vandrelux Matriz"));
    const qint64 filial =
        company(db, 2, QStringLiteral("Vandrelux Aços Planos Ltda - Filial Sul"), QStringLiteral("Vandrelux Filial Sul"));

    // The menu catalogue comes with the schema; the branch sees every item but the products.
    for (qint64 empresa : {matriz, filial}) {
        db.execute(QStringLiteral("INSERT INTO CA_Entidade_Empresa (ID_Empresa, ID_Entidade, Acesso_Permitido) VALUES (?, ?, 'S')"),
                   {Value(empresa), Value(demo)});
        db.execute(QStringLiteral("INSERT INTO CA_Modulo_Menu_Entidade (ID_Empresa, ID_Entidade, ID_Menu, Acesso_Permitido) "
                                  "SELECT ?, ?, ID_Menu, 'S' FROM CA_Menu WHERE Nome_Menu <> ?"),
                   {Value(empresa), Value(demo), Value(empresa == matriz ? QStringLiteral("-") : QStringLiteral("CE_Produto"))});
    }

    // The demo server and client share the machine: its name is the workstation's key.
    const QString workstation = QSysInfo::machineHostName().section(QLatin1Char('.'), 0, 0).trimmed().toUpper();
    if (!workstation.isEmpty()) {
        if (!rowsExist(db, QStringLiteral("SELECT COUNT(*) FROM CA_Equipamento WHERE ID_Equipamento = ?"), {Value(workstation)}))
            db.execute(QStringLiteral("INSERT INTO CA_Equipamento (ID_Equipamento, Descricao_Equipamento, Disponivel) "
                                      "VALUES (?, ?, 'S')"),
                       {Value(workstation), Value(workstation)});
        db.execute(QStringLiteral("INSERT INTO CA_Entidade_Equipamento (ID_Entidade, ID_Equipamento, Equipamento_Entidade_Disponivel) "
                                  "VALUES (?, ?, 'S')"),
                   {Value(demo), Value(workstation)});
    }
}

} // namespace vx::server
