// Non-productive material (products kept without lots): the write-off of a consumption
// requisition, "criar_movimento_material_improdutivo". The product's balance in the warehouse
// and owner goes down by the quantity, never below zero, and a CE_Movimento_Produto row records
// the exit with its value at the balance's average cost.

#include "server/core/ServerCore.h"

#include "platform/format/Decimal.h"

#include <QRegularExpression>

namespace vx::server {

// Named, so that its helpers do not meet those of other command files in a unity build.
namespace materiais_improdutivos {

// The only movement this command records: the exit by consumption requisition.
constexpr int Tipo_Baixa_por_Requisicao = 21;
// Size of CE_Movimento_Produto.Historico_Movto_Produto.
constexpr int kTamanhoHistorico = 200;

const QString kSemSaldo = QStringLiteral("Não existe saldo suficiente do Produto para que seja efetuada a baixa!");

Decimal decimalDe(const Value &v)
{
    return v.isNull() ? Decimal() : Decimal::fromString(v.toString().trimmed());
}

Value valorDecimal(const Decimal &d)
{
    return Value(d.normalized().toString());
}

// A positive quantity as the workstation writes it ("1,5", "3"): digits with an optional
// decimal comma and at most the three decimals the balance keeps.
Decimal quantidadeBaixada(CommandContext &ctx)
{
    static const QRegularExpression forma(QStringLiteral("^[0-9]{1,15}(,[0-9]{1,3})?$"));
    const QString nome = QStringLiteral("qtde_movimento_produto");
    const QString texto = ctx.text(nome).trimmed();
    if (!forma.match(texto).hasMatch())
        ctx.refuseValue(nome);
    const Decimal quantidade = Decimal::fromString(QString(texto).replace(QLatin1Char(','), QLatin1Char('.'))).normalized();
    if (quantidade.sign() <= 0)
        ctx.refuseValue(nome);
    return quantidade;
}

// "criar_movimento_material_improdutivo": all or nothing. A quantity above the balance of the
// product in the warehouse and owner (or a product without balance there) is refused and
// changes nothing.
QString criarMovimentoMaterialImprodutivo(CommandContext &ctx)
{
    const qint64 empresa = ctx.companyArg(QStringLiteral("id_empresa"));
    const qint64 tipo = ctx.whole(QStringLiteral("id_tipo_movimento"));
    const qint64 produto = ctx.whole(QStringLiteral("id_produto"));
    const qint64 almoxarifado = ctx.whole(QStringLiteral("id_almoxarifado"));
    const qint64 terceiro = ctx.whole(QStringLiteral("id_terceiro"));
    const std::optional<QDateTime> data = ctx.optionalDate(QStringLiteral("data_movimento_produto"));
    const Decimal quantidade = quantidadeBaixada(ctx);
    const std::optional<qint64> documento = ctx.optionalWhole(QStringLiteral("id_tipo_documento"));
    const QString historico = ctx.text(QStringLiteral("historico_movto_produto")).trimmed();
    const qint64 responsavel = ctx.actingUser(QStringLiteral("id_resp_req_consumo"));
    if (tipo != Tipo_Baixa_por_Requisicao)
        ctx.refuse(QStringLiteral("Tipo de Movimento %1 não permitido.").arg(tipo));
    if (historico.isEmpty())
        ctx.refuse(QStringLiteral("É necessário informar o Motivo da Requisição!"));
    if (historico.size() > kTamanhoHistorico)
        ctx.refuseValue(QStringLiteral("historico_movto_produto"));

    ctx.transaction([&] {
        const std::vector<Value> posicao = {Value(empresa), Value(almoxarifado), Value(terceiro), Value(produto)};
        const OpenResult saldo = ctx.queryLocking(QStringLiteral("SELECT Saldo_Atual_Produto, Valor_Atual_Produto FROM CE_Produto_Saldo "
                                                          "WHERE ID_Empresa = ? AND ID_Almoxarifado = ? AND ID_Terceiro = ? AND ID_Produto = ?"),
                                           posicao);
        if (saldo.rows.empty())
            ctx.refuse(kSemSaldo);
        const Decimal atual = decimalDe(saldo.rows[0][0]);
        const Decimal valorAtual = decimalDe(saldo.rows[0][1]);
        if (atual < quantidade)
            ctx.refuse(kSemSaldo);
        // The exit takes its share of the balance's value; the last unit takes what is left.
        const Decimal restante = atual - quantidade;
        const Decimal valorBaixado = restante.sign() == 0 ? valorAtual : (valorAtual * quantidade / atual).round(2);
        ctx.execute(QStringLiteral("UPDATE CE_Produto_Saldo SET Saldo_Atual_Produto = ?, Valor_Atual_Produto = ? "
                                   "WHERE ID_Empresa = ? AND ID_Almoxarifado = ? AND ID_Terceiro = ? AND ID_Produto = ?"),
                    {valorDecimal(restante), valorDecimal(valorAtual - valorBaixado), Value(empresa), Value(almoxarifado),
                     Value(terceiro), Value(produto)});
        ctx.insert(QStringLiteral("CE_Movimento_Produto"),
                   {QStringLiteral("ID_Empresa"), QStringLiteral("ID_Almoxarifado"), QStringLiteral("ID_Terceiro"), QStringLiteral("ID_Produto"),
                    QStringLiteral("ID_Tipo_Movimento"), QStringLiteral("ID_Tipo_Documento"), QStringLiteral("Data_Movimento_Produto"),
                    QStringLiteral("Qtde_Movimento_Produto"), QStringLiteral("Valor_Movimento_Produto"),
                    QStringLiteral("Historico_Movto_Produto"), QStringLiteral("ID_Resp_Req_Consumo")},
                   {Value(empresa), Value(almoxarifado), Value(terceiro), Value(produto), Value(tipo),
                    documento ? Value(*documento) : Value(), dateTimeValue(data ? *data : ctx.serverNow()),
                    valorDecimal(quantidade.negate()), valorDecimal(valorBaixado.negate()), Value(historico), Value(responsavel)});
    });
    return ctx.acknowledged();
}

} // namespace materiais_improdutivos

void registerCommands_Materiais_Improdutivos(ServerCore &core)
{
    core.commands().add(QStringLiteral("SCE"), QStringLiteral("criar_movimento_material_improdutivo"),
                        materiais_improdutivos::criarMovimentoMaterialImprodutivo);
}

} // namespace vx::server
