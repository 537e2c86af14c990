/*
 * Builds a list of named requests, each a function that turns a Context into the text of one
 * provider open or one command. contextOf comes first: it reads from a grown database the
 * customer, order, supplier, group and lot that the searches use, and throws when one of them is
 * missing. dailyQueries then returns the list, and calling a Query's request with that Context
 * gives a Request to send, or to ask for its select. Conditions are joined as plain text, so the
 * order of the parts matters: the select, then the conditions, then the text of the Ordem
 * functions.
 */
#pragma once
// The selects and commands the windows send every day when a user opens or searches, built by
// the windows' own select builders where a window composes one (the rest are the windows'
// one-line selects): the benchmark sends them through the server, the growth test checks
// their plans. Each names its window; `bounded` ones are limited by a customer, a document, a
// lot or a period.

#include "platform/format/SqlValue.h"
#include "bench/Growth.h"
#include "client/invoicing/Sentenca_Posicao_de_Entrega.h"
#include "client/invoicing/Sentenca_Procura_Nota_Fiscal.h"
#include "client/purchasing/Sentenca_Procura_CO_Pedido.h"
#include "client/sales/Sentenca_Procura_Pedido_Venda.h"

#include <QDate>
#include <QDateTime>

#include <functional>
#include <stdexcept>
#include <vector>

namespace vx::bench {

// The values a search is made with, read from the grown database: a busy customer, the last
// month, an invoiced order and its customer material code, a frequent supplier, a lot.
struct Context {
    // The zeros stand only until contextOf fills them; empresa and entidade keep their starting
    // values. The selects in contextOf write company 1 in their own text, so a change of
    // kGrownCompany needs the same change there.
    qint64 empresa = bench::kGrownCompany, entidade = 1, customer = 0, order = 0, supplier = 0, group = 0, lot = 0;
    QString material, serie;
    // Both days belong to the period.
    QDate from, to;
};

// Needs a database that growDatabase has already filled, and the last day that growth was given:
// with another day the searches by month would look at a stretch with fewer documents or none.
inline Context contextOf(server::Database &db, const QDate &lastDay)
{
    Context c;
    // Gives the first column of the first row, as a copy that outlives the result. A missing value
    // throws with the select in the message, because a search made with 0 or an empty text would
    // find nothing and still yield a fast, meaningless figure.
    const auto one = [&](const QString &sql) {
        const OpenResult r = db.query(sql);
        // Both tests are needed: MAX and MIN over no rows still return one row, and its value is
        // null.
        if (r.rows.empty() || r.rows[0][0].isNull())
            throw std::runtime_error("the grown database has nothing for: " + sql.toStdString());
        return r.rows[0][0];
    };
    // The customer with the most pending items. Status 9 for the order and 1 for the item are the
    // values salesOrders in Growth.cpp writes for open ones. The second sort key settles a tie by
    // the lowest number, so the same data gives the same customer on every run.
    c.customer = one(QStringLiteral("SELECT D.ID_Terceiro FROM VD_Pedido D JOIN VD_Pedido_Item C ON C.ID_Pedido_Venda = D.ID_Pedido_Venda"
                                    " WHERE D.ID_Empresa = 1 AND D.ID_Status_Pedido_Venda = 9 AND C.ID_Status_Pedido_Item = 1"
                                    " GROUP BY D.ID_Terceiro ORDER BY COUNT(*) DESC, D.ID_Terceiro LIMIT 1"))
                     .toInt();
    // The growth numbers its sales orders by day, so the highest invoiced number is a late order,
    // not one from the first weeks.
    c.order = one(QStringLiteral("SELECT MAX(ID_Pedido_Venda) FROM FA_Nota_Fiscal_Item WHERE ID_Empresa = 1")).toInt();
    // Has to follow the line above, since it reads an item of that order. MIN picks one code when
    // the items carry several.
    c.material = one(QStringLiteral("SELECT MIN(Codigo_Material_no_Cliente) FROM VD_Pedido_Item WHERE ID_Pedido_Venda = %1").arg(c.order)).toString();
    // The supplier with the most purchase orders, a tie going to the lowest number as for the
    // customer.
    c.supplier = one(QStringLiteral("SELECT ID_Terceiro FROM CO_Pedido WHERE ID_Empresa = 1 GROUP BY ID_Terceiro"
                                    " ORDER BY COUNT(*) DESC, ID_Terceiro LIMIT 1"))
                     .toInt();
    // The group with the most balance rows. A balance knows only its lot, so the path runs from
    // lot to product to product type to group; the lot is joined on company, series and number
    // together.
    c.group = one(QStringLiteral("SELECT T.ID_Grupo_Produto FROM CE_Lote_Saldo S JOIN CE_Lote L ON L.ID_Empresa = S.ID_Empresa"
                                 " AND L.Serie_Lote = S.Serie_Lote AND L.ID_Lote = S.ID_Lote JOIN CE_Produto P ON P.ID_Produto = L.ID_Produto"
                                 " JOIN CE_Tipo_Produto T ON T.ID_Tipo_Produto = P.ID_Tipo_Produto WHERE S.ID_Empresa = 1"
                                 " GROUP BY T.ID_Grupo_Produto ORDER BY COUNT(*) DESC, T.ID_Grupo_Produto LIMIT 1"))
                  .toInt();
    // Two columns of one row are wanted here, so this select does not go through `one`. The at(0)
    // below throws when the company has no lot.
    const OpenResult lot = db.query(QStringLiteral("SELECT Serie_Lote, ID_Lote FROM CE_Lote WHERE ID_Empresa = 1 ORDER BY ID_Lote DESC LIMIT 1"));
    c.serie = lot.rows.at(0)[0].toString();
    c.lot = lot.rows.at(0)[1].toInt();
    c.to = lastDay;
    // Thirty days counting both ends: for a last day of 30 June the period starts on 1 June.
    c.from = lastDay.addDays(-29);
    return c;
}

// One request of a window: a provider open, or a command with its elements.
struct Request {
    // openProvider and command fill a Request by position, so the order of these fields is part of
    // their code: a field added in the middle would shift the values after it.
    QString module, provider, sql;                          // a provider open
    // An empty method is what marks a Request as a provider open, so a command must have one.
    QString method, root, row;                              // a command; `row` names the reply's rows
    std::vector<std::pair<QString, QString>> elements;
    bool isCommand() const { return !method.isEmpty(); }
    // The select the server runs first for it: the open's, or the command's "sentenca_sql".
    QString select() const
    {
        if (!isCommand())
            return sql;
        // The first element with that name wins; the names are compared exactly, with case.
        for (const auto &[name, value] : elements)
            if (name == QLatin1String("sentenca_sql"))
                return value;
        // A command that carries no select, such as the stock balance one below, gives an empty
        // text. A caller that wants to look at a plan has to test for it.
        return {};
    }
};

// The two texts are plain pointers, fit for string literals, which live as long as the program.
// The request captures nothing and takes the Context when called, so the list can be built before
// any database has been read.
struct Query {
    const char *window;
    const char *name;
    bool bounded; // by a customer, document, lot or period (the others open on everything)
    std::function<Request(const Context &)> request;
};

// The values follow the field order of Request: module, provider and sql, then an empty method,
// root, row and element list.
inline Request openProvider(const QString &module, const QString &provider, const QString &sql) { return {module, provider, sql, {}, {}, {}, {}}; }

inline Request command(const QString &method, const QString &root, std::vector<std::pair<QString, QString>> elements, const QString &row)
{
    // The three empty places at the front are the fields of a provider open. The elements were
    // taken by value, so they can be moved on without a second copy.
    return {{}, {}, {}, method, root, row, std::move(elements)};
}

inline QString n(qint64 v) { return sqlNumber(v); }

// The delivery position's list (invoicing, "Posição de Entrega"): each pending delivery with
// what production, separation, expedition and reservations hold for it.
inline QString posicaoDeEntrega(const Context &c) { return Sentenca_Posicao_de_Entrega(int(c.empresa)); }
// One text for the three delivery position queries. It goes on last, after every added condition.
inline const QString kOrdemPosicao = Ordem_Posicao_de_Entrega();

// The purchase order search's tree (purchasing, "Procura de Pedidos de Compra").
inline QString arvoreCompras(const Context &c, const QString &condicoes)
{
    // The conditions start with a space and "and": they continue the select's own condition, and
    // the space keeps the two texts from running together.
    return Sentenca_Arvore_CO_Pedido(int(c.empresa)) + condicoes + Ordem_Arvore_CO_Pedido();
}

// The sales order search (sales, "Procura de Pedidos de Venda"), sent for its tree of orders and items.
inline Request arvorePedidos(const Context &c, const QString &condicoes)
{
    // The second argument is false for this tree and true for the plain opens of the same search
    // further down, so the two do not run the same select.
    const QString sql = Sentenca_Procura_Pedido_Venda(int(c.empresa), false) + condicoes + Ordem_Procura_Pedido_Venda();
    return command(QStringLiteral("Executar_SVD_COM"), QStringLiteral("retornar_arvore_pedidos_itens_entregas"),
                   {{QStringLiteral("listar_entrega_na_arvore"), QStringLiteral("0")}, {QStringLiteral("sentenca_sql"), sql}},
                   QStringLiteral("item"));
}

// The invoice search (invoicing, "Procura de Notas Fiscais"), sent for its tree of invoices and items.
inline Request arvoreNotas(const Context &c, const Criterios_Procura_NF &criterios)
{
    // The criteria go into the select builder itself, so unlike the two trees above nothing is
    // joined on afterwards.
    return command(QStringLiteral("Executar_SFA_COM"), QStringLiteral("retornar_arvore_nf_itens"),
                   {{QStringLiteral("sentenca_sql"), Sentenca_Arvore_NF(int(c.empresa), criterios)}}, QStringLiteral("item"));
}

// A period as the delivery position and the lot search write it: from the start of the first day
// to the end of the last.
inline QString periodo(const char *column, const Context &c)
{
    // The column name goes into the text as it stands and is used twice. The three values are
    // placed by one arg call, which replaces them in a single pass, so a percent sign inside a
    // value is not taken for another placeholder. From 1 June 2024 the lower bound reads 20240601
    // 00:00:00.
    return QStringLiteral(" and %1 >= %2 and %1 <= %3")
        .arg(QLatin1String(column), sqlText(c.from.toString(QStringLiteral("yyyyMMdd")) + QStringLiteral(" 00:00:00")), sqlPeriodEnd(c.to));
}

// Builds a new list on each call. An entry needs its window, a name, the bounded flag and a
// request; the flag is false only for those whose select covers the whole company or the user's
// own pending work, with no customer, document, lot or period to narrow it.
inline std::vector<Query> dailyQueries()
{
    using C = const Context &;
    return {
        {"FA Posição de Entrega", "entregas pendentes de um cliente", true,
         [](C c) { return openProvider("SVD", "dspVD_Pedido_Item_Entrega", posicaoDeEntrega(c) + " and D.ID_Terceiro = " + n(c.customer) + kOrdemPosicao); }},
        {"FA Posição de Entrega", "entregas pendentes de um cliente no mês", true,
         [](C c) {
             // The customer and the period narrow the same select as the entry above, so the two
             // figures show what the added period costs or saves.
             return openProvider("SVD", "dspVD_Pedido_Item_Entrega",
                                 posicaoDeEntrega(c) + " and D.ID_Terceiro = " + n(c.customer) + periodo("A.Data_Entrega_Item_PV", c) + kOrdemPosicao);
         }},
        {"FA Posição de Entrega", "entregas pendentes da empresa", false,
         [](C c) { return openProvider("SVD", "dspVD_Pedido_Item_Entrega", posicaoDeEntrega(c) + kOrdemPosicao); }},
        {"CO Procura de Pedidos", "árvore de um fornecedor", true,
         [](C c) {
             return command("Executar_SCO_COM", "retornar_arvore_pedidos_itens", {{"sentenca_sql", arvoreCompras(c, "  and A.ID_Terceiro = " + n(c.supplier))}}, "item");
         }},
        {"CO Procura de Pedidos", "árvore do mês (aprovação)", true,
         [](C c) {
             // The upper bound uses sqlPeriodEnd so that orders approved during the last day are
             // still inside the period.
             return command("Executar_SCO_COM", "retornar_arvore_pedidos_itens",
                            {{"sentenca_sql", arvoreCompras(c, "  and A.Data_Aprovacao_Aquisicao >= " + sqlDate(c.from) + "  and A.Data_Aprovacao_Aquisicao <= " + sqlPeriodEnd(c.to))}},
                            "item");
         }},
        {"CO Procura de Pedidos", "pedidos do mês (inclusão)", true,
         [](C c) {
             return openProvider("SCO", "dspCO_Pedido",
                                 "Select A.*  From CO_Pedido A  Where A.ID_Empresa = " + n(c.empresa) + "  and A.Data_Incl_Pedido_Compra >= " + sqlDate(c.from)
                                     + "  and A.Data_Incl_Pedido_Compra <= " + sqlPeriodEnd(c.to));
         }},
        {"CO Procura de Pedidos", "pedidos de um fornecedor", true,
         [](C c) { return openProvider("SCO", "dspCO_Pedido", "Select A.*  From CO_Pedido A  Where A.ID_Empresa = " + n(c.empresa) + "  and A.ID_Terceiro = " + n(c.supplier)); }},
        {"CE Saldos em Estoque", "árvore de saldos de um grupo", true,
         [](C c) {
             // This command sends filters in place of a select, so Request::select gives an empty
             // text for it. The group goes in twice, under the two names the command is sent with,
             // and both must hold the same value.
             return command("Executar_SCE_COM", "retornar_saldos_em_estoque",
                            {{"id_empresa", n(c.empresa)}, {"filtrar_todas_empresas", "0"}, {"id_entidade", n(c.entidade)}, {"id_grupo_produto_filtrado", n(c.group)},
                             {"saldo_atual_maior_que", "0"}, {"saldo_atual_menor_que", "0"}, {"tipo_de_processo", "0"}, {"id_lista_almoxarifados", ""},
                             {"id_grupo_produto", n(c.group)}, {"somente_materiais_sem_reserva", "0"}},
                            "lote");
         }},
        {"VD Procura de Pedidos", "árvore de um cliente no ano", true,
         [](C c) {
             // A year counting both ends: 364 days back from 31 December 2023 is 1 January 2023,
             // which makes 365 days.
             return arvorePedidos(c, "    and A.ID_Terceiro = " + n(c.customer) + "    and A.Data_Emissao_PV >= " + sqlDate(c.to.addDays(-364))
                                            + "    and A.Data_Emissao_PV <= " + sqlPeriodEnd(c.to));
         }},
        {"VD Procura de Pedidos", "árvore do mês", true,
         [](C c) { return arvorePedidos(c, "    and A.Data_Emissao_PV >= " + sqlDate(c.from) + "    and A.Data_Emissao_PV <= " + sqlPeriodEnd(c.to)); }},
        {"VD Procura de Pedidos", "árvore por código do material no cliente", true,
         [](C c) {
             // The subselect lists order numbers, so an order appears once per row of the outer
             // select even when several of its items carry the code. The growth builds the code
             // from customer and product, so other orders of that customer can match as well.
             return arvorePedidos(c, "    and A.ID_Pedido_Venda in (Select I.ID_Pedido_Venda From VD_Pedido_Item I Where I.Codigo_Material_no_Cliente = " + sqlText(c.material) + ")");
         }},
        {"VD Procura de Pedidos", "pedidos de um cliente", true,
         [](C c) {
             return openProvider("SVD", "dspVD_Pedido",
                                 Sentenca_Procura_Pedido_Venda(int(c.empresa), true) + "    and A.ID_Terceiro = " + n(c.customer) + Ordem_Procura_Pedido_Venda());
         }},
        {"VD Procura de Pedidos", "pedidos do mês", true,
         [](C c) {
             return openProvider("SVD", "dspVD_Pedido",
                                 Sentenca_Procura_Pedido_Venda(int(c.empresa), true) + "    and A.Data_Emissao_PV >= " + sqlDate(c.from)
                                     + "    and A.Data_Emissao_PV <= " + sqlPeriodEnd(c.to) + Ordem_Procura_Pedido_Venda());
         }},
        {"VD Procura de Pedidos", "um pedido pelo número", true,
         [](C c) {
             return openProvider("SVD", "dspVD_Pedido",
                                 Sentenca_Procura_Pedido_Venda(int(c.empresa), true) + "    and A.ID_Pedido_Venda = " + n(c.order) + Ordem_Procura_Pedido_Venda());
         }},
        {"VD Pedido de Venda", "pedidos pendentes do usuário (abertura)", false,
         [](C c) {
             // One arg call fills both values, and the user's number lands in each place marked
             // %2. The statuses asked for are 1 to 4, while the growth writes 9, 10 and 5, so the
             // generated orders are read past and not returned.
             return openProvider("SVD", "dspVD_Pedido",
                                 QStringLiteral("Select *  From VD_Pedido  Where ID_Empresa = %1"
                                                "    and ((ID_Status_Pedido_Venda = 1 and ID_Responsavel_Emissao_PV = %2)"
                                                "      or (ID_Status_Pedido_Venda = 2 and ID_Resp_Aprovacao_Gerencia = %2)"
                                                "      or (ID_Status_Pedido_Venda = 3 and (Select Count(*) From CA_Entidade_Comportamento"
                                                " Where ID_Entidade = %2 and ID_Comportamento = 58 and Acesso_Permitido = 'S') > 0)"
                                                "      or (ID_Status_Pedido_Venda in (2, 3, 4) and ID_Resp_Aprovacao_Diretoria = %2))")
                                     .arg(n(c.empresa), n(c.entidade)));
         }},
        {"FA Procura de Notas Fiscais", "árvore do mês", true,
         [](C c) {
             // Only the criteria named here are set; the others keep the defaults of
             // Criterios_Procura_NF. The other invoice searches work the same way, with one kind
             // of criterion each.
             Criterios_Procura_NF k;
             k.Data_Inicial = c.from;
             k.Data_Final = c.to;
             return arvoreNotas(c, k);
         }},
        {"FA Procura de Notas Fiscais", "árvore de um cliente", true,
         [](C c) {
             Criterios_Procura_NF k;
             k.Terceiro = int(c.customer);
             return arvoreNotas(c, k);
         }},
        {"FA Procura de Notas Fiscais", "árvore pelo pedido de venda", true,
         [](C c) {
             Criterios_Procura_NF k;
             k.Pedido_Venda = int(c.order);
             return arvoreNotas(c, k);
         }},
        {"FA Procura de Notas Fiscais", "árvore pelo código do material no cliente", true,
         [](C c) {
             Criterios_Procura_NF k;
             k.Codigo_Material_Cliente = c.material;
             return arvoreNotas(c, k);
         }},
        {"FA Nota Fiscal", "notas do mês (procura)", true,
         [](C c) {
             Criterios_Procura_NF k;
             k.Data_Inicial = c.from;
             k.Data_Final = c.to;
             // This builder takes the company as text, while the one for the tree takes it as a
             // number.
             return openProvider("SFA", "dspFA_Nota_Fiscal", Sentenca_Filtro_NF(n(c.empresa), k));
         }},
        {"FA Nota Fiscal", "notas de um cliente (procura)", true,
         [](C c) {
             Criterios_Procura_NF k;
             k.Terceiro = int(c.customer);
             return openProvider("SFA", "dspFA_Nota_Fiscal", Sentenca_Filtro_NF(n(c.empresa), k));
         }},
        {"FA Nota Fiscal", "notas em aberto (abertura)", false,
         [](C c) {
             // The two status lists together leave 6, 10 and 2. Of these the growth writes only 2,
             // for about 0.96 x 0.3 = 29% of its invoices, so the result grows with the database.
             return openProvider("SFA", "dspFA_Nota_Fiscal",
                                 "Select A.*  From FA_Nota_Fiscal A  Where A.ID_Empresa = " + n(c.empresa)
                                     + "    and A.ID_Status_Faturamento in (1, 7, 6, 10, 2)    and A.ID_Status_Faturamento not in (1, 7)  Order By A.ID_Serie, A.ID_Nota_Fiscal");
         }},
        {"CE Procura de Lotes", "lotes do mês (entrada)", true,
         [](C c) {
             return openProvider("SCE", "dspCE_Lote",
                                 "Select *  From CE_Lote A Where A.ID_Empresa = " + n(c.empresa) + " and A.Data_Entrada_Lote >= " + sqlDate(c.from)
                                     + " and A.Data_Entrada_Lote <= " + sqlPeriodEnd(c.to));
         }},
        {"CE Procura de Lotes", "um lote pelo número", true,
         [](C c) {
             return openProvider("SCE", "dspCE_Lote", "Select *  From CE_Lote A Where A.ID_Empresa = " + n(c.empresa) + " and A.Serie_Lote = " + sqlText(c.serie) + " and A.ID_Lote = " + n(c.lot));
         }},
        {"CE Procura de Lotes", "lotes de um fornecedor com saldo", true,
         [](C c) {
             // The balance is summed once for each lot of the supplier. A lot with no balance row
             // gives a null sum, and null > 0 is not true, so it is left out like a lot whose sum
             // is 0.
             return openProvider("SCE", "dspCE_Lote",
                                 "Select *  From CE_Lote A Where A.ID_Empresa = " + n(c.empresa) + " and A.ID_Fornecedor = " + n(c.supplier)
                                     + " and (Select Sum(S.Saldo_Atual_Lote) From CE_Lote_Saldo S"
                                       " Where S.ID_Empresa = A.ID_Empresa and S.Serie_Lote = A.Serie_Lote and S.ID_Lote = A.ID_Lote) > 0");
         }},
        {"CE Procura de Lotes", "lotes com saldo", false,
         [](C c) {
             // The same balance test without the supplier, so the inner sum has to be worked out
             // for the lots of the whole company.
             return openProvider("SCE", "dspCE_Lote",
                                 "Select *  From CE_Lote A Where A.ID_Empresa = " + n(c.empresa)
                                     + " and (Select Sum(S.Saldo_Atual_Lote) From CE_Lote_Saldo S"
                                       " Where S.ID_Empresa = A.ID_Empresa and S.Serie_Lote = A.Serie_Lote and S.ID_Lote = A.ID_Lote) > 0");
         }},
        {"PR Procura de Ordens de Produção", "ordens do mês", true,
         [](C c) {
             // The lower bound is written as a moment, midnight of the first day, where the other
             // month searches write a plain date.
             return openProvider("SPR", "dspPR_Ordem_Producao",
                                 "Select A.*  From PR_Ordem_Producao A  Where A.ID_Empresa = " + n(c.empresa) + "    and A.Data_Ordem_Producao >= "
                                     + sqlDateTime(QDateTime(c.from, QTime(0, 0))) + "    and A.Data_Ordem_Producao <= " + sqlPeriodEnd(c.to));
         }},
        {"PR Procura de Ordens de Produção", "ordens de um lote inicial", true,
         [](C c) {
             return openProvider("SPR", "dspPR_Ordem_Producao",
                                 "Select A.*  From PR_Ordem_Producao A  Where A.ID_Empresa = " + n(c.empresa) + "    and A.Serie_Lote_Inicial = " + sqlText(c.serie)
                                     + "    and A.ID_Lote_Inicial = " + n(c.lot));
         }},
    };
}

} // namespace vx::bench
