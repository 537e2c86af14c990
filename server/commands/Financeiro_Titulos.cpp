// The titles register on the server: "update_fi_titulo" includes, alters or cancels one title
// in one transaction, each with the finalised treasury movement that records it; the movement
// windows bring a new title into an open movement with it. The balances
// are the server's: an alteration moves them by the change of each value, so a payment posted
// since the window read the title is kept; the request's balances are not taken.
// "solicitacao_de_baixa_de_titulo" writes off a title at the bank with its treasury movement;
// "atribuir_fi_codigo_de_barras" stores a payable's slip line.

#include "server/commands/Commands.h"
#include "server/commands/Financeiro.h"
#include "server/core/DeltaValues.h"
#include "server/core/ServerCore.h"

#include "domain/Codes.h"
#include "domain/Titulos.h"

#include <QDomElement>

namespace vx::server {

namespace {

namespace Comp = vx::domain::Comportamento;
namespace Status = vx::domain::Status_Titulo;

// id_tipo_movimento: the movement types this command writes, with the kind of line each writes.
constexpr int kTit_Inclusao = 1;
constexpr int kTit_Alteracao = 2;
constexpr int kTit_Cancelamento = 5;
// Header types and line kinds are separate numberings: 2 is an alteration as a header type but an
// inclusion as a line kind, so the two groups of constants can't stand in for each other.
constexpr int kTit_Item_Inclusao = 2;
constexpr int kTit_Item_Alteracao = 3;
constexpr int kTit_Item_Cancelamento = 5;

// Shared by the title lookups of this unit; the wording covers both an unknown number and a title
// that belongs to another company.
const QString kTitNaoEncontrado = QStringLiteral("Título não encontrado nesta empresa.");

// The title as the server holds it, locked for the transaction.
struct TituloAtual {
    qint64 status = 0;
    qint64 contaEmpresa = 0, conta = 0;
    // Each value is paired with its balance, the part still open. A value equal to its balance is
    // read below as "nothing settled yet", which both the change of the nominal value and the
    // cancellation depend on.
    Decimal valor, saldo, juros, jurosSaldo, multa, multaSaldo, abatimento;
    Value vencimento;
    QString numeroBancario;
};

// The order is a contract with lerTitulo, which reads the row by position: a column added or moved
// here must be added or moved there as well.
const QStringList kTitColunas = {QStringLiteral("ID_Status_Titulo"), QStringLiteral("ID_Empresa_Conta"), QStringLiteral("ID_Conta"),
                                 QStringLiteral("Titulo_Valor"),     QStringLiteral("Titulo_Saldo"),     QStringLiteral("Juros_Valor"),
                                 QStringLiteral("Juros_Saldo"),      QStringLiteral("Multa_Valor"),      QStringLiteral("Multa_Saldo"),
                                 QStringLiteral("Abatimento_Valor"), QStringLiteral("Data_Vencimento"),  QStringLiteral("Numero_Bancario")};

// The state that alterarTitulo and cancelarTitulo decide on. Both call it inside their
// transaction, before their checks, and later take the account and the old amounts for the
// movement from this copy, not from the request.
TituloAtual lerTitulo(CommandContext &ctx, qint64 titulo)
{
    // The lookup goes through the company, so the later updates can address the row by ID_Titulo
    // alone.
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
    // Trimmed because alterarTitulo compares it with the trimmed text of the request; padding in
    // the stored column would otherwise count as a change.
    t.numeroBancario = r[11].toString().trimmed();
    return t;
}

// A null group counts as outside the wallet. The callers use the answer in opposite ways:
// cancelling and changing the nominal value need an account in the wallet, the write-off request
// needs one outside it.
bool contaEmCarteira(CommandContext &ctx, qint64 empresa, qint64 conta)
{
    const Value grupo = ctx.scalar(QStringLiteral("SELECT ID_Conta_Grupo FROM FI_Conta WHERE ID_Empresa = ? AND ID_Conta = ?"),
                                   {Value(empresa), Value(conta)});
    return !grupo.isNull() && vx::domain::Grupo_em_Carteira(int(grupo.toInt()));
}

// The account number is looked up together with its company, so the same number in another company
// doesn't satisfy the check.
bool contaExiste(CommandContext &ctx, qint64 empresa, qint64 conta)
{
    return ctx.exists(QStringLiteral("SELECT COUNT(*) FROM FI_Conta WHERE ID_Empresa = ? AND ID_Conta = ?"), {Value(empresa), Value(conta)});
}

// True while some movement that isn't finalised holds the title. The movements written through
// gravarCabecalho are finalised from the start, so they never block a later alteration or
// cancellation; a title brought in by incluirTituloNoMovimento is blocked until its movement is
// finalised.
bool emMovimentoAberto(CommandContext &ctx, qint64 titulo)
{
    return ctx.exists(QStringLiteral("SELECT COUNT(*) FROM FI_Movimento_Item_Titulo I JOIN FI_Movimento M ON M.ID_Movimento = I.ID_Movimento"
                                     " WHERE I.ID_Titulo = ? AND M.ID_Status_Movimento = ?"),
                      {Value(titulo), Value(vx::domain::Status_Movimento::Nao_Finalizado)});
}

// Blocks changes while the title sits in a remittance that hasn't been sent, so that what is sent
// can't differ from what the title says. Borderôs in any other status don't count.
bool emBorderoAguardandoEnvio(CommandContext &ctx, qint64 titulo)
{
    return ctx.exists(QStringLiteral("SELECT COUNT(*) FROM FI_Bordero_Item I JOIN FI_Bordero B ON B.ID_Bordero = I.ID_Bordero"
                                     " WHERE I.ID_Titulo = ? AND B.ID_Status_Bordero = ?"),
                      {Value(titulo), Value(vx::domain::Status_Bordero::Aguardando_Envio)});
}

// A decimal the request may leave out: the value held until now.
Decimal valorOu(CommandContext &ctx, const QString &nome, const Decimal &atual)
{
    // Being absent and being zero are different things: with 12.50 held, a request without the
    // field keeps 12.50, while one that sends 0 replaces it with 0.
    return ctx.has(nome) ? ctx.decimal(nome) : atual;
}

// A date the request sends as the day zero (30/12/1899) when unset: null.
Value dataOuNula(CommandContext &ctx, const QString &nome)
{
    const std::optional<QDateTime> d = ctx.optionalDate(nome);
    // The comparison is by day and includes earlier days, so a time on 30/12/1899 is null as well.
    if (!d || d->date() <= QDate(1899, 12, 30))
        return Value();
    return dateTimeValue(*d);
}

// The day of a stored date ("2024-03-05 00:00:00").
QDate dia(const Value &v)
{
    // Takes the first ten characters, so the time plays no part. A null or unreadable value gives
    // an invalid QDate, and two invalid dates compare equal: going from no date to no date isn't a
    // change.
    return QDate::fromString(v.toString().left(10), QStringLiteral("yyyy-MM-dd"));
}

// An id the request sends as 0 when there is none: null.
Value idOuNulo(CommandContext &ctx, const QString &nome)
{
    // Negative numbers become null too, not only 0.
    const std::optional<qint64> id = ctx.optionalWhole(nome);
    return id && *id > 0 ? Value(*id) : Value();
}

// A text of at most `tamanho` digits, zero-padded to it ("123" -> "00000123").
QString digitos(CommandContext &ctx, const QString &nome, int tamanho)
{
    // Empty text is refused, and so is text longer than `tamanho`; nothing is cut to fit.
    const QString t = ctx.text(nome).trimmed();
    bool numero = !t.isEmpty() && t.size() <= tamanho;
    // QChar::isDigit also accepts decimal digits of other scripts, so the test against 128 keeps
    // to the ASCII ones.
    for (const QChar c : t)
        numero = numero && c.isDigit() && c.unicode() < 128;
    if (!numero)
        ctx.refuseValue(nome);
    // The padding decides whether titles match: tituloExiste compares number and instalment as
    // text, so "7" has to become "07" before the search and the insert, or the same instalment
    // could be stored twice.
    return t.rightJustified(tamanho, QLatin1Char('0'));
}

// `atual` stands in when the request lacks the field and goes through the same S or N test, so a
// caller must pass one of these two letters. Only the request's text is trimmed and put in upper
// case.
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
    // Credito and debito go to the movement's line, the other four to the title's part in it.
    // Callers fill the struct by position in braces, so changing the order of the fields would
    // move amounts to other columns without a compile error.
    Decimal credito, debito, pago, juros, multa, abatimento;
};

// A finalised movement's header of type `tipo`, today; answers its number.
qint64 gravarCabecalho(CommandContext &ctx, qint64 empresa, int tipo, qint64 usuario, const QDateTime &agora, const Value &observacao = Value())
{
    // The header is born finalised, so no later step closes it. Data_Inclusao keeps the time while
    // Data_do_Movimento is midnight of the same day, both from the one `agora` of the caller. The
    // number is read from the values the insert hands back.
    const NamedValues m = ctx.insert(QStringLiteral("FI_Movimento"),
                                     {QStringLiteral("ID_Empresa"), QStringLiteral("ID_Tipo_Movimento"), QStringLiteral("Data_Inclusao"),
                                      QStringLiteral("ID_Resp_Inclusao"), QStringLiteral("ID_Status_Movimento"),
                                      QStringLiteral("Data_do_Movimento"), QStringLiteral("Integrado_para_Contabilidade"), QStringLiteral("Observacao")},
                                     {Value(empresa), Value(tipo), dateTimeValue(agora), Value(usuario),
                                      Value(vx::domain::Status_Movimento::Finalizado), dateTimeValue(QDateTime(agora.date(), QTime(0, 0))),
                                      Value(QStringLiteral("N")), observacao});
    return inteiroOuZero(columnValue(m, "ID_Movimento"));
}

// Writes one side of the movement. Account numbers of 0 or less are stored as null, because the
// callers hold a missing account as 0.
void gravarLinha(CommandContext &ctx, qint64 movimento, int linha, int item, qint64 contaEmpresa, qint64 conta, const Decimal &credito,
                 const Decimal &debito)
{
    ctx.insert(QStringLiteral("FI_Movimento_Item"),
               {QStringLiteral("ID_Movimento"), QStringLiteral("ID_Movimento_Item"), QStringLiteral("ID_Tipo_Movimento_Item"),
                QStringLiteral("ID_Empresa"), QStringLiteral("ID_Conta"), QStringLiteral("Valor_Credito"), QStringLiteral("Valor_Debito")},
               {Value(movimento), Value(linha), Value(item), contaEmpresa > 0 ? Value(contaEmpresa) : Value(), conta > 0 ? Value(conta) : Value(),
                valorFinanceiro(credito), valorFinanceiro(debito)});
}

// Ties a title to a line already numbered by the caller: movement and line must be the same pair
// given to gravarLinha.
void gravarTituloDaLinha(CommandContext &ctx, qint64 movimento, int linha, qint64 titulo, const Lancamento &l)
{
    ctx.insert(QStringLiteral("FI_Movimento_Item_Titulo"),
               {QStringLiteral("ID_Movimento"), QStringLiteral("ID_Movimento_Item"), QStringLiteral("ID_Titulo"),
                QStringLiteral("Titulo_Valor_Pago"), QStringLiteral("Juros_Valor_Pago"), QStringLiteral("Multa_Valor_Pago"),
                QStringLiteral("Abatimento_Valor")},
               {Value(movimento), Value(linha), Value(titulo), valorFinanceiro(l.pago), valorFinanceiro(l.juros), valorFinanceiro(l.multa),
                valorFinanceiro(l.abatimento)});
}

// Used by the inclusion, alteration and cancellation of the register. The header goes first
// because its number is needed by the line and by the title's part; there is a single line, so its
// number is always 1.
void gravarMovimento(CommandContext &ctx, qint64 empresa, int tipo, int item, qint64 usuario, const QDateTime &agora, qint64 contaEmpresa,
                     qint64 conta, qint64 titulo, const Lancamento &l)
{
    const qint64 movimento = gravarCabecalho(ctx, empresa, tipo, usuario, agora);
    // The line carries the credit or debit, while the next insert splits what concerns the title
    // into principal, interest, fine and rebate. The two needn't add up to the same amount: a
    // cancellation debits the principal alone but records the interest and fine in the title's
    // part.
    gravarLinha(ctx, movimento, 1, item, contaEmpresa, conta, l.credito, l.debito);
    gravarTituloDaLinha(ctx, movimento, 1, titulo, l);
}

// A new title as both inclusions write it: the request's number, document, series and remark,
// its values with their balances, and the columns only one of them writes.
struct NovoTitulo {
    // Both inclusions fill this before calling tituloExiste and gravarNovoTitulo. The movement
    // windows leave interest, fine and rebate at their defaults, so a title they bring in opens
    // with its balance equal to its value.
    qint64 empresa = 0, especie = 0, terceiro = 0, status = 0, contaEmpresa = 0, conta = 0, usuario = 0;
    Value cobranca, emissao, vencimento;
    QString numero, parcela, numeroBancario;
    Decimal valor, juros, multa, abatimento;
};

// A title's identity is company, species, number and instalment. The third party isn't part of it,
// and neither is the status: a cancelled title still occupies its number. Number and instalment
// must already be padded by digitos.
bool tituloExiste(CommandContext &ctx, const NovoTitulo &n)
{
    return ctx.exists(QStringLiteral("SELECT COUNT(*) FROM FI_Titulo WHERE ID_Empresa = ? AND ID_Especie_Titulo = ? AND FI_Numero_Titulo = ?"
                                     " AND FI_Parcela_Titulo = ?"),
                      {Value(n.empresa), Value(n.especie), Value(n.numero), Value(n.parcela)});
}

// The extra columns and extra values are matched by position and must have the same length.
// Series, document number and remark are read from the request here, so both inclusions share
// those field names. Answers the number of the new title.
qint64 gravarNovoTitulo(CommandContext &ctx, const NovoTitulo &n, const QDateTime &agora, const QStringList &outrasColunas,
                        const std::vector<Value> &outrosValores)
{
    QStringList colunas = {
        QStringLiteral("ID_Empresa"),       QStringLiteral("ID_Especie_Titulo"), QStringLiteral("ID_Terceiro"),     QStringLiteral("ID_Terceiro_Cobranca"),
        QStringLiteral("FI_Numero_Titulo"), QStringLiteral("FI_Parcela_Titulo"), QStringLiteral("Serie_Documento"), QStringLiteral("Numero_Documento"),
        QStringLiteral("Data_Emissao"),     QStringLiteral("Data_Vencimento"),   QStringLiteral("ID_Status_Titulo"), QStringLiteral("Titulo_Valor"),
        QStringLiteral("Titulo_Saldo"),     QStringLiteral("Juros_Valor"),       QStringLiteral("Juros_Saldo"),     QStringLiteral("Multa_Valor"),
        QStringLiteral("Multa_Saldo"),      QStringLiteral("Abatimento_Valor"),  QStringLiteral("Numero_Bancario"), QStringLiteral("ID_Empresa_Conta"),
        QStringLiteral("ID_Conta"),         QStringLiteral("Data_Inclusao"),     QStringLiteral("ID_Resp_Inclusao"), QStringLiteral("Observacao_Titulo")};
    // These values follow the order of the column list above. The principal opens at value less
    // rebate, so 100 with a rebate of 10 opens at 90; interest and fine open with their balances
    // equal to their values.
    std::vector<Value> valores = {Value(n.empresa), Value(n.especie), Value(n.terceiro), n.cobranca, Value(n.numero), Value(n.parcela),
                                  Value(ctx.text(QStringLiteral("serie_documento")).trimmed()), Value(ctx.whole(QStringLiteral("numero_documento"))),
                                  n.emissao, n.vencimento, Value(n.status), valorFinanceiro(n.valor), valorFinanceiro(n.valor - n.abatimento),
                                  valorFinanceiro(n.juros), valorFinanceiro(n.juros), valorFinanceiro(n.multa), valorFinanceiro(n.multa),
                                  valorFinanceiro(n.abatimento), Value(n.numeroBancario), Value(n.contaEmpresa), Value(n.conta),
                                  dateTimeValue(agora), Value(n.usuario), Value(ctx.text(QStringLiteral("observacao_titulo")).trimmed())};
    colunas << outrasColunas;
    valores.insert(valores.end(), outrosValores.begin(), outrosValores.end());
    return inteiroOuZero(columnValue(ctx.insert(QStringLiteral("FI_Titulo"), colunas, valores), "ID_Titulo"));
}

void incluirTitulo(CommandContext &ctx, qint64 empresa, const QDateTime &agora)
{
    // Gathers and checks the request, then writes the title and its movement. The checks come
    // before the first insert, and whatever is refused leaves nothing behind because the caller
    // runs this in a transaction.
    NovoTitulo n;
    n.empresa = empresa;
    n.usuario = ctx.actingUser(QStringLiteral("id_resp_inclusao"));
    // The re-parcelling includes the new instalments with the supervisor's right alone.
    if (!ctx.holds(Comp::Incluir_Titulos) && !ctx.holds(Comp::Supervisor_Financeiro))
        ctx.refuse(QStringLiteral("Usuário sem Permissão para Incluir novos Títulos!!!"));
    n.especie = ctx.whole(QStringLiteral("id_especie_titulo"));
    // An issued cheque needs the account it is drawn on, and this inclusion doesn't write those
    // columns; incluirTituloNoMovimento does.
    if (n.especie == vx::domain::Especie_Titulo::Cheque_Emitido)
        ctx.refuse(QStringLiteral("Não é permitida a inclusão desta Espécie de Título manualmente!"));
    if (!ctx.exists(QStringLiteral("SELECT COUNT(*) FROM FI_Especie_Titulo WHERE ID_Especie_Titulo = ?"), {Value(n.especie)}))
        ctx.refuseValue(QStringLiteral("id_especie_titulo"));
    n.numero = digitos(ctx, QStringLiteral("fi_numero_titulo"), 8);
    n.parcela = digitos(ctx, QStringLiteral("fi_parcela_titulo"), 2);
    n.terceiro = ctx.whole(QStringLiteral("id_terceiro"));
    n.cobranca = idOuNulo(ctx, QStringLiteral("id_terceiro_cobranca"));
    // An account left out falls back to the request's company and to the default account of the
    // species. The defaults pass through the same check of existence as an account that was sent.
    n.contaEmpresa = ctx.has(QStringLiteral("id_empresa_conta")) ? ctx.whole(QStringLiteral("id_empresa_conta")) : empresa;
    n.conta = ctx.has(QStringLiteral("id_conta")) ? ctx.whole(QStringLiteral("id_conta")) : vx::domain::Conta_Padrao_da_Especie(int(n.especie));
    n.emissao = dataOuNula(ctx, QStringLiteral("data_emissao"));
    n.vencimento = dataOuNula(ctx, QStringLiteral("data_vencimento"));
    n.valor = ctx.decimal(QStringLiteral("titulo_valor"));
    // Interest, fine and rebate are optional and count as zero when absent.
    n.juros = valorOu(ctx, QStringLiteral("juros_valor"), Decimal());
    n.multa = valorOu(ctx, QStringLiteral("multa_valor"), Decimal());
    n.abatimento = valorOu(ctx, QStringLiteral("abatimento_valor"), Decimal());
    // The value is tested after rounding to cents: 0.004 rounds to 0.00 and counts as not filled
    // in. A date sent as the day zero is already null here and is refused with the same message.
    if (n.terceiro <= 0 || n.emissao.isNull() || n.vencimento.isNull() || n.valor.round(2).isZero()
        || ctx.text(QStringLiteral("numero_documento")).trimmed().isEmpty())
        ctx.refuse(QStringLiteral("Necessário informar os campos obrigatórios"));
    if (vx::domain::Especie_de_Contas_a_Receber(int(n.especie)) && n.cobranca.isNull())
        ctx.refuse(QStringLiteral("Necessário informar o Terceiro de Cobrança!"));
    // The title's account has to belong to the company of the request, even though the request may
    // name the account's company separately.
    if (n.contaEmpresa != empresa || !contaExiste(ctx, n.contaEmpresa, n.conta))
        ctx.refuse(QStringLiteral("Conta %1 não cadastrada nesta empresa.").arg(n.conta));
    // A rebate sent as 0 needs no right; only an amount that is still different from zero in cents
    // asks for it.
    if (!n.abatimento.round(2).isZero() && !ctx.holds(Comp::Abatimento_de_Titulos))
        ctx.refuseValue(QStringLiteral("abatimento_valor"));
    // A rebate equal to the value passes and opens the title with balance 0, while 100.01 on a
    // value of 100 gives -0.01 and is refused.
    if ((n.valor - n.abatimento).round(2).isNegative() || n.juros.round(2).isNegative() || n.multa.round(2).isNegative())
        ctx.refuse(QStringLiteral("Os valores do Título não podem ser negativos!"));
    // Has to come after digitos has padded number and instalment, since the search compares the
    // stored texts.
    if (tituloExiste(ctx, n))
        ctx.refuse(QStringLiteral("Título já existe!"));
    n.status = Status::Ativo;
    n.numeroBancario = ctx.text(QStringLiteral("numero_bancario")).trimmed();
    // These four columns belong to this inclusion alone; the flag is "N" when the request doesn't
    // send it.
    const qint64 titulo = gravarNovoTitulo(
        ctx, n, agora,
        {QStringLiteral("ID_Troca"), QStringLiteral("Nao_Transferir_para_Banco"), QStringLiteral("Data_Envio_Cartorio"), QStringLiteral("Data_Protesto")},
        {idOuNulo(ctx, QStringLiteral("id_troca")), Value(simNao(ctx, QStringLiteral("nao_transferir_para_banco"), QStringLiteral("N"))),
         dataOuNula(ctx, QStringLiteral("data_envio_cartorio")), dataOuNula(ctx, QStringLiteral("data_protesto"))});
    // The line credits the nominal value, before any rebate: 100 with a rebate of 10 credits 100
    // although the balance opens at 90. Interest, fine and rebate aren't recorded in this
    // movement.
    gravarMovimento(ctx, empresa, kTit_Inclusao, kTit_Item_Inclusao, n.usuario, agora, n.contaEmpresa, n.conta, titulo, {n.valor, {}, n.valor, {}, {}, {}});
}

// somenteVencimento: the batch due-date change, whose menu allows nothing but the due date and
// the reason to change.
void alterarTitulo(CommandContext &ctx, qint64 empresa, const QDateTime &agora, bool somenteVencimento)
{
    // Works out each new value against the one held, refuses by what changed, then updates the
    // title and writes the movement of the difference. Sending an unchanged value is harmless: the
    // rules below look at differences, not at which fields are present.
    const qint64 id = ctx.whole(QStringLiteral("id_titulo"));
    const qint64 usuario = ctx.actingUser(QStringLiteral("id_resp_alteracao"));
    const TituloAtual t = lerTitulo(ctx, id);
    if (t.status == Status::Cancelado)
        ctx.refuse(QStringLiteral("Título está Cancelado, não é permitida a Alteração do mesmo!!!"));
    // The re-parcelling alters the first instalment with the supervisor's right alone.
    if (!ctx.holds(Comp::Alterar_Titulos) && !ctx.holds(Comp::Supervisor_Financeiro))
        ctx.refuse(QStringLiteral("Usuário sem Permissão para Alterar Títulos!!!"));
    // An open movement or an unsent remittance already carries amounts or dates of this title, so
    // the title stays as it is until they are concluded.
    if (emMovimentoAberto(ctx, id))
        ctx.refuse(QStringLiteral("Título não pode ser alterado, pois pertence a um Movimento Não Finalizado!"));
    if (emBorderoAguardandoEnvio(ctx, id))
        ctx.refuse(QStringLiteral("Título não pode ser alterado, pois pertence a um Borderê de Remessa Aguardando Envio"));

    const Decimal valor = valorOu(ctx, QStringLiteral("titulo_valor"), t.valor);
    const Decimal juros = valorOu(ctx, QStringLiteral("juros_valor"), t.juros);
    const Decimal multa = valorOu(ctx, QStringLiteral("multa_valor"), t.multa);
    const Decimal abatimento = valorOu(ctx, QStringLiteral("abatimento_valor"), t.abatimento);
    // A due date sent as the day zero becomes null and is refused further down; leaving the field
    // out keeps the stored date.
    const Value vencimento = ctx.has(QStringLiteral("data_vencimento")) ? dataOuNula(ctx, QStringLiteral("data_vencimento")) : t.vencimento;
    const QString numeroBancario = ctx.has(QStringLiteral("numero_bancario")) ? ctx.text(QStringLiteral("numero_bancario")).trimmed()
                                                                               : t.numeroBancario;
    // Compared in cents, so a difference such as 100.004 against 100.00 isn't a change and asks
    // for no right.
    const bool valorMudou = valor.round(2) != t.valor.round(2);
    const bool abatimentoMudou = abatimento.round(2) != t.abatimento.round(2);
    // Only the day counts: the same date with another time isn't a change of due date.
    const bool vencimentoMudou = dia(vencimento) != dia(t.vencimento);
    // What the request leaves out keeps its value (the re-parcelling sends neither the flag nor the
    // collection dates).
    const auto atual = [&](const QString &coluna) {
        // The column name is put into the SQL text, so it may only be a literal from this
        // function, never text of the request. It reads the row as it stands, so it has to be
        // called before the update to return the old value.
        return ctx.scalar(QStringLiteral("SELECT %1 FROM FI_Titulo WHERE ID_Titulo = ?").arg(coluna), {Value(id)});
    };
    if (somenteVencimento) {
        const auto atualTexto = [&](const char *coluna) { return atual(QString::fromLatin1(coluna)).toString().trimmed(); };
        // Remark and bank flag are compared only when sent. A window that sends the whole title
        // back unchanged therefore passes, with the due date as the one difference.
        const bool outroMudou = valorMudou || abatimentoMudou || juros.round(2) != t.juros.round(2) || multa.round(2) != t.multa.round(2)
                                || numeroBancario != t.numeroBancario
                                || (ctx.has(QStringLiteral("observacao_titulo"))
                                    && ctx.text(QStringLiteral("observacao_titulo")).trimmed() != atualTexto("Observacao_Titulo"))
                                || (ctx.has(QStringLiteral("nao_transferir_para_banco"))
                                    && ctx.text(QStringLiteral("nao_transferir_para_banco")).trimmed() != atualTexto("Nao_Transferir_para_Banco"));
        if (outroMudou)
            ctx.refuse(QStringLiteral("Somente a Data de Vencimento pode ser alterada na Alteração de Vencimento em Lote!"));
    }
    // Also refuses a title whose stored due date is null when the request doesn't bring one.
    if (vencimento.isNull())
        ctx.refuse(QStringLiteral("Necessário informar os campos obrigatórios"));
    // Interest and fine of a liquidated title may still change, so they are left out of this test
    // and go on to the rules about what was already settled.
    if (t.status == Status::Liquidado && (valorMudou || abatimentoMudou || vencimentoMudou || numeroBancario != t.numeroBancario))
        ctx.refuse(QStringLiteral("Somente é permitido alterar os campos de Observação, Juros e Multa em Títulos Liquidados!"));
    // Both differences move the same balance, and the nominal value has a stricter rule of its own
    // below, so one request may bring only one of them.
    if (valorMudou && abatimentoMudou)
        ctx.refuse(QStringLiteral("Não é possível alterar o Valor Nominal de um título e conceder abatimento ao mesmo tempo!"));
    // The window offers the nominal value only to a supervisor, for a title in the wallet that
    // nothing has settled yet; the rebate only with its own behaviour.
    if (valorMudou
        && (!ctx.holds(Comp::Supervisor_Financeiro) || t.saldo.round(2) != t.valor.round(2)
            || !contaEmCarteira(ctx, t.contaEmpresa, t.conta)))
        ctx.refuse(QStringLiteral("O Valor Nominal deste Título não pode ser alterado!"));
    // The difference counts in both directions: lowering or removing a rebate needs the right as
    // much as granting one.
    if (abatimentoMudou && !ctx.holds(Comp::Abatimento_de_Titulos))
        ctx.refuse(QStringLiteral("Usuário sem Permissão para conceder Abatimento!"));
    // The old value, the old balance and the new value go in; an empty answer means the new
    // interest doesn't cover what was already settled. The update dereferences the result, so this
    // relies on refuse not returning.
    const std::optional<Decimal> jurosSaldo = vx::domain::Saldo_apos_Alteracao(t.juros, t.jurosSaldo, juros);
    if (!jurosSaldo)
        ctx.refuse(QStringLiteral("Valor de Juros não pode ser menor do que o valor já liquidado anteriormente!"));
    // The same rule as for interest, kept apart so that the refusal names the fine.
    const std::optional<Decimal> multaSaldo = vx::domain::Saldo_apos_Alteracao(t.multa, t.multaSaldo, multa);
    if (!multaSaldo)
        ctx.refuse(QStringLiteral("Valor da Multa não pode ser menor do que o valor já liquidado anteriormente!"));
    // Only the differences move the balance. With value 100, balance 60 after a payment of 40, and
    // the rebate going from 0 to 10, the balance becomes 60 + 0 - 10 = 50. Taking value less
    // rebate instead would give 90 and lose the payment.
    const Decimal saldo = t.saldo + (valor - t.valor) - (abatimento - t.abatimento);
    // With a balance of 60, a new rebate of 70 would leave -10 and is refused; a rebate of 60
    // leaves 0 and passes. A nominal value of zero is refused under the same message.
    if (saldo.round(2).isNegative() || valor.round(2).isZero())
        ctx.refuse(QStringLiteral("O Saldo do Título não pode ficar negativo!"));
    // The reason is mandatory, and only its first 100 characters are stored.
    const QString motivo = ctx.text(QStringLiteral("motivo_ultima_alteracao")).trimmed();
    if (motivo.isEmpty())
        ctx.refuse(QStringLiteral("Deve ser informado o motivo da alteração!"));

    // Three outcomes: a field left out keeps the stored date, the day zero clears it, any other
    // date replaces it.
    const auto dataOuAtual = [&](const QString &nome, const QString &coluna) { return ctx.has(nome) ? dataOuNula(ctx, nome) : atual(coluna); };
    // The fallback for simNao. When the flag is sent, the "N" here is never used; when it isn't, a
    // stored "S" stays "S" and anything else, null or blank included, becomes "N", so that the S
    // or N test doesn't refuse an old row.
    const QString bancoAtual = ctx.has(QStringLiteral("nao_transferir_para_banco"))
                                   || atual(QStringLiteral("Nao_Transferir_para_Banco")).toString().trimmed() != QLatin1String("S")
                                   ? QStringLiteral("N")
                                   : QStringLiteral("S");
    // Seventeen placeholders, filled by position. The arguments are evaluated before the statement
    // runs, which is why the fallbacks that read the stored columns still see the old row.
    ctx.execute(QStringLiteral("UPDATE FI_Titulo SET Data_Vencimento = ?, Titulo_Valor = ?, Titulo_Saldo = ?, Juros_Valor = ?, Juros_Saldo = ?,"
                               " Multa_Valor = ?, Multa_Saldo = ?, Abatimento_Valor = ?, Numero_Bancario = ?, Observacao_Titulo = ?,"
                               " Nao_Transferir_para_Banco = ?, Data_Envio_Cartorio = ?, Data_Protesto = ?, Data_Alteracao = ?,"
                               " ID_Resp_Alteracao = ?, Motivo_Ultima_Alteracao = ? WHERE ID_Titulo = ?"),
                {vencimento, valorFinanceiro(valor), valorFinanceiro(saldo), valorFinanceiro(juros), valorFinanceiro(*jurosSaldo), valorFinanceiro(multa), valorFinanceiro(*multaSaldo),
                 valorFinanceiro(abatimento), Value(numeroBancario), Value(ctx.text(QStringLiteral("observacao_titulo")).trimmed()),
                 Value(simNao(ctx, QStringLiteral("nao_transferir_para_banco"), bancoAtual)),
                 dataOuAtual(QStringLiteral("data_envio_cartorio"), QStringLiteral("Data_Envio_Cartorio")),
                 dataOuAtual(QStringLiteral("data_protesto"), QStringLiteral("Data_Protesto")), dateTimeValue(agora),
                 Value(usuario), Value(motivo.left(100)), Value(id)});
    // A raised value is credited, a lowered one debited, as the open-titles report reads it.
    const Decimal mudanca = valor - t.valor;
    // From 100 to 80 the change is -20, which gives a debit of 20 and 20 in the title's part. The
    // rebate keeps its sign: from 10 to 4 it is recorded as -6. Changes of interest or fine aren't
    // carried into the movement.
    Lancamento l;
    (mudanca.isNegative() ? l.debito : l.credito) = mudanca.abs();
    l.pago = mudanca.abs();
    l.abatimento = abatimento - t.abatimento;
    // Written even when no amount changed, so a new due date also leaves a movement, with zero
    // amounts. The account is the one held, since an alteration doesn't move the title to another.
    gravarMovimento(ctx, empresa, kTit_Alteracao, kTit_Item_Alteracao, usuario, agora, t.contaEmpresa, t.conta, id, l);
}

void cancelarTitulo(CommandContext &ctx, qint64 empresa, const QDateTime &agora)
{
    // Checks first, then zeroes the title and records what was open. The order of the checks
    // decides which message the user gets when several apply.
    const qint64 id = ctx.whole(QStringLiteral("id_titulo"));
    const qint64 usuario = ctx.actingUser(QStringLiteral("id_resp_cancelamento"));
    const TituloAtual t = lerTitulo(ctx, id);
    if (!ctx.holds(Comp::Cancelar_Titulos))
        ctx.refuse(QStringLiteral("O usuário atual não tem permissão para Cancelar o Título"));
    if (!contaEmCarteira(ctx, t.contaEmpresa, t.conta))
        ctx.refuse(QStringLiteral("Título não está em carteira, cancelamento não permitido"));
    // Each balance must still equal its value: a fine of 5 with 3 open is enough to refuse, even
    // with the principal untouched. A cancelled title with value 100 has balance 0, so it already
    // stops here and not at the status check.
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
    // Only the balances go to zero; the values stay as the record of what the title was. The
    // reason is cut to 200 characters.
    ctx.execute(QStringLiteral("UPDATE FI_Titulo SET ID_Status_Titulo = ?, Titulo_Saldo = 0, Juros_Saldo = 0, Multa_Saldo = 0,"
                               " Data_Cancelamento = ?, ID_Resp_Cancelamento = ?, Motivo_Cancelamento = ? WHERE ID_Titulo = ?"),
                {Value(Status::Cancelado), dateTimeValue(agora), Value(usuario), Value(motivo.left(200)), Value(id)});
    // The amounts come from `t`, read before the update; read again now they would be zero. The
    // line debits the open principal, and the open interest and fine appear only in the title's
    // part.
    gravarMovimento(ctx, empresa, kTit_Cancelamento, kTit_Item_Cancelamento, usuario, agora, t.contaEmpresa, t.conta, id,
                    {{}, t.saldo, t.saldo, t.jurosSaldo, t.multaSaldo, {}});
}

// The movement windows reach the title command with their own menus; the register with its own.
const QString kMenuTitulos = QStringLiteral("FI_Titulo");
// Holding only this menu puts alterarTitulo in its restricted mode; the other types of the command
// are refused to it.
const QString kMenuVencimentoEmLote = QStringLiteral("FI_Alteracao_de_Vencimento_em_Lote");
// Either of the two is enough to bring a title into an open movement. The entries are passed by
// index, so a third one would have to be added to that call as well.
const QString kMenusMovimento[] = {QStringLiteral("Baixa_Manual_de_Titulos"), QStringLiteral("Tesouraria_Movimentao")};
const QString kSemHabilitacao = QStringLiteral("Você não tem Habilitação para acessar este Recurso do Sistema!");

// One menu of the list is enough, looked up for the user in the session's company.
bool holdsAnyMenu(CommandContext &ctx, std::initializer_list<QString> menus)
{
    if (!ctx.hasSession())
        return true; // the server's own call
    for (const QString &menu : menus)
        if (holdsMenu(ctx.db(), ctx.user(), ctx.company(), menu))
            return true;
    return false;
}

// A title brought into an open movement (id_movimento) by the line of its kind: status 4 until the
// movement is finalised, on a line of the title's account (a debit for 13 and 20, else a credit)
// linked to it; an issued cheque (20) keeps the account it is drawn on. The window's checks are
// repeated, since the title has no other way in.
void incluirTituloNoMovimento(CommandContext &ctx, qint64 empresa, qint64 movimento, const QDateTime &agora)
{
    // The movement already exists, so no header is written: the title goes in first, then a line
    // at the end of the movement, then the link between the two. The movement stays open
    // afterwards.
    NovoTitulo n;
    n.empresa = empresa;
    n.usuario = ctx.actingUser(QStringLiteral("id_resp_inclusao"));
    if (!holdsAnyMenu(ctx, {kMenusMovimento[0], kMenusMovimento[1]}))
        ctx.refuse(kSemHabilitacao);
    // The number comes from the request, so the movement is looked up within the company before
    // anything is attached to it.
    const Row m = ctx.companyRow(QStringLiteral("FI_Movimento"), {QStringLiteral("ID_Movimento")}, {Value(movimento)},
                                 {QStringLiteral("ID_Status_Movimento"), QStringLiteral("ID_Tipo_Movimento")},
                                 QStringLiteral("Movimento %1 não encontrado nesta empresa.").arg(movimento));
    if (inteiroOuZero(m[0]) != vx::domain::Status_Movimento::Nao_Finalizado)
        ctx.refuse(QStringLiteral("Movimento já Finalizado, Alterações não Permitidas"));
    // The window sends the type it believes it is working on; a mismatch with the stored header is
    // refused before anything is written.
    if (ctx.whole(QStringLiteral("id_tipo_movimento")) != inteiroOuZero(m[1]))
        ctx.refuseValue(QStringLiteral("id_tipo_movimento"));
    const qint64 kind = ctx.whole(QStringLiteral("id_tipo_movimento_item"));
    // The kind of line determines the species, and 0 means that the kind brings in no title. The
    // species in the request is only compared with this result, so it can't choose another.
    n.especie = vx::domain::Especie_Incluida_pelo_Tipo(int(kind));
    if (n.especie == 0)
        ctx.refuseValue(QStringLiteral("id_tipo_movimento_item"));
    if (ctx.whole(QStringLiteral("id_especie_titulo")) != n.especie)
        ctx.refuseValue(QStringLiteral("id_especie_titulo"));
    // The status comes twice; the last one is what the title takes, and only 4 is written here.
    if (const QString status = ctx.root().lastChildElement(QStringLiteral("id_status_titulo")).text().trimmed();
        status != QString::number(Status::Em_Movimento))
        ctx.refuse(QStringLiteral("Valor inválido em \"id_status_titulo\": \"%1\".").arg(status));
    n.numero = digitos(ctx, QStringLiteral("fi_numero_titulo"), 8);
    n.parcela = digitos(ctx, QStringLiteral("fi_parcela_titulo"), 2);
    n.terceiro = ctx.whole(QStringLiteral("id_terceiro"));
    n.cobranca = idOuNulo(ctx, QStringLiteral("id_terceiro_cobranca"));
    // Unlike the register's inclusion, there is no default here: company and account are read
    // straight from the request.
    n.contaEmpresa = ctx.whole(QStringLiteral("id_empresa_conta"));
    n.conta = ctx.whole(QStringLiteral("id_conta"));
    n.emissao = dataOuNula(ctx, QStringLiteral("data_emissao"));
    n.vencimento = dataOuNula(ctx, QStringLiteral("data_vencimento"));
    n.valor = ctx.decimal(QStringLiteral("titulo_valor"));
    // The value must be above zero after rounding, so 0.004 and -5 are both refused here. The
    // collecting party is demanded for one species only.
    if (n.terceiro <= 0 || n.emissao.isNull() || n.vencimento.isNull() || n.valor.round(2).sign() <= 0
        || ctx.text(QStringLiteral("numero_documento")).trimmed().isEmpty()
        || (n.especie == vx::domain::Especie_Titulo::Duplicata_de_Terceiros && n.cobranca.isNull()))
        ctx.refuse(QStringLiteral("Obrigatório o Preenchimento de Todos os Campos para Inclusão de um Lançamento!"));
    if (n.contaEmpresa != empresa || !contaExiste(ctx, n.contaEmpresa, n.conta))
        ctx.refuse(QStringLiteral("Conta %1 não cadastrada nesta empresa.").arg(n.conta));
    // The account an issued cheque is drawn on: one of the company's banks, cash or investments.
    Value chequeEmpresa, chequeConta;
    // For the other kinds both variables stay null, and the title is stored without an account to
    // draw on.
    if (kind == vx::domain::Tipo_Movimento_Item::Cheques_Emitidos) {
        const qint64 ce = ctx.whole(QStringLiteral("id_empresa_conta_debito_credito"));
        const qint64 cc = ctx.whole(QStringLiteral("id_conta_debito_credito"));
        // The account must belong to the same company and to one of the listed groups; an account
        // of another group is refused just like one that doesn't exist.
        if (ce != empresa || cc <= 0
            || !ctx.exists(QStringLiteral("SELECT COUNT(*) FROM FI_Conta WHERE ID_Empresa = ? AND ID_Conta = ? AND ID_Conta_Grupo IN (2, 5, 6, 7)"),
                           {Value(ce), Value(cc)}))
            ctx.refuse(QStringLiteral("Obrigatório Informar os Dados da Conta do Cheque Emitido"));
        chequeEmpresa = Value(ce);
        chequeConta = Value(cc);
    }
    // Measured against the server's day, not the client's; a title issued today passes.
    if (dia(n.emissao) > agora.date())
        ctx.refuse(QStringLiteral("A Data de Emissão não pode ser posterior a data atual!!!"));
    if (tituloExiste(ctx, n))
        ctx.refuse(QStringLiteral("Título já Existente no Financeiro!"));
    // This status keeps the title out of reach of the write-off request and of the slip line,
    // which both demand an active title.
    n.status = Status::Em_Movimento;
    const qint64 titulo = gravarNovoTitulo(ctx, n, agora,
                                           {QStringLiteral("Nao_Transferir_para_Banco"), QStringLiteral("ID_Empresa_Conta_Debito_Credito"),
                                            QStringLiteral("ID_Conta_Debito_Credito")},
                                           {Value(QStringLiteral("N")), chequeEmpresa, chequeConta});
    // Taken once and used in both inserts below, since the title's part has to point at the very
    // line created here.
    const qint64 linha = proximaLinhaDoMovimento(ctx, movimento);
    // Puts the value on one side and zero on the other: a title of 250 of a debit kind gives
    // credit 0 and debit 250, of the other kinds credit 250 and debit 0.
    const bool debito = vx::domain::Inclusao_de_Titulo_a_Debito(int(kind));
    ctx.insert(QStringLiteral("FI_Movimento_Item"),
               {QStringLiteral("ID_Movimento"), QStringLiteral("ID_Movimento_Item"), QStringLiteral("ID_Tipo_Movimento_Item"),
                QStringLiteral("ID_Empresa"), QStringLiteral("ID_Conta"), QStringLiteral("Valor_Credito"), QStringLiteral("Valor_Debito")},
               {Value(movimento), Value(linha), Value(kind), Value(n.contaEmpresa), Value(n.conta), valorFinanceiro(debito ? Decimal() : n.valor),
                valorFinanceiro(debito ? n.valor : Decimal())});
    // The whole value is the title's part. Interest, fine and rebate are zero because this path
    // doesn't read them from the request.
    ctx.insert(QStringLiteral("FI_Movimento_Item_Titulo"),
               {QStringLiteral("ID_Movimento"), QStringLiteral("ID_Movimento_Item"), QStringLiteral("ID_Titulo"),
                QStringLiteral("Titulo_Valor_Pago"), QStringLiteral("Juros_Valor_Pago"), QStringLiteral("Multa_Valor_Pago"),
                QStringLiteral("Abatimento_Valor")},
               {Value(movimento), Value(linha), Value(titulo), valorFinanceiro(n.valor), valorFinanceiro(Decimal()), valorFinanceiro(Decimal()),
                valorFinanceiro(Decimal())});
}

// "update_fi_titulo": by id_tipo_movimento, 1 includes a title in status 1, 2 alters it, 5
// cancels it (status 2); each with its finalised movement of that type, today. With
// id_movimento the title is brought into that open movement instead.
QString updateFiTitulo(CommandContext &ctx)
{
    // The entry point sorts out the three ways in: a title for an open movement, the register, and
    // the batch change of due dates. It settles access and type before the transaction starts, and
    // leaves the rules about the title to the function it calls.
    const qint64 empresa = ctx.companyArg(QStringLiteral("id_empresa"));
    // An absent number and 0 both mean "no movement" and go on to the register. With a number, the
    // register's menus and types below aren't consulted; incluirTituloNoMovimento has its own
    // checks.
    if (const qint64 movimento = ctx.optionalWhole(QStringLiteral("id_movimento")).value_or(0); movimento != 0) {
        if (movimento < 0)
            ctx.refuseValue(QStringLiteral("id_movimento"));
        ctx.transaction([&] { incluirTituloNoMovimento(ctx, empresa, movimento, ctx.serverNow()); });
        return ctx.acknowledged();
    }
    const qint64 tipo = ctx.whole(QStringLiteral("id_tipo_movimento"));
    // The batch due-date change alters titles with its own menu, their due dates alone.
    const bool doCadastro = holdsAnyMenu(ctx, {kMenuTitulos});
    // The restriction applies only to those without the register's menu: a user who holds both
    // alters freely. A call without a session counts as holding the register's menu, so it isn't
    // restricted either.
    const bool somenteVencimento = !doCadastro && tipo == kTit_Alteracao && holdsAnyMenu(ctx, {kMenuVencimentoEmLote});
    if (!doCadastro && !somenteVencimento)
        ctx.refuse(kSemHabilitacao);
    if (tipo != kTit_Inclusao && tipo != kTit_Alteracao && tipo != kTit_Cancelamento)
        ctx.refuseValue(QStringLiteral("id_tipo_movimento"));
    // The last branch stands for the cancellation, which holds only because the check above has
    // refused the remaining types.
    const int item = tipo == kTit_Inclusao ? kTit_Item_Inclusao : tipo == kTit_Alteracao ? kTit_Item_Alteracao : kTit_Item_Cancelamento;
    // The kind of line follows from the type, so the field may be left out; if it is sent, it has
    // to agree.
    if (ctx.optionalWhole(QStringLiteral("id_tipo_movimento_item")).value_or(item) != item)
        ctx.refuseValue(QStringLiteral("id_tipo_movimento_item"));
    ctx.transaction([&] {
        // One reading of the clock serves the title and its movement, so their dates agree even
        // around midnight.
        const QDateTime agora = ctx.serverNow();
        if (tipo == kTit_Inclusao)
            incluirTitulo(ctx, empresa, agora);
        else if (tipo == kTit_Alteracao)
            alterarTitulo(ctx, empresa, agora, somenteVencimento);
        else
            cancelarTitulo(ctx, empresa, agora);
    });
    return ctx.acknowledged();
}

// "solicitacao_de_baixa_de_titulo": an active title at the bank (its account outside the
// wallet) is written off by a finalised treasury movement of today that settles its open
// principal, interest and fine on its account (kind 4 for the receivable species, a debit; 28
// for a payable, a credit) against the account's contra account (kind 26 credit, or 25 debit for
// a payable; the title's own account when it has none). The title is liquidated; the reply
// names the movement.
QString solicitacaoDeBaixaDeTitulo(CommandContext &ctx)
{
    const qint64 empresa = ctx.companyArg(QStringLiteral("id_empresa"));
    const qint64 id = ctx.whole(QStringLiteral("id_titulo"));
    // Declared outside the transaction because the reply names it once the transaction has ended.
    qint64 movimento = 0;
    ctx.transaction([&] {
        const QDateTime agora = ctx.serverNow();
        const qint64 usuario = ctx.actingUser(QStringLiteral("id_resp_baixa"));
        // The row is read by position below; the order of this list and the indexes belong
        // together.
        const Row r = ctx.companyRow(QStringLiteral("FI_Titulo"), {QStringLiteral("ID_Titulo")}, {Value(id)},
                                     {QStringLiteral("ID_Status_Titulo"), QStringLiteral("ID_Especie_Titulo"), QStringLiteral("ID_Empresa_Conta"),
                                      QStringLiteral("ID_Conta"), QStringLiteral("Titulo_Saldo"), QStringLiteral("Juros_Saldo"),
                                      QStringLiteral("Multa_Saldo"), QStringLiteral("FI_Numero_Titulo"), QStringLiteral("FI_Parcela_Titulo")},
                                     kTitNaoEncontrado);
        if (inteiroOuZero(r[0]) != Status::Ativo)
            ctx.refuse(QStringLiteral("Somente Títulos Ativos podem ter a Baixa Solicitada!"));
        const int especie = int(inteiroOuZero(r[1]));
        // Decides the sides of both lines: a payable is credited on its account and debited on the
        // contra account, a receivable the other way round.
        const bool pagar = especie == vx::domain::Especie_Titulo::Titulo_a_Pagar;
        if (!pagar && !vx::domain::Especie_de_Contas_a_Receber(especie))
            ctx.refuse(QStringLiteral("A Espécie deste Título não permite a Solicitação de Baixa!"));
        const qint64 contaEmpresa = inteiroOuZero(r[2]);
        const qint64 conta = inteiroOuZero(r[3]);
        if (contaEmCarteira(ctx, contaEmpresa, conta))
            ctx.refuse(QStringLiteral("Título está em Carteira, a Baixa não pode ser Solicitada!"));
        if (emMovimentoAberto(ctx, id))
            ctx.refuse(QStringLiteral("Título não pode ter a Baixa Solicitada, pois pertence a um Movimento Não Finalizado!"));
        if (emBorderoAguardandoEnvio(ctx, id))
            ctx.refuse(QStringLiteral("Título não pode ter a Baixa Solicitada, pois pertence a um Borderô de Remessa Aguardando Envio!"));
        // Only the title's part is filled in; the credit and debit of the struct stay unused
        // because both lines receive their amounts directly.
        Lancamento l;
        l.pago = decimalOuZero(r[4]);
        l.juros = decimalOuZero(r[5]);
        l.multa = decimalOuZero(r[6]);
        // With 100 of principal, 2 of interest and 5 of fine, each line carries 107 while the
        // title's part keeps 100, 2 and 5 apart.
        const Decimal total = l.pago + l.juros + l.multa;
        // An active title can have nothing open, for example after a rebate of its whole balance;
        // it would give a movement of zero and is refused.
        if (total.round(2).sign() <= 0)
            ctx.refuse(QStringLiteral("Título não possui Saldo em aberto para a Baixa!"));
        // A null contra account becomes 0, which the second line reads as "none".
        const qint64 contra = inteiroOuZero(ctx.scalar(QStringLiteral("SELECT ID_Conta_Credito FROM FI_Conta WHERE ID_Empresa = ? AND ID_Conta = ?"),
                                                       {Value(contaEmpresa), Value(conta)}));
        // Number and instalment as stored, for example "00000123/01", for the remark of the
        // movement.
        const QString numero = r[7].toString().trimmed() + QLatin1Char('/') + r[8].toString().trimmed();
        movimento = gravarCabecalho(ctx, empresa, vx::domain::Tipo_Movimento::Tesouraria, usuario, agora,
                                    Value(QStringLiteral("Solicitação de Baixa do Título ") + numero));
        namespace Kind = vx::domain::Tipo_Movimento_Item;
        // This line and the second one carry the same total on opposite sides, so the movement
        // balances: 107 debited here for a receivable is credited there.
        gravarLinha(ctx, movimento, 1, pagar ? Kind::Baixa_Titulos_a_Pagar : Kind::Baixa_Titulos_a_Receber, contaEmpresa, conta,
                    pagar ? total : Decimal(), pagar ? Decimal() : total);
        // Only the first line is linked to the title; the counterpart has no title's part.
        gravarTituloDaLinha(ctx, movimento, 1, id, l);
        // The contra account is taken in the title's account company, because it was looked up
        // under that company.
        gravarLinha(ctx, movimento, 2, pagar ? Kind::Receitas_Diversas : Kind::Credito_em_Conta, contaEmpresa, contra > 0 ? contra : conta,
                    pagar ? Decimal() : total, pagar ? total : Decimal());
        // Runs after the amounts were copied into `l`. The values of the title stay and only the
        // balances are cleared, so a repeated request finds a liquidated title and is refused by
        // the status check.
        ctx.execute(QStringLiteral("UPDATE FI_Titulo SET ID_Status_Titulo = ?, Titulo_Saldo = 0, Juros_Saldo = 0, Multa_Saldo = 0 WHERE ID_Titulo = ?"),
                    {Value(Status::Liquidado), Value(id)});
    });
    return ctx.reply().add(QStringLiteral("id_movimento_gerado"), QString::number(movimento));
}

// "atribuir_fi_codigo_de_barras": the typed line of an active payable's slip, 47 or 48 digits.
QString atribuirFiCodigoDeBarras(CommandContext &ctx)
{
    // Checks the text first, then the title, and stores the line. Unlike the other commands here
    // it writes no movement, since no amount changes.
    const qint64 id = ctx.whole(QStringLiteral("id_titulo"));
    const QString linha = ctx.text(QStringLiteral("codigo_de_barras")).trimmed();
    // Only the ends are trimmed, so dots or spaces inside a typed line are refused rather than
    // removed. The local `digitos` hides the function of that name within this command.
    bool digitos = linha.size() == 47 || linha.size() == 48;
    for (const QChar c : linha)
        digitos = digitos && c.unicode() >= '0' && c.unicode() <= '9';
    if (!digitos)
        ctx.refuseValue(QStringLiteral("codigo_de_barras"));
    // The title is checked and updated in the same transaction, so the row that passed the checks
    // is the one that gets the line.
    ctx.transaction([&] {
        const Row r = ctx.companyRow(QStringLiteral("FI_Titulo"), {QStringLiteral("ID_Titulo")}, {Value(id)},
                                     {QStringLiteral("ID_Status_Titulo"), QStringLiteral("ID_Especie_Titulo")}, kTitNaoEncontrado);
        if (inteiroOuZero(r[1]) != vx::domain::Especie_Titulo::Titulo_a_Pagar)
            ctx.refuse(QStringLiteral("Código de Barras só pode ser atribuido para Títulos a Pagar!"));
        if (inteiroOuZero(r[0]) != Status::Ativo)
            ctx.refuse(QStringLiteral("Código de Barras só pode ser atribuido para Títulos Ativos!"));
        // A line stored earlier is replaced.
        ctx.execute(QStringLiteral("UPDATE FI_Titulo SET Codigo_de_Barras_CPagar = ? WHERE ID_Titulo = ?"), {Value(linha), Value(id)});
    });
    return ctx.acknowledged();
}

} // namespace

// The handlers live in the anonymous namespace, so this registration is their only way out: a
// command not added here can't be reached by its name.
void registerCommands_Financeiro_Titulos(ServerCore &core)
{
    core.commands().add(QStringLiteral("SFI"), QStringLiteral("update_fi_titulo"), updateFiTitulo);
    core.commands().add(QStringLiteral("SFI"), QStringLiteral("solicitacao_de_baixa_de_titulo"), solicitacaoDeBaixaDeTitulo);
    core.commands().add(QStringLiteral("SFI"), QStringLiteral("atribuir_fi_codigo_de_barras"), atribuirFiCodigoDeBarras);
}

} // namespace vx::server
