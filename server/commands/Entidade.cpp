// Commands of the users register: the copy of one user's menus and behaviours to another,
// the per-company assignments of representatives, product groups and subgroups, and the
// tree of departments and profiles the profile picker shows.
//
// The changing commands answer <command><ok>S</ok></command> or a refusal, so the client can
// tell a done change from a refused one.

#include "server/commands/Commands.h"
#include "server/core/ReplyXml.h"
#include "server/core/ServerCore.h"

#include <QStringList>

#include <optional>
#include <vector>

namespace vx::server {

namespace {

bool exists(Database &db, const QString &sql, const std::vector<Value> &args)
{
    const OpenResult r = db.query(sql, {}, args);
    return !r.rows.empty() && !r.rows[0].empty() && r.rows[0][0].toInt() > 0;
}

bool userExists(Database &db, qint64 id)
{
    return exists(db, QStringLiteral("SELECT COUNT(*) FROM CA_Entidade WHERE ID_Entidade = ?"), {Value(id)});
}

// Runs work in one transaction; whatever it throws undoes all of it.
template <class Work>
void inTransaction(Database &db, Work work)
{
    db.begin();
    try {
        work();
        db.commit();
    } catch (...) {
        db.rollback();
        throw;
    }
}

// ---- Copy of rights ----

// "copiar_direitos": the destination user gets, in each company listed, every menu item and
// behaviour the source user has there, with the source's access flag. What the destination
// already has and the source has not is left as it is.
QString copiarDireitos(CommandContext &ctx)
{
    const QString origemChild = QStringLiteral("id_entidade_origem");
    const QString destinoChild = QStringLiteral("id_entidade_destino");
    const QString empresasChild = QStringLiteral("id_das_empresas_selecionadas");
    const auto origem = ctx.wholeNumber(origemChild);
    if (!origem)
        return ctx.invalid(origemChild);
    const auto destino = ctx.wholeNumber(destinoChild);
    if (!destino)
        return ctx.invalid(destinoChild);
    std::vector<qint64> empresas;
    for (const QString &part : ctx.text(empresasChild).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const qint64 empresa = part.trimmed().toLongLong(&ok);
        if (!ok)
            return ctx.invalid(empresasChild);
        empresas.push_back(empresa);
    }
    if (empresas.empty())
        return rejection(ctx.command, QStringLiteral("Nenhuma empresa selecionada!"));
    if (!userExists(ctx.db, *origem))
        return rejection(ctx.command, QStringLiteral("Usuário de origem %1 não cadastrado.").arg(*origem));
    if (!userExists(ctx.db, *destino))
        return rejection(ctx.command, QStringLiteral("Usuário de destino %1 não cadastrado.").arg(*destino));
    if (*origem == *destino)
        return acknowledged(ctx.command);

    Database &db = ctx.db;
    inTransaction(db, [&] {
        for (const qint64 empresa : empresas) {
            const OpenResult menus = db.query(
                QStringLiteral("SELECT ID_Menu, Acesso_Permitido FROM CA_Modulo_Menu_Entidade WHERE ID_Empresa = ? AND ID_Entidade = ?"),
                {}, {Value(empresa), Value(*origem)});
            for (const Row &m : menus.rows) {
                const std::vector<Value> chave{Value(empresa), Value(*destino), m[0]};
                if (exists(db, QStringLiteral("SELECT COUNT(*) FROM CA_Modulo_Menu_Entidade WHERE ID_Empresa = ? AND ID_Entidade = ? AND ID_Menu = ?"),
                           chave))
                    db.execute(QStringLiteral("UPDATE CA_Modulo_Menu_Entidade SET Acesso_Permitido = ? "
                                              "WHERE ID_Empresa = ? AND ID_Entidade = ? AND ID_Menu = ?"),
                               {m[1], chave[0], chave[1], chave[2]});
                else
                    db.execute(QStringLiteral("INSERT INTO CA_Modulo_Menu_Entidade (ID_Empresa, ID_Entidade, ID_Menu, Acesso_Permitido) "
                                              "VALUES (?, ?, ?, ?)"),
                               {chave[0], chave[1], chave[2], m[1]});
            }
            const OpenResult comportamentos = db.query(
                QStringLiteral("SELECT ID_Comportamento, Acesso_Permitido FROM CA_Entidade_Comportamento "
                               "WHERE ID_Empresa = ? AND ID_Entidade = ? ORDER BY ID_Comportamento"),
                {}, {Value(empresa), Value(*origem)});
            for (const Row &c : comportamentos.rows) {
                const std::vector<Value> chave{Value(empresa), Value(*destino), c[0]};
                if (exists(db, QStringLiteral("SELECT COUNT(*) FROM CA_Entidade_Comportamento WHERE ID_Empresa = ? AND ID_Entidade = ? AND ID_Comportamento = ?"),
                           chave))
                    db.execute(QStringLiteral("UPDATE CA_Entidade_Comportamento SET Acesso_Permitido = ? "
                                              "WHERE ID_Empresa = ? AND ID_Entidade = ? AND ID_Comportamento = ?"),
                               {c[1], chave[0], chave[1], chave[2]});
                else
                    db.execute(QStringLiteral("INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido) "
                                              "VALUES (?, ?, ?, ?)"),
                               {chave[0], chave[1], chave[2], c[1]});
            }
        }
    });
    return acknowledged(ctx.command);
}

// ---- Per-company assignments ----

// The three assignment commands share one shape: the user, "inserir" (-1 adds the pair,
// 0 removes it), the company and the item. Adding a pair that exists, or removing one that
// does not, changes nothing.
QString atualizarVinculo(CommandContext &ctx, const QString &table, const QString &itemColumn, const QString &itemChild)
{
    const QString entidadeChild = QStringLiteral("id_entidade");
    const QString inserirChild = QStringLiteral("inserir");
    const QString empresaChild = QStringLiteral("id_empresa");
    const auto entidade = ctx.wholeNumber(entidadeChild);
    if (!entidade)
        return ctx.invalid(entidadeChild);
    const QString inserirText = ctx.text(inserirChild).trimmed();
    if (inserirText != QLatin1String("-1") && inserirText != QLatin1String("0"))
        return ctx.invalid(inserirChild);
    const auto empresa = ctx.wholeNumber(empresaChild);
    if (!empresa)
        return ctx.invalid(empresaChild);
    const auto item = ctx.wholeNumber(itemChild);
    if (!item)
        return ctx.invalid(itemChild);

    const std::vector<Value> chave{Value(*empresa), Value(*entidade), Value(*item)};
    const QString where = QStringLiteral(" WHERE ID_Empresa = ? AND ID_Entidade = ? AND %1 = ?").arg(itemColumn);
    if (inserirText == QLatin1String("-1")) {
        if (!userExists(ctx.db, *entidade))
            return rejection(ctx.command, QStringLiteral("Usuário %1 não cadastrado.").arg(*entidade));
        if (!exists(ctx.db, QStringLiteral("SELECT COUNT(*) FROM %1").arg(table) + where, chave))
            ctx.db.execute(QStringLiteral("INSERT INTO %1 (ID_Empresa, ID_Entidade, %2) VALUES (?, ?, ?)").arg(table, itemColumn),
                           chave);
    } else {
        ctx.db.execute(QStringLiteral("DELETE FROM %1").arg(table) + where, chave);
    }
    return acknowledged(ctx.command);
}

QString updateRepresentante(CommandContext &ctx)
{
    return atualizarVinculo(ctx, QStringLiteral("CA_Entidade_Empresa_Representante"), QStringLiteral("ID_Representante"),
                            QStringLiteral("id_representante"));
}

QString updateGrupoProduto(CommandContext &ctx)
{
    return atualizarVinculo(ctx, QStringLiteral("CA_Entidade_Empresa_Grupo_Produto"), QStringLiteral("ID_Grupo_Produto"),
                            QStringLiteral("id_grupo_produto"));
}

QString updateSubGrupoProduto(CommandContext &ctx)
{
    return atualizarVinculo(ctx, QStringLiteral("CA_Entidade_Empresa_SubGrupo_Produto"), QStringLiteral("ID_SubGrupo_Produto"),
                            QStringLiteral("id_subgrupo_produto"));
}

// ---- Departments and profiles ----

// "retornar_xml_perfil_entidades": every department by description, each with its profiles
// by description.
QString retornarXmlPerfilEntidades(CommandContext &ctx)
{
    const OpenResult departamentos = ctx.db.query(
        QStringLiteral("SELECT ID_Departamento, Descricao_Departamento FROM CA_Departamento "
                       "ORDER BY Descricao_Departamento, ID_Departamento"));
    const OpenResult perfis = ctx.db.query(
        QStringLiteral("SELECT ID_Departamento, ID_Tipo_Perfil, Descricao_Tipo_Perfil FROM CA_Tipo_Perfil "
                       "ORDER BY Descricao_Tipo_Perfil, ID_Tipo_Perfil"));
    QString out = QLatin1Char('<') + ctx.command + QLatin1Char('>');
    for (const Row &d : departamentos.rows) {
        out += QStringLiteral("<departamento>");
        appendElement(out, QStringLiteral("id_departamento"), d[0].toString());
        appendElement(out, QStringLiteral("descricao_departamento"), replyText(d[1], departamentos.fields[1]));
        for (const Row &p : perfis.rows) {
            if (p[0].isNull() || p[0].toInt() != d[0].toInt())
                continue;
            out += QStringLiteral("<perfil>");
            appendElement(out, QStringLiteral("id_tipo_perfil"), p[1].toString());
            appendElement(out, QStringLiteral("descricao_tipo_perfil"), replyText(p[2], perfis.fields[2]));
            out += QStringLiteral("</perfil>");
        }
        out += QStringLiteral("</departamento>");
    }
    return out + QStringLiteral("</") + ctx.command + QLatin1Char('>');
}

} // namespace

void registerCommands_Entidade(ServerCore &core)
{
    CommandRegistry &r = core.commands();
    r.add(QStringLiteral("Geral"), QStringLiteral("copiar_direitos"), copiarDireitos);
    r.add(QStringLiteral("Geral"), QStringLiteral("retornar_xml_perfil_entidades"), retornarXmlPerfilEntidades);
    r.add(QStringLiteral("Geral"), QStringLiteral("update_ca_entidade_empresa_representante"), updateRepresentante);
    r.add(QStringLiteral("Geral"), QStringLiteral("update_ca_entidade_empresa_grupo_produto"), updateGrupoProduto);
    r.add(QStringLiteral("Geral"), QStringLiteral("update_ca_entidade_empresa_subgrupo_produto"), updateSubGrupoProduto);
}

} // namespace vx::server
