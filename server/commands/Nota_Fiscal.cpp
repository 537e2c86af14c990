// Commands of the invoicing module on one invoice: its totals and taxes recomputed from the
// items, its CFOP list, and its volumes and packing weight. All change only an invoice still open to change (status 1, not
// finalised, or 7, rejected by the tax authority). The rules are in docs/invoicing.md. Also
// the tree of issued invoices and their items that the invoice search shows.

#include "server/commands/Nota_Fiscal.h"
#include "server/core/ServerCore.h"

#include "domain/Valores_Item_NF.h"
#include "domain/Codes.h"
#include "platform/format/Decimal.h"

#include <QHash>
#include <QPair>

namespace vx::server {

namespace {

Decimal decimalNF(const Value &v)
{
    return v.isNull() ? Decimal() : Decimal::tryParse(v.toString().trimmed()).value_or(Decimal());
}

Value valorNF(const Decimal &d)
{
    return Value(d.normalized().toString());
}

struct NotaAberta {
    qint64 serie = 0, numero = 0, empresa = 0, terceiro = 0;
    bool entrada = false;
};

// The invoice named by the command, refused unless it is open to change.
NotaAberta notaAberta(CommandContext &ctx)
{
    NotaAberta nf;
    nf.serie = ctx.whole(QStringLiteral("id_serie"));
    nf.numero = ctx.whole(QStringLiteral("id_nota_fiscal"));
    const OpenResult r = ctx.query(QStringLiteral("SELECT ID_Empresa, ID_Terceiro, ID_Status_Faturamento, Nota_Fiscal_de_Entrada "
                                                  "FROM FA_Nota_Fiscal WHERE ID_Serie = ? AND ID_Nota_Fiscal = ?"),
                                   {Value(nf.serie), Value(nf.numero)});
    if (r.rows.empty())
        ctx.refuse(QStringLiteral("Nota Fiscal %1 não cadastrada.").arg(nf.numero));
    const Row &linha = r.rows.front();
    ctx.requireCompany(linha[0], QStringLiteral("Nota Fiscal %1 não cadastrada nesta empresa.").arg(nf.numero));
    const qint64 status = linha[2].isNull() ? 0 : linha[2].toInt();
    if (status != domain::Status_Faturamento::Nao_Finalizada && status != domain::Status_Faturamento::Rejeitada_SEFAZ)
        ctx.refuse(QStringLiteral("A Nota Fiscal %1 não está em status que permita alteração.").arg(nf.numero));
    nf.empresa = linha[0].isNull() ? 0 : linha[0].toInt();
    nf.terceiro = linha[1].isNull() ? 0 : linha[1].toInt();
    nf.entrada = linha[3].toString().trimmed() == QLatin1String("S");
    if (const std::optional<qint64> empresa = ctx.wholeIfValid(QStringLiteral("id_empresa")); empresa && *empresa > 0 && *empresa != nf.empresa)
        ctx.refuse(QStringLiteral("Nota Fiscal %1 não cadastrada.").arg(nf.numero));
    return nf;
}

struct Local_NF {
    Value pais, estado;
};

Local_NF localDoTerceiroNF(CommandContext &ctx, qint64 terceiro)
{
    const OpenResult r = ctx.query(QStringLiteral("SELECT ID_Pais, Codigo_Estado FROM PG_Terceiro WHERE ID_Terceiro = ?"), {Value(terceiro)});
    return r.rows.empty() ? Local_NF{} : Local_NF{r.rows.front()[0], r.rows.front()[1]};
}

Local_NF localDaEmpresaNF(CommandContext &ctx, qint64 empresa)
{
    const OpenResult r = ctx.query(QStringLiteral("SELECT ID_Pais, Codigo_Estado FROM PG_Empresa WHERE ID_Empresa = ?"), {Value(empresa)});
    return r.rows.empty() ? Local_NF{} : Local_NF{r.rows.front()[0], r.rows.front()[1]};
}

bool mesmoEstadoNF(const Local_NF &a, const Local_NF &b)
{
    return !a.estado.isNull() && !b.estado.isNull() && a.pais.toString() == b.pais.toString() &&
           a.estado.toString() == b.estado.toString();
}

// The tax codes an operation gives an item: its state set when the recipient is in the
// company's state, else its interstate set; IPI and PIS/COFINS take the first CST of the
// operation's group. A code the operation lacks stays null.
struct Codigos_Fiscais {
    Value icmsCst, ipiCst, enquadramentoIpi, pisCofinsCst;
};

Codigos_Fiscais codigosDaOperacao(CommandContext &ctx, qint64 empresa, const Value &operacao, bool estadual)
{
    Codigos_Fiscais c;
    if (operacao.isNull())
        return c;
    const QString sql = estadual
        ? QStringLiteral("SELECT Codigo_ICMS_CST, ID_Tipo_Tributacao_IPI, ID_IPI_CST_Grupo, Codigo_Enquadramento_Legal_IPI, "
                         "ID_PIS_COFINS_CST_Grupo FROM PG_Entrada_Saida WHERE ID_Empresa = ? AND ID_Entrada_Saida = ?")
        : QStringLiteral("SELECT Interest_Codigo_ICMS_CST, Interest_ID_Tipo_Trib_IPI, Interest_ID_IPI_CST_Grupo, "
                         "Interest_CEnquadr_Legal_IPI, Interest_ID_PIS_COFINS_CST_Grupo "
                         "FROM PG_Entrada_Saida WHERE ID_Empresa = ? AND ID_Entrada_Saida = ?");
    const OpenResult r = ctx.query(sql, {Value(empresa), operacao});
    if (r.rows.empty())
        return c;
    const Row &op = r.rows.front();
    if (!op[0].isNull() && !op[0].toString().trimmed().isEmpty())
        c.icmsCst = Value(op[0].toString().trimmed());
    if (!op[1].isNull() && !op[2].isNull()) {
        const Value ipi = ctx.scalar(QStringLiteral("SELECT Min(Codigo_IPI_CST) FROM PG_IPI_CST WHERE ID_Tipo_Tributacao = ? AND ID_IPI_CST_Grupo = ?"),
                                     {op[1], op[2]});
        if (!ipi.isNull())
            c.ipiCst = Value(QStringLiteral("%1").arg(ipi.toInt(), 2, 10, QLatin1Char('0')));
    }
    c.enquadramentoIpi = op[3];
    if (!op[4].isNull()) {
        const Value pis = ctx.scalar(QStringLiteral("SELECT Min(Codigo_PIS_COFINS_CST) FROM PG_PIS_COFINS_CST WHERE ID_PIS_COFINS_CST_Grupo = ?"), {op[4]});
        if (!pis.isNull())
            c.pisCofinsCst = Value(pis.toString().trimmed());
    }
    return c;
}

// "atualizar_totais_fa_nota_fiscal": each item's value, ICMS and IPI and its tax codes, then
// the header's sums and total.
QString atualizarTotaisNotaFiscal(CommandContext &ctx)
{
    ctx.transaction([&] {
        const NotaAberta nf = notaAberta(ctx);
        recalcularTotaisNotaFiscal(ctx, nf.serie, nf.numero, nf.empresa, nf.terceiro);
    });
    return ctx.acknowledged();
}

// The first digit of a CFOP: 1/5 within the company's state, 2/6 another state, 3/7 another
// country, for an entry ("E") or exit ("S"); 0 without a third party or a kind.
int primeiroDigitoCfop(const Local_NF &terceiro, const Local_NF &empresa, const QString &tipo)
{
    int base = 0;
    if (tipo == QLatin1String("E"))
        base = 1;
    else if (tipo == QLatin1String("S"))
        base = 5;
    if (base == 0)
        return 0;
    if (terceiro.pais.toString() != empresa.pais.toString())
        return base + 2;
    return terceiro.estado.toString() == empresa.estado.toString() ? base : base + 1;
}

// "atualizar_cfops_fa_nota_fiscal": the items' distinct CFOPs in item order, joined by "/".
QString atualizarCfopsNotaFiscal(CommandContext &ctx)
{
    ctx.transaction([&] {
        const NotaAberta nf = notaAberta(ctx);
        recalcularCfopsNotaFiscal(ctx, nf.serie, nf.numero, nf.empresa, nf.terceiro, nf.entrada);
    });
    return ctx.acknowledged();
}

// "atualizar_especie_e_volumes_transportados_e_peso_total_embalagem_nf": one volume per item, the
// species kept when set (else "VOLUME"), and the packing weight as the items' gross less net.
QString atualizarVolumesNotaFiscal(CommandContext &ctx)
{
    ctx.transaction([&] {
        const NotaAberta nf = notaAberta(ctx);
        const OpenResult itens = ctx.query(QStringLiteral("SELECT Quantidade_Bruta_Item_Fat, Quantidade_Item_Fat FROM FA_Nota_Fiscal_Item "
                                                          "WHERE ID_Serie = ? AND ID_Nota_Fiscal = ?"),
                                           {Value(nf.serie), Value(nf.numero)});
        Decimal embalagem;
        for (const Row &item : itens.rows)
            if (!item[0].isNull()) // an item without gross weight adds no packing
                embalagem += decimalNF(item[0]) - decimalNF(item[1]);
        ctx.execute(QStringLiteral("UPDATE FA_Nota_Fiscal SET Qtde_Vol_Transportados = ?, "
                                   "Especie_Vol_Transportados = CASE WHEN TRIM(COALESCE(Especie_Vol_Transportados, '')) = '' "
                                   "THEN 'VOLUME' ELSE Especie_Vol_Transportados END, Peso_Total_Emb_NF_Fat = ? "
                                   "WHERE ID_Serie = ? AND ID_Nota_Fiscal = ?"),
                    {Value(qint64(itens.rows.size())), valorNF(embalagem), Value(nf.serie), Value(nf.numero)});
    });
    return ctx.acknowledged();
}

} // namespace

void recalcularTotaisNotaFiscal(CommandContext &ctx, qint64 serie, qint64 numero, qint64 empresa, qint64 terceiro)
{
    const bool estadual = mesmoEstadoNF(localDoTerceiroNF(ctx, terceiro), localDaEmpresaNF(ctx, empresa));
    const OpenResult itens = ctx.query(QStringLiteral("SELECT ID_Nota_Fiscal_Item, Preco_Unitario_Item_Fat, Qtde_Pecas_Item_Fat, "
                                                      "Quantidade_Item_Fat, ICMS_Aliquota_Item_Fat, ICMS_Reducao_Item_Fat, "
                                                      "IPI_Aliquota_Item_Fat, ID_Entrada_Saida FROM FA_Nota_Fiscal_Item "
                                                      "WHERE ID_Serie = ? AND ID_Nota_Fiscal = ? ORDER BY ID_Nota_Fiscal_Item"),
                                       {Value(serie), Value(numero)});
    Decimal mercadoria, baseIcms, icms, baseIpi, ipi;
    for (const Row &item : itens.rows) {
        // The invoice's own line: no request context, and its other expenses stay outside the
        // ICMS base; kept in cents step by step as the invoice stores it.
        domain::Item_NF linha;
        linha.Preco_Unitario = decimalNF(item[1]);
        linha.Pecas = decimalNF(item[2]);
        linha.Quantidade = decimalNF(item[3]);
        linha.Aliquota_ICMS = decimalNF(item[4]);
        linha.Reducao_ICMS = decimalNF(item[5]);
        linha.Aliquota_IPI = decimalNF(item[6]);
        linha.Centavos_por_Etapa = true;
        const domain::Valores_Item_NF v = domain::Calcular_Valores_Item_NF(linha);
        const Decimal &valor = v.Valor, &base = v.Base_ICMS, &valorIcms = v.Valor_ICMS, &baseItemIpi = v.Base_IPI, &valorIpi = v.Valor_IPI;
        const Codigos_Fiscais codigos = codigosDaOperacao(ctx, empresa, item[7], estadual);
        ctx.execute(QStringLiteral("UPDATE FA_Nota_Fiscal_Item SET Valor_Item_Fat = ?, ICMS_Base_Item_Fat = ?, ICMS_Valor_Item_Fat = ?, "
                                   "IPI_Base_Item_Fat = ?, IPI_Valor_Item_Fat = ?, Codigo_ICMS_CST = ?, Codigo_IPI_CST = ?, "
                                   "Codigo_Enquadramento_Legal_IPI = ?, Codigo_PIS_COFINS_CST = ? "
                                   "WHERE ID_Serie = ? AND ID_Nota_Fiscal = ? AND ID_Nota_Fiscal_Item = ?"),
                    {valorNF(valor), valorNF(base), valorNF(valorIcms), valorNF(baseItemIpi), valorNF(valorIpi), codigos.icmsCst,
                     codigos.ipiCst, codigos.enquadramentoIpi, codigos.pisCofinsCst, Value(serie), Value(numero), item[0]});
        mercadoria += valor;
        baseIcms += base;
        icms += valorIcms;
        baseIpi += baseItemIpi;
        ipi += valorIpi;
    }
    const OpenResult cabecalho = ctx.query(QStringLiteral("SELECT Valor_Total_Frete_NF_Fat, Valor_Total_Seguro_NF_Fat, Outras_Despesas_Acessorias, "
                                                          "Valor_Total_ZFranca_NF_Fat FROM FA_Nota_Fiscal WHERE ID_Serie = ? AND ID_Nota_Fiscal = ?"),
                                           {Value(serie), Value(numero)});
    const Row &c = cabecalho.rows.front();
    const Decimal total = mercadoria + ipi + decimalNF(c[0]) + decimalNF(c[1]) + decimalNF(c[2]) - decimalNF(c[3]);
    ctx.execute(QStringLiteral("UPDATE FA_Nota_Fiscal SET Valor_Total_Mercadoria_Fat = ?, ICMS_Base_Fat = ?, ICMS_Valor_Total_Fat = ?, "
                               "IPI_Base_Fat = ?, IPI_Valor_Total_Fat = ?, Valor_Total_NF_Fat = ? WHERE ID_Serie = ? AND ID_Nota_Fiscal = ?"),
                {valorNF(mercadoria), valorNF(baseIcms), valorNF(icms), valorNF(baseIpi), valorNF(ipi), valorNF(total), Value(serie),
                 Value(numero)});
}

int Digitos_CFOP::de(const QString &tipo) const
{
    return tipo == QLatin1String("E") ? entrada : tipo == QLatin1String("S") ? saida : 0;
}

Digitos_CFOP digitosCfop(CommandContext &ctx, qint64 empresa, qint64 terceiro)
{
    if (terceiro <= 0)
        return {};
    const Value proprio = ctx.scalar(QStringLiteral("SELECT ID_Terceiro_Empresa_Atual FROM PG_Empresa WHERE ID_Empresa = ?"), {Value(empresa)});
    const Local_NF daEmpresa = proprio.isNull() ? localDaEmpresaNF(ctx, empresa) : localDoTerceiroNF(ctx, proprio.toInt());
    const Local_NF doTerceiro = localDoTerceiroNF(ctx, terceiro);
    return {primeiroDigitoCfop(doTerceiro, daEmpresa, QStringLiteral("E")), primeiroDigitoCfop(doTerceiro, daEmpresa, QStringLiteral("S"))};
}

void recalcularCfopsNotaFiscal(CommandContext &ctx, qint64 serie, qint64 numero, qint64 empresa, qint64 terceiro, bool entrada)
{
    const Digitos_CFOP digitos = digitosCfop(ctx, empresa, terceiro);
    const OpenResult itens = ctx.query(QStringLiteral("SELECT E.Identificador_CFOP, E.Tipo_Entrada_Saida FROM FA_Nota_Fiscal_Item I "
                                                      "JOIN PG_Entrada_Saida E ON E.ID_Empresa = ? AND E.ID_Entrada_Saida = I.ID_Entrada_Saida "
                                                      "WHERE I.ID_Serie = ? AND I.ID_Nota_Fiscal = ? ORDER BY I.ID_Nota_Fiscal_Item"),
                                       {Value(empresa), Value(serie), Value(numero)});
    QStringList cfops;
    for (const Row &item : itens.rows) {
        // The identifier is the CFOP without its first digit; a full code keeps its last three.
        const QString identificador = item[0].toString().trimmed().right(3);
        if (identificador.isEmpty())
            continue;
        QString tipo = item[1].toString().trimmed().toUpper();
        if (tipo.isEmpty())
            tipo = entrada ? QStringLiteral("E") : QStringLiteral("S");
        const QString cfop = QString::number(digitos.de(tipo)) + identificador;
        if (!cfops.contains(cfop))
            cfops << cfop;
    }
    ctx.execute(QStringLiteral("UPDATE FA_Nota_Fiscal SET CFOPS_NF_Fat = ? WHERE ID_Serie = ? AND ID_Nota_Fiscal = ?"),
                {Value(cfops.join(QLatin1Char('/')).left(20)), Value(serie), Value(numero)});
}

namespace {

// The position of each named column in the client's select; -1 when it does not bring it.
int colunaArvoreNF(const OpenResult &r, const char *nome)
{
    for (std::size_t i = 0; i < r.fields.size(); ++i)
        if (r.fields[i].name.compare(QLatin1String(nome), Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

// "retornar_arvore_nf_itens": the invoices the client's select finds (one read-only select,
// checked and translated as the generic selects are), one <nota_fiscal> per series and number
// in the order of their first row, each with an <item> per row. No row: an empty reply.
QString retornarArvoreNfItens(CommandContext &ctx)
{
    OpenResult r;
    try {
        r = ctx.select(ctx.text(QStringLiteral("sentenca_sql")));
    } catch (const ServerError &e) {
        ctx.refuse(QStringLiteral("Seleção de notas fiscais recusada: %1").arg(e.message()));
    }
    static const char *const Capa[] = {"id_nota_fiscal", "id_serie", "data_emissao_nf_fat", "razao_social", "id_empresa"};
    static const char *const Item[] = {"preco_unitario_item_fat", "quantidade_item_fat", "serie_lote_item_fat",
                                       "id_lote_item_fat",        "descricao_item",      "id_nota_fiscal_item"};
    std::vector<int> capa, item;
    for (const char *nome : Capa)
        capa.push_back(colunaArvoreNF(r, nome));
    for (const char *nome : Item)
        item.push_back(colunaArvoreNF(r, nome));
    if (capa[0] < 0 || capa[1] < 0)
        ctx.refuse(QStringLiteral("A sentença de seleção das Notas Fiscais deve trazer as colunas ID_Nota_Fiscal e ID_Serie."));

    // Rows of one invoice need not be adjacent: each invoice keeps the rows that name it.
    std::vector<std::vector<std::size_t>> notas;
    QHash<QPair<QString, QString>, std::size_t> indice;
    for (std::size_t l = 0; l < r.rows.size(); ++l) {
        const QPair<QString, QString> chave(r.rows[l][std::size_t(capa[1])].toString(), r.rows[l][std::size_t(capa[0])].toString());
        auto it = indice.find(chave);
        if (it == indice.end()) {
            it = indice.insert(chave, notas.size());
            notas.emplace_back();
        }
        notas[*it].push_back(l);
    }
    Reply reply = ctx.reply();
    const auto valor = [&](Reply &rep, const char *nome, int coluna, std::size_t linha) {
        if (coluna < 0)
            rep.add(QString::fromLatin1(nome), QString());
        else
            rep.add(QString::fromLatin1(nome), r.rows[linha][std::size_t(coluna)], r.fields[std::size_t(coluna)]);
    };
    for (const auto &linhas : notas) {
        reply.open(QStringLiteral("nota_fiscal"));
        for (std::size_t c = 0; c < std::size(Capa); ++c)
            valor(reply, Capa[c], capa[c], linhas.front());
        for (std::size_t l : linhas) {
            reply.open(QStringLiteral("item"));
            for (std::size_t c = 0; c < std::size(Item); ++c)
                valor(reply, Item[c], item[c], l);
            reply.close();
        }
        reply.close();
    }
    return notas.empty() ? QString() : reply.text();
}

} // namespace

void registerCommands_Nota_Fiscal(ServerCore &core)
{
    core.commands().add("SFA", "retornar_arvore_nf_itens", retornarArvoreNfItens);
    // The statuses register's provider keeps the client's historical name.
    core.mapProvider(QStringLiteral("dspFA_Status_Nofa_Fiscal"), QStringLiteral("FA_Status_Faturamento"));
    core.commands().add("SFA", "atualizar_totais_fa_nota_fiscal", atualizarTotaisNotaFiscal);
    core.commands().add("SFA", "atualizar_cfops_fa_nota_fiscal", atualizarCfopsNotaFiscal);
    core.commands().add("SFA", "atualizar_especie_e_volumes_transportados_e_peso_total_embalagem_nf", atualizarVolumesNotaFiscal);
}

qint64 operacaoCfop(CommandContext &ctx, qint64 empresa, const char *cfop, const char *tipo)
{
    return inteiroOuZero(ctx.scalar(QStringLiteral("SELECT ID_Entrada_Saida FROM PG_Entrada_Saida WHERE ID_Empresa = ? AND Identificador_CFOP = ?"
                                                   " AND Tipo_Entrada_Saida = ?"),
                                    {Value(empresa), Value(QString::fromLatin1(cfop)), Value(QString::fromLatin1(tipo))}));
}

} // namespace vx::server
