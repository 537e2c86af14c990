// Small commands of the shared checks and of the saves of the general registers: whether a
// supplier invoice is already in stock (lots, goods receipts), the copy of a third party or
// a representative to the other branches of its company group, the last-change stamp of a
// third party, the link of a processing purchase order to its production process, and the
// quotations whose requests the buyer sends to the suppliers.
//
// Every command answers either its reply or <command><mensagem_rejeicao>…; the copies and
// stamps answer <command><ok>S</ok></command>, so the client can tell success from refusal.

#include "server/commands/Commands.h"
#include "server/core/ReplyXml.h"
#include "server/core/ServerCore.h"

#include <QDateTime>
#include <QStringList>

#include <optional>

namespace vx::server {

namespace {

Param intParam(const QString &name, qint64 value)
{
    return Param{name, FieldType::Integer, Value(value)};
}

Param textParam(const QString &name, const QString &value)
{
    return Param{name, FieldType::String, Value(value)};
}

Param dateTimeParam(const QString &name, const QDateTime &value)
{
    return Param{name, FieldType::DateTime, Value(value.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")))};
}

// "dd/mm/yyyy" with an optional " hh:nn:ss", as the client writes its dates.
std::optional<QDateTime> brazilianDateTime(const QString &text)
{
    const QString t = text.trimmed();
    for (const char *format : {"dd/MM/yyyy hh:mm:ss", "dd/MM/yyyy hh:mm", "dd/MM/yyyy"}) {
        const QDateTime d = QDateTime::fromString(t, QString::fromLatin1(format));
        if (d.isValid())
            return d;
    }
    return std::nullopt;
}

qint64 firstInt(const OpenResult &r)
{
    return r.rows.empty() || r.rows[0].empty() ? 0 : r.rows[0][0].toInt();
}

// ---- Supplier invoices already in stock ----

// Both questions share one shape: the supplier's invoice in the company, the series (blank
// when none came), the number and, when one came, the issue day.
QString invoiceExists(CommandContext &ctx, const QString &table, const QString &supplierColumn,
                      const QString &seriesColumn, const QString &numberColumn, const QString &dateColumn,
                      const QString &dateChild)
{
    const auto terceiro = ctx.wholeNumber(QStringLiteral("id_terceiro"));
    if (!terceiro)
        return ctx.invalid(QStringLiteral("id_terceiro"));
    const auto empresa = ctx.wholeNumber(QStringLiteral("id_empresa"));
    if (!empresa)
        return ctx.invalid(QStringLiteral("id_empresa"));
    const auto numero = ctx.wholeNumber(QStringLiteral("numero_nota_fiscal"));
    if (!numero)
        return ctx.invalid(QStringLiteral("numero_nota_fiscal"));

    QString sql = QStringLiteral("Select Count(*)  From %1  Where %2 = :pTerceiro    and ID_Empresa = :pEmpresa"
                                 "    and %3 = :pNumero    and IsNull(%4, '') = :pSerie")
                      .arg(table, supplierColumn, numberColumn, seriesColumn);
    Params params{intParam(QStringLiteral("pTerceiro"), *terceiro), intParam(QStringLiteral("pEmpresa"), *empresa),
                  intParam(QStringLiteral("pNumero"), *numero),
                  textParam(QStringLiteral("pSerie"), ctx.text(QStringLiteral("serie_nota_fiscal")).trimmed())};
    if (!ctx.root.firstChildElement(dateChild).isNull()) {
        const auto emissao = brazilianDateTime(ctx.text(dateChild));
        if (!emissao)
            return ctx.invalid(dateChild);
        const QDateTime dia(emissao->date(), QTime(0, 0));
        sql += QStringLiteral("    and %1 >= :pInicio    and %1 < :pFim").arg(dateColumn);
        params.push_back(dateTimeParam(QStringLiteral("pInicio"), dia));
        params.push_back(dateTimeParam(QStringLiteral("pFim"), dia.addDays(1)));
    }
    const bool existe = firstInt(ctx.core.select(sql, params)) > 0;
    return QStringLiteral("<%1><nota_fiscal_existente>%2</nota_fiscal_existente></%1>")
        .arg(ctx.command, existe ? QStringLiteral("S") : QStringLiteral("N"));
}

QString verificarNotaFiscalCeLote(CommandContext &ctx)
{
    return invoiceExists(ctx, QStringLiteral("CE_Lote"), QStringLiteral("ID_Fornecedor"),
                         QStringLiteral("Serie_NF_Recebimento"), QStringLiteral("Nota_Fiscal_Recebimento"),
                         QStringLiteral("Data_Emissao_NF_Recebimento"), QStringLiteral("data_emissao_nf_recebimento"));
}

QString verificarNotaFiscalCoRecebimento(CommandContext &ctx)
{
    return invoiceExists(ctx, QStringLiteral("CO_Recebimento"), QStringLiteral("ID_Terceiro"),
                         QStringLiteral("Serie_Nota_Fiscal_Receb"), QStringLiteral("Nota_Fiscal_Receb"),
                         QStringLiteral("Data_Emissao_NF_Receb"), QStringLiteral("data_emissao_nf_receb"));
}

// ---- Copies to the other branches ----

// The other companies of the company's group (none when it has no group).
std::vector<qint64> otherBranches(Database &db, qint64 empresa)
{
    const OpenResult r = db.query(
        QStringLiteral("SELECT O.ID_Empresa FROM PG_Empresa E, PG_Empresa O WHERE E.ID_Empresa = ? "
                       "AND E.ID_Empresa_Grupo IS NOT NULL AND O.ID_Empresa_Grupo = E.ID_Empresa_Grupo "
                       "AND O.ID_Empresa <> E.ID_Empresa ORDER BY O.ID_Empresa"),
        {}, {Value(empresa)});
    std::vector<qint64> out;
    for (const Row &row : r.rows)
        out.push_back(row[0].toInt());
    return out;
}

struct SourceRow {
    QString table;
    QStringList columns; // every column but the key and the company
    Row values;
    qint64 empresa = 0;
};

// The row of a table by its key, split into what a branch copy takes and the company.
std::optional<SourceRow> readSource(Database &db, const QString &table, const QString &key, qint64 id,
                                    const QStringList &skip)
{
    SourceRow src;
    src.table = db.tableName(table);
    for (const TableColumn &c : db.tableColumns(table))
        if (c.name.compare(key, Qt::CaseInsensitive) != 0 && !skip.contains(c.name, Qt::CaseInsensitive))
            src.columns << c.name;
    QStringList names = src.columns;
    names << QStringLiteral("ID_Empresa");
    const OpenResult r = db.query(
        QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(names.join(QStringLiteral(", ")), src.table, key), {}, {Value(id)});
    if (r.rows.empty())
        return std::nullopt;
    src.values = r.rows[0];
    src.empresa = src.values.back().toInt();
    src.values.pop_back();
    return src;
}

// Brings the copy in the branch up to the source: updates the row the finder names, or
// inserts one. Extra columns are set on the insert only (the link to the source).
void copyToBranch(Database &db, const SourceRow &src, const QString &key, qint64 branch,
                  const std::optional<qint64> &existing, const QStringList &extraColumns, const Row &extraValues)
{
    if (existing) {
        QStringList sets;
        std::vector<Value> values(src.values.begin(), src.values.end());
        for (const QString &c : src.columns)
            sets << c + QStringLiteral(" = ?");
        values.push_back(Value(*existing));
        db.execute(QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?").arg(src.table, sets.join(QStringLiteral(", ")), key),
                   values);
        return;
    }
    QStringList columns = src.columns;
    std::vector<Value> values(src.values.begin(), src.values.end());
    columns << QStringLiteral("ID_Empresa");
    values.push_back(Value(branch));
    for (int i = 0; i < extraColumns.size(); ++i) {
        columns << extraColumns[i];
        values.push_back(extraValues[size_t(i)]);
    }
    db.insertReturning(src.table, columns, values);
}

// "atualizar_terceiro_nas_outras_filiais": the third party, found in each other branch by
// its CNPJ/CPF, is updated there or created there.
QString atualizarTerceiroNasOutrasFiliais(CommandContext &ctx)
{
    const auto id = ctx.wholeNumber(QStringLiteral("id_terceiro"));
    if (!id)
        return ctx.invalid(QStringLiteral("id_terceiro"));
    const std::optional<SourceRow> src = readSource(ctx.db, QStringLiteral("PG_Terceiro"), QStringLiteral("ID_Terceiro"),
                                                    *id, {QStringLiteral("ID_Empresa")});
    if (!src)
        return rejection(ctx.command, QStringLiteral("Terceiro %1 não encontrado.").arg(*id));
    QString cnpj;
    for (int i = 0; i < src->columns.size(); ++i)
        if (src->columns[i].compare(QLatin1String("CNPJ_CPF"), Qt::CaseInsensitive) == 0)
            cnpj = src->values[size_t(i)].toString().trimmed();
    const std::vector<qint64> branches = otherBranches(ctx.db, src->empresa);
    if (!branches.empty() && cnpj.isEmpty())
        return rejection(ctx.command, QStringLiteral("Terceiro %1 sem CNPJ/CPF não pode ser copiado para as outras filiais.").arg(*id));

    ctx.db.begin();
    try {
        for (qint64 branch : branches) {
            const OpenResult found = ctx.db.query(
                QStringLiteral("SELECT ID_Terceiro FROM PG_Terceiro WHERE ID_Empresa = ? AND CNPJ_CPF = ? ORDER BY ID_Terceiro"),
                {}, {Value(branch), Value(cnpj)});
            const std::optional<qint64> existing =
                found.rows.empty() ? std::nullopt : std::optional<qint64>(found.rows[0][0].toInt());
            copyToBranch(ctx.db, *src, QStringLiteral("ID_Terceiro"), branch, existing, {}, {});
        }
        ctx.db.commit();
    } catch (...) {
        ctx.db.rollback();
        throw;
    }
    return acknowledged(ctx.command);
}

// "atualizar_representante_nas_outras_filiais": each branch keeps one copy, linked to the
// source row by ID_Representante_Origem.
QString atualizarRepresentanteNasOutrasFiliais(CommandContext &ctx)
{
    const auto id = ctx.wholeNumber(QStringLiteral("id_representante"));
    if (!id)
        return ctx.invalid(QStringLiteral("id_representante"));
    const std::optional<SourceRow> src =
        readSource(ctx.db, QStringLiteral("PG_Representante"), QStringLiteral("ID_Representante"), *id,
                   {QStringLiteral("ID_Empresa"), QStringLiteral("ID_Representante_Origem")});
    if (!src)
        return rejection(ctx.command, QStringLiteral("Representante %1 não encontrado.").arg(*id));

    ctx.db.begin();
    try {
        for (qint64 branch : otherBranches(ctx.db, src->empresa)) {
            const OpenResult found = ctx.db.query(
                QStringLiteral("SELECT ID_Representante FROM PG_Representante WHERE ID_Empresa = ? "
                               "AND ID_Representante_Origem = ? ORDER BY ID_Representante"),
                {}, {Value(branch), Value(*id)});
            const std::optional<qint64> existing =
                found.rows.empty() ? std::nullopt : std::optional<qint64>(found.rows[0][0].toInt());
            copyToBranch(ctx.db, *src, QStringLiteral("ID_Representante"), branch, existing,
                         {QStringLiteral("ID_Representante_Origem")}, {Value(*id)});
        }
        ctx.db.commit();
    } catch (...) {
        ctx.db.rollback();
        throw;
    }
    return acknowledged(ctx.command);
}

// "atualizar_responsavel_ultima_alteracao_terceiro": the user and the server's time.
QString atualizarResponsavelUltimaAlteracaoTerceiro(CommandContext &ctx)
{
    const auto id = ctx.wholeNumber(QStringLiteral("id_terceiro"));
    if (!id)
        return ctx.invalid(QStringLiteral("id_terceiro"));
    const auto resp = ctx.wholeNumber(QStringLiteral("id_resp_ultima_modificacao"));
    if (!resp)
        return ctx.invalid(QStringLiteral("id_resp_ultima_modificacao"));
    const OpenResult now = ctx.core.select(QStringLiteral("Select GetDate()"));
    const QString agora = now.rows.empty() ? QString() : now.rows[0][0].toString().left(19);
    const qint64 changed = ctx.db.execute(
        QStringLiteral("UPDATE PG_Terceiro SET ID_Resp_Ultima_Modificacao = ?, Data_Ultima_Modificacao = ? WHERE ID_Terceiro = ?"),
        {Value(*resp), Value(agora), Value(*id)});
    if (changed == 0)
        return rejection(ctx.command, QStringLiteral("Terceiro %1 não encontrado.").arg(*id));
    return acknowledged(ctx.command);
}

// "alterar_pedido_compra_de_beneficiamento" with a purchase order and a production
// process: the order and the process point at each other again. Empty reply when done.
QString alterarPedidoCompraDeBeneficiamento(CommandContext &ctx)
{
    const auto pedido = ctx.wholeNumber(QStringLiteral("id_pedido_compra"));
    if (!pedido)
        return ctx.invalid(QStringLiteral("id_pedido_compra"));
    const auto ordem = ctx.wholeNumber(QStringLiteral("id_ordem_producao"));
    if (!ordem)
        return ctx.invalid(QStringLiteral("id_ordem_producao"));
    const auto processo = ctx.wholeNumber(QStringLiteral("id_ordem_producao_processo"));
    if (!processo)
        return ctx.invalid(QStringLiteral("id_ordem_producao_processo"));

    if (firstInt(ctx.db.query(QStringLiteral("SELECT COUNT(*) FROM CO_Pedido WHERE ID_Pedido_Compra = ?"), {},
                              {Value(*pedido)}))
        == 0)
        return rejection(ctx.command, QStringLiteral("Pedido de compra %1 não encontrado.").arg(*pedido));
    if (firstInt(ctx.db.query(QStringLiteral("SELECT COUNT(*) FROM PR_Ordem_Producao_Processo "
                                             "WHERE ID_Ordem_Producao = ? AND ID_Ordem_Producao_Proc = ?"),
                              {}, {Value(*ordem), Value(*processo)}))
        == 0)
        return rejection(ctx.command, QStringLiteral("Processo %2 da ordem de produção %1 não encontrado.").arg(*ordem).arg(*processo));

    ctx.db.begin();
    try {
        ctx.db.execute(QStringLiteral("UPDATE CO_Pedido SET ID_Ordem_Producao = ?, ID_OrdProd_Processo = ? WHERE ID_Pedido_Compra = ?"),
                       {Value(*ordem), Value(*processo), Value(*pedido)});
        ctx.db.execute(QStringLiteral("UPDATE PR_Ordem_Producao_Processo SET ID_Pedido_Compra = ? "
                                      "WHERE ID_Ordem_Producao = ? AND ID_Ordem_Producao_Proc = ?"),
                       {Value(*pedido), Value(*ordem), Value(*processo)});
        ctx.db.commit();
    } catch (...) {
        ctx.db.rollback();
        throw;
    }
    return QString();
}

// ---- Quotation requests ----

// "retornar_solicitacao_cotacao": the open quotations (status 1) the user created in the
// company, or only the one asked for, each with its active items and its suppliers.
QString retornarSolicitacaoCotacao(CommandContext &ctx)
{
    const auto empresa = ctx.wholeNumber(QStringLiteral("id_empresa"));
    if (!empresa)
        return ctx.invalid(QStringLiteral("id_empresa"));
    const auto usuario = ctx.wholeNumber(QStringLiteral("id_resp_inclusao"));
    if (!usuario)
        return ctx.invalid(QStringLiteral("id_resp_inclusao"));
    std::optional<qint64> cotacao;
    if (!ctx.root.firstChildElement(QStringLiteral("id_cotacao")).isNull()) {
        cotacao = ctx.wholeNumber(QStringLiteral("id_cotacao"));
        if (!cotacao)
            return ctx.invalid(QStringLiteral("id_cotacao"));
    }

    QString sql = QStringLiteral("Select ID_Cotacao, Descricao_Geral_Cotacao  From CO_Cotacao  Where ID_Empresa = :pEmpresa"
                                 "    and ID_Resp_Inclusao = :pUsuario    and IsNull(ID_Status_Cotacao, 1) = 1");
    Params params{intParam(QStringLiteral("pEmpresa"), *empresa), intParam(QStringLiteral("pUsuario"), *usuario)};
    if (cotacao) {
        sql += QStringLiteral("    and ID_Cotacao = :pCotacao");
        params.push_back(intParam(QStringLiteral("pCotacao"), *cotacao));
    }
    const OpenResult cotacoes = ctx.core.select(sql + QStringLiteral("  Order By ID_Cotacao"), params);
    if (cotacoes.rows.empty())
        return QString();

    QString out = QLatin1Char('<') + ctx.command + QLatin1Char('>');
    for (const Row &c : cotacoes.rows) {
        const qint64 id = c[0].toInt();
        out += QStringLiteral("<cotacao>");
        appendElement(out, QStringLiteral("id_cotacao"), QString::number(id));
        appendElement(out, QStringLiteral("descricao_geral_cotacao"), replyText(c[1], cotacoes.fields[1]));

        const OpenResult itens = ctx.core.select(
            QStringLiteral("Select A.Quantidade_Cotacao_Item, A.ID_Cotacao_Item,"
                           " IsNull(B.Descricao_Produto, A.Descricao_Cotacao_Item) as Descricao_Produto, B.Codigo_Unidade"
                           "  From CO_Cotacao_Item A Left Join CE_Produto B On B.ID_Produto = A.ID_Produto"
                           "  Where A.ID_Cotacao = :pCotacao    and IsNull(A.ID_Status_Cotacao_Item, 1) = 1"
                           "  Order By A.ID_Cotacao_Item"),
            {intParam(QStringLiteral("pCotacao"), id)});
        for (const Row &i : itens.rows) {
            out += QStringLiteral("<item>");
            appendElement(out, QStringLiteral("quantidade_cotacao_item"), replyText(i[0], itens.fields[0]));
            appendElement(out, QStringLiteral("id_cotacao_item"), replyText(i[1], itens.fields[1]));
            appendElement(out, QStringLiteral("descricao_produto"), replyText(i[2], itens.fields[2]));
            appendElement(out, QStringLiteral("codigo_unidade"), replyText(i[3], itens.fields[3]));
            out += QStringLiteral("</item>");
        }

        const OpenResult fornecedores = ctx.core.select(
            QStringLiteral("Select Razao_Social, IsNull(EMail, '') as EMail  From PG_Terceiro  Where ID_Terceiro In"
                           " (Select Distinct ID_Terceiro From CO_Cotacao_Item_Terceiro Where ID_Cotacao = :pCotacao)"
                           "  Order By Razao_Social"),
            {intParam(QStringLiteral("pCotacao"), id)});
        for (const Row &f : fornecedores.rows) {
            out += QStringLiteral("<fornecedor>");
            appendElement(out, QStringLiteral("razao_social"), replyText(f[0], fornecedores.fields[0]));
            appendElement(out, QStringLiteral("email"), replyText(f[1], fornecedores.fields[1]).trimmed());
            out += QStringLiteral("</fornecedor>");
        }
        out += QStringLiteral("</cotacao>");
    }
    return out + QStringLiteral("</") + ctx.command + QLatin1Char('>');
}

} // namespace

void registerCommands_Verificacoes(ServerCore &core)
{
    CommandRegistry &r = core.commands();
    r.add(QStringLiteral("SCE"), QStringLiteral("verificar_nota_fiscal_ce_lote"), verificarNotaFiscalCeLote);
    r.add(QStringLiteral("SCE"), QStringLiteral("verificar_nota_fiscal_co_recebimento"), verificarNotaFiscalCoRecebimento);
    r.add(QStringLiteral("Geral"), QStringLiteral("atualizar_terceiro_nas_outras_filiais"), atualizarTerceiroNasOutrasFiliais);
    r.add(QStringLiteral("Geral"), QStringLiteral("atualizar_representante_nas_outras_filiais"),
          atualizarRepresentanteNasOutrasFiliais);
    r.add(QStringLiteral("Geral"), QStringLiteral("atualizar_responsavel_ultima_alteracao_terceiro"),
          atualizarResponsavelUltimaAlteracaoTerceiro);
    r.add(QStringLiteral("SPR"), QStringLiteral("alterar_pedido_compra_de_beneficiamento"), alterarPedidoCompraDeBeneficiamento);
    r.add(QStringLiteral("SCO"), QStringLiteral("retornar_solicitacao_cotacao"), retornarSolicitacaoCotacao);
}

} // namespace vx::server
