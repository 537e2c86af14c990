// Invoice generation: the pending work the invoice window offers (concluded truck loadings in
// invoice groups, approved invoice requests) and the two insertions that create the invoices
// from them. Numbering, grouping and the line limit are in docs/invoicing.md.

#include "server/commands/Nota_Fiscal.h"
#include "server/core/ReplyXml.h"
#include "server/core/ServerCore.h"

#include "domain/Codes.h"
#include "platform/format/Decimal.h"

#include <algorithm>
#include <array>
#include <map>

namespace vx::server {

namespace {

// Null, blank and text that is not a whole number all come out as 0, so the code below reads 0 as
// "no id" and tests ids with > 0 or <= 0. A value such as "3.5" also gives 0, which is why
// quantities go through Decimal or replyText instead.
qint64 inteiroGNF(const Value &v)
{
    return v.isNull() ? 0 : v.toString().trimmed().toLongLong();
}

// The company the command works for: the session's, or the request's for the server's own calls.
qint64 empresaGNF(CommandContext &ctx)
{
    // With a session, an "id_empresa" sent in the request is not read at all, so a user cannot
    // pick another company through it.
    return ctx.hasSession() ? ctx.company() : ctx.whole(QStringLiteral("id_empresa"));
}

// The loaded items still to invoice: active items of concluded loadings of the company that no
// live invoice (any status but cancelled 5 and denied 8) carries, with the twelve group keys.
// Columns 0-11 are the keys in the order of the group record.
const QString kItensPendentesGNF = QStringLiteral(
    "SELECT P.ID_Terceiro, COALESCE(P.ID_Terceiro_Entrega, P.ID_Terceiro), P.ID_Condicao_Pagamento, P.ID_Tipo_Pedido_Venda, "
    "P.ID_Responsavel_Frete, P.ID_Tipo_Distribuicao, P.ID_Troca, P.ID_Representante, L.ID_PT_Entrada_Saida, L.ID_Transportadora, "
    "P.ID_Terceiro, E.ID_Entrada_Saida, "
    /* 12 */ "L.ID_Carregamento, CI.ID_Carregamento_Item, E.ID_Pedido_Venda, E.ID_Pedido_Venda_Item, E.Data_Entrega_Item_PV, "
    /* 17 */ "CI.Quantidade_Carregada, E.Serie_Lote, E.ID_Lote, E.ID_Almoxarifado, E.ID_Terceiro, "
    /* 22 */ "CI.Quantidade_Bruta_Carregada, COALESCE(CI.Codigo_Unidade, PI.Codigo_Unidade_PV), PI.ID_Produto, PI.Descricao_Material_PV, "
    /* 26 */ "PI.Valor_Unitario_Item_PV, PI.Aliquota_ICMS_Item_PV, PI.Reducao_ICMS_Item_PV, PI.Aliquota_IPI_Item_PV, "
    /* 30 */ "PI.Faturamento_por_Pecas, E.Qtde_Pecas_Liberada, CAM.Placa, CAM.Descricao_Geral "
    "FROM FA_Carregamento L "
    "JOIN FA_Carregamento_Item CI ON CI.ID_Carregamento = L.ID_Carregamento "
    "JOIN PR_Expedicao E ON E.ID_Expedicao = CI.ID_Expedicao "
    "JOIN VD_Pedido P ON P.ID_Pedido_Venda = E.ID_Pedido_Venda "
    "LEFT JOIN VD_Pedido_Item PI ON PI.ID_Pedido_Venda = E.ID_Pedido_Venda AND PI.ID_Pedido_Venda_Item = E.ID_Pedido_Venda_Item "
    "LEFT JOIN PT_Entrada_Saida G ON G.ID_PT_Entrada_Saida = L.ID_PT_Entrada_Saida "
    "LEFT JOIN PG_Caminhao CAM ON CAM.ID_Caminhao = G.ID_Caminhao "
    "WHERE L.ID_Empresa = ? AND L.ID_Status_Carregamento = 3 AND COALESCE(CI.ID_Status_Carregamento_Item, 1) = 1 "
    "AND NOT EXISTS (SELECT 1 FROM FA_Nota_Fiscal_Item NI JOIN FA_Nota_Fiscal N ON N.ID_Serie = NI.ID_Serie AND N.ID_Nota_Fiscal = NI.ID_Nota_Fiscal "
    "WHERE NI.ID_Carregamento = CI.ID_Carregamento AND NI.ID_Carregamento_Item = CI.ID_Carregamento_Item "
    "AND COALESCE(N.ID_Status_Faturamento, 0) NOT IN (5, 8)) ");

// Must stay equal to the number of leading key columns in kItensPendentesGNF and to the length of
// the two name lists below, which are all indexed by the same position.
constexpr int kChavesGNF = 12;
using Grupo_GNF = std::array<qint64, kChavesGNF>;

// Builds the key that decides which items share an invoice. Both the listing and the insertion use
// it, so a group offered to the window and the group later invoiced are compared by the same rule.
Grupo_GNF grupoDaLinha(const Row &linha)
{
    Grupo_GNF g{};
    // Copies by position, so the first twelve columns of the select may not be reordered on their
    // own. A null key becomes 0, which puts a row without a representative in the same group as a
    // row whose representative is 0.
    for (int i = 0; i < kChavesGNF; ++i)
        g[size_t(i)] = inteiroGNF(linha[size_t(i)]);
    return g;
}

// Looks up one description by id; `sql` must have exactly one placeholder. An id of 0, which is
// how a null key arrives here, gives an empty text without a trip to the database.
QString descricaoGNF(CommandContext &ctx, const QString &sql, qint64 id)
{
    if (id <= 0)
        return {};
    return ctx.scalar(sql, {Value(id)}).toString().trimmed();
}

// Pads with zeros on the left and never cuts: 123 with 6 digits gives "000123", while 1234567 with
// 6 digits stays "1234567".
QString zerosGNF(qint64 n, int digitos)
{
    return QStringLiteral("%1").arg(n, digitos, 10, QLatin1Char('0'));
}

// "retornar_itens_pv_nota_fiscal": the pending loadings, each split into its invoice groups
// (first appearance order), each group with its items. Empty when nothing is pending.
QString retornarItensPvNotaFiscal(CommandContext &ctx)
{
    const qint64 empresa = empresaGNF(ctx);
    // The loop below finds the end of a loading by watching the id change, so the rows of one
    // loading have to be adjacent. Without this order a loading could be opened more than once in
    // the reply.
    const OpenResult r = ctx.query(kItensPendentesGNF + QStringLiteral("ORDER BY L.ID_Carregamento, CI.ID_Carregamento_Item"), {Value(empresa)});
    if (r.rows.empty())
        return {};
    Reply reply = ctx.reply();
    size_t i = 0;
    // Each pass handles one whole loading. The inner loop advances the same index, and its first
    // test is against the row that supplied the id, so every pass consumes at least one row.
    while (i < r.rows.size()) {
        const qint64 carregamento = inteiroGNF(r.rows[i][12]);
        // The map sorts by key value, so the order in which the groups first appeared is kept
        // apart in this list.
        std::vector<Grupo_GNF> ordem;
        // The map holds pointers into r.rows, not copies. They stay valid because the result is
        // const and outlives the map.
        std::map<Grupo_GNF, std::vector<const Row *>> grupos;
        const Row &primeira = r.rows[i];
        for (; i < r.rows.size() && inteiroGNF(r.rows[i][12]) == carregamento; ++i) {
            const Grupo_GNF g = grupoDaLinha(r.rows[i]);
            // try_emplace inserts an empty list when the key is new and otherwise leaves the
            // existing one alone; `novo` tells the two cases apart, so a key enters `ordem` once.
            auto [it, novo] = grupos.try_emplace(g);
            if (novo)
                ordem.push_back(g);
            it->second.push_back(&r.rows[i]);
        }
        // The plate and description are joined through the loading's own gate record, not through
        // its items, so the first row can speak for the whole loading.
        reply.open(QStringLiteral("carregamento"))
            .add(QStringLiteral("id_carregamento"), carregamento)
            .add(QStringLiteral("placa"), primeira[32].toString().trimmed())
            .add(QStringLiteral("descricao_geral"), primeira[33].toString().trimmed());
        for (const Grupo_GNF &g : ordem) {
            // Same names and order as the list in inserirNotaFiscal, which reads them back from
            // the request to rebuild the key. A name changed here must be changed there too.
            static const char *const nomes[kChavesGNF] = {"id_cliente",  "id_cliente_entrega", "id_condicao_pagamento", "id_tipo_pedido_venda",
                                                          "id_responsavel_frete", "id_tipo_distribuicao", "id_troca", "id_representante",
                                                          "id_pt_entrada_saida", "id_transportadora", "id_cliente_pv", "id_entrada_saida"};
            // A group is created together with its first row, so front() always has something to
            // return. The nulls are tested on this row because the key itself has already turned
            // them into 0.
            const Row &linha = *grupos[g].front();
            reply.open(QStringLiteral("grupo_carregamento"));
            for (int k = 0; k < kChavesGNF; ++k) {
                // The representative, gate record and carrier go empty when the order or loading has none.
                const bool vazio = (k == 7 || k == 8 || k == 9) && linha[size_t(k)].isNull();
                // For the other nine keys a null is answered as "0", not as an empty text.
                reply.add(QString::fromLatin1(nomes[k]), vazio ? QString() : QString::number(g[size_t(k)]));
            }
            // The indexes into `g` follow the key order: 0 customer, 2 payment terms, 3 order
            // type, 4 freight responsible, 5 distribution type, 6 exchange. These are up to six
            // lookups for each group, not for each item.
            reply.add(QStringLiteral("cliente"), descricaoGNF(ctx, QStringLiteral("SELECT Razao_Social FROM PG_Terceiro WHERE ID_Terceiro = ?"), g[0]))
                .add(QStringLiteral("descricao_responsavel_frete"),
                     descricaoGNF(ctx, QStringLiteral("SELECT Descricao_Responsavel_Frete FROM PG_Responsavel_Frete WHERE ID_Responsavel_Frete = ?"), g[4]))
                .add(QStringLiteral("descricao_resu_cond_pagto"),
                     descricaoGNF(ctx, QStringLiteral("SELECT Descricao_Resu_Cond_Pagto FROM PG_Condicao_Pagamento WHERE ID_Condicao_Pagamento = ?"), g[2]))
                .add(QStringLiteral("descricao_tipo_pedido_venda"),
                     descricaoGNF(ctx, QStringLiteral("SELECT Descricao_Tipo_Pedido_Venda FROM VD_Tipo_Pedido WHERE ID_Tipo_Pedido_Venda = ?"), g[3]))
                .add(QStringLiteral("descricao_tipo_distribuicao"),
                     descricaoGNF(ctx, QStringLiteral("SELECT Descricao_Tipo_Distribuicao FROM PG_Tipo_Distribuicao WHERE ID_Tipo_Distribuicao = ?"), g[5]))
                .add(QStringLiteral("descricao_resu_troca"),
                     descricaoGNF(ctx, QStringLiteral("SELECT Descricao_Resu_Troca FROM PG_Troca WHERE ID_Troca = ?"), g[6]));
            for (const Row *item : grupos[g]) {
                const Row &it = *item;
                // Formatted once with the column's own field description, so the quantity in its
                // own element and the one inside the item description are the same text.
                const QString quantidade = replyText(it[17], r.fields[17]);
                // Series and padded number are joined without a separator: series "A" and lot 45
                // give "A000045".
                const QString lote = it[18].toString().trimmed() + zerosGNF(inteiroGNF(it[19]), 6);
                // For order 123, item 2, lot A000045 and quantity 10 in KG the description starts
                // "PV 000123/02 - Lote A000045 - " and ends in "10 KG". The six texts go into one
                // arg() call, which replaces all the markers at once, so a "%1" inside a material
                // description is not taken for a marker.
                reply.open(QStringLiteral("carregamento_item"))
                    .add(QStringLiteral("id_pedido_venda"), inteiroGNF(it[14]))
                    .add(QStringLiteral("id_pedido_venda_item"), inteiroGNF(it[15]))
                    .add(QStringLiteral("data_entrega"), it[16], r.fields[16])
                    .add(QStringLiteral("quantidade_carregada"), quantidade)
                    .add(QStringLiteral("serie_lote"), it[18].toString().trimmed())
                    .add(QStringLiteral("id_lote"), inteiroGNF(it[19]))
                    .add(QStringLiteral("id_almoxarifado"), inteiroGNF(it[20]))
                    .add(QStringLiteral("id_terceiro"), inteiroGNF(it[21]))
                    .add(QStringLiteral("descr_carregamento_item"),
                         QStringLiteral("PV %1/%2 - Lote %3 - %4 - %5 %6")
                             .arg(zerosGNF(inteiroGNF(it[14]), 6), zerosGNF(inteiroGNF(it[15]), 2), lote, it[25].toString().trimmed(), quantidade,
                                  it[23].toString().trimmed()))
                    .close();
            }
            reply.close();
        }
        reply.close();
    }
    return reply;
}

// "retornar_itens_fa_solicitacao_nf": the company's approved requests that have items.
QString retornarItensFaSolicitacaoNf(CommandContext &ctx)
{
    const qint64 empresa = empresaGNF(ctx);
    // The inner join on the items is what leaves out requests without any, while the left join
    // keeps a request whose customer is not found. The ordering keeps the items of a request
    // together, as the loop below needs.
    const OpenResult r = ctx.query(
        QStringLiteral("SELECT S.ID_Solicitacao_NF, S.Data_Emissao_Solicitada, T.Razao_Social, I.ID_Solicitacao_NF_Item, I.Serie_Lote, I.ID_Lote, "
                       "I.ID_Almoxarifado, I.ID_Terceiro, I.Quantidade_Item_SolNF, I.Descricao_Item_SolNF "
                       "FROM FA_Solicitacao_NF S JOIN FA_Solicitacao_NF_Item I ON I.ID_Solicitacao_NF = S.ID_Solicitacao_NF "
                       "LEFT JOIN PG_Terceiro T ON T.ID_Terceiro = S.ID_Terceiro "
                       "WHERE S.ID_Empresa = ? AND S.ID_Status_Solicitacao_NF = ? ORDER BY S.ID_Solicitacao_NF, I.ID_Solicitacao_NF_Item"),
        {Value(empresa), Value(domain::Status_Solicitacao_NF::Aprovada)});
    if (r.rows.empty())
        return {};
    Reply reply = ctx.reply();
    // 0 means that no request has been opened yet, so request ids are expected to be other than 0.
    qint64 atual = 0;
    for (const Row &linha : r.rows) {
        const qint64 solicitacao = inteiroGNF(linha[0]);
        // A change of id starts a new request. The previous element is closed first, except before
        // the first request, when there is nothing to close.
        if (solicitacao != atual) {
            if (atual != 0)
                reply.close();
            atual = solicitacao;
            reply.open(QStringLiteral("solicitacao"))
                .add(QStringLiteral("id_solicitacao_nf"), solicitacao)
                .add(QStringLiteral("data_emissao_solicitada"), linha[1], r.fields[1])
                .add(QStringLiteral("cliente"), linha[2].toString().trimmed());
        }
        reply.open(QStringLiteral("item"))
            .add(QStringLiteral("id_solicitacao_nf_item"), inteiroGNF(linha[3]))
            .add(QStringLiteral("serie_lote"), linha[4].toString().trimmed())
            .add(QStringLiteral("id_lote"), inteiroGNF(linha[5]))
            .add(QStringLiteral("id_almoxarifado"), inteiroGNF(linha[6]))
            .add(QStringLiteral("id_terceiro"), inteiroGNF(linha[7]))
            .add(QStringLiteral("quantidade_item_solnf"), linha[8], r.fields[8])
            .add(QStringLiteral("descr_solicitacao_nf_item"), linha[9].toString().trimmed())
            .close();
    }
    return reply;
}

// The numbering of the invoices of one insertion: the company's latest series; the first
// number is the suggested one when given, every other the series' highest + 1.
class Numeracao_GNF {
public:
    Numeracao_GNF(CommandContext &ctx, qint64 empresa) : ctx_(ctx)
    {
        // MAX over no rows is null, which becomes 0 and leads to the refusal below. Callers build
        // this object before their first insert, so a company without a series stops before
        // anything is written.
        serie_ = inteiroGNF(ctx.scalar(QStringLiteral("SELECT MAX(ID_Serie) FROM PG_Serie WHERE ID_Empresa = ?"), {Value(empresa)}));
        if (serie_ <= 0)
            ctx.refuse(QStringLiteral("Nenhuma série de Nota Fiscal cadastrada para a empresa %1.").arg(empresa));
    }
    qint64 serie() const { return serie_; }
    // Reads the table on every call instead of caching, so it sees the headers this same
    // transaction has just inserted. A series with no invoices gives 0, and its first number is
    // then 1.
    qint64 maior() { return inteiroGNF(ctx_.scalar(QStringLiteral("SELECT MAX(ID_Nota_Fiscal) FROM FA_Nota_Fiscal WHERE ID_Serie = ?"), {Value(serie_)})); }
    // A suggested number is taken only when free and at most two above the series' highest.
    bool aceita(qint64 sugerido)
    {
        // With 100 as the highest number, 101 and 102 pass if free and 103 does not. There is no
        // lower bound beyond being free, so an unused 57 passes as well.
        return !ctx_.exists(QStringLiteral("SELECT COUNT(*) FROM FA_Nota_Fiscal WHERE ID_Serie = ? AND ID_Nota_Fiscal = ?"),
                            {Value(serie_), Value(sugerido)}) &&
               sugerido <= maior() + 2;
    }
    // Hands out the number of the next invoice without checking the suggestion; callers must have
    // passed it through aceita() first. With a highest of 100 and a suggestion of 102, three
    // invoices get 102, 103 and 104. The header of one invoice must be inserted before the next
    // call, or the same highest number would be read again and the number repeated.
    qint64 proximo(qint64 sugerido)
    {
        const qint64 n = (primeiro_ && sugerido > 0) ? sugerido : maior() + 1;
        // Cleared even when no suggestion was given, so a suggestion counts for the first invoice
        // of the insertion and for no other.
        primeiro_ = false;
        return n;
    }

private:
    // A reference, not a copy: the object must not outlive the command that created it.
    CommandContext &ctx_;
    qint64 serie_ = 0;
    bool primeiro_ = true;
};

// The line limit of the company's invoices (0: none).
qint64 linhasPorNotaGNF(CommandContext &ctx, qint64 empresa)
{
    // A company with no parameter row, or with a null limit, also gives 0 and so has no limit.
    return inteiroGNF(ctx.scalar(QStringLiteral("SELECT Qtde_Max_de_Linhas_por_NF FROM FA_Parametro WHERE ID_Empresa = ?"), {Value(empresa)}));
}

// An empty list is a normal answer, not an error: it is what remains when the suggested number was
// not accepted or there was nothing to invoice. Otherwise the numbers go out as one text, such as
// "101, 102".
QString respostaInsercao(CommandContext &ctx, const QStringList &notas)
{
    Reply reply = ctx.reply();
    reply.add(QStringLiteral("insercao_efetuada"), notas.isEmpty() ? QStringLiteral("False") : QStringLiteral("True"));
    if (!notas.isEmpty())
        reply.add(QStringLiteral("notas_geradas"), notas.join(QStringLiteral(", ")));
    return reply;
}

// Values are matched to these names by position. The two header vectors below hold the 29 values
// from ID_Empresa on, and gravarNotas puts series and number in front, so a column added or moved
// here needs the same change in both vectors.
const QStringList kCabecalhoGNF = {
    QStringLiteral("ID_Serie"), QStringLiteral("ID_Nota_Fiscal"), QStringLiteral("ID_Empresa"), QStringLiteral("ID_Terceiro"),
    QStringLiteral("ID_Condicao_Pagamento"), QStringLiteral("ID_Especie"), QStringLiteral("Data_Inclusao_NF_Fat"),
    QStringLiteral("Data_Emissao_NF_Fat"), QStringLiteral("ID_Resp_Emissao_NF"), QStringLiteral("ID_Representante"),
    QStringLiteral("ID_Responsavel_Frete"), QStringLiteral("ID_Status_Faturamento"), QStringLiteral("ID_Troca"),
    QStringLiteral("ID_Carregamento"), QStringLiteral("ID_PT_Entrada_Saida"), QStringLiteral("ID_Transportadora"),
    QStringLiteral("Nota_Fiscal_de_Entrada"), QStringLiteral("NF_Complementar_de_ICMS"), QStringLiteral("NF_Complementar_de_IPI"),
    QStringLiteral("NF_Frete_Substituicao_Tributaria"), QStringLiteral("ID_Solicitacao_NF"), QStringLiteral("Peso_Total_Bruto_NF_Fat"),
    QStringLiteral("Peso_Total_Liquido_NF_Fat"), QStringLiteral("Qtde_Vol_Transportados"), QStringLiteral("Especie_Vol_Transportados"),
    QStringLiteral("Marca_Vol_Transportados"), QStringLiteral("Valor_Total_Frete_NF_Fat"), QStringLiteral("Valor_Total_Seguro_NF_Fat"),
    QStringLiteral("Custo_Frete_NF_Fat"), QStringLiteral("Valor_Total_ZFranca_NF_Fat"), QStringLiteral("Outras_Despesas_Acessorias")};

// Also matched by position: the item rows built by the two insertions hold the 25 values from
// ID_Empresa on, with series, number and item number added in front by gravarNotas.
const QStringList kItemGNF = {
    QStringLiteral("ID_Serie"), QStringLiteral("ID_Nota_Fiscal"), QStringLiteral("ID_Nota_Fiscal_Item"), QStringLiteral("ID_Empresa"),
    QStringLiteral("ID_Empresa_do_Estoque"), QStringLiteral("ID_Entrada_Saida"), QStringLiteral("ID_Pedido_Venda"),
    QStringLiteral("ID_Pedido_Venda_Item"), QStringLiteral("Data_Entrega_Item_PV"), QStringLiteral("ID_Solicitacao_NF"),
    QStringLiteral("ID_Solicitacao_NF_Item"), QStringLiteral("ID_Carregamento"), QStringLiteral("ID_Carregamento_Item"),
    QStringLiteral("ID_Produto_Item_Fat"), QStringLiteral("Serie_Lote_Item_Fat"), QStringLiteral("ID_Lote_Item_Fat"),
    QStringLiteral("ID_Almox_Item_Fat"), QStringLiteral("ID_Terceiro_Item_Fat"), QStringLiteral("Descricao_Item_Fat"),
    QStringLiteral("Codigo_Unidade"), QStringLiteral("Quantidade_Item_Fat"), QStringLiteral("Quantidade_Bruta_Item_Fat"),
    QStringLiteral("Qtde_Pecas_Item_Fat"), QStringLiteral("Preco_Unitario_Item_Fat"), QStringLiteral("ICMS_Aliquota_Item_Fat"),
    QStringLiteral("ICMS_Reducao_Item_Fat"), QStringLiteral("IPI_Aliquota_Item_Fat"), QStringLiteral("Outras_Desp_Acess_Item_Fat")};

// One item row (kItemGNF order) without its invoice key (the first three columns).
using Item_GNF = std::vector<Value>;

// Writes the items in invoices of at most `linhas` items each (all in one when 0), each header
// from `cabecalho` (kCabecalhoGNF order from column 2 on), then totals and CFOPs. Returns the
// numbers, in order.
QStringList gravarNotas(CommandContext &ctx, Numeracao_GNF &numeracao, qint64 sugerido, const std::vector<Value> &cabecalho,
                        const std::vector<Item_GNF> &itens, qint64 linhas, const QString &texto)
{
    QStringList notas;
    // With a limit of 10, 23 items make invoices of 10, 10 and 3. An empty list with no limit
    // gives a step of 0, but the loop below is then never entered.
    const size_t porNota = linhas > 0 ? size_t(linhas) : itens.size();
    // These positions are two lower than in kCabecalhoGNF, because the header arrives without
    // series and number: 0 is ID_Empresa, 1 is ID_Terceiro and 14 is Nota_Fiscal_de_Entrada.
    const qint64 empresa = inteiroGNF(cabecalho[0]);
    const qint64 terceiro = inteiroGNF(cabecalho[1]);
    const bool entrada = cabecalho[14].toString().trimmed() == QLatin1String("S");
    for (size_t inicio = 0; inicio < itens.size(); inicio += porNota) {
        // Asked for inside the loop because the answer depends on the header inserted by the
        // previous pass.
        const qint64 numero = numeracao.proximo(sugerido);
        std::vector<Value> valores = {Value(numeracao.serie()), Value(numero)};
        valores.insert(valores.end(), cabecalho.begin(), cabecalho.end());
        ctx.insert(QStringLiteral("FA_Nota_Fiscal"), kCabecalhoGNF, valores);
        const size_t fim = std::min(itens.size(), inicio + porNota);
        for (size_t i = inicio; i < fim; ++i) {
            // Item numbers restart at 1 in each invoice: with 10 per invoice, the eleventh item of
            // the list becomes item 1 of the second one.
            std::vector<Value> item = {Value(numeracao.serie()), Value(numero), Value(qint64(i - inicio + 1))};
            item.insert(item.end(), itens[i].begin(), itens[i].end());
            ctx.insert(QStringLiteral("FA_Nota_Fiscal_Item"), kItemGNF, item);
        }
        // When the items are split, the text is repeated on each invoice. A blank text writes no
        // row, and the trim serves the test alone: the text is stored as received.
        if (!texto.trimmed().isEmpty())
            ctx.insert(QStringLiteral("FA_Nota_Fiscal_Texto"), {QStringLiteral("ID_Serie"), QStringLiteral("ID_Nota_Fiscal"), QStringLiteral("Texto_NF_Faturamento")},
                       {Value(numeracao.serie()), Value(numero), Value(texto)});
        // Both recalculations come after the inserts of this invoice, so its header and all its
        // items are already in the tables when they run.
        recalcularTotaisNotaFiscal(ctx, numeracao.serie(), numero, empresa, terceiro);
        recalcularCfopsNotaFiscal(ctx, numeracao.serie(), numero, empresa, terceiro, entrada);
        notas << QString::number(numero);
    }
    return notas;
}

// Turns the 0 that stands for a missing key back into a null, so the header does not store 0 as a
// reference to a record.
Value numeroOuNulo(qint64 n)
{
    return n > 0 ? Value(n) : Value();
}

// "inserir_nota_fiscal": the invoices of one group of a concluded loading.
QString inserirNotaFiscal(CommandContext &ctx)
{
    const qint64 empresa = empresaGNF(ctx);
    const qint64 carregamento = ctx.whole(QStringLiteral("id_carregamento"));
    const qint64 emissor = ctx.actingUser(QStringLiteral("id_resp_emissao_nf"));
    // A missing suggestion becomes 0, which the checks below and proximo() take as "none".
    const qint64 sugerido = ctx.optionalWhole(QStringLiteral("id_nota_fiscal_sugerida")).value_or(0);
    static const char *const chaves[kChavesGNF] = {"id_cliente", "id_cliente_entrega", "id_condicao_pagamento", "id_tipo_pedido_venda",
                                                    "id_responsavel_frete", "id_tipo_distribuicao", "id_troca", "id_representante",
                                                    "id_pt_entrada_saida", "id_transportadora", "id_cliente_pv", "id_entrada_saida"};
    Grupo_GNF grupo{};
    // A key missing from the request becomes 0, the same value grupoDaLinha gives a null column,
    // so the two sides compare equal.
    for (int k = 0; k < kChavesGNF; ++k)
        grupo[size_t(k)] = ctx.optionalWhole(QString::fromLatin1(chaves[k])).value_or(0);
    // Declared outside the transaction because the reply is built after it. A `return` inside the
    // lambda leaves just the lambda, and the list then stays empty and the answer is "False".
    QStringList notas;
    ctx.transaction([&] {
        // The company is part of the search, so a loading of another company is found as null and
        // refused like one that does not exist.
        const Value status = ctx.scalar(QStringLiteral("SELECT ID_Status_Carregamento FROM FA_Carregamento WHERE ID_Carregamento = ? AND ID_Empresa = ?"),
                                        {Value(carregamento), Value(empresa)});
        if (status.isNull() || inteiroGNF(status) != domain::Status_Carregamento::Concluido)
            ctx.refuse(QStringLiteral("O Carregamento %1 não está pendente de faturamento.").arg(carregamento));
        // Sales-order types 4 and 5 are invoiced by the partner company.
        qint64 empresaNF = empresa;
        // Without a partner in the parameters the company itself issues the invoice. The choice is
        // made before the numbering is created, since the series belongs to the issuing company.
        if (grupo[3] == 4 || grupo[3] == 5) {
            const qint64 parceira = inteiroGNF(ctx.scalar(QStringLiteral("SELECT ID_Empresa_51 FROM PG_Parametro WHERE ID_Empresa = ?"), {Value(empresa)}));
            if (parceira > 0)
                empresaNF = parceira;
        }
        Numeracao_GNF numeracao(ctx, empresaNF);
        // A suggestion that is not accepted ends the command with nothing written and "False" in
        // the reply, so the caller can ask for another number.
        if (sugerido > 0 && !numeracao.aceita(sugerido))
            return;
        // The pending rows are read again inside the transaction instead of being trusted from the
        // request, so items invoiced since the window was filled no longer appear. The search uses
        // the loading's company, not the partner that may issue the invoice. The added condition
        // works because the shared select ends inside its WHERE clause.
        const OpenResult r = ctx.query(kItensPendentesGNF + QStringLiteral("AND L.ID_Carregamento = ? ORDER BY CI.ID_Carregamento_Item"),
                                       {Value(empresa), Value(carregamento)});
        std::vector<Item_GNF> itens;
        Decimal bruto, liquido;
        for (const Row &linha : r.rows) {
            // All twelve keys must match. Rows of the loading's other groups are left pending for
            // a later call.
            if (grupoDaLinha(linha) != grupo)
                continue;
            // The piece count is written only when the order item is billed by pieces ("S");
            // otherwise the column stays null.
            const bool porPecas = linha[30].toString().trimmed() == QLatin1String("S");
            // Follows kItemGNF from ID_Empresa on: the issuing company first, then the company
            // that owns the stock, which differ when the partner invoices. The two nulls after the
            // delivery date are the request columns, which a loading does not have. The
            // description is cut to 80 characters.
            itens.push_back({Value(empresaNF), Value(empresa), linha[11], linha[14], linha[15], linha[16], Value(), Value(), linha[12], linha[13],
                             linha[24], linha[18], linha[19], linha[20], linha[21], Value(linha[25].toString().trimmed().left(80)), linha[23],
                             linha[17], linha[22], porPecas ? linha[31] : Value(), linha[26], linha[27], linha[28], linha[29], Value()});
            // A null or unreadable quantity adds 0 to the header weight instead of stopping the
            // insertion; the item row still receives the value as read.
            liquido += Decimal::tryParse(linha[17].toString()).value_or(Decimal());
            bruto += Decimal::tryParse(linha[22].toString()).value_or(Decimal());
        }
        // Reached when no pending row matches the requested group, for instance because it has
        // already been invoiced.
        if (itens.empty())
            return;
        // Read once, so the inclusion time and the emission date, which is the same day at
        // midnight, come from one moment.
        const QDateTime agora = ctx.serverNow();
        // Follows kCabecalhoGNF from ID_Empresa on. Optional keys go through numeroOuNulo, but the
        // representative is written as it is, so an order without one stores 0, the same value the
        // request insertion writes.
        const std::vector<Value> cabecalho = {
            Value(empresaNF), Value(grupo[0]), numeroOuNulo(grupo[2]), Value(qint64(1)), dateTimeValue(agora), dateTimeValue(agora.date().startOfDay()),
            Value(emissor), Value(grupo[7]), numeroOuNulo(grupo[4]), Value(qint64(1)), numeroOuNulo(grupo[6]), Value(carregamento),
            numeroOuNulo(grupo[8]), numeroOuNulo(grupo[9]), Value("N"), Value("N"), Value("N"), Value("N"), Value(), Value(bruto.toString()),
            Value(liquido.toString()), Value(), Value(), Value(), Value(qint64(0)), Value(qint64(0)), Value(), Value(qint64(0)), Value(qint64(0))};
        // Has to come before the check below: the items inserted here are what takes their rows
        // out of the pending select.
        notas = gravarNotas(ctx, numeracao, sugerido, cabecalho, itens, linhasPorNotaGNF(ctx, empresa), {});
        // The loading is invoiced once none of its active items is left to invoice.
        if (!ctx.exists(QStringLiteral("SELECT COUNT(*) FROM (") + kItensPendentesGNF + QStringLiteral("AND L.ID_Carregamento = ?) X"),
                        {Value(empresa), Value(carregamento)}))
            ctx.execute(QStringLiteral("UPDATE FA_Carregamento SET ID_Status_Carregamento = ? WHERE ID_Carregamento = ?"),
                        {Value(qint64(domain::Status_Carregamento::Faturado)), Value(carregamento)});
    });
    return respostaInsercao(ctx, notas);
}

// "inserir_nota_fiscal_solnf": the invoices of an approved request of the company.
QString inserirNotaFiscalSolnf(CommandContext &ctx)
{
    const qint64 empresa = empresaGNF(ctx);
    const qint64 solicitacao = ctx.whole(QStringLiteral("id_solicitacao_nf"));
    const qint64 emissor = ctx.actingUser(QStringLiteral("id_resp_emissao_nf"));
    const qint64 sugerido = ctx.optionalWhole(QStringLiteral("id_nota_fiscal_sugerida")).value_or(0);
    QStringList notas;
    ctx.transaction([&] {
        const OpenResult s = ctx.query(
            QStringLiteral("SELECT ID_Status_Solicitacao_NF, ID_Terceiro, ID_Condicao_Pagamento, ID_Responsavel_Frete, ID_Transportadora, "
                           "ID_Carregamento, NF_de_Entrada, NF_Complementar_de_ICMS, NF_Complementar_de_IPI, NF_Frete_Substituicao_Tributaria, "
                           "Peso_Bruto_SolNF, Peso_Liquido_SolNF, Qtde_Volumes_SolNF, Especie_Volumes_SolNF, Marca_Volumes_SolNF, "
                           "Valor_Frete_SolNF, Valor_Seguro_SolNF, Custo_Frete_SolNF, ID_Entrada_Saida, Dados_Adicionais "
                           "FROM FA_Solicitacao_NF WHERE ID_Solicitacao_NF = ? AND ID_Empresa = ?"),
            {Value(solicitacao), Value(empresa)});
        // The emptiness test comes first, so front() is not reached on an empty result. The code
        // after this relies on refuse() not returning, since it reads the first row straight away.
        if (s.rows.empty() || inteiroGNF(s.rows.front()[0]) != domain::Status_Solicitacao_NF::Aprovada)
            ctx.refuse(QStringLiteral("A Solicitação de Nota Fiscal %1 não está aprovada.").arg(solicitacao));
        const Row &sol = s.rows.front();
        Numeracao_GNF numeracao(ctx, empresa);
        if (sugerido > 0 && !numeracao.aceita(sugerido))
            return;
        const OpenResult r = ctx.query(
            QStringLiteral("SELECT ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, ID_Solicitacao_NF_Item, ID_Produto, Serie_Lote, "
                           "ID_Lote, ID_Almoxarifado, ID_Terceiro, Descricao_Item_SolNF, Codigo_Unidade, Quantidade_Item_SolNF, "
                           "Quantidade_Bruta_Item_SolNF, Preco_Unitario_Item_SolNF, Aliquota_ICMS_SolNF, Reducao_ICMS_SolNF, "
                           "Aliquota_IPI_SolNF, Outras_Despesas_Acessorias FROM FA_Solicitacao_NF_Item "
                           "WHERE ID_Solicitacao_NF = ? ORDER BY ID_Solicitacao_NF_Item"),
            {Value(solicitacao)});
        // An approved request without items creates no invoice and keeps its status, because the
        // update at the end is not reached.
        if (r.rows.empty())
            return;
        std::vector<Item_GNF> itens;
        // Same column order as in inserirNotaFiscal, but issuer and stock owner are the same
        // company. The gate record and the loading come from the request's header, so they repeat
        // on all its items; the loading item and the piece count stay null.
        for (const Row &i : r.rows)
            itens.push_back({Value(empresa), Value(empresa), sol[18], i[0], i[1], i[2], Value(solicitacao), i[3], sol[5], Value(), i[4], i[5],
                             i[6], i[7], i[8], i[9], i[10], i[11], i[12], Value(), i[13], i[14], i[15], i[16], i[17]});
        const QDateTime agora = ctx.serverNow();
        // Only "S" counts as yes; null, blank or any other text is stored as "N", so the four
        // flags never reach the header empty.
        const auto sn = [](const Value &v) { return Value(v.toString().trimmed() == QLatin1String("S") ? "S" : "N"); };
        const Value zeroSeNulo = Value(qint64(0));
        // Freight and insurance fall back to 0 when the request has none, while a null freight
        // cost is kept as null. Weights and volumes are taken as typed in the request, not summed
        // from its items.
        const std::vector<Value> cabecalho = {
            Value(empresa), sol[1], sol[2], Value(qint64(1)), dateTimeValue(agora), dateTimeValue(agora.date().startOfDay()), Value(emissor),
            Value(qint64(0)), sol[3], Value(qint64(1)), Value(), sol[5], Value(), sol[4], sn(sol[6]), sn(sol[7]), sn(sol[8]), sn(sol[9]),
            Value(solicitacao), sol[10], sol[11], sol[12], sol[13], sol[14], sol[15].isNull() ? zeroSeNulo : sol[15],
            sol[16].isNull() ? zeroSeNulo : sol[16], sol[17], zeroSeNulo, zeroSeNulo};
        notas = gravarNotas(ctx, numeracao, sugerido, cabecalho, itens, linhasPorNotaGNF(ctx, empresa), sol[19].toString());
        // When the items were split, the request keeps the number of the first invoice alone.
        // front() is valid because the item list was checked above and yields at least one
        // invoice. The new status also makes a repeated call fail the approval check, so a request
        // is not invoiced twice.
        ctx.execute(QStringLiteral("UPDATE FA_Solicitacao_NF SET ID_Status_Solicitacao_NF = ?, ID_Serie_NF_Gerada = ?, ID_Nota_Fiscal_NF_Gerada = ? "
                                   "WHERE ID_Solicitacao_NF = ?"),
                    {Value(qint64(domain::Status_Solicitacao_NF::Faturada)), Value(numeracao.serie()), Value(notas.front().toLongLong()), Value(solicitacao)});
    });
    return respostaInsercao(ctx, notas);
}

} // namespace

void registerCommands_Geracao_Nota_Fiscal(ServerCore &core)
{
    // The listing of loadings is registered under "SVD" and the other three commands under "SFA",
    // so the window that lists loadings and then invoices them works with two modules.
    core.commands().add("SVD", "retornar_itens_pv_nota_fiscal", retornarItensPvNotaFiscal);
    core.commands().add("SFA", "retornar_itens_fa_solicitacao_nf", retornarItensFaSolicitacaoNf);
    core.commands().add("SFA", "inserir_nota_fiscal", inserirNotaFiscal);
    core.commands().add("SFA", "inserir_nota_fiscal_solnf", inserirNotaFiscalSolnf);
}

} // namespace vx::server
