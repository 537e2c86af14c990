// "retornar_saldos_em_estoque": the current stock balances of a company (or of all companies)
// as a tree of warehouse, holder of the material, product, lot and piece length, each level
// with its balance and the quantity reserved for sales orders; with "retorno_para_impressao"
// the same balances as the flat list the stock lists print. Nothing found: the empty reply.
//
// Every filter element narrows the balances; "sentencao_sql_produtos_filtrados" is the client's
// own select of product ids: it runs alone, checked as one read-only select, and only its ids
// are used. Anything else is refused.

#include "server/commands/Codigo_Lote.h"
#include "server/core/ServerCore.h"

#include <QDate>
#include <QMap>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <tuple>

namespace vx::server {

namespace {

// Quantities are stored with three decimals: they are added as whole thousandths.
qint64 saldoMilesimos(const Value &v)
{
    // Rounded, not cut: 1.005 as a double times 1000 can land just below 1005, and truncation
    // would lose a thousandth. Null counts as zero, which is what the reservation sum gives for a
    // balance without reservations.
    return v.isNull() ? 0 : qRound64(v.toFloat() * 1000.0);
}

// A quantity as the client reads it: decimal comma, no thousands, no trailing zeros.
QString saldoTexto(qint64 milesimos)
{
    // The sign is set aside because integer division drops it for small amounts: -500 / 1000 is 0,
    // and the text must still be "-0,5".
    const bool negativo = milesimos < 0;
    const qint64 a = negativo ? -milesimos : milesimos;
    QString texto = QString::number(a / 1000);
    // Padding to three digits keeps the place of each decimal: 1050 gives "050", then "05", so
    // "1,05"; unpadded it would read "1,5". For 12000 the fraction empties and the text is "12"
    // with no comma.
    QString fracao = QStringLiteral("%1").arg(a % 1000, 3, 10, QLatin1Char('0'));
    while (fracao.endsWith(QLatin1Char('0')))
        fracao.chop(1);
    if (!fracao.isEmpty())
        texto += QLatin1Char(',') + fracao;
    return negativo ? QLatin1Char('-') + texto : texto;
}

// A decimal of the request ("0,001", "9999,999", "1,5"): comma or point as the separator.
std::optional<double> numeroDoPedido(CommandContext &ctx, const QString &name)
{
    const QString text = ctx.text(name).trimmed();
    // A missing element and a blank one both give no value, so each caller supplies its own
    // default or leaves the condition out.
    if (text.isEmpty())
        return std::nullopt;
    bool ok = false;
    // With a thousands point the text fails: "1.234,5" becomes "1.234.5", which does not convert,
    // and the element is refused instead of being read as another number.
    const double d = QString(text).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    if (!ok)
        ctx.refuseValue(name);
    return d;
}

// One piece length of a balance. The length is already the client's text, while its balance stays
// in thousandths until it is written.
struct Comprimento {
    QString comprimento, unidade;
    qint64 saldo = 0;
};

// One balance, identified by company, series, lot, warehouse and holder together. Its balance and
// reserved quantity are whole thousandths, so adding them up the tree brings in no rounding;
// saldoTexto turns them into text only when written.
struct LoteSaldo {
    qint64 empresa = 0, almoxarifado = 0, terceiro = 0, produto = 0, lote = 0, qualidade = 0;
    QString serie, nomeAlmoxarifado, razaoSocial, descricaoProduto, unidade, descricaoLote, fornecedor;
    QString descricaoTipo, localizacao, observacao, numeroLoteFornecedor, dataEntrada;
    qint64 saldo = 0, reservado = 0, dias = 0, inspecoes = 0;
    bool deTerceiro = false;
    std::vector<Comprimento> comprimentos;
};

// The ids of the client's select of products; a statement that is not one read-only select
// is refused.
QSet<qint64> produtosFiltrados(CommandContext &ctx)
{
    OpenResult r;
    try {
        // Any ServerError from running the client's select is turned into a refusal of this
        // command that carries the original message.
        r = ctx.select(ctx.text("sentencao_sql_produtos_filtrados"));
    } catch (const ServerError &e) {
        ctx.refuse(QStringLiteral("Seleção de produtos recusada: %1").arg(e.message()));
    }
    // The ids are read from the first column, whatever its name. A select that finds no products
    // returns an empty set, and lerSaldos then drops every balance: that is different from sending
    // no select at all.
    QSet<qint64> ids;
    for (const Row &row : r.rows)
        if (!row.empty())
            ids.insert(row[0].toInt());
    return ids;
}

bool contem(const QString &coluna, const QString &procurado)
{
    // An empty search text matches everything, so lerSaldos can call this for each text filter
    // without first asking whether it was sent.
    return procurado.isEmpty() || coluna.contains(procurado, Qt::CaseInsensitive);
}

// One balance of the select's row, its lengths aside.
LoteSaldo saldoDe(const Row &r, const QDate &hoje)
{
    // The indexes below follow the column order of the select in lerSaldos: a column added or
    // moved there shifts them here, in comprimentoDe and in the loop that joins the lengths.
    LoteSaldo s;
    s.empresa = r[0].toInt();
    s.serie = r[1].toString().trimmed();
    s.lote = r[2].toInt();
    s.almoxarifado = r[3].toInt();
    s.terceiro = r[4].toInt();
    s.saldo = saldoMilesimos(r[5]);
    s.nomeAlmoxarifado = r[6].toString().trimmed();
    s.razaoSocial = r[7].toString().trimmed();
    s.produto = r[8].toInt();
    s.descricaoProduto = r[9].toString().trimmed();
    s.unidade = r[10].toString().trimmed();
    const QString codigo = codigoLote(s.serie, s.lote);
    const QString descricao = r[11].toString().trimmed();
    // The lot code goes in front only when the stored description does not already start with it,
    // so the code is not shown twice. The trim removes the space left when there is no
    // description.
    s.descricaoLote = descricao.startsWith(codigo) ? descricao : (codigo + QLatin1Char(' ') + descricao).trimmed();
    s.qualidade = r[12].toInt();
    // The lists show just the first three characters of the supplier's trade name.
    s.fornecedor = r[13].toString().trimmed().left(3);
    const QString cnpjEmpresa = r[15].toString().trimmed();
    // The material is the company's own when the holder is the company's registered third party,
    // or when both have the same tax number. A null id or a blank number proves nothing: two
    // blanks must not count as a match.
    const bool propria = (!r[14].isNull() && r[14].toInt() == s.terceiro)
                         || (!cnpjEmpresa.isEmpty() && cnpjEmpresa == r[16].toString().trimmed());
    s.deTerceiro = !propria;
    s.observacao = r[18].toString().trimmed();
    s.numeroLoteFornecedor = r[19].toString().trimmed();
    s.reservado = saldoMilesimos(r[20]);
    // The first ten characters are the date without its time. The value is the earliest movement
    // of the lot in any warehouse, not the arrival at this one.
    const QDate entrada = QDate::fromString(r[21].toString().left(10), QStringLiteral("yyyy-MM-dd"));
    // A date after today counts as 0 days, and so does a lot without movements, whose entry date
    // then stays blank.
    s.dias = entrada.isValid() ? qMax<qint64>(0, entrada.daysTo(hoje)) : 0;
    s.dataEntrada = entrada.isValid() ? entrada.toString(QStringLiteral("dd/MM/yyyy")) : QString();
    s.inspecoes = r[22].toInt();
    s.descricaoTipo = r[24].toString().trimmed();
    s.localizacao = r[25].toString().trimmed();
    return s;
}

// The length of the select's row.
Comprimento comprimentoDe(const Row &r)
{
    // The length is rounded to hundredths, then multiplied by 10 into the thousandths that
    // saldoTexto expects: 2.5 gives 250, then 2500, then "2,5".
    return {saldoTexto(qRound64(r[26].toFloat() * 100.0) * 10), r[27].toString().trimmed(), saldoMilesimos(r[28])};
}

// The balances that pass the request's filters, each with its lengths, handed to `lote` in the
// tree's order (warehouse, holder, product description and id, lot) as they are read.
void lerSaldos(CommandContext &ctx, const std::function<void(LoteSaldo &&)> &lote)
{
    // One select whatever the number of lots: the balances with their location, and their
    // lengths joined, a row per length after the balance's own columns.
    const QString colunas = QStringLiteral(
        "SELECT S.ID_Empresa, S.Serie_Lote, S.ID_Lote, S.ID_Almoxarifado, S.ID_Terceiro, S.Saldo_Atual_Lote, "
        "A.Nome_Almoxarifado, T.Razao_Social, L.ID_Produto, P.Descricao_Produto, P.Codigo_Unidade, L.Descricao_Lote, "
        "L.ID_Qualid_Material, F.Nome_Fantasia, E.ID_Terceiro_Empresa_Atual, E.CNPJ_Empresa, T.CNPJ_CPF, "
        "L.Descr_Compl_Lote, L.Observacao_Lote, L.Numero_Lote_Fornecedor, "
        "(SELECT SUM(R.Quantidade_Reservada_PV) FROM VD_Pedido_Item_Entrega_Reserva R WHERE R.ID_Empresa = S.ID_Empresa "
        " AND R.Serie_Lote = S.Serie_Lote AND R.ID_Lote = S.ID_Lote AND R.ID_Almoxarifado = S.ID_Almoxarifado "
        " AND R.ID_Terceiro = S.ID_Terceiro AND R.Reserva_Ativa = 'S'), "
        "(SELECT MIN(M.Data_Movto_Lote) FROM CE_Movimento_Lote M WHERE M.ID_Empresa = S.ID_Empresa "
        " AND M.Serie_Lote = S.Serie_Lote AND M.ID_Lote = S.ID_Lote), "
        "(SELECT COUNT(*) FROM CQ_Inspecao I WHERE I.ID_Empresa = S.ID_Empresa AND I.Serie_Lote = S.Serie_Lote "
        " AND I.ID_Lote = S.ID_Lote AND I.ID_Status_Inspecao = 1), "
        "S.ID_Localizacao, TP.Descricao_Tipo_Produto, LC.Descricao_Localizacao, "
        "C.Lote_Comprimento, C.Cod_Unid_Lote_Compr, C.Saldo_Atual_Lote_Compr ");
    // The lot is an inner join: a balance without its lot row does not appear. The other tables
    // are left joins, so a missing product, supplier or location leaves blank texts instead of
    // hiding stock.
    const QString origem = QStringLiteral(
        "FROM CE_Lote_Saldo S "
        "JOIN CE_Lote L ON L.ID_Empresa = S.ID_Empresa AND L.Serie_Lote = S.Serie_Lote AND L.ID_Lote = S.ID_Lote "
        "LEFT JOIN CE_Produto P ON P.ID_Produto = L.ID_Produto "
        "LEFT JOIN CE_Tipo_Produto TP ON TP.ID_Tipo_Produto = P.ID_Tipo_Produto "
        "LEFT JOIN PG_Almoxarifado A ON A.ID_Almoxarifado = S.ID_Almoxarifado "
        "LEFT JOIN PG_Terceiro T ON T.ID_Terceiro = S.ID_Terceiro "
        "LEFT JOIN CE_Localizacao LC ON LC.ID_Localizacao = S.ID_Localizacao "
        "LEFT JOIN PG_Terceiro F ON F.ID_Terceiro = L.ID_Fornecedor "
        "LEFT JOIN PG_Empresa E ON E.ID_Empresa = S.ID_Empresa ");
    // From here each condition appends its text and its values together, because the marks are
    // bound by position. Without bounds in the request the range starts at 0.001, which leaves
    // zero and negative balances out.
    QString sql = QStringLiteral("WHERE S.Saldo_Atual_Lote >= ? AND S.Saldo_Atual_Lote <= ?");
    std::vector<Value> args{Value(numeroDoPedido(ctx, "saldo_atual_maior_que").value_or(0.001)),
                            Value(numeroDoPedido(ctx, "saldo_atual_menor_que").value_or(9999999999.999))};
    // The conditions on the balance's own columns, kept apart too: they find the warehouses and
    // holders to read without joining the lots.
    QString filtroSaldo = sql;
    // The pair query further down reads CE_Lote_Saldo alone, so it needs its own list of values to
    // match its shorter condition.
    std::vector<Value> argsSaldo = args;
    // The column name serves here to tell by its "S." prefix whether the condition may also enter
    // the pair query. One on the lot or the product would name a table that query does not join.
    const auto condicao = [&](const char *coluna, const QString &texto, const std::vector<Value> &valores) {
        sql += texto;
        args.insert(args.end(), valores.begin(), valores.end());
        if (qstrncmp(coluna, "S.", 2) == 0) {
            filtroSaldo += texto;
            argsSaldo.insert(argsSaldo.end(), valores.begin(), valores.end());
        }
    };
    // The column goes into the statement's text and the value is bound, so callers pass fixed
    // column names here, not request data.
    const auto igual = [&](const char *coluna, const Value &valor) {
        condicao(coluna, QStringLiteral(" AND %1 = ?").arg(QLatin1String(coluna)), {valor});
    };
    // Writes one mark per id: three ids give "IN (?,?,?)". An empty list adds no condition at all,
    // so it means "not filtered", not "nothing matches".
    const auto dentre = [&](const char *coluna, const std::vector<qint64> &ids) {
        if (ids.empty())
            return;
        QStringList marcas;
        std::vector<Value> valores;
        for (qint64 id : ids) {
            marcas << QStringLiteral("?");
            valores.emplace_back(id);
        }
        condicao(coluna, QStringLiteral(" AND %1 IN (%2)").arg(QLatin1String(coluna), marcas.join(QLatin1Char(','))), valores);
    };
    // Zero, a negative number and a missing element all mean that the filter was not given.
    const auto positivo = [&](const char *name) -> std::optional<qint64> {
        const auto v = ctx.optionalWhole(QLatin1String(name));
        return v && *v > 0 ? v : std::nullopt;
    };

    // When the session may read no company, the list becomes the single id 0: an empty list would
    // make dentre add nothing and open every company. When companiesRead gives no value, no
    // company condition is added.
    const bool todasEmpresas = ctx.has("filtrar_todas_empresas") && ctx.flag("filtrar_todas_empresas");
    // "All companies" are those whose balances the session reads.
    if (!todasEmpresas)
        igual("S.ID_Empresa", Value(ctx.readCompany(QStringLiteral("id_empresa"), QStringLiteral("CE_Lote_Saldo"))));
    else if (const std::optional<QList<qint64>> empresas = ctx.companiesRead(QStringLiteral("CE_Lote_Saldo")))
        dentre("S.ID_Empresa", empresas->isEmpty() ? std::vector<qint64>{0} : std::vector<qint64>(empresas->cbegin(), empresas->cend()));
    dentre("S.ID_Almoxarifado", ctx.wholeList("id_lista_almoxarifados"));
    // Unlike the filters that go through positivo, a 0 sent here or in id_terceiro is applied as
    // the value 0.
    if (const auto v = ctx.optionalWhole("id_almoxarifado"))
        igual("S.ID_Almoxarifado", Value(*v));
    if (const auto v = ctx.optionalWhole("id_terceiro"))
        igual("S.ID_Terceiro", Value(*v));
    // A condition on the type table also drops the balances whose product has no type, although
    // the join itself would keep them.
    if (const auto v = positivo("id_grupo_produto"))
        igual("TP.ID_Grupo_Produto", Value(*v));
    dentre("P.ID_Tipo_Produto", ctx.wholeList("id_tipo_produto"));
    dentre("TP.ID_SubGrupo_Produto", ctx.wholeList("id_subgrupo_produto"));
    // Each row holds the request's lower bound, its upper bound and the lot column they limit.
    // These are lot columns, so the conditions go straight into sql and args and stay out of the
    // pair query.
    static const char *const dimensoes[][3] = {
        {"espessura_inicial", "espessura_final", "L.Espessura_Lote"}, {"largura_inicial", "largura_final", "L.Largura_Lote"},
        {"comprimento_inicial", "comprimento_final", "L.Comprimento_Lote"}, {"base_inicial", "base_final", "L.Base_Lote"},
        {"aba_inicial", "aba_final", "L.Aba_Lote"}, {"abinha_inicial", "abinha_final", "L.Abinha_Lote"},
        {"diametro_inicial", "diametro_final", "L.Diametro_Lote"}};
    // A bound of 0 is "not given" (the direct request sends the dimensions a product lacks as 0).
    for (const auto &d : dimensoes) {
        // The two bounds work apart: with just espessura_inicial "1,5" the select gets
        // "L.Espessura_Lote >= ?" bound to 1.5 and no upper limit.
        if (const auto v = numeroDoPedido(ctx, QLatin1String(d[0])); v && *v > 0) {
            sql += QStringLiteral(" AND %1 >= ?").arg(QLatin1String(d[2]));
            args.emplace_back(*v);
        }
        if (const auto v = numeroDoPedido(ctx, QLatin1String(d[1])); v && *v > 0) {
            sql += QStringLiteral(" AND %1 <= ?").arg(QLatin1String(d[2]));
            args.emplace_back(*v);
        }
    }
    if (const QString decapado = ctx.text("decapado").trimmed(); !decapado.isEmpty())
        igual("P.Material_Decapado", Value(decapado));
    if (const QString serie = ctx.text("serie_lote").trimmed(); !serie.isEmpty())
        igual("S.Serie_Lote", Value(serie));
    if (const auto v = positivo("id_lote"))
        igual("S.ID_Lote", Value(*v));
    // The group reaches the materials through its subgroups. As a subselect with IN, a material
    // listed in several subgroups still gives its balance once; a join would repeat the rows and
    // their lengths.
    if (const auto v = positivo("id_grupo_qualidade_material")) {
        sql += QStringLiteral(" AND L.ID_Qualid_Material IN (SELECT QM.ID_Qualidade_Material FROM "
                              "CQ_Qualidade_Material_SubGrupo_Material QM JOIN CQ_Qualidade_Material_SubGrupo QS "
                              "ON QS.ID_Qualidade_Material_SubGrupo = QM.ID_Qualidade_Material_SubGrupo "
                              "WHERE QS.ID_Qualidade_Material_Grupo = ?)");
        args.emplace_back(*v);
    }
    // The same test one level lower. Sent along with the group, both must hold.
    if (const auto v = positivo("id_qualidade_material_subgrupo")) {
        sql += QStringLiteral(" AND L.ID_Qualid_Material IN (SELECT ID_Qualidade_Material FROM "
                              "CQ_Qualidade_Material_SubGrupo_Material WHERE ID_Qualidade_Material_SubGrupo = ?)");
        args.emplace_back(*v);
    }
    if (const auto v = positivo("id_qualidade_material"))
        igual("L.ID_Qualid_Material", Value(*v));
    if (const auto v = positivo("id_terceiro_proprietario_lote"))
        igual("L.Proprietario_Lote", Value(*v));
    if (const auto v = positivo("id_terceiro_fornecedor_lote"))
        igual("L.ID_Fornecedor", Value(*v));
    // Tests the same column as id_terceiro: when the request sends both, with different holders,
    // nothing matches.
    if (const auto v = positivo("id_terceiro_material"))
        igual("S.ID_Terceiro", Value(*v));

    // The tree's first levels are the warehouse and the holder. A large request reads its first
    // pair's balances alone, then the rest: the first rows wait for the sort of one pair's
    // balances, not the whole request's, and the rest costs what the whole did. A small one (a
    // lot's balance) is one select. The company after the lot keeps each balance's rows
    // together; its lengths come by length.
    const OpenResult pares = ctx.query(QStringLiteral("SELECT S.ID_Almoxarifado, S.ID_Terceiro, COUNT(*) FROM CE_Lote_Saldo S ")
                                           + filtroSaldo
                                           + QStringLiteral(" GROUP BY S.ID_Almoxarifado, S.ID_Terceiro ORDER BY S.ID_Almoxarifado, S.ID_Terceiro"),
                                       argsSaldo);
    // Until here sql holds just the WHERE part, so the columns and joins go in front of it. The
    // positive length balance is asked in the ON clause: in the WHERE it would remove the balances
    // that have no lengths. This join brings no marks, so args stays in step.
    sql = colunas + origem
          + QStringLiteral("LEFT JOIN CE_Lote_Comprimento C ON C.ID_Empresa = S.ID_Empresa AND C.Serie_Lote = S.Serie_Lote "
                           "AND C.ID_Lote = S.ID_Lote AND C.ID_Almoxarifado = S.ID_Almoxarifado AND C.ID_Terceiro = S.ID_Terceiro "
                           "AND C.Saldo_Atual_Lote_Compr > 0 ")
          + sql;
    // The loop below and ArvoreDeSaldos both rely on this order. The product id after the
    // description keeps two products with the same description from mixing their lots.
    const QString ordem = QStringLiteral(" ORDER BY S.ID_Almoxarifado, S.ID_Terceiro, P.Descricao_Produto, L.ID_Produto, S.Serie_Lote, S.ID_Lote, "
                                         "S.ID_Empresa, C.Lote_Comprimento");
    // A statement with the values for its own marks.
    struct Leitura {
        QString sql;
        std::vector<Value> args;
    };
    // Stays empty when no pair was found; then no cursor is opened and no balance is handed on.
    std::vector<Leitura> leituras;
    // Counted with the conditions on S alone, so it can exceed the balances that are finally read;
    // it serves just to choose between one read and two.
    qint64 total = 0;
    for (const Row &par : pares.rows)
        total += par[2].toInt();
    if (!pares.rows.empty()) {
        const Row &primeiro = pares.rows.front();
        // Up to 1000 balances, or a single pair of any size, take one select: 1001 balances in one
        // pair are still one read, while spread over two pairs they become two.
        if (total <= 1000 || pares.rows.size() == 1) {
            leituras.push_back({sql + ordem, args});
        } else {
            Leitura par{sql + QStringLiteral(" AND S.ID_Almoxarifado = ? AND S.ID_Terceiro = ?") + ordem, args};
            // These marks stand last in the WHERE part, so their values go after all the others.
            par.args.insert(par.args.end(), {primeiro[0], primeiro[1]});
            // The rest is what sorts after the first pair: with the first pair (2, 15), the pairs
            // (2, 16) and (3, 1) come here and (2, 15) does not. Read one after the other, the two
            // statements give the order of the single select, without a gap or a repeat.
            Leitura resto{sql + QStringLiteral(" AND (S.ID_Almoxarifado > ? OR (S.ID_Almoxarifado = ? AND S.ID_Terceiro > ?))") + ordem, args};
            // The warehouse is bound twice, for the "greater" and the "equal" test, and then the
            // holder.
            resto.args.insert(resto.args.end(), {primeiro[0], primeiro[0], primeiro[1]});
            leituras.push_back(std::move(par));
            leituras.push_back(std::move(resto));
        }
    }

    // Kept apart from the set itself, because an empty set must reject everything when a select
    // was sent and nothing when it was not.
    const bool filtraProdutos = ctx.has("sentencao_sql_produtos_filtrados")
                                && !ctx.text("sentencao_sql_produtos_filtrados").trimmed().isEmpty();
    const QSet<qint64> produtos = filtraProdutos ? produtosFiltrados(ctx) : QSet<qint64>();
    const QString descricaoLote = ctx.text("descricao_lote").trimmed();
    const QString complemento = ctx.text("descricao_complementar_lote").trimmed();
    const QString observacao = ctx.text("observacao_lote").trimmed();
    const QString loteFornecedor = ctx.text("numero_lote_fornecedor").trimmed();
    const double diasMinimos = numeroDoPedido(ctx, "dias_minimos_de_permanencia").value_or(0);
    const bool semReserva = ctx.has("somente_materiais_sem_reserva") && ctx.flag("somente_materiais_sem_reserva");
    const QDate hoje = ctx.serverNow().date();

    // A balance is complete once the next row is another balance's; it then passes the filters
    // that the select does not apply.
    std::optional<LoteSaldo> atual;
    // The text filters look at the stored description, without the lot code that saldoDe may put
    // in front, and at the complement, which is not kept in LoteSaldo.
    QString descricaoAtual, complementoAtual;
    const auto entregar = [&] {
        if (!atual)
            return;
        // Taken out and cleared before the filters, so that whichever of them returns, the same
        // balance cannot be handed on again.
        LoteSaldo s = std::move(*atual);
        atual.reset();
        if (filtraProdutos && !produtos.contains(s.produto))
            return;
        if (!contem(descricaoAtual, descricaoLote) || !contem(complementoAtual, complemento) || !contem(s.observacao, observacao)
            || !contem(s.numeroLoteFornecedor, loteFornecedor))
            return;
        // The request may give a fraction: with "1,5" a lot of 1 day is left out and one of 2 days
        // passes.
        if (diasMinimos > 0 && double(s.dias) < diasMinimos)
            return;
        // A balance that is fully reserved is left out: 5000 reserved of 5000 goes, 4999 of 5000
        // stays and is reported with its whole balance, not its free part.
        if (semReserva && s.reservado >= s.saldo)
            return;
        lote(std::move(s));
    };
    OpenResult batch;
    for (const Leitura &leitura : leituras) {
        const std::unique_ptr<RowCursor> cursor = ctx.cursor(leitura.sql, leitura.args);
        for (bool mais = true; mais;) {
            // The rows that come with the last, false answer are still processed, as the loop
            // tests it afterwards. The pending balance lives outside the loops, so its lengths may
            // continue in the next batch of 500.
            mais = cursor->next(batch, 500);
            for (const Row &r : batch.rows) {
                // The same five keys mean a further length of the balance already read; its other
                // columns repeat, so just the length is taken. The series is compared trimmed
                // because saldoDe stored it trimmed.
                if (atual && atual->empresa == r[0].toInt() && atual->serie == r[1].toString().trimmed() && atual->lote == r[2].toInt()
                    && atual->almoxarifado == r[3].toInt() && atual->terceiro == r[4].toInt()) {
                    atual->comprimentos.push_back(comprimentoDe(r));
                    continue;
                }
                // The finished balance leaves before the lines below replace it and its two texts,
                // which entregar still reads.
                entregar();
                atual = saldoDe(r, hoje);
                descricaoAtual = r[11].toString().trimmed();
                complementoAtual = r[17].toString();
                // A null length comes from the left join: the balance has no length with stock.
                if (!r[26].isNull())
                    atual->comprimentos.push_back(comprimentoDe(r));
            }
        }
    }
    // The last balance has no following row to complete it.
    entregar();
}

// The flat list of the stock lists: lots (productive material) or products (non-productive).
QString listaParaImpressao(CommandContext &ctx, std::vector<LoteSaldo> saldos)
{
    // Upper case, to compare with the code that codigoLote builds. An empty list selects every
    // lot; the product list below does not use it.
    QStringList escolhidos;
    for (const QString &lote : ctx.text("lista_de_lotes_selecionados").split(QLatin1Char(','), Qt::SkipEmptyParts))
        escolhidos << lote.trimmed().toUpper();
    // The filtered group comes first, then the ordinary one, then 0, which gives the list of lots.
    const qint64 grupo = ctx.optionalWhole("id_grupo_produto_filtrado").value_or(ctx.optionalWhole("id_grupo_produto").value_or(0));
    Reply reply = ctx.reply();
    if (grupo == 7) {
        // Non-productive material: one line per product, warehouse and holder.
        std::map<std::tuple<qint64, qint64, QString, qint64>, std::pair<LoteSaldo, std::pair<qint64, qint64>>> produtos;
        for (const LoteSaldo &s : saldos) {
            // The map's key puts the description before the id, so the lines come out by
            // warehouse, holder and product name. A new entry starts with both sums at zero.
            auto &p = produtos[{s.almoxarifado, s.terceiro, s.descricaoProduto, s.produto}];
            // Keeps the latest balance for the texts the line shows; the quantities come from the
            // sums, not from this copy.
            p.first = s;
            p.second.first += s.saldo;
            p.second.second += s.reservado;
        }
        for (const auto &[chave, p] : produtos) {
            reply.open(QStringLiteral("produto"))
                .add(QStringLiteral("descricao_produto"), p.first.descricaoProduto)
                .add(QStringLiteral("saldo_atual_produto"), saldoTexto(p.second.first))
                .add(QStringLiteral("quantidade_reservada"), saldoTexto(p.second.second))
                .add(QStringLiteral("nome_almoxarifado"), p.first.nomeAlmoxarifado);
            if (p.first.deTerceiro)
                reply.add(QStringLiteral("nome_terceiro"), p.first.razaoSocial);
            reply.close();
        }
        return produtos.empty() ? QString() : reply.text();
    }
    // By type description, then lot description (each lot's balances in their select order).
    std::stable_sort(saldos.begin(), saldos.end(), [](const LoteSaldo &a, const LoteSaldo &b) {
        const int tipo = QString::compare(a.descricaoTipo, b.descricaoTipo, Qt::CaseInsensitive);
        return tipo != 0 ? tipo < 0 : QString::compare(a.descricaoLote, b.descricaoLote, Qt::CaseInsensitive) < 0;
    });
    // Counts the lots written, because the selection can leave out every balance read; the answer
    // is then empty instead of a reply with no lots.
    int n = 0;
    for (const LoteSaldo &s : saldos) {
        if (!escolhidos.isEmpty() && !escolhidos.contains(codigoLote(s.serie, s.lote)))
            continue;
        ++n;
        reply.open(QStringLiteral("lote"))
            .add(QStringLiteral("descricao_lote"), s.descricaoLote)
            .add(QStringLiteral("data_entrada_lote"), s.dataEntrada)
            .add(QStringLiteral("dias_no_estoque"), s.dias)
            .add(QStringLiteral("quantidade_lote"), saldoTexto(s.saldo))
            .add(QStringLiteral("quantidade_reservada"), saldoTexto(s.reservado))
            .add(QStringLiteral("descricao_tipo_produto"), s.descricaoTipo);
        if (s.deTerceiro)
            reply.add(QStringLiteral("nome_terceiro"), s.razaoSocial);
        // The mark "R" tells that some part of the lot is reserved, however small.
        reply.add(QStringLiteral("nome_almoxarifado"), s.nomeAlmoxarifado)
            .add(QStringLiteral("fornecedor"), s.fornecedor)
            .add(QStringLiteral("lote_reserva"), s.reservado > 0 ? QStringLiteral("R") : QString())
            .add(QStringLiteral("descricao_localizacao"), s.localizacao)
            .add(QStringLiteral("observacao_lote"), s.observacao)
            .add(QStringLiteral("numero_lote_fornecedor"), s.numeroLoteFornecedor)
            .close();
    }
    return n == 0 ? QString() : reply.text();
}

// The tree written as the balances come (warehouse, holder, product): a product's lots are
// held until the next product starts, so that the product carries its balance before its lots;
// a warehouse's and a holder's balances, and the warehouse's unit, follow their last child.
class ArvoreDeSaldos {
public:
    explicit ArvoreDeSaldos(CommandContext &ctx) : ctx_(ctx), reply_(ctx.reply()) {}

    void lote(LoteSaldo &&s)
    {
        // A new warehouse closes everything that is open, and a new holder or product closes only
        // its own level and below. The front lot in the last test exists: with warehouse and
        // holder unchanged, the previous call left at least one lot held.
        if (!almoxarifado_ || s.almoxarifado != *almoxarifado_) {
            fecharAlmoxarifado();
            almoxarifado_ = s.almoxarifado;
            unico({s.almoxarifado, -1, -1});
            reply_.open(QStringLiteral("almoxarifado"))
                .add(QStringLiteral("id_almoxarifado"), s.almoxarifado)
                .add(QStringLiteral("nome_almoxarifado"), s.nomeAlmoxarifado);
        } else if (s.terceiro != terceiro_) {
            fecharTerceiro();
        } else if (s.produto != lotes_.front().produto) {
            escreverProduto();
        }
        // Empty after either of the first two branches. So a holder that follows into the next
        // warehouse, as from (1, 7) to (2, 7), gets an element of its own there.
        if (!terceiro_) {
            terceiro_ = s.terceiro;
            unico({s.almoxarifado, s.terceiro, -1});
            reply_.open(QStringLiteral("terceiro"))
                .add(QStringLiteral("id_terceiro"), s.terceiro)
                .add(QStringLiteral("razao_social_terceiro"), s.razaoSocial);
        }
        // Nothing of the product is written yet: its element needs the sums of all its lots first.
        lotes_.push_back(std::move(s));
    }

    // The rest of the reply; empty when no balance came.
    QString fim()
    {
        if (!almoxarifado_)
            return {};
        // Writes the held product and closes holder and warehouse. The warehouse id stays set
        // afterwards, so this method must run once, after the last balance.
        fecharAlmoxarifado();
        return reply_.text();
    }

private:
    void escreverProduto()
    {
        // The closing methods call this without asking whether a product is held, as on the very
        // first balance.
        if (lotes_.empty())
            return;
        qint64 saldo = 0, reservado = 0;
        for (const LoteSaldo &s : lotes_) {
            saldo += s.saldo;
            reservado += s.reservado;
            // Collected over all products of the warehouse, for the unit written when it closes.
            unidades_.insert(s.unidade);
        }
        // The holder's totals grow here, which is why the product must be written before the
        // holder's balance is.
        saldoTerceiro_ += saldo;
        reservadoTerceiro_ += reservado;
        const LoteSaldo &p = lotes_.front();
        unico({p.almoxarifado, p.terceiro, p.produto});
        reply_.open(QStringLiteral("produto"))
            .add(QStringLiteral("id_produto"), p.produto)
            .add(QStringLiteral("descricao_produto"), p.descricaoProduto)
            .add(QStringLiteral("unidade_produto"), p.unidade)
            .add(QStringLiteral("saldo_produto"), saldoTexto(saldo))
            .add(QStringLiteral("qtde_reservada_produto"), saldoTexto(reservado));
        for (const LoteSaldo &s : lotes_) {
            reply_.open(QStringLiteral("lote"))
                .add(QStringLiteral("serie_lote"), s.serie)
                .add(QStringLiteral("id_lote"), s.lote)
                .add(QStringLiteral("saldo_lote"), saldoTexto(s.saldo))
                .add(QStringLiteral("qtde_reservada_lote"), saldoTexto(s.reservado))
                .add(QStringLiteral("id_qualid_material"), s.qualidade)
                .add(QStringLiteral("dias_no_estoque"), s.dias)
                .add(QStringLiteral("descricao_lote"), s.descricaoLote)
                .yesNo(QStringLiteral("material_de_terceiro"), s.deTerceiro)
                .add(QStringLiteral("fornecedor"), s.fornecedor);
            if (s.inspecoes > 0)
                reply_.add(QStringLiteral("inspecao_pendente"), s.inspecoes);
            for (const Comprimento &c : s.comprimentos)
                reply_.open(QStringLiteral("comprimento"))
                    .add(QStringLiteral("lote_comprimento"), c.comprimento)
                    .add(QStringLiteral("unidade_comprimento"), c.unidade)
                    .add(QStringLiteral("saldo_comprimento"), saldoTexto(c.saldo))
                    .close();
            reply_.close();
        }
        reply_.close();
        lotes_.clear();
        // Handed on after each product, while the warehouse and holder elements are still open, so
        // the reply goes out in parts instead of at the end.
        ctx_.writeReply(reply_);
    }

    void fecharTerceiro()
    {
        // The last product must go out first: it belongs inside the holder's element, and its sums
        // are part of the holder's balance.
        escreverProduto();
        if (!terceiro_)
            return;
        reply_.add(QStringLiteral("saldo_terceiro"), saldoTexto(saldoTerceiro_))
            .add(QStringLiteral("qtde_reservada_terceiro"), saldoTexto(reservadoTerceiro_))
            .close();
        // The holder's sums pass to the warehouse before they are cleared for the next holder.
        saldoAlmoxarifado_ += saldoTerceiro_;
        reservadoAlmoxarifado_ += reservadoTerceiro_;
        saldoTerceiro_ = reservadoTerceiro_ = 0;
        terceiro_.reset();
    }

    void fecharAlmoxarifado()
    {
        fecharTerceiro();
        if (!almoxarifado_)
            return;
        // A unit is given only when the whole warehouse has a single one; with two units the text
        // is empty, since the balance adds quantities that are not alike.
        reply_.add(QStringLiteral("unidade_almoxarifado"), unidades_.size() == 1 ? *unidades_.begin() : QString())
            .add(QStringLiteral("saldo_almoxarifado"), saldoTexto(saldoAlmoxarifado_))
            .add(QStringLiteral("qtde_reservada_almoxarifado"), saldoTexto(reservadoAlmoxarifado_))
            .close();
        saldoAlmoxarifado_ = reservadoAlmoxarifado_ = 0;
        unidades_.clear();
    }

    // Each node comes once: rows that left the select's order would split one, and the tree
    // would tell it twice.
    void unico(const std::tuple<qint64, qint64, qint64> &no)
    {
        // Levels below the node are filled with -1: (2, -1, -1) is a warehouse and (2, 15, -1) a
        // holder in it. Failing here stops the command instead of letting it report split
        // balances.
        if (!vistos_.insert(no).second)
            throw ServerError(QStringLiteral("Os saldos em estoque não vieram na ordem da árvore."));
    }

    CommandContext &ctx_;
    Reply reply_;
    std::set<std::tuple<qint64, qint64, qint64>> vistos_; // warehouses, holders and products written
    // The elements now open in the reply; empty means that none is open yet at that level.
    std::optional<qint64> almoxarifado_, terceiro_;
    std::vector<LoteSaldo> lotes_; // the current product's
    QSet<QString> unidades_;       // of the current warehouse
    // Running sums in thousandths, cleared when their element closes.
    qint64 saldoTerceiro_ = 0, reservadoTerceiro_ = 0, saldoAlmoxarifado_ = 0, reservadoAlmoxarifado_ = 0;
};

QString retornarSaldosEmEstoque(CommandContext &ctx)
{
    if (ctx.text("retorno_para_impressao").trimmed() == QLatin1String("S")) {
        // The printed list is sorted or summed as a whole, so every balance is collected first;
        // the tree below writes each product as it completes and holds just one in memory.
        std::vector<LoteSaldo> saldos;
        lerSaldos(ctx, [&](LoteSaldo &&s) { saldos.push_back(std::move(s)); });
        return saldos.empty() ? QString() : listaParaImpressao(ctx, std::move(saldos));
    }
    ArvoreDeSaldos arvore(ctx);
    lerSaldos(ctx, [&](LoteSaldo &&s) { arvore.lote(std::move(s)); });
    return arvore.fim();
}

} // namespace

void registerCommands_Saldos_em_Estoque(ServerCore &core)
{
    core.commands().addWritten("SCE", "retornar_saldos_em_estoque", retornarSaldosEmEstoque);
    core.mapProvider(QStringLiteral("dspTipo_Produto"), QStringLiteral("CE_Tipo_Produto"));
}

} // namespace vx::server
