// The lots of the initial receipt of a supplier invoice. A line either creates a lot, numbered
// in the company's series in force, with its balance and its entry movement, or books the
// invoice onto a lot that exists. A lot moved only by its entry may still be changed or
// deleted; a booked lot is taken off the receipt.

#include "server/commands/Novo_Lote.h"
#include "server/core/CommandContext.h"
#include "server/core/ServerCore.h"

namespace vx::server {

namespace {

// Warehouses of a received lot: the company's own raw material, or material of a third party.
constexpr qint64 kAlmoxarifadoMateriaPrima = 1;
// Stored in ID_Almoxarifado of both the balance and the entry movement, so the two rows of a lot
// have to name the same warehouse.
constexpr qint64 kAlmoxarifadoTerceiros = 10;

// Builds the code the refusal messages show: the series, then the number padded with zeros to six
// digits. Series "A" and lot 123 give "A000123"; a number of seven digits or more is written
// whole, never cut.
QString codigoDoLote(const QString &serie, qint64 lote)
{
    const QString numero = QString::number(lote);
    return serie.trimmed() + (numero.size() < 6 ? QString(6 - numero.size(), QLatin1Char('0')) + numero : numero);
}

// A decimal of the command: comma or point as the separator; absent or empty is null.
Value decimalDoComando(CommandContext &ctx, const QString &name)
{
    const QString text = ctx.text(name).trimmed();
    if (text.isEmpty())
        return {};
    bool ok = false;
    // Replace works in place, so it runs on a copy of the constant text. "12,5" becomes "12.5" and
    // is read as 12.5. Thousands separators are not understood: "1.234,50" turns into "1.234.50",
    // which is no number, and the value is refused.
    const double d = QString(text).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    if (!ok)
        ctx.refuseValue(name);
    return Value(d);
}

// Reads the quantity that insertion and change both need. An absent quantity, which
// decimalDoComando gives as null, is refused here with the same message as zero or a negative one.
double quantidadeDoLote(CommandContext &ctx)
{
    const Value quantidade = decimalDoComando(ctx, QStringLiteral("quantidade_lote"));
    // The comparison is negated instead of written as "<= 0" so that a NaN, which compares false
    // with everything, is refused too.
    if (quantidade.isNull() || !(quantidade.toFloat() > 0))
        ctx.refuse(QStringLiteral("A quantidade do lote deve ser maior que zero."));
    return quantidade.toFloat();
}

// A text of the command, trimmed; empty is null.
Value textoOuNulo(CommandContext &ctx, const QString &name)
{
    const QString text = ctx.text(name).trimmed();
    return text.isEmpty() ? Value() : Value(text);
}

// Unlike chaveOuNula, a zero that was sent is kept as zero; only an absent value becomes null.
Value inteiroOuNulo(CommandContext &ctx, const QString &name)
{
    const std::optional<qint64> v = ctx.optionalWhole(name);
    return v ? Value(*v) : Value();
}

// A key that only counts when above zero (the client sends 0 for "none").
Value chaveOuNula(CommandContext &ctx, const QString &name)
{
    // Zero and negative numbers both end as null, so the column holds either a positive key or
    // nothing: 0 gives null, 15 gives 15.
    const std::optional<qint64> v = ctx.optionalWhole(name);
    return v && *v > 0 ? Value(*v) : Value();
}

// Products are looked up by number alone, with no company in the condition, unlike the entry
// operations below.
void exigirProduto(CommandContext &ctx, qint64 produto)
{
    if (!ctx.exists(QStringLiteral("SELECT COUNT(*) FROM CE_Produto WHERE ID_Produto = ?"), {Value(produto)}))
        ctx.refuse(QStringLiteral("Produto %1 não cadastrado.").arg(produto));
}

// The operation must belong to the company of the lot; one registered only for another company
// gets the same refusal as an unknown one.
void exigirOperacao(CommandContext &ctx, qint64 empresa, qint64 operacao)
{
    if (!ctx.exists(QStringLiteral("SELECT COUNT(*) FROM PG_Entrada_Saida WHERE ID_Entrada_Saida = ? AND ID_Empresa = ?"),
                    {Value(operacao), Value(empresa)}))
        ctx.refuse(QStringLiteral("Operação de entrada %1 não cadastrada.").arg(operacao));
}

// The balance a received lot goes to: own material in raw material, a third party's in 10.
qint64 almoxarifadoDoProprietario(CommandContext &ctx, qint64 empresa, qint64 proprietario)
{
    // The company is compared with the lot's owner through the third-party number kept in its own
    // row. If that number is null, or the company has no row to give one, the lot counts as a
    // third party's and goes to 10.
    const Value propria = ctx.scalar(QStringLiteral("SELECT ID_Terceiro_Empresa_Atual FROM PG_Empresa WHERE ID_Empresa = ?"),
                                     {Value(empresa)});
    return !propria.isNull() && propria.toInt() == proprietario ? kAlmoxarifadoMateriaPrima : kAlmoxarifadoTerceiros;
}

// The three-part key of a lot. It is built from the command by chaveDoComando, or from a newly
// numbered lot on insertion, and then supplies the arguments of the statements on that lot.
struct ChaveLote {
    qint64 empresa = 0;
    QString serie;
    qint64 lote = 0;
    // The order company, series, number is fixed: it matches the placeholders of kOndeLote and the
    // first three columns of the CE_Lote insert. Changing it here means changing both.
    std::vector<Value> valores() const { return {Value(empresa), Value(serie), Value(lote)}; }
    QString codigo() const { return codigoDoLote(serie, lote); }
};

// Reads the key of a lot that should already exist. It checks only the form of the key; exigirLote
// checks that the lot is there.
ChaveLote chaveDoComando(CommandContext &ctx)
{
    ChaveLote chave{ctx.companyArg(QStringLiteral("id_empresa")), ctx.text(QStringLiteral("serie_lote")).trimmed(),
                    ctx.whole(QStringLiteral("id_lote"))};
    // After trimming, the series must be exactly one character, so a blank one and "AB" are both
    // refused before any statement uses them.
    if (chave.serie.size() != 1)
        ctx.refuseValue(QStringLiteral("serie_lote"));
    return chave;
}

// Begins with a space so that it can be joined directly to a statement. Its three placeholders
// come after those of a SET list, so the values of the key must be appended after the values being
// set.
const QString kOndeLote = QStringLiteral(" WHERE ID_Empresa = ? AND Serie_Lote = ? AND ID_Lote = ?");

// Has to run before exigirSemMovimento: a lot that does not exist has no movements, and would pass
// that test as if it were unmoved.
void exigirLote(CommandContext &ctx, const ChaveLote &chave)
{
    if (!ctx.exists(QStringLiteral("SELECT COUNT(*) FROM CE_Lote") + kOndeLote, chave.valores()))
        ctx.refuse(QStringLiteral("Lote %1 não encontrado.").arg(chave.codigo()));
}

// A lot whose only movement is its entry: the receipt may still change or delete it.
void exigirSemMovimento(CommandContext &ctx, const ChaveLote &chave, const QString &acao)
{
    // Movements are counted, not examined: a count of 1 is taken as the entry and passes, as does
    // 0, while 2 or more refuses. The caller's word for the action, such as "alterado", completes
    // the message.
    const Value movimentos = ctx.scalar(QStringLiteral("SELECT COUNT(*) FROM CE_Movimento_Lote") + kOndeLote, chave.valores());
    if (movimentos.toInt() > 1)
        ctx.refuse(QStringLiteral("O Lote %1 já foi movimentado e não pode ser %2.").arg(chave.codigo(), acao));
}

// The lot columns a line sets, in the order of the values below.
const QStringList kColunasDaLinha = {
    QStringLiteral("Numero_Lote_Fornecedor"), QStringLiteral("Certif_Qualid_Acompanha"), QStringLiteral("Espessura_Lote"),
    QStringLiteral("Largura_Lote"),           QStringLiteral("Comprimento_Lote"),        QStringLiteral("Base_Lote"),
    QStringLiteral("Aba_Lote"),               QStringLiteral("Abinha_Lote"),             QStringLiteral("Diametro_Lote"),
    QStringLiteral("Descricao_Lote"),         QStringLiteral("Descr_Compl_Lote"),        QStringLiteral("Observacao_Lote"),
    QStringLiteral("Cod_Tipo_Revestimento"),  QStringLiteral("ID_Tipo_Protetivo"),       QStringLiteral("Proprietario_Lote"),
    QStringLiteral("Volume_da_Usina_Mat_Terceiros")};

// Gives the sixteen values for kColunasDaLinha, paired by position alone: supplier's lot number,
// certificate flag, seven measures, four texts, protective, owner and mill volume. A column added
// or moved there needs the same change here, or values land in the wrong columns. Fields the
// client leaves empty come out null, and on an update that null replaces what the lot had.
std::vector<Value> valoresDaLinha(CommandContext &ctx, qint64 proprietario)
{
    // The certificate flag is never null: exactly "S" after trimming gives "S", and anything else,
    // a lower-case "s" included, gives "N".
    std::vector<Value> v{textoOuNulo(ctx, QStringLiteral("numero_lote_fornecedor")),
                         ctx.text(QStringLiteral("certif_qualid_acompanha")).trimmed() == QLatin1String("S") ? Value("S") : Value("N")};
    for (const char *medida : {"espessura_lote", "largura_lote", "comprimento_lote", "base_lote", "aba_lote", "abinha_lote", "diametro_lote"})
        v.push_back(decimalDoComando(ctx, QString::fromLatin1(medida)));
    for (const char *texto : {"descricao_lote", "descr_compl_lote", "observacao_lote", "cod_tipo_revestimento"})
        v.push_back(textoOuNulo(ctx, QString::fromLatin1(texto)));
    v.push_back(chaveOuNula(ctx, QStringLiteral("id_tipo_protetivo")));
    v.push_back(Value(proprietario));
    v.push_back(textoOuNulo(ctx, QStringLiteral("volume_da_usina_mat_terceiros")));
    return v;
}

// Turns column names into the SET list of an update, one placeholder each: ID_Fornecedor and
// Aba_Lote give "ID_Fornecedor = ?, Aba_Lote = ?". The names are joined into the SQL as they are,
// so they must come from the constant lists of the code; what the client sends goes in as
// arguments.
QString atribuicoes(const QStringList &colunas)
{
    QStringList partes;
    for (const QString &c : colunas)
        partes << c + QStringLiteral(" = ?");
    return partes.join(QStringLiteral(", "));
}

// "inserir_nota_fiscal_ce_lote": the lot of one line of the invoice. Without "serie_lote" the
// lot is created in the series in force; with it the invoice is written onto that lot.
// Empty reply when done.
QString inserirNotaFiscalCeLote(CommandContext &ctx)
{
    const qint64 empresa = ctx.companyArg(QStringLiteral("id_empresa"));
    const qint64 operacao = ctx.whole(QStringLiteral("tipo_operacao_entrada_saida"));
    const qint64 produto = ctx.whole(QStringLiteral("id_produto_inicial"));
    const qint64 fornecedor = ctx.whole(QStringLiteral("id_fornecedor"));
    const qint64 proprietario = ctx.whole(QStringLiteral("id_proprietario_do_lote"));
    const std::optional<QDateTime> emissao = ctx.optionalDate(QStringLiteral("data_emissao_nf_recebimento"));
    const Value serieNota = textoOuNulo(ctx, QStringLiteral("serie_nf_recebimento"));
    const Value nota = inteiroOuNulo(ctx, QStringLiteral("nota_fiscal_recebimento"));
    const Value entrada = chaveOuNula(ctx, QStringLiteral("id_pt_entrada_saida"));
    const Value pedido = chaveOuNula(ctx, QStringLiteral("id_pedido_compra"));
    const Value itemPedido = chaveOuNula(ctx, QStringLiteral("id_pedido_compra_item"));
    // The issue date is stored at midnight, dropping any time of day that came with it; without a
    // date the column becomes null.
    const Value dataEmissao = emissao ? dateTimeValue(QDateTime(emissao->date(), QTime(0, 0))) : Value();
    // The operation, the product and the quantity are checked for both kinds of line, before the
    // transaction opens. A line for an existing lot must therefore carry a valid product and
    // quantity too, although its update writes neither.
    exigirOperacao(ctx, empresa, operacao);
    exigirProduto(ctx, produto);
    const double quantidade = quantidadeDoLote(ctx);
    const std::vector<Value> linha = valoresDaLinha(ctx, proprietario);
    // Decides between the two branches below. Once the series counts as present it must also pass
    // chaveDoComando, so a malformed one refuses the line and does not fall back to creating a
    // lot.
    const bool loteExistente = ctx.has(QStringLiteral("serie_lote"));

    ctx.transaction([&] {
        // The invoice columns, shared by the update and the insert. The eight values below follow
        // the same order.
        const QStringList colunasNota = {QStringLiteral("ID_Operacao_Entrada"), QStringLiteral("ID_Fornecedor"),
                                         QStringLiteral("Serie_NF_Recebimento"), QStringLiteral("Nota_Fiscal_Recebimento"),
                                         QStringLiteral("Data_Emissao_NF_Recebimento"), QStringLiteral("ID_PT_Entrada_Saida"),
                                         QStringLiteral("ID_Pedido_Compra"), QStringLiteral("ID_Pedido_Compra_Item")};
        const std::vector<Value> valoresNota = {Value(operacao), Value(fornecedor), serieNota, nota, dataEmissao, entrada, pedido, itemPedido};
        if (loteExistente) {
            const ChaveLote chave = chaveDoComando(ctx);
            exigirLote(ctx, chave);
            // The arguments follow the placeholders of the statement: eight invoice values,
            // sixteen line values, then the three of the key, 27 in all. Quantity, product,
            // balance and movements of the existing lot stay as they are.
            std::vector<Value> args = valoresNota;
            args.insert(args.end(), linha.begin(), linha.end());
            const std::vector<Value> k = chave.valores();
            args.insert(args.end(), k.begin(), k.end());
            ctx.execute(QStringLiteral("UPDATE CE_Lote SET ") + atribuicoes(colunasNota + kColunasDaLinha) + kOndeLote, args);
            // Leaves only the lambda, skipping the creation below; the command still goes on to
            // its empty reply.
            return;
        }
        // The number is obtained inside the same transaction as the three inserts that use it.
        const Novo_Lote novo = proximoLoteDaSerieVigente(ctx, empresa);
        const ChaveLote chave{empresa, novo.serie, novo.lote};
        // The clock is read once, so the lot's entry date and the date of its entry movement are
        // identical.
        const Value agora = dateTimeValue(ctx.serverNow());
        QStringList colunas = {QStringLiteral("ID_Empresa"), QStringLiteral("Serie_Lote"), QStringLiteral("ID_Lote"),
                               QStringLiteral("ID_Produto"), QStringLiteral("ID_Produto_Inicial"), QStringLiteral("ID_Qualid_Material"),
                               QStringLiteral("Quantidade_Lote"), QStringLiteral("Data_Entrada_Lote"),
                               QStringLiteral("ID_Resp_Entrada_Lote")};
        // The key fills the first three columns and the six values after it the rest of the list
        // above. The product goes in twice because a new lot's current and initial products are
        // the same.
        std::vector<Value> valores = chave.valores();
        valores.insert(valores.end(), {Value(produto), Value(produto), inteiroOuNulo(ctx, QStringLiteral("id_qualid_material")),
                                       Value(quantidade), agora, inteiroOuNulo(ctx, QStringLiteral("id_resp_entrada_lote"))});
        // Names and values must grow in the same order, invoice first and then line. With the nine
        // columns above that makes 33 of each.
        colunas += colunasNota + kColunasDaLinha;
        valores.insert(valores.end(), valoresNota.begin(), valoresNota.end());
        valores.insert(valores.end(), linha.begin(), linha.end());
        ctx.insert(QStringLiteral("CE_Lote"), colunas, valores);

        // Worked out once and used for both the balance and the movement. A line of "12,5" owned
        // by a third party gives a balance of 12.5 in warehouse 10 under that owner, and an entry
        // movement of 12.5 in the same place.
        const qint64 almoxarifado = almoxarifadoDoProprietario(ctx, empresa, proprietario);
        ctx.insert(QStringLiteral("CE_Lote_Saldo"),
                   {QStringLiteral("ID_Empresa"), QStringLiteral("Serie_Lote"), QStringLiteral("ID_Lote"), QStringLiteral("ID_Almoxarifado"),
                    QStringLiteral("ID_Terceiro"), QStringLiteral("Saldo_Atual_Lote")},
                   {Value(empresa), Value(chave.serie), Value(chave.lote), Value(almoxarifado), Value(proprietario), Value(quantidade)});
        // This is the single movement that exigirSemMovimento tolerates later. It carries the
        // invoice's series and number as its document, either of which may be null.
        ctx.insert(QStringLiteral("CE_Movimento_Lote"),
                   {QStringLiteral("ID_Empresa"), QStringLiteral("Serie_Lote"), QStringLiteral("ID_Lote"), QStringLiteral("Data_Movto_Lote"),
                    QStringLiteral("ID_Almoxarifado"), QStringLiteral("ID_Terceiro"), QStringLiteral("Serie_Doc_Movto_Lote"),
                    QStringLiteral("Num_Doc_Movto_Lote"), QStringLiteral("Qtde_Movto_Lote")},
                   {Value(empresa), Value(chave.serie), Value(chave.lote), agora, Value(almoxarifado), Value(proprietario), serieNota, nota,
                    Value(quantidade)});
    });
    return {};
}

// "alterar_item_ce_lote": a line changed; the lot must not have moved since its entry. Its
// balance and entry movement follow the new quantity and owner.
QString alterarItemCeLote(CommandContext &ctx)
{
    // Changes the lot, its balance and its movement together. Supplier, invoice, issue date and
    // gate entry are not among the columns written, so they keep what the insertion gave them.
    const ChaveLote chave = chaveDoComando(ctx);
    const qint64 operacao = ctx.whole(QStringLiteral("id_operacao_entrada"));
    const qint64 produto = ctx.whole(QStringLiteral("id_produto"));
    const qint64 proprietario = ctx.whole(QStringLiteral("id_proprietario_do_lote"));
    exigirOperacao(ctx, chave.empresa, operacao);
    exigirProduto(ctx, produto);
    const double quantidade = quantidadeDoLote(ctx);
    const std::vector<Value> linha = valoresDaLinha(ctx, proprietario);
    const Value pedido = chaveOuNula(ctx, QStringLiteral("id_pedido_compra"));
    const Value itemPedido = chaveOuNula(ctx, QStringLiteral("id_pedido_compra_item"));

    ctx.transaction([&] {
        // Existence comes first, so an unknown lot is answered as not found. Both checks share the
        // transaction with the updates that depend on them.
        exigirLote(ctx, chave);
        exigirSemMovimento(ctx, chave, QStringLiteral("alterado"));
        // Six values in the order of the columns listed in the statement, followed by the sixteen
        // of the line and the three of the key. The product is repeated because the current and
        // the initial product are both replaced.
        std::vector<Value> args = {Value(operacao), Value(produto), Value(produto), Value(quantidade), pedido, itemPedido};
        args.insert(args.end(), linha.begin(), linha.end());
        const std::vector<Value> k = chave.valores();
        args.insert(args.end(), k.begin(), k.end());
        ctx.execute(QStringLiteral("UPDATE CE_Lote SET ")
                        + atribuicoes(QStringList{QStringLiteral("ID_Operacao_Entrada"), QStringLiteral("ID_Produto"),
                                                  QStringLiteral("ID_Produto_Inicial"), QStringLiteral("Quantidade_Lote"),
                                                  QStringLiteral("ID_Pedido_Compra"), QStringLiteral("ID_Pedido_Compra_Item")}
                                      + kColunasDaLinha)
                        + kOndeLote,
                    args);
        // The warehouse is worked out again because a new owner can move the lot between 1 and 10.
        // The balance is set to the whole quantity, not adjusted by a difference, which is right
        // only while nothing but the entry has moved the lot.
        std::vector<Value> saldo = {Value(almoxarifadoDoProprietario(ctx, chave.empresa, proprietario)), Value(proprietario), Value(quantidade)};
        saldo.insert(saldo.end(), k.begin(), k.end());
        ctx.execute(QStringLiteral("UPDATE CE_Lote_Saldo SET ID_Almoxarifado = ?, ID_Terceiro = ?, Saldo_Atual_Lote = ?") + kOndeLote, saldo);
        // The same arguments serve both updates because their columns come in the same order. The
        // condition names only the lot, so this would overwrite each of its movements; the earlier
        // limit of one movement is what keeps it to the entry.
        ctx.execute(QStringLiteral("UPDATE CE_Movimento_Lote SET ID_Almoxarifado = ?, ID_Terceiro = ?, Qtde_Movto_Lote = ?") + kOndeLote,
                    saldo);
    });
    return ctx.acknowledged();
}

// "excluir_nota_fiscal_ce_lote": a lot the receipt created goes, with its balance and movements,
// while nothing but its entry has moved it.
QString excluirNotaFiscalCeLote(CommandContext &ctx)
{
    const ChaveLote chave = chaveDoComando(ctx);
    ctx.transaction([&] {
        // Same order of checks as in the change: first that the lot exists, then that it has no
        // more than its entry movement.
        exigirLote(ctx, chave);
        exigirSemMovimento(ctx, chave, QStringLiteral("excluído"));
        // The rows that hang on the lot's key go first and CE_Lote last, so no step leaves
        // lengths, balance or movements pointing to a lot already gone. Another table keyed by lot
        // would have to come before CE_Lote.
        for (const char *tabela : {"CE_Lote_Comprimento", "CE_Lote_Saldo", "CE_Movimento_Lote", "CE_Lote"})
            ctx.execute(QStringLiteral("DELETE FROM ") + QString::fromLatin1(tabela) + kOndeLote, chave.valores());
    });
    return ctx.acknowledged();
}

// "update_ce_lote_recebimento_inicial" with "excluir_do_recebimento" S: the invoice booked onto
// an existing lot is taken off it (invoice, gate entry and purchase-order item).
QString updateCeLoteRecebimentoInicial(CommandContext &ctx)
{
    // Taking the invoice off is the one action accepted here; any value other than "S" is refused
    // before the key is even read.
    if (ctx.text(QStringLiteral("excluir_do_recebimento")).trimmed() != QLatin1String("S"))
        ctx.refuseValue(QStringLiteral("excluir_do_recebimento"));
    const ChaveLote chave = chaveDoComando(ctx);
    const qint64 fornecedor = ctx.whole(QStringLiteral("id_fornecedor"));
    const qint64 nota = ctx.whole(QStringLiteral("nota_fiscal_recebimento"));
    ctx.transaction([&] {
        exigirLote(ctx, chave);
        // The key comes first this time, because the supplier and invoice conditions are added
        // after kOndeLote.
        std::vector<Value> args = chave.valores();
        args.push_back(Value(fornecedor));
        args.push_back(Value(nota));
        // Supplier and invoice are part of the condition, so the test that the lot belongs to this
        // receipt and the clearing happen in one statement. The lot, its quantity, supplier and
        // entry operation remain.
        const qint64 alterados = ctx.execute(
            QStringLiteral("UPDATE CE_Lote SET Serie_NF_Recebimento = NULL, Nota_Fiscal_Recebimento = NULL, "
                           "Data_Emissao_NF_Recebimento = NULL, ID_PT_Entrada_Saida = NULL, ID_Pedido_Compra = NULL, "
                           "ID_Pedido_Compra_Item = NULL")
                + kOndeLote + QStringLiteral(" AND ID_Fornecedor = ? AND Nota_Fiscal_Recebimento = ?"),
            args);
        // No row changed means the lot exists but carries another supplier or invoice. A repeated
        // request ends here as well, since the first one set the invoice number to null and it no
        // longer matches.
        if (alterados == 0)
            ctx.refuse(QStringLiteral("O Lote %1 não pertence a este Recebimento.").arg(chave.codigo()));
    });
    return ctx.acknowledged();
}

} // namespace

// The handlers are local to this unit, so other code reaches them only through the names
// registered here under "SCE". Those names are what the client sends and must stay as they are
// when a function is renamed.
void registerCommands_Recebimento_Lote(ServerCore &core)
{
    CommandRegistry &r = core.commands();
    r.add("SCE", "inserir_nota_fiscal_ce_lote", inserirNotaFiscalCeLote);
    r.add("SCE", "alterar_item_ce_lote", alterarItemCeLote);
    r.add("SCE", "excluir_nota_fiscal_ce_lote", excluirNotaFiscalCeLote);
    r.add("SCE", "update_ce_lote_recebimento_inicial", updateCeLoteRecebimentoInicial);
}

} // namespace vx::server
