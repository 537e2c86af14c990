// Small lot operations of the stock menu:
// - "criacao_lotes_especiais": a new lot of the company made from a lot of someone else's
//   material, at the acquisition cost typed, owned by the company itself;
// - "inserir_embalagem_de_materia_prima": a new lot of a packaging raw material (subgroup 11)
//   without balance, and the finalised entry request (type 36) that puts it into warehouse 1
//   once the requester's direct superior approves it;
// - "inserir_requisicao_de_baixa_de_materiais_de_embalagem": the finalised write-off request
//   (type 37) of a quantity of a packaging material (subgroup 10).
// The approval itself is "update_ce_solicitacao_movto_estoque" (Solicitacao_Movto_Estoque.cpp).

#include "server/commands/Codigo_Lote.h"
#include "server/commands/Novo_Lote.h"
#include "server/core/CommandContext.h"
#include "server/core/ServerCore.h"

#include "platform/format/Decimal.h"

#include <optional>

namespace vx::server {

// Named, so that its helpers do not meet those of other command files in a unity build.
namespace lotes_especiais_embalagem {

// Creates stock lots and finalised stock-movement requests for three commands of the SCE module.
// Each command reads its arguments first, then makes its remaining checks and its inserts inside
// one ctx.transaction, so a refusal there comes before anything is written. The two request
// commands share lerRequisicao for their input, and kColunasSolicitacao with valoresSolicitacao
// for the columns they have in common; each then appends its own columns and values to both lists.
// Columns and values are paired by position throughout, so an addition to one list needs its
// partner at the same place in the other.
constexpr int Tipo_Entrada = 36;
constexpr int Tipo_Baixa = 37;
// Requests are inserted already in this status, so no separate step finalises them after the
// insert.
constexpr int Status_Finalizada = 2;
constexpr int Almoxarifado_Materia_Prima = 1;
// The two subgroups have similar names but belong to opposite operations: 10 is checked by the
// write-off and 11 by the entry. A product of one is refused by the command of the other.
constexpr int SubGrupo_Material_Embalagem = 10;
constexpr int SubGrupo_Embalagem_Materia_Prima = 11;

const QString kLotePropriedadeEmpresa = QStringLiteral("Não é possível selecionar um Lote de Origem que pertença a empresa atual");

// A decimal of the command written with the workstation's comma (or a point), greater than 0.
Decimal decimalPositivo(CommandContext &ctx, const QString &nome, const QString &recusa)
{
    // An empty argument gets the caller's own message, because to the user it is the same mistake
    // as typing zero. Text that is not a number is refused by the argument's name instead.
    const QString texto = ctx.text(nome).trimmed();
    if (texto.isEmpty())
        ctx.refuse(recusa);
    // The comma becomes a point before parsing, so "12,50" is read as 12.50. Thousands separators
    // are not removed: "1.234,5" reaches the parser as "1.234.5".
    const std::optional<Decimal> valor = Decimal::tryParse(QString(texto).replace(QLatin1Char(','), QLatin1Char('.')));
    if (!valor)
        ctx.refuseValue(nome);
    // Zero is refused together with negative numbers, so callers can rely on a value strictly
    // above 0.
    if (*valor <= Decimal())
        ctx.refuse(recusa);
    return *valor;
}

// Passes the decimal to the database as text, so its digits do not go through a binary
// floating-point number on the way.
Value valorDecimal(const Decimal &d)
{
    return Value(d.normalized().toString());
}

// The company's own record among the third parties: the owner of what it makes its own.
qint64 terceiroDaEmpresa(CommandContext &ctx, qint64 empresa)
{
    // This record becomes the owner of the lots created here, and criacaoLotesEspeciais also
    // compares it with the owner of the origin lot. A company without it can create no lot.
    const Value terceiro = ctx.scalar(QStringLiteral("SELECT ID_Terceiro_Empresa_Atual FROM PG_Empresa WHERE ID_Empresa = ?"), {Value(empresa)});
    if (terceiro.isNull() || terceiro.toInt() <= 0)
        ctx.refuse(QStringLiteral("A empresa %1 não possui Terceiro cadastrado.").arg(empresa));
    return terceiro.toInt();
}

// The requester's direct superior, who approves the request.
qint64 superiorDireto(CommandContext &ctx, qint64 solicitante)
{
    // The approver comes from the parent in the entity register and is not an argument, so the
    // workstation cannot choose who approves. A requester without a parent cannot make a request.
    const Value pai = ctx.scalar(QStringLiteral("SELECT ID_Entidade_Pai FROM CA_Entidade WHERE ID_Entidade = ?"), {Value(solicitante)});
    if (pai.isNull() || pai.toInt() <= 0)
        ctx.refuse(QStringLiteral("Não existe superior direto cadastrado para o responsável %1.").arg(solicitante));
    return pai.toInt();
}

// The product, of the company and of the subgroup the window offers; its quality.
Value produtoDoSubGrupo(CommandContext &ctx, qint64 empresa, qint64 produto, int subgrupo)
{
    // The LEFT JOIN keeps a product whose type is missing: it comes back with a null subgroup and
    // is refused as not allowed, not as unregistered. A product of another company finds no row
    // and is reported as not registered.
    const OpenResult linha = ctx.query(QStringLiteral("SELECT T.ID_SubGrupo_Produto, P.ID_Qualidade_Material FROM CE_Produto P "
                                                      "LEFT JOIN CE_Tipo_Produto T ON T.ID_Tipo_Produto = P.ID_Tipo_Produto "
                                                      "WHERE P.ID_Produto = ? AND P.ID_Empresa = ?"),
                                       {Value(produto), Value(empresa)});
    if (linha.rows.empty())
        ctx.refuse(QStringLiteral("Produto %1 não cadastrado nesta empresa.").arg(produto));
    const Row &r = linha.rows[0];
    if (r[0].isNull() || r[0].toInt() != subgrupo)
        ctx.refuse(QStringLiteral("O Produto %1 não é um material de embalagem permitido nesta operação.").arg(produto));
    // The quality may be null, and the entry command stores it in the lot as it comes. The
    // write-off calls this method for its checks alone and drops the result.
    return r[1];
}

// The input that the entry and the write-off have in common. The quantity is already checked as
// positive when lerRequisicao returns it.
struct Requisicao {
    qint64 empresa = 0;
    qint64 produto = 0;
    qint64 solicitante = 0;
    Decimal quantidade;
};

// Runs before the transaction is opened, so bad arguments are refused without starting one. The
// order of the reads decides which refusal the user sees when several arguments are wrong: the
// quantity is checked before the product and the requester.
Requisicao lerRequisicao(CommandContext &ctx)
{
    Requisicao r;
    r.empresa = ctx.companyArg(QStringLiteral("id_empresa"));
    r.quantidade = decimalPositivo(ctx, QStringLiteral("quantidade_lote"), QStringLiteral("A quantidade deve ser maior que zero."));
    r.produto = ctx.whole(QStringLiteral("id_produto"));
    r.solicitante = ctx.actingUser(QStringLiteral("id_resp_entrada_lote"));
    return r;
}

// These eight names must stay in the order in which valoresSolicitacao returns its values. Both
// commands work on a copy, because they append to it.
const QStringList kColunasSolicitacao = {
    QStringLiteral("ID_Empresa"),          QStringLiteral("Data_Inclusao"),
    QStringLiteral("ID_Resp_Inclusao"),    QStringLiteral("ID_Resp_Aprovacao"),
    QStringLiteral("ID_Status_Solic_Movto_Estoque"), QStringLiteral("ID_Tipo_Movimento"),
    QStringLiteral("Quantidade_do_Movimento"),       QStringLiteral("Justificativa_do_Movimento")};

// Gives the eight values for kColunasSolicitacao, in that order. With the five that the entry
// appends, its insert has 13 pairs; the write-off appends one and has 9.
std::vector<Value> valoresSolicitacao(CommandContext &ctx, const Requisicao &r, qint64 aprovador, int tipo, const QString &justificativa)
{
    return {Value(r.empresa),      dateTimeValue(ctx.serverNow()), Value(r.solicitante), Value(aprovador), Value(Status_Finalizada),
            Value(tipo),           valorDecimal(r.quantidade),     Value(justificativa)};
}

// "criacao_lotes_especiais"
QString criacaoLotesEspeciais(CommandContext &ctx)
{
    const qint64 empresa = ctx.companyArg(QStringLiteral("id_empresa"));
    const QString serie = ctx.text(QStringLiteral("serie_lote")).trimmed();
    const qint64 lote = ctx.whole(QStringLiteral("id_lote"));
    const Decimal custo = decimalPositivo(ctx, QStringLiteral("custo_unitario_aquisicao"),
                                          QStringLiteral("Obrigatório informar o Custo Unitário de Aquisição"));
    // What the new lot inherits: product, quality, dimensions and descriptions. The origin's
    // quantity, cost and owner are left out, since cost and owner are set anew below. The list
    // serves both as the select and as the insert, so a column added here is copied without
    // further change.
    const QStringList copiadas = {QStringLiteral("ID_Produto"),     QStringLiteral("ID_Qualid_Material"), QStringLiteral("Espessura_Lote"),
                                  QStringLiteral("Largura_Lote"),   QStringLiteral("Comprimento_Lote"),   QStringLiteral("Base_Lote"),
                                  QStringLiteral("Aba_Lote"),       QStringLiteral("Abinha_Lote"),        QStringLiteral("Diametro_Lote"),
                                  QStringLiteral("Descricao_Lote"), QStringLiteral("Descr_Compl_Lote")};
    QString criado;
    ctx.transaction([&] {
        const OpenResult origem = ctx.query(QStringLiteral("SELECT ") + copiadas.join(QStringLiteral(", "))
                                                + QStringLiteral(", Proprietario_Lote FROM CE_Lote WHERE ID_Empresa = ? AND Serie_Lote = ? AND ID_Lote = ?"),
                                            {Value(empresa), Value(serie), Value(lote)});
        // The company is part of the search, so a lot of another company is refused as not
        // registered, even when its series and number exist.
        if (origem.rows.empty())
            ctx.refuse(QStringLiteral("Lote de Origem %1 não cadastrado nesta empresa.").arg(codigoLote(serie, lote)));
        const Row &o = origem.rows[0];
        // The owner is selected right after the copied columns, so its index is their count: 11
        // names occupy 0 to 10 and the owner is at 11.
        const Value &dono = o[copiadas.size()];
        const qint64 terceiro = terceiroDaEmpresa(ctx, empresa);
        // The company's own material: owned by its record, or by a record of its CNPJ.
        if (!dono.isNull()
            && (dono.toInt() == terceiro
                || ctx.exists(QStringLiteral("SELECT COUNT(*) FROM PG_Terceiro T, PG_Empresa E WHERE T.ID_Terceiro = ? AND E.ID_Empresa = ? "
                                             "AND T.CNPJ_CPF = E.CNPJ_Empresa"),
                              {dono, Value(empresa)})))
            ctx.refuse(kLotePropriedadeEmpresa);

        // The number is taken after the checks have passed, so a refused origin lot does not reach
        // the numbering.
        const Novo_Lote novo = proximoLoteDaSerieVigente(ctx, empresa);
        QStringList colunas = {QStringLiteral("ID_Empresa"), QStringLiteral("Serie_Lote"), QStringLiteral("ID_Lote")};
        std::vector<Value> valores = {Value(empresa), Value(novo.serie), Value(novo.lote)};
        colunas += copiadas;
        // Takes the first 11 values of the origin row and stops before the owner, which must not
        // be carried into the new lot.
        valores.insert(valores.end(), o.begin(), o.begin() + copiadas.size());
        colunas += {QStringLiteral("Custo_Unitario_Aquisicao"), QStringLiteral("Primeiro_Lote_Pai_Serie_Lote"),
                    QStringLiteral("Primeiro_Lote_Pai_ID_Lote"), QStringLiteral("Proprietario_Lote"), QStringLiteral("Data_Entrada_Lote")};
        // The parent is the lot typed by the user, even if that lot has a parent of its own. The
        // owner is now the company's record, and the typed cost is rounded to four decimals.
        valores.insert(valores.end(),
                       {valorDecimal(custo.round(4)), Value(serie), Value(lote), Value(terceiro), dateTimeValue(ctx.serverNow())});
        ctx.insert(QStringLiteral("CE_Lote"), colunas, valores);
        criado = codigoLote(novo.serie, novo.lote);
    });
    return ctx.reply().add(QStringLiteral("lote_criado"), criado);
}

// "inserir_embalagem_de_materia_prima"
QString inserirEmbalagemDeMateriaPrima(CommandContext &ctx)
{
    const Requisicao r = lerRequisicao(ctx);
    const Decimal preco = decimalPositivo(ctx, QStringLiteral("preco_unitario"), QStringLiteral("O preço unitário deve ser maior que zero."));
    const QString descricao = ctx.text(QStringLiteral("descricao_lote")).trimmed();
    // Declared outside the transaction because the reply needs the series and number after it has
    // ended.
    Novo_Lote novo;
    ctx.transaction([&] {
        // Product, superior and company record are all checked before a lot number is requested
        // and before the first insert.
        const Value qualidade = produtoDoSubGrupo(ctx, r.empresa, r.produto, SubGrupo_Embalagem_Materia_Prima);
        const qint64 aprovador = superiorDireto(ctx, r.solicitante);
        const qint64 terceiro = terceiroDaEmpresa(ctx, r.empresa);
        novo = proximoLoteDaSerieVigente(ctx, r.empresa);
        const Value agora = dateTimeValue(ctx.serverNow());
        // The product is written twice, as the current and as the initial one, since the lot is
        // new. An empty description is stored as null. The quantity goes to Quantidade_Lote, and
        // the same quantity goes into the request below.
        ctx.insert(QStringLiteral("CE_Lote"),
                   {QStringLiteral("ID_Empresa"), QStringLiteral("Serie_Lote"), QStringLiteral("ID_Lote"), QStringLiteral("ID_Produto"),
                    QStringLiteral("ID_Produto_Inicial"), QStringLiteral("ID_Qualid_Material"), QStringLiteral("Descricao_Lote"),
                    QStringLiteral("Quantidade_Lote"), QStringLiteral("Data_Entrada_Lote"), QStringLiteral("ID_Resp_Entrada_Lote"),
                    QStringLiteral("Proprietario_Lote"), QStringLiteral("Custo_Unitario_Aquisicao")},
                   {Value(r.empresa), Value(novo.serie), Value(novo.lote), Value(r.produto), Value(r.produto), qualidade,
                    descricao.isEmpty() ? Value() : Value(descricao), valorDecimal(r.quantidade), agora, Value(r.solicitante),
                    Value(terceiro), valorDecimal(preco.round(4))});
        QStringList colunas = kColunasSolicitacao;
        std::vector<Value> valores = valoresSolicitacao(ctx, r, aprovador, Tipo_Entrada,
                                                        QStringLiteral("Inclusão Manual de Lote para Embalagem de Matéria-Prima"));
        colunas += {QStringLiteral("Serie_Lote"), QStringLiteral("ID_Lote"), QStringLiteral("ID_Almoxarifado"), QStringLiteral("ID_Terceiro"),
                    QStringLiteral("Custo_Unitario_do_Lote")};
        // The lot keeps the price with four decimals and the request with two: 1,23456 is stored
        // as 1.2346 in the lot and as 1.23 here. The series and number tie the request to the lot
        // just inserted, so both inserts must stay in the same transaction.
        valores.insert(valores.end(), {Value(novo.serie), Value(novo.lote), Value(Almoxarifado_Materia_Prima), Value(terceiro),
                                       valorDecimal(preco.round(2))});
        ctx.insert(QStringLiteral("CE_Solicitacao_Movto_Estoque"), colunas, valores);
    });
    return ctx.reply().add(QStringLiteral("serie_lote"), novo.serie).add(QStringLiteral("id_lote"), novo.lote);
}

// "inserir_requisicao_de_baixa_de_materiais_de_embalagem"
QString inserirRequisicaoDeBaixaDeMateriaisDeEmbalagem(CommandContext &ctx)
{
    const Requisicao r = lerRequisicao(ctx);
    ctx.transaction([&] {
        // Called for its refusals: the product must be of this company and of subgroup 10. The
        // quality it returns has no place in a write-off.
        produtoDoSubGrupo(ctx, r.empresa, r.produto, SubGrupo_Material_Embalagem);
        const qint64 aprovador = superiorDireto(ctx, r.solicitante);
        QStringList colunas = kColunasSolicitacao;
        std::vector<Value> valores =
            valoresSolicitacao(ctx, r, aprovador, Tipo_Baixa, QStringLiteral("Baixa / Requisição de Materiais de Embalagem"));
        // The write-off names a product and no lot or warehouse, unlike the entry, which fills
        // both. The quantity is not compared with a balance here.
        colunas << QStringLiteral("ID_Produto_SubProduto");
        valores.push_back(Value(r.produto));
        ctx.insert(QStringLiteral("CE_Solicitacao_Movto_Estoque"), colunas, valores);
    });
    return ctx.acknowledged();
}

} // namespace lotes_especiais_embalagem

// Binds the three command names to their methods in the SCE module. The names are what callers
// send, so renaming a method is free but changing a string is not.
void registerCommands_Lotes_Especiais_Embalagem(ServerCore &core)
{
    using namespace lotes_especiais_embalagem;
    core.commands().add("SCE", "criacao_lotes_especiais", criacaoLotesEspeciais);
    core.commands().add("SCE", "inserir_embalagem_de_materia_prima", inserirEmbalagemDeMateriaPrima);
    core.commands().add("SCE", "inserir_requisicao_de_baixa_de_materiais_de_embalagem", inserirRequisicaoDeBaixaDeMateriaisDeEmbalagem);
}

} // namespace vx::server
