// The titles register on the server: "update_fi_titulo" includes, alters or cancels one title
// in one transaction, each with the finalised treasury movement that records it. The balances
// are the server's: an alteration moves them by the change of each value, so a payment posted
// since the window read the title is kept; the request's balances are not taken.

#include "server/commands/Commands.h"
#include "server/commands/Financeiro.h"
#include "server/core/DeltaValues.h"
#include "server/core/ServerCore.h"

#include "domain/Codes.h"
#include "domain/Titulos.h"

namespace vx::server {

namespace {

namespace Comp = vx::domain::Comportamento;
namespace Status = vx::domain::Status_Titulo;

// id_tipo_movimento: the movement types this command writes, with the kind of line each writes.
constexpr int kTit_Inclusao = 1;
constexpr int kTit_Alteracao = 2;
constexpr int kTit_Cancelamento = 5;
constexpr int kTit_Item_Inclusao = 2;
constexpr int kTit_Item_Alteracao = 3;
constexpr int kTit_Item_Cancelamento = 5;

const QString kTitNaoEncontrado = QStringLiteral("Título não encontrado nesta empresa.");

// The title as the server holds it, locked for the transaction.
struct TituloAtual {
    qint64 status = 0;
    qint64 contaEmpresa = 0, conta = 0;
    Decimal valor, saldo, juros, jurosSaldo, multa, multaSaldo, abatimento;
    Value vencimento;
    QString numeroBancario;
};

const QStringList kTitColunas = {QStringLiteral("ID_Status_Titulo"), QStringLiteral("ID_Empresa_Conta"), QStringLiteral("ID_Conta"),
                                 QStringLiteral("Titulo_Valor"),     QStringLiteral("Titulo_Saldo"),     QStringLiteral("Juros_Valor"),
                                 QStringLiteral("Juros_Saldo"),      QStringLiteral("Multa_Valor"),      QStringLiteral("Multa_Saldo"),
                                 QStringLiteral("Abatimento_Valor"), QStringLiteral("Data_Vencimento"),  QStringLiteral("Numero_Bancario")};

TituloAtual lerTitulo(CommandContext &ctx, qint64 titulo)
{
    const Row r = ctx.companyRow(QStringLiteral("FI_Titulo"), {QStringLiteral("ID_Titulo")}, {Value(titulo)}, kTitColunas, kTitNaoEncontrado);
    TituloAtual t;
    t.status = inteiroOuZero(r[0]);
    t.contaEmpresa = inteiroOuZero(r[1]);
    t.conta = inteiroOuZero(r[2]);
    t.valor = decimalOuZero(r[3]);
    t.saldo = decimalOuZero(r[4]);
    t.juros = decimalOuZero(r[5]);
    t.jurosSaldo = decimalOuZero(r[6]);
    t.multa = decimalOuZero(r[7]);
    t.multaSaldo = decimalOuZero(r[8]);
    t.abatimento = decimalOuZero(r[9]);
    t.vencimento = r[10];
    t.numeroBancario = r[11].toString().trimmed();
    return t;
}

bool contaEmCarteira(CommandContext &ctx, qint64 empresa, qint64 conta)
{
    const Value grupo = ctx.scalar(QStringLiteral("SELECT ID_Conta_Grupo FROM FI_Conta WHERE ID_Empresa = ? AND ID_Conta = ?"),
                                   {Value(empresa), Value(conta)});
    return !grupo.isNull() && vx::domain::Grupo_em_Carteira(int(grupo.toInt()));
}

bool emMovimentoAberto(CommandContext &ctx, qint64 titulo)
{
    return ctx.exists(QStringLiteral("SELECT COUNT(*) FROM FI_Movimento_Item_Titulo I JOIN FI_Movimento M ON M.ID_Movimento = I.ID_Movimento"
                                     " WHERE I.ID_Titulo = ? AND M.ID_Status_Movimento = ?"),
                      {Value(titulo), Value(vx::domain::Status_Movimento::Nao_Finalizado)});
}

bool emBorderoAguardandoEnvio(CommandContext &ctx, qint64 titulo)
{
    return ctx.exists(QStringLiteral("SELECT COUNT(*) FROM FI_Bordero_Item I JOIN FI_Bordero B ON B.ID_Bordero = I.ID_Bordero"
                                     " WHERE I.ID_Titulo = ? AND B.ID_Status_Bordero = ?"),
                      {Value(titulo), Value(vx::domain::Status_Bordero::Aguardando_Envio)});
}

// A decimal the request may leave out: the value held until now.
Decimal valorOu(CommandContext &ctx, const QString &nome, const Decimal &atual)
{
    return ctx.has(nome) ? ctx.decimal(nome) : atual;
}

// A date the request sends as the day zero (30/12/1899) when unset: null.
Value dataOuNula(CommandContext &ctx, const QString &nome)
{
    const std::optional<QDateTime> d = ctx.optionalDate(nome);
    if (!d || d->date() <= QDate(1899, 12, 30))
        return Value();
    return dateTimeValue(*d);
}

// The day of a stored date ("2024-03-05 00:00:00").
QDate dia(const Value &v)
{
    return QDate::fromString(v.toString().left(10), QStringLiteral("yyyy-MM-dd"));
}

// An id the request sends as 0 when there is none: null.
Value idOuNulo(CommandContext &ctx, const QString &nome)
{
    const std::optional<qint64> id = ctx.optionalWhole(nome);
    return id && *id > 0 ? Value(*id) : Value();
}

// A text of at most `tamanho` digits, zero-padded to it ("123" -> "00000123").
QString digitos(CommandContext &ctx, const QString &nome, int tamanho)
{
    const QString t = ctx.text(nome).trimmed();
    bool numero = !t.isEmpty() && t.size() <= tamanho;
    for (const QChar c : t)
        numero = numero && c.isDigit() && c.unicode() < 128;
    if (!numero)
        ctx.refuseValue(nome);
    return t.rightJustified(tamanho, QLatin1Char('0'));
}

QString simNao(CommandContext &ctx, const QString &nome, const QString &atual)
{
    const QString t = ctx.has(nome) ? ctx.text(nome).trimmed().toUpper() : atual;
    if (t != QLatin1String("S") && t != QLatin1String("N"))
        ctx.refuseValue(nome);
    return t;
}

// The finalised movement of one title: its header of type `tipo`, one line of kind `item` on
// the title's account with the credit or debit, and the title's part in it.
struct Lancamento {
    Decimal credito, debito, pago, juros, multa, abatimento;
};

void gravarMovimento(CommandContext &ctx, qint64 empresa, int tipo, int item, qint64 usuario, const QDateTime &agora, qint64 contaEmpresa,
                     qint64 conta, qint64 titulo, const Lancamento &l)
{
    const NamedValues m = ctx.insert(QStringLiteral("FI_Movimento"),
                                     {QStringLiteral("ID_Empresa"), QStringLiteral("ID_Tipo_Movimento"), QStringLiteral("Data_Inclusao"),
                                      QStringLiteral("ID_Resp_Inclusao"), QStringLiteral("ID_Status_Movimento"),
                                      QStringLiteral("Data_do_Movimento"), QStringLiteral("Integrado_para_Contabilidade")},
                                     {Value(empresa), Value(tipo), dateTimeValue(agora), Value(usuario),
                                      Value(vx::domain::Status_Movimento::Finalizado), dateTimeValue(QDateTime(agora.date(), QTime(0, 0))),
                                      Value(QStringLiteral("N"))});
    const Value movimento(inteiroOuZero(columnValue(m, "ID_Movimento")));
    ctx.insert(QStringLiteral("FI_Movimento_Item"),
               {QStringLiteral("ID_Movimento"), QStringLiteral("ID_Movimento_Item"), QStringLiteral("ID_Tipo_Movimento_Item"),
                QStringLiteral("ID_Empresa"), QStringLiteral("ID_Conta"), QStringLiteral("Valor_Credito"), QStringLiteral("Valor_Debito")},
               {movimento, Value(1), Value(item), contaEmpresa > 0 ? Value(contaEmpresa) : Value(), conta > 0 ? Value(conta) : Value(),
                valorFinanceiro(l.credito), valorFinanceiro(l.debito)});
    ctx.insert(QStringLiteral("FI_Movimento_Item_Titulo"),
               {QStringLiteral("ID_Movimento"), QStringLiteral("ID_Movimento_Item"), QStringLiteral("ID_Titulo"),
                QStringLiteral("Titulo_Valor_Pago"), QStringLiteral("Juros_Valor_Pago"), QStringLiteral("Multa_Valor_Pago"),
                QStringLiteral("Abatimento_Valor")},
               {movimento, Value(1), Value(titulo), valorFinanceiro(l.pago), valorFinanceiro(l.juros), valorFinanceiro(l.multa), valorFinanceiro(l.abatimento)});
}

void incluirTitulo(CommandContext &ctx, qint64 empresa, const QDateTime &agora)
{
    const qint64 usuario = ctx.actingUser(QStringLiteral("id_resp_inclusao"));
    if (!ctx.holds(Comp::Incluir_Titulos))
        ctx.refuse(QStringLiteral("Usuário sem Permissão para Incluir novos Títulos!!!"));
    const qint64 especie = ctx.whole(QStringLiteral("id_especie_titulo"));
    if (especie == vx::domain::Especie_Titulo::Cheque_Emitido)
        ctx.refuse(QStringLiteral("Não é permitida a inclusão desta Espécie de Título manualmente!"));
    if (!ctx.exists(QStringLiteral("SELECT COUNT(*) FROM FI_Especie_Titulo WHERE ID_Especie_Titulo = ?"), {Value(especie)}))
        ctx.refuseValue(QStringLiteral("id_especie_titulo"));
    const QString numero = digitos(ctx, QStringLiteral("fi_numero_titulo"), 8);
    const QString parcela = digitos(ctx, QStringLiteral("fi_parcela_titulo"), 2);
    const qint64 terceiro = ctx.whole(QStringLiteral("id_terceiro"));
    const Value cobranca = idOuNulo(ctx, QStringLiteral("id_terceiro_cobranca"));
    const qint64 contaEmpresa = ctx.has(QStringLiteral("id_empresa_conta")) ? ctx.whole(QStringLiteral("id_empresa_conta")) : empresa;
    const qint64 conta = ctx.has(QStringLiteral("id_conta")) ? ctx.whole(QStringLiteral("id_conta"))
                                                              : vx::domain::Conta_Padrao_da_Especie(int(especie));
    const Value emissao = dataOuNula(ctx, QStringLiteral("data_emissao"));
    const Value vencimento = dataOuNula(ctx, QStringLiteral("data_vencimento"));
    const Decimal valor = ctx.decimal(QStringLiteral("titulo_valor"));
    const Decimal juros = valorOu(ctx, QStringLiteral("juros_valor"), Decimal());
    const Decimal multa = valorOu(ctx, QStringLiteral("multa_valor"), Decimal());
    const Decimal abatimento = valorOu(ctx, QStringLiteral("abatimento_valor"), Decimal());
    if (terceiro <= 0 || emissao.isNull() || vencimento.isNull() || valor.round(2).isZero()
        || ctx.text(QStringLiteral("numero_documento")).trimmed().isEmpty())
        ctx.refuse(QStringLiteral("Necessário informar os campos obrigatórios"));
    if (vx::domain::Especie_de_Contas_a_Receber(int(especie)) && cobranca.isNull())
        ctx.refuse(QStringLiteral("Necessário informar o Terceiro de Cobrança!"));
    if (contaEmpresa != empresa
        || !ctx.exists(QStringLiteral("SELECT COUNT(*) FROM FI_Conta WHERE ID_Empresa = ? AND ID_Conta = ?"), {Value(contaEmpresa), Value(conta)}))
        ctx.refuse(QStringLiteral("Conta %1 não cadastrada nesta empresa.").arg(conta));
    if (!abatimento.round(2).isZero() && !ctx.holds(Comp::Abatimento_de_Titulos))
        ctx.refuseValue(QStringLiteral("abatimento_valor"));
    if ((valor - abatimento).round(2).isNegative() || juros.round(2).isNegative() || multa.round(2).isNegative())
        ctx.refuse(QStringLiteral("Os valores do Título não podem ser negativos!"));
    if (ctx.exists(QStringLiteral("SELECT COUNT(*) FROM FI_Titulo WHERE ID_Empresa = ? AND ID_Especie_Titulo = ? AND FI_Numero_Titulo = ?"
                                  " AND FI_Parcela_Titulo = ?"),
                   {Value(empresa), Value(especie), Value(numero), Value(parcela)}))
        ctx.refuse(QStringLiteral("Título já existe!"));
    const NamedValues t = ctx.insert(
        QStringLiteral("FI_Titulo"),
        {QStringLiteral("ID_Empresa"), QStringLiteral("ID_Especie_Titulo"), QStringLiteral("ID_Terceiro"), QStringLiteral("ID_Terceiro_Cobranca"),
         QStringLiteral("FI_Numero_Titulo"), QStringLiteral("FI_Parcela_Titulo"), QStringLiteral("Serie_Documento"),
         QStringLiteral("Numero_Documento"), QStringLiteral("Data_Emissao"), QStringLiteral("Data_Vencimento"),
         QStringLiteral("ID_Status_Titulo"), QStringLiteral("Titulo_Valor"), QStringLiteral("Titulo_Saldo"), QStringLiteral("Juros_Valor"),
         QStringLiteral("Juros_Saldo"), QStringLiteral("Multa_Valor"), QStringLiteral("Multa_Saldo"), QStringLiteral("Abatimento_Valor"),
         QStringLiteral("Numero_Bancario"), QStringLiteral("ID_Empresa_Conta"), QStringLiteral("ID_Conta"), QStringLiteral("Data_Inclusao"),
         QStringLiteral("ID_Resp_Inclusao"), QStringLiteral("ID_Troca"), QStringLiteral("Observacao_Titulo"),
         QStringLiteral("Nao_Transferir_para_Banco"), QStringLiteral("Data_Envio_Cartorio"), QStringLiteral("Data_Protesto")},
        {Value(empresa), Value(especie), Value(terceiro), cobranca, Value(numero), Value(parcela),
         Value(ctx.text(QStringLiteral("serie_documento")).trimmed()), Value(ctx.whole(QStringLiteral("numero_documento"))), emissao, vencimento,
         Value(Status::Ativo), valorFinanceiro(valor), valorFinanceiro(valor - abatimento), valorFinanceiro(juros), valorFinanceiro(juros), valorFinanceiro(multa), valorFinanceiro(multa),
         valorFinanceiro(abatimento), Value(ctx.text(QStringLiteral("numero_bancario")).trimmed()), Value(contaEmpresa), Value(conta),
         dateTimeValue(agora), Value(usuario), idOuNulo(ctx, QStringLiteral("id_troca")),
         Value(ctx.text(QStringLiteral("observacao_titulo")).trimmed()), Value(simNao(ctx, QStringLiteral("nao_transferir_para_banco"), QStringLiteral("N"))),
         dataOuNula(ctx, QStringLiteral("data_envio_cartorio")), dataOuNula(ctx, QStringLiteral("data_protesto"))});
    gravarMovimento(ctx, empresa, kTit_Inclusao, kTit_Item_Inclusao, usuario, agora, contaEmpresa, conta,
                    inteiroOuZero(columnValue(t, "ID_Titulo")), {valor, {}, valor, {}, {}, {}});
}

void alterarTitulo(CommandContext &ctx, qint64 empresa, const QDateTime &agora)
{
    const qint64 id = ctx.whole(QStringLiteral("id_titulo"));
    const qint64 usuario = ctx.actingUser(QStringLiteral("id_resp_alteracao"));
    const TituloAtual t = lerTitulo(ctx, id);
    if (t.status == Status::Cancelado)
        ctx.refuse(QStringLiteral("Título está Cancelado, não é permitida a Alteração do mesmo!!!"));
    if (!ctx.holds(Comp::Alterar_Titulos))
        ctx.refuse(QStringLiteral("Usuário sem Permissão para Alterar Títulos!!!"));
    if (emMovimentoAberto(ctx, id))
        ctx.refuse(QStringLiteral("Título não pode ser alterado, pois pertence a um Movimento Não Finalizado!"));
    if (emBorderoAguardandoEnvio(ctx, id))
        ctx.refuse(QStringLiteral("Título não pode ser alterado, pois pertence a um Borderê de Remessa Aguardando Envio"));

    const Decimal valor = valorOu(ctx, QStringLiteral("titulo_valor"), t.valor);
    const Decimal juros = valorOu(ctx, QStringLiteral("juros_valor"), t.juros);
    const Decimal multa = valorOu(ctx, QStringLiteral("multa_valor"), t.multa);
    const Decimal abatimento = valorOu(ctx, QStringLiteral("abatimento_valor"), t.abatimento);
    const Value vencimento = ctx.has(QStringLiteral("data_vencimento")) ? dataOuNula(ctx, QStringLiteral("data_vencimento")) : t.vencimento;
    const QString numeroBancario = ctx.has(QStringLiteral("numero_bancario")) ? ctx.text(QStringLiteral("numero_bancario")).trimmed()
                                                                               : t.numeroBancario;
    const bool valorMudou = valor.round(2) != t.valor.round(2);
    const bool abatimentoMudou = abatimento.round(2) != t.abatimento.round(2);
    const bool vencimentoMudou = dia(vencimento) != dia(t.vencimento);
    if (vencimento.isNull())
        ctx.refuse(QStringLiteral("Necessário informar os campos obrigatórios"));
    if (t.status == Status::Liquidado && (valorMudou || abatimentoMudou || vencimentoMudou || numeroBancario != t.numeroBancario))
        ctx.refuse(QStringLiteral("Somente é permitido alterar os campos de Observação, Juros e Multa em Títulos Liquidados!"));
    if (valorMudou && abatimentoMudou)
        ctx.refuse(QStringLiteral("Não é possível alterar o Valor Nominal de um título e conceder abatimento ao mesmo tempo!"));
    // The window offers the nominal value only to a supervisor, for a title in the wallet that
    // nothing has settled yet; the rebate only with its own behaviour.
    if (valorMudou
        && (!ctx.holds(Comp::Supervisor_Financeiro) || t.saldo.round(2) != t.valor.round(2)
            || !contaEmCarteira(ctx, t.contaEmpresa, t.conta)))
        ctx.refuse(QStringLiteral("O Valor Nominal deste Título não pode ser alterado!"));
    if (abatimentoMudou && !ctx.holds(Comp::Abatimento_de_Titulos))
        ctx.refuse(QStringLiteral("Usuário sem Permissão para conceder Abatimento!"));
    const std::optional<Decimal> jurosSaldo = vx::domain::Saldo_apos_Alteracao(t.juros, t.jurosSaldo, juros);
    if (!jurosSaldo)
        ctx.refuse(QStringLiteral("Valor de Juros não pode ser menor do que o valor já liquidado anteriormente!"));
    const std::optional<Decimal> multaSaldo = vx::domain::Saldo_apos_Alteracao(t.multa, t.multaSaldo, multa);
    if (!multaSaldo)
        ctx.refuse(QStringLiteral("Valor da Multa não pode ser menor do que o valor já liquidado anteriormente!"));
    const Decimal saldo = t.saldo + (valor - t.valor) - (abatimento - t.abatimento);
    if (saldo.round(2).isNegative() || valor.round(2).isZero())
        ctx.refuse(QStringLiteral("O Saldo do Título não pode ficar negativo!"));
    const QString motivo = ctx.text(QStringLiteral("motivo_ultima_alteracao")).trimmed();
    if (motivo.isEmpty())
        ctx.refuse(QStringLiteral("Deve ser informado o motivo da alteração!"));

    ctx.execute(QStringLiteral("UPDATE FI_Titulo SET Data_Vencimento = ?, Titulo_Valor = ?, Titulo_Saldo = ?, Juros_Valor = ?, Juros_Saldo = ?,"
                               " Multa_Valor = ?, Multa_Saldo = ?, Abatimento_Valor = ?, Numero_Bancario = ?, Observacao_Titulo = ?,"
                               " Nao_Transferir_para_Banco = ?, Data_Envio_Cartorio = ?, Data_Protesto = ?, Data_Alteracao = ?,"
                               " ID_Resp_Alteracao = ?, Motivo_Ultima_Alteracao = ? WHERE ID_Titulo = ?"),
                {vencimento, valorFinanceiro(valor), valorFinanceiro(saldo), valorFinanceiro(juros), valorFinanceiro(*jurosSaldo), valorFinanceiro(multa), valorFinanceiro(*multaSaldo),
                 valorFinanceiro(abatimento), Value(numeroBancario), Value(ctx.text(QStringLiteral("observacao_titulo")).trimmed()),
                 Value(simNao(ctx, QStringLiteral("nao_transferir_para_banco"), QStringLiteral("N"))),
                 dataOuNula(ctx, QStringLiteral("data_envio_cartorio")), dataOuNula(ctx, QStringLiteral("data_protesto")), dateTimeValue(agora),
                 Value(usuario), Value(motivo.left(100)), Value(id)});
    // A raised value is credited, a lowered one debited, as the open-titles report reads it.
    const Decimal mudanca = valor - t.valor;
    Lancamento l;
    (mudanca.isNegative() ? l.debito : l.credito) = mudanca.abs();
    l.pago = mudanca.abs();
    l.abatimento = abatimento - t.abatimento;
    gravarMovimento(ctx, empresa, kTit_Alteracao, kTit_Item_Alteracao, usuario, agora, t.contaEmpresa, t.conta, id, l);
}

void cancelarTitulo(CommandContext &ctx, qint64 empresa, const QDateTime &agora)
{
    const qint64 id = ctx.whole(QStringLiteral("id_titulo"));
    const qint64 usuario = ctx.actingUser(QStringLiteral("id_resp_cancelamento"));
    const TituloAtual t = lerTitulo(ctx, id);
    if (!ctx.holds(Comp::Cancelar_Titulos))
        ctx.refuse(QStringLiteral("O usuário atual não tem permissão para Cancelar o Título"));
    if (!contaEmCarteira(ctx, t.contaEmpresa, t.conta))
        ctx.refuse(QStringLiteral("Título não está em carteira, cancelamento não permitido"));
    if (t.saldo.round(2) != t.valor.round(2) || t.jurosSaldo.round(2) != t.juros.round(2) || t.multaSaldo.round(2) != t.multa.round(2))
        ctx.refuse(QStringLiteral("Para que um título seja cancelado é necessário que este não tenha nenhum tipo de operação de baixa!"));
    if (t.status == Status::Cancelado || t.status == Status::Liquidado)
        ctx.refuse(QStringLiteral("Status do Título não permite o cancelamento"));
    if (emMovimentoAberto(ctx, id))
        ctx.refuse(QStringLiteral("Título não pode ser Cancelado, pois pertence a um Movimento Não Finalizado!"));
    if (emBorderoAguardandoEnvio(ctx, id))
        ctx.refuse(QStringLiteral("Título não pode ser Cancelado, pois pertence a um Boderô de Remessa Aguardando Envio!"));
    const QString motivo = ctx.text(QStringLiteral("motivo_cancelamento")).trimmed();
    if (motivo.isEmpty())
        ctx.refuse(QStringLiteral("Deve ser informado o motivo do cancelamento!"));
    ctx.execute(QStringLiteral("UPDATE FI_Titulo SET ID_Status_Titulo = ?, Titulo_Saldo = 0, Juros_Saldo = 0, Multa_Saldo = 0,"
                               " Data_Cancelamento = ?, ID_Resp_Cancelamento = ?, Motivo_Cancelamento = ? WHERE ID_Titulo = ?"),
                {Value(Status::Cancelado), dateTimeValue(agora), Value(usuario), Value(motivo.left(200)), Value(id)});
    gravarMovimento(ctx, empresa, kTit_Cancelamento, kTit_Item_Cancelamento, usuario, agora, t.contaEmpresa, t.conta, id,
                    {{}, t.saldo, t.saldo, t.jurosSaldo, t.multaSaldo, {}});
}

// "update_fi_titulo": by id_tipo_movimento, 1 includes a title in status 1, 2 alters it, 5
// cancels it (status 2); each with its finalised movement of that type, today.
QString updateFiTitulo(CommandContext &ctx)
{
    // Titles included from inside a treasury movement name it; this register sends none.
    if (ctx.optionalWhole(QStringLiteral("id_movimento")).value_or(0) != 0)
        ctx.refuseValue(QStringLiteral("id_movimento"));
    const qint64 empresa = ctx.companyArg(QStringLiteral("id_empresa"));
    const qint64 tipo = ctx.whole(QStringLiteral("id_tipo_movimento"));
    if (tipo != kTit_Inclusao && tipo != kTit_Alteracao && tipo != kTit_Cancelamento)
        ctx.refuseValue(QStringLiteral("id_tipo_movimento"));
    const int item = tipo == kTit_Inclusao ? kTit_Item_Inclusao : tipo == kTit_Alteracao ? kTit_Item_Alteracao : kTit_Item_Cancelamento;
    if (ctx.optionalWhole(QStringLiteral("id_tipo_movimento_item")).value_or(item) != item)
        ctx.refuseValue(QStringLiteral("id_tipo_movimento_item"));
    ctx.transaction([&] {
        const QDateTime agora = ctx.serverNow();
        if (tipo == kTit_Inclusao)
            incluirTitulo(ctx, empresa, agora);
        else if (tipo == kTit_Alteracao)
            alterarTitulo(ctx, empresa, agora);
        else
            cancelarTitulo(ctx, empresa, agora);
    });
    return ctx.acknowledged();
}

} // namespace

void registerCommands_Financeiro_Titulos(ServerCore &core)
{
    core.commands().add(QStringLiteral("SFI"), QStringLiteral("update_fi_titulo"), updateFiTitulo);
}

} // namespace vx::server
