// Small commands of the shared checks and of the saves of the general registers: whether a
// supplier invoice is already in stock (lots, goods receipts), the copy of a third party or
// a representative to the other branches of its company group, the last-change stamp of a
// third party, and the quotations whose requests the buyer sends to the suppliers.
//
// Every command answers either its reply or <command><mensagem_rejeicao>…; the copies and
// stamps answer <command><ok>S</ok></command>, so the client can tell success from refusal.

#include "server/commands/Terceiro.h"
#include "server/core/ServerCore.h"

#include <QStringList>

namespace vx::server {

namespace {

// ---- Supplier invoices already in stock ----

// Both questions share one shape: the supplier's invoice in the company, the series (blank
// when none came), the number and, when one came, the issue day.
CommandHandler invoiceExists(const QString &table, const QString &supplierColumn, const QString &seriesColumn,
                             const QString &numberColumn, const QString &dateColumn, const QString &dateChild)
{
    return [=](CommandContext &ctx) -> QString {
        const QString serie = ctx.text("serie_nota_fiscal").trimmed();
        std::vector<Value> args{Value(ctx.whole("id_terceiro")), Value(ctx.readCompany(QStringLiteral("id_empresa"), table)),
                                Value(ctx.whole("numero_nota_fiscal")), Value(serie), Value(serie)};
        // The series compares under its column's collation (case aside); no series matches a blank one.
        QString sql = QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ? AND ID_Empresa = ? AND %3 = ? "
                                     "AND (%4 = ? OR (%4 IS NULL AND ? = ''))")
                          .arg(table, supplierColumn, numberColumn, seriesColumn);
        if (const auto emissao = ctx.optionalDate(dateChild)) {
            const QDateTime dia(emissao->date(), QTime(0, 0));
            sql += QStringLiteral(" AND %1 >= ? AND %1 < ?").arg(dateColumn);
            args.push_back(dateTimeValue(dia));
            args.push_back(dateTimeValue(dia.addDays(1)));
        }
        return ctx.reply().yesNo("nota_fiscal_existente", ctx.exists(sql, args));
    };
}

// ---- Copies to the other branches ----

// The other companies of the company's group (none when it has no group), those the copy may
// reach (the rights table's rule for the command).
std::vector<qint64> otherBranches(CommandContext &ctx, qint64 empresa)
{
    const OpenResult r = ctx.query("SELECT O.ID_Empresa FROM PG_Empresa E, PG_Empresa O WHERE E.ID_Empresa = ? "
                                   "AND E.ID_Empresa_Grupo IS NOT NULL AND O.ID_Empresa_Grupo = E.ID_Empresa_Grupo "
                                   "AND O.ID_Empresa <> E.ID_Empresa ORDER BY O.ID_Empresa",
                                   {Value(empresa)});
    std::vector<qint64> out;
    for (const Row &row : r.rows)
        if (ctx.mayActIn(row[0].toInt()))
            out.push_back(row[0].toInt());
    return out;
}

struct SourceRow {
    QStringList columns; // every column but the key and the company
    std::vector<Value> values;
    qint64 empresa = 0;
};

// The row of a table by its key, split into what a branch copy takes and the company.
std::optional<SourceRow> readSource(CommandContext &ctx, const QString &table, const QString &key, qint64 id,
                                    const QStringList &skip)
{
    SourceRow src;
    for (const TableColumn &c : ctx.db().tableColumns(table))
        if (c.name.compare(key, Qt::CaseInsensitive) != 0 && !skip.contains(c.name, Qt::CaseInsensitive))
            src.columns << c.name;
    const OpenResult r = ctx.query(QStringLiteral("SELECT %1, ID_Empresa FROM %2 WHERE %3 = ?")
                                       .arg(src.columns.join(QStringLiteral(", ")), ctx.db().tableName(table), key),
                                   {Value(id)});
    if (r.rows.empty())
        return std::nullopt;
    src.values.assign(r.rows[0].begin(), r.rows[0].end() - 1);
    src.empresa = r.rows[0].back().toInt();
    return src;
}

// "atualizar_terceiro_nas_outras_filiais": the third party, found in each other branch by
// its CNPJ/CPF, is updated there or created there.
QString atualizarTerceiroNasOutrasFiliais(CommandContext &ctx)
{
    const qint64 id = ctx.whole("id_terceiro");
    std::optional<SourceRow> src = readSource(ctx, "PG_Terceiro", "ID_Terceiro", id, {"ID_Empresa"});
    if (!src)
        ctx.refuse(QStringLiteral("Terceiro %1 não encontrado.").arg(id));
    ctx.requireCompany(Value(src->empresa), QStringLiteral("Terceiro %1 não encontrado nesta empresa.").arg(id));
    // The CNPJ/CPF is what finds the copy: it becomes the key, out of the copied columns.
    Value cnpj;
    for (int i = 0; i < src->columns.size(); ++i)
        if (src->columns[i].compare(QLatin1String("CNPJ_CPF"), Qt::CaseInsensitive) == 0) {
            cnpj = src->values[size_t(i)];
            src->columns.removeAt(i);
            src->values.erase(src->values.begin() + i);
            break;
        }
    const std::vector<qint64> branches = otherBranches(ctx, src->empresa);
    if (!branches.empty() && (cnpj.isNull() || cnpj.toString().trimmed().isEmpty()))
        ctx.refuse(QStringLiteral("Terceiro %1 sem CNPJ/CPF não pode ser copiado para as outras filiais.").arg(id));

    ctx.transaction([&] {
        for (const qint64 branch : branches)
            ctx.upsert("PG_Terceiro", {"ID_Empresa", "CNPJ_CPF"}, {Value(branch), cnpj}, src->columns, src->values);
    });
    return ctx.acknowledged();
}

// "atualizar_representante_nas_outras_filiais": each branch keeps one copy, linked to the
// source row by ID_Representante_Origem.
QString atualizarRepresentanteNasOutrasFiliais(CommandContext &ctx)
{
    const qint64 id = ctx.whole("id_representante");
    const std::optional<SourceRow> src =
        readSource(ctx, "PG_Representante", "ID_Representante", id, {"ID_Empresa", "ID_Representante_Origem"});
    if (!src)
        ctx.refuse(QStringLiteral("Representante %1 não encontrado.").arg(id));
    ctx.requireCompany(Value(src->empresa), QStringLiteral("Representante %1 não encontrado nesta empresa.").arg(id));

    ctx.transaction([&] {
        for (const qint64 branch : otherBranches(ctx, src->empresa))
            ctx.upsert("PG_Representante", {"ID_Empresa", "ID_Representante_Origem"}, {Value(branch), Value(id)}, src->columns,
                       src->values);
    });
    return ctx.acknowledged();
}

// "atualizar_responsavel_ultima_alteracao_terceiro": the user and the server's time.
QString atualizarResponsavelUltimaAlteracaoTerceiro(CommandContext &ctx)
{
    const qint64 id = ctx.whole("id_terceiro");
    const qint64 resp = ctx.actingUser("id_resp_ultima_modificacao");
    if (!ctx.exists("SELECT COUNT(*) FROM PG_Terceiro WHERE ID_Terceiro = ?", {Value(id)}))
        ctx.refuse(QStringLiteral("Terceiro %1 não encontrado.").arg(id));
    exigirTerceiroDaEmpresa(ctx, id);
    ctx.execute("UPDATE PG_Terceiro SET ID_Resp_Ultima_Modificacao = ?, Data_Ultima_Modificacao = ? WHERE ID_Terceiro = ?",
                {Value(resp), dateTimeValue(ctx.serverNow()), Value(id)});
    return ctx.acknowledged();
}

// ---- Quotation requests ----

// "retornar_solicitacao_cotacao": the open quotations (status 1) the user created in the
// company, or only the one asked for, each with its active items and its suppliers.
QString retornarSolicitacaoCotacao(CommandContext &ctx)
{
    std::vector<Value> args{Value(ctx.readCompany(QStringLiteral("id_empresa"), QStringLiteral("CO_Cotacao"))),
                            Value(ctx.actingUser("id_resp_inclusao"))};
    QString sql = QStringLiteral("SELECT ID_Cotacao, Descricao_Geral_Cotacao FROM CO_Cotacao WHERE ID_Empresa = ? "
                                 "AND ID_Resp_Inclusao = ? AND COALESCE(ID_Status_Cotacao, 1) = 1");
    if (const auto cotacao = ctx.optionalWhole("id_cotacao")) {
        sql += QStringLiteral(" AND ID_Cotacao = ?");
        args.push_back(Value(*cotacao));
    }
    const OpenResult cotacoes = ctx.query(sql + QStringLiteral(" ORDER BY ID_Cotacao"), args);
    if (cotacoes.rows.empty())
        return {};

    Reply reply = ctx.reply();
    for (const Row &c : cotacoes.rows) {
        const Value id(c[0].toInt());
        reply.open("cotacao").add("id_cotacao", id.toInt()).add("descricao_geral_cotacao", c[1], cotacoes.fields[1]);
        const OpenResult itens = ctx.query(
            "SELECT A.Quantidade_Cotacao_Item, A.ID_Cotacao_Item, COALESCE(B.Descricao_Produto, A.Descricao_Cotacao_Item) "
            "AS Descricao_Produto, B.Codigo_Unidade FROM CO_Cotacao_Item A LEFT JOIN CE_Produto B ON B.ID_Produto = A.ID_Produto "
            "WHERE A.ID_Cotacao = ? AND COALESCE(A.ID_Status_Cotacao_Item, 1) = 1 ORDER BY A.ID_Cotacao_Item",
            {id});
        for (const Row &i : itens.rows)
            reply.row("item", itens, i);
        const OpenResult fornecedores = ctx.query(
            "SELECT Razao_Social, COALESCE(EMail, '') AS EMail FROM PG_Terceiro WHERE ID_Terceiro IN "
            "(SELECT DISTINCT ID_Terceiro FROM CO_Cotacao_Item_Terceiro WHERE ID_Cotacao = ?) ORDER BY Razao_Social",
            {id});
        for (const Row &f : fornecedores.rows)
            reply.open("fornecedor")
                .add("razao_social", f[0], fornecedores.fields[0])
                .add("email", f[1].toString().trimmed())
                .close();
        reply.close();
    }
    return reply;
}

} // namespace

void registerCommands_Verificacoes(ServerCore &core)
{
    CommandRegistry &r = core.commands();
    r.add("SCE", "verificar_nota_fiscal_ce_lote",
          invoiceExists("CE_Lote", "ID_Fornecedor", "Serie_NF_Recebimento", "Nota_Fiscal_Recebimento", "Data_Emissao_NF_Recebimento",
                        "data_emissao_nf_recebimento"));
    r.add("SCE", "verificar_nota_fiscal_co_recebimento",
          invoiceExists("CO_Recebimento", "ID_Terceiro", "Serie_Nota_Fiscal_Receb", "Nota_Fiscal_Receb", "Data_Emissao_NF_Receb",
                        "data_emissao_nf_receb"));
    r.add("Geral", "atualizar_terceiro_nas_outras_filiais", atualizarTerceiroNasOutrasFiliais);
    r.add("Geral", "atualizar_representante_nas_outras_filiais", atualizarRepresentanteNasOutrasFiliais);
    r.add("Geral", "atualizar_responsavel_ultima_alteracao_terceiro", atualizarResponsavelUltimaAlteracaoTerceiro);
    r.add("SCO", "retornar_solicitacao_cotacao", retornarSolicitacaoCotacao);
}

} // namespace vx::server
