// The movement commands of the write-off and treasury windows: lines are added to and removed
// from an open movement (status 1), the movement is finalised (posted on its titles and funding
// requests) and a finalised one is cancelled by a reversing movement. Refusals answer
// "mensagem_de_retorno", which the windows show; nothing of a refused command is kept.

#include "server/commands/Commands.h"
#include "server/commands/Financeiro.h"
#include "server/core/DeltaValues.h"
#include "server/core/ServerCore.h"

#include "domain/Codes.h"
#include "domain/Titulos.h"

#include <QDomElement>

#include <map>

namespace vx::server {

// Turns movement requests into header, line and link rows, and those rows into changed balances.
// While a movement is open its lines are only recorded; finalizar reads them back from the tables,
// applies them to titles and funding requests, marks the header finalised and then rebuilds the
// daily account balances, which count finalised movements alone. Cancelling writes a mirrored
// movement and runs the same posting routines with the sign turned. The commands do this work
// inside comRetorno's single transaction, lancarMovimentoFinalizado gives callers outside the
// commands the same write-and-post path, and verificarMovimento guards header rows that arrive as
// deltas.
qint64 inserirCabecalhoDoMovimento(CommandContext &ctx, qint64 empresa, qint64 tipo, const QDateTime &agora, qint64 usuario, const QString &observacao,
                                   qint64 status, const QDate &dia)
{
    // The remark is cut to 100 characters, and the movement's day is written at midnight while the
    // inclusion keeps its time. recalcularSaldosDaConta compares this day with a midnight start by
    // >=, so a movement dated on the start day itself is counted.
    const NamedValues m = ctx.insert(
        QStringLiteral("FI_Movimento"),
        {QStringLiteral("ID_Empresa"), QStringLiteral("ID_Tipo_Movimento"), QStringLiteral("Data_Inclusao"), QStringLiteral("ID_Resp_Inclusao"),
         QStringLiteral("Observacao"), QStringLiteral("ID_Status_Movimento"), QStringLiteral("Data_do_Movimento"),
         QStringLiteral("Integrado_para_Contabilidade")},
        {Value(empresa), Value(tipo), dateTimeValue(agora), Value(usuario), Value(observacao.left(100)), Value(status),
         dateTimeValue(QDateTime(dia, QTime(0, 0))), Value(QStringLiteral("N"))});
    // The movement's number is not among the columns written above; it comes from the row values
    // that insert answers.
    return inteiroOuZero(columnValue(m, "ID_Movimento"));
}

namespace {
namespace movimento_financeiro {

namespace Kind = vx::domain::Tipo_Movimento_Item;
namespace StatusMov = vx::domain::Status_Movimento;
namespace StatusTit = vx::domain::Status_Titulo;

// Shared by the commands that add lines, remove lines and change a title's paid values; each tests
// the stored status before it touches a row, because the lines of a finalised movement have
// already moved balances.
const QString kMovNaoFinalizado = QStringLiteral("Somente é permitido alterar Movimentos Não Finalizados!");

QString naoEncontrado(qint64 movimento)
{
    return QStringLiteral("Movimento %1 não encontrado nesta empresa.").arg(movimento);
}

// Lines of these kinds bring the title in (it was written with status 4 inside the movement);
// the others settle, or on kind 29 reactivate, titles that already exist.
bool incluiTitulo(qint64 kind)
{
    // A non-zero answer from the domain function marks a kind that brings its title in. This one
    // test decides which status a title must have to be linked, whether finalising activates it or
    // pays it, and whether cancelling voids it or gives its balance back, so the three places must
    // keep using the same test.
    return vx::domain::Especie_Incluida_pelo_Tipo(int(kind)) != 0;
}

// Runs the work in one transaction; a refusal rolls it back and becomes the reply's
// "mensagem_de_retorno".
QString comRetorno(CommandContext &ctx, const std::function<QString()> &work)
{
    QString reply;
    try {
        // The refusal has to leave ctx.transaction as an exception for the work to be undone, so
        // it is caught outside and not within the work. Only CommandRefusal becomes a reply; any
        // other exception goes on to the caller.
        ctx.transaction([&] { reply = work(); });
    } catch (const CommandRefusal &recusa) {
        return ctx.reply().add(QStringLiteral("mensagem_de_retorno"), recusa.message());
    }
    // Work with nothing to report answers an empty string, so for those commands the absence of
    // "mensagem_de_retorno" is what tells success from refusal.
    return reply;
}

// The child of an element, trimmed; empty when absent.
QString filho(const QDomElement &e, const char *nome)
{
    // An absent child is a null element in Qt, and its text is empty, so no test is needed here.
    // The price is that absent and blank look the same, which is why valor asks for the element
    // itself.
    return e.firstChildElement(QString::fromLatin1(nome)).text().trimmed();
}

// Reads a whole number that must be there: an empty text does not convert, so an absent child is
// refused just like a malformed one such as "12a". Zero and negative numbers pass, and it is left
// to the caller's lookups to reject them.
qint64 inteiro(CommandContext &ctx, const QDomElement &e, const char *nome)
{
    bool ok = false;
    const qint64 v = filho(e, nome).toLongLong(&ok);
    if (!ok)
        ctx.refuse(QStringLiteral("Valor inválido em \"%1\": \"%2\".").arg(QLatin1String(nome), filho(e, nome)));
    return v;
}

// A money value in the workstation's form ("1234,5"); absent: none.
std::optional<Decimal> valor(CommandContext &ctx, const QDomElement &e, const char *nome)
{
    // Absent and zero are kept apart here; the callers decide that none means zero. An element
    // that is present must parse, or the whole command is refused.
    if (e.firstChildElement(QString::fromLatin1(nome)).isNull())
        return std::nullopt;
    QString texto = filho(e, nome);
    // Only the decimal comma is exchanged: "1234,5" becomes "1234.5". A grouped "1.234,50" would
    // become "1.234.50", with two points, so values must come without thousands separators.
    texto.replace(QLatin1Char(','), QLatin1Char('.'));
    const std::optional<Decimal> d = Decimal::tryParse(texto);
    if (!d)
        ctx.refuse(QStringLiteral("Valor inválido em \"%1\": \"%2\".").arg(QLatin1String(nome), filho(e, nome)));
    return d;
}

// The header columns the commands base their decisions on, as they were when read. It does not
// follow later updates, so code that has just created a movement reads it again before posting.
struct Cabecalho {
    qint64 status = 0, tipo = 0, empresa = 0;
    // The reversing movement's number is kept as the raw column value; a number above zero in it
    // is what marks a movement as already cancelled, since its status stays finalised.
    Value cancelamento, data;
};

// Fetches the header through companyRow together with the refusal for a movement not found in the
// company, so callers use the result without testing for a missing row.
Cabecalho lerCabecalho(CommandContext &ctx, qint64 movimento)
{
    const Row r = ctx.companyRow(QStringLiteral("FI_Movimento"), {QStringLiteral("ID_Movimento")}, {Value(movimento)},
                                 {QStringLiteral("ID_Status_Movimento"), QStringLiteral("ID_Tipo_Movimento"), QStringLiteral("ID_Empresa"),
                                  QStringLiteral("ID_Movimento_Cancelamento"), QStringLiteral("Data_do_Movimento")},
                                 naoEncontrado(movimento));
    // The braces fill the struct by position, so the column list above and the field order must
    // change together. Exchanging the first two columns would still compile, and status would then
    // be compared as type.
    return {inteiroOuZero(r[0]), inteiroOuZero(r[1]), inteiroOuZero(r[2]), r[3], r[4]};
}

// ---- "inserir_movimento_financeiro"

// The title a line settles, with what is paid of it.
void gravarVinculoTitulo(CommandContext &ctx, qint64 movimento, qint64 linha, qint64 titulo, const Decimal &pago, const Decimal &juros,
                         const Decimal &multa)
{
    // The link only records what is to be paid; the title's balances stay as they are until
    // finalizar reads the link back through titulosDoMovimento. Abatimento_Valor is written as
    // zero here, and posting does not read it.
    ctx.insert(QStringLiteral("FI_Movimento_Item_Titulo"),
               {QStringLiteral("ID_Movimento"), QStringLiteral("ID_Movimento_Item"), QStringLiteral("ID_Titulo"),
                QStringLiteral("Titulo_Valor_Pago"), QStringLiteral("Juros_Valor_Pago"), QStringLiteral("Multa_Valor_Pago"),
                QStringLiteral("Abatimento_Valor")},
               {Value(movimento), Value(linha), Value(titulo), valorFinanceiro(pago), valorFinanceiro(juros), valorFinanceiro(multa),
                valorFinanceiro(Decimal())});
}

// A new line of the movement on an existing account of `contaEmpresa`, one side above zero;
// answers its number.
qint64 gravarLinha(CommandContext &ctx, qint64 movimento, qint64 kind, qint64 contaEmpresa, qint64 conta, const std::optional<Decimal> &credito,
                   const std::optional<Decimal> &debito)
{
    // An account number is looked up together with its company, so the same number in another
    // company does not satisfy the test.
    if (!ctx.exists(QStringLiteral("SELECT COUNT(*) FROM FI_Conta WHERE ID_Empresa = ? AND ID_Conta = ?"), {Value(contaEmpresa), Value(conta)}))
        ctx.refuse(QStringLiteral("Conta %1 não cadastrada nesta empresa.").arg(conta));
    // The credit is the amount if it is not zero once rounded to cents; otherwise the debit is. A
    // credit of 0,00 with a debit of 50,00 therefore gives 50,00, and with neither side sent the
    // amount is zero.
    const Decimal montante = credito && !credito->round(2).isZero() ? *credito : debito.value_or(Decimal());
    // One message covers several cases. Both sides zero, or a negative chosen side, fail the first
    // test. Credit 10 with debit 5 passes it, because 10 is chosen, and fails the second, because
    // a line may fill one side only.
    if (montante.round(2).sign() <= 0 || (credito && debito && !credito->round(2).isZero() && !debito->round(2).isZero()))
        ctx.refuse(QStringLiteral("O valor do lançamento deve ser maior que zero!"));
    const qint64 linha = proximaLinhaDoMovimento(ctx, movimento);
    // The side that was not sent is stored as a zero amount, so a line has a value on both sides
    // when they are summed or swapped later.
    ctx.insert(QStringLiteral("FI_Movimento_Item"),
               {QStringLiteral("ID_Movimento"), QStringLiteral("ID_Movimento_Item"), QStringLiteral("ID_Tipo_Movimento_Item"),
                QStringLiteral("ID_Empresa"), QStringLiteral("ID_Conta"), QStringLiteral("Valor_Credito"), QStringLiteral("Valor_Debito")},
               {Value(movimento), Value(linha), Value(kind), Value(contaEmpresa), Value(conta), valorFinanceiro(credito.value_or(Decimal())),
                valorFinanceiro(debito.value_or(Decimal()))});
    return linha;
}

// Links a title to a line that is already written, once the title's company, its status and its
// place in other open movements have been checked. A refusal here takes the line with it, since
// both belong to the same transaction.
void inserirTituloDaLinha(CommandContext &ctx, qint64 movimento, qint64 linha, qint64 kind, const QDomElement &t)
{
    const qint64 titulo = inteiro(ctx, t, "id_titulo");
    // Read through queryLocking because the tests below and the link's insert rely on the title
    // not changing in between; two movements being filled at the same time could otherwise both
    // accept it.
    const OpenResult r = ctx.queryLocking(QStringLiteral("SELECT ID_Status_Titulo, ID_Empresa FROM FI_Titulo WHERE ID_Titulo = ?"), {Value(titulo)});
    if (r.rows.empty() || !ctx.inCompany(r.rows[0][1]))
        ctx.refuse(QStringLiteral("Título %1 não encontrado nesta empresa.").arg(titulo));
    const qint64 status = inteiroOuZero(r.rows[0][0]);
    // The status needed depends on the kind. A kind that brings the title in needs one still
    // inside a movement; the others need an active one. A settled title passes on the reactivation
    // kind alone, because that kind exists to give back a balance that has been paid off.
    const bool aceito = incluiTitulo(kind) ? status == StatusTit::Em_Movimento
                                           : status == StatusTit::Ativo || (kind == Kind::Reativacao_Titulos_a_Receber && status == StatusTit::Liquidado);
    if (!aceito)
        ctx.refuse(QStringLiteral("O Título %1 não está em aberto!").arg(titulo));
    // The <> lets links of this same movement through, so one title can have several lines in it,
    // such as principal, interest and fine. Finalised movements do not block either, so a title
    // can be paid in parts by one movement after another.
    if (ctx.exists(QStringLiteral("SELECT COUNT(*) FROM FI_Movimento_Item_Titulo X JOIN FI_Movimento M ON M.ID_Movimento = X.ID_Movimento"
                                  " WHERE X.ID_Titulo = ? AND M.ID_Status_Movimento = ? AND M.ID_Movimento <> ?"),
                   {Value(titulo), Value(StatusMov::Nao_Finalizado), Value(movimento)}))
        ctx.refuse(QStringLiteral("O Título %1 já pertence a outro Movimento Não Finalizado!").arg(titulo));
    // A part that was not sent is written as zero, and posting then leaves that balance of the
    // title unchanged.
    const auto parte = [&](const char *nome) { return valor(ctx, t, nome).value_or(Decimal()); };
    gravarVinculoTitulo(ctx, movimento, linha, titulo, parte("titulo_valor_pago"), parte("juros_valor_pago"), parte("multa_valor_pago"));
}

// Records a funding request's payment on two levels, the request's total and the amount of each
// item. Each level is read from its own element, and posting later adds each to its own column, so
// the request row and the item rows are both needed.
void inserirSolicitacaoDaLinha(CommandContext &ctx, qint64 movimento, qint64 linha, const QDomElement &s)
{
    const qint64 sv = inteiro(ctx, s, "id_solicitacao_verba");
    const OpenResult r = ctx.query(QStringLiteral("SELECT ID_Empresa FROM FI_Solicitacao_Verba WHERE ID_Solicitacao_Verba = ?"), {Value(sv)});
    // A request of another company gets the same answer as one that does not exist.
    if (r.rows.empty() || !ctx.inCompany(r.rows[0][0]))
        ctx.refuse(QStringLiteral("Solicitação de Verba %1 não encontrada nesta empresa.").arg(sv));
    ctx.insert(QStringLiteral("FI_Movimento_Item_SV"),
               {QStringLiteral("ID_Movimento"), QStringLiteral("ID_Movimento_Item"), QStringLiteral("ID_Solicitacao_Verba"), QStringLiteral("SV_Valor_Pago")},
               {Value(movimento), Value(linha), Value(sv), valorFinanceiro(valor(ctx, s, "sv_valor_pago").value_or(Decimal()))});
    for (QDomElement i = s.firstChildElement(QStringLiteral("sv_item")); !i.isNull(); i = i.nextSiblingElement(QStringLiteral("sv_item"))) {
        const qint64 item = inteiro(ctx, i, "id_solicitacao_verba_item");
        // Item numbers are looked up within their request, so item 2 of some other request does
        // not satisfy this test.
        if (!ctx.exists(QStringLiteral("SELECT COUNT(*) FROM FI_Solicitacao_Verba_Item WHERE ID_Solicitacao_Verba = ? AND ID_Solicitacao_Verba_Item = ?"),
                        {Value(sv), Value(item)}))
            ctx.refuse(QStringLiteral("Item %1 da Solicitação de Verba %2 não encontrado.").arg(item).arg(sv));
        ctx.insert(QStringLiteral("FI_Movimento_Item_SV_Item"),
                   {QStringLiteral("ID_Movimento"), QStringLiteral("ID_Movimento_Item"), QStringLiteral("ID_Solicitacao_Verba"),
                    QStringLiteral("ID_Solicitacao_Verba_Item"), QStringLiteral("SV_Item_Valor_Pago")},
                   {Value(movimento), Value(linha), Value(sv), Value(item), valorFinanceiro(valor(ctx, i, "sv_item_valor_pago").value_or(Decimal()))});
    }
}

// Adds one free detail to a line: its text, its amounts on either side and, if given, a cost
// centre. The amounts describe the line and do not take part in posting, which works from the
// line's own values.
void inserirDetalheDaLinha(CommandContext &ctx, qint64 movimento, qint64 linha, const QDomElement &d)
{
    // Details are numbered within their line. With none yet, the maximum is null, read as 0, and
    // the first gets 1; with details 1 and 3 the next gets 4, so gaps are not filled again.
    const Value proximo = ctx.scalar(QStringLiteral("SELECT MAX(ID_Detalhe) FROM FI_Movimento_Item_Detalhe WHERE ID_Movimento = ? AND ID_Movimento_Item = ?"),
                                     {Value(movimento), Value(linha)});
    // The cost centre is optional, so it is not read with inteiro, which would refuse an absent
    // one. Missing text converts to 0, and anything not above zero is stored as null and not as a
    // reference to centre 0.
    const qint64 centro = filho(d, "id_centro_custo").toLongLong();
    ctx.insert(QStringLiteral("FI_Movimento_Item_Detalhe"),
               {QStringLiteral("ID_Movimento"), QStringLiteral("ID_Movimento_Item"), QStringLiteral("ID_Detalhe"), QStringLiteral("Historico"),
                QStringLiteral("Valor_do_Credito"), QStringLiteral("Valor_do_Debito"), QStringLiteral("ID_Centro_Custo")},
               {Value(movimento), Value(linha), Value(inteiroOuZero(proximo) + 1), Value(filho(d, "historico")),
                valorFinanceiro(valor(ctx, d, "valor_do_credito").value_or(Decimal())), valorFinanceiro(valor(ctx, d, "valor_do_debito").value_or(Decimal())),
                centro > 0 ? Value(centro) : Value()});
}

// Writes one "item" element. The line goes in first because its number is part of the key of
// whatever is nested in it, and the kind is checked before that because it also decides how a
// nested title is judged.
void inserirLinha(CommandContext &ctx, qint64 movimento, qint64 empresa, const QDomElement &item)
{
    const qint64 kind = inteiro(ctx, item, "id_tipo_movimento_item");
    if (!ctx.exists(QStringLiteral("SELECT COUNT(*) FROM FI_Tipo_Movimento_Item WHERE ID_Tipo_Movimento_Item = ?"), {Value(kind)}))
        ctx.refuse(QStringLiteral("Valor inválido em \"id_tipo_movimento_item\": \"%1\".").arg(kind));
    const qint64 contaEmpresa = inteiro(ctx, item, "id_empresa_conta");
    const qint64 conta = inteiro(ctx, item, "id_conta");
    // The company sent with the account must be the one the command works for, and it is compared
    // before gravarLinha looks the account up. Otherwise an existing account of a different
    // company would pass that lookup.
    if (contaEmpresa != empresa)
        ctx.refuse(QStringLiteral("Conta %1 não cadastrada nesta empresa.").arg(conta));
    const qint64 linha = gravarLinha(ctx, movimento, kind, contaEmpresa, conta, valor(ctx, item, "valor_credito"), valor(ctx, item, "valor_debito"));
    // At most one nested element is used: a title goes before a funding request, and that before a
    // detail. A line with none of them is complete by itself and moves only its account.
    if (const QDomElement t = item.firstChildElement(QStringLiteral("titulo")); !t.isNull())
        inserirTituloDaLinha(ctx, movimento, linha, kind, t);
    else if (const QDomElement s = item.firstChildElement(QStringLiteral("solicitacao_verba")); !s.isNull())
        inserirSolicitacaoDaLinha(ctx, movimento, linha, s);
    else if (const QDomElement d = item.firstChildElement(QStringLiteral("detalhe")); !d.isNull())
        inserirDetalheDaLinha(ctx, movimento, linha, d);
}

// ---- Posting

// What a finalised movement did to one title: its balances moved by `sinal` × the paid values
// (a reversal posts -1), the status following the balances.
void postarTitulo(CommandContext &ctx, qint64 titulo, const Decimal &pago, const Decimal &juros, const Decimal &multa, int sinal)
{
    // The new balances are worked out here and written back whole, not added in SQL. Without the
    // locking read, a posting that came between the read and the update would be overwritten.
    const OpenResult r = ctx.queryLocking(
        QStringLiteral("SELECT Titulo_Saldo, Juros_Saldo, Multa_Saldo, ID_Status_Titulo, FI_Numero_Titulo, FI_Parcela_Titulo FROM FI_Titulo WHERE ID_Titulo = ?"),
        {Value(titulo)});
    if (r.rows.empty())
        ctx.refuse(QStringLiteral("Título %1 não encontrado nesta empresa.").arg(titulo));
    const Row &t = r.rows[0];
    const Decimal s = sinal > 0 ? Decimal(1) : Decimal(-1);
    // With a balance of 100 and 30 paid, finalising gives 100 - 30 = 70, and cancelling gives 70 +
    // 30 = 100. A reactivation carries negative paid values, so finalising it raises the balance:
    // 0 - (-30) = 30.
    const Decimal saldo = decimalOuZero(t[0]) - pago * s;
    const Decimal jurosSaldo = decimalOuZero(t[1]) - juros * s;
    const Decimal multaSaldo = decimalOuZero(t[2]) - multa * s;
    // Each part is tested by itself, so room in one does not cover another: with 100 of principal
    // open, paying 6 on a fine balance of 5 is still refused. The message names the title by
    // number and instalment, which is why both are read above.
    if (saldo.round(2).isNegative() || jurosSaldo.round(2).isNegative() || multaSaldo.round(2).isNegative())
        ctx.refuse(QStringLiteral("O valor baixado do Título %1/%2 é maior que o seu saldo!")
                       .arg(t[4].toString().trimmed(), t[5].toString().trimmed()));
    // The status moves only between active and settled; any other is written back as it was.
    // Settled needs all three balances at zero, so a title whose principal is paid but which still
    // has 2,50 of interest stays active. A reversal or reactivation that reopens a balance takes
    // it back from settled to active.
    qint64 status = inteiroOuZero(t[3]);
    const bool zerado = saldo.round(2).isZero() && jurosSaldo.round(2).isZero() && multaSaldo.round(2).isZero();
    if (zerado && status == StatusTit::Ativo)
        status = StatusTit::Liquidado;
    else if (!zerado && status == StatusTit::Liquidado)
        status = StatusTit::Ativo;
    ctx.execute(QStringLiteral("UPDATE FI_Titulo SET Titulo_Saldo = ?, Juros_Saldo = ?, Multa_Saldo = ?, ID_Status_Titulo = ? WHERE ID_Titulo = ?"),
                {valorFinanceiro(saldo), valorFinanceiro(jurosSaldo), valorFinanceiro(multaSaldo), Value(status), Value(titulo)});
}

// Adds the movement's amounts to the request items first and to the requests after, because a
// request's status is derived from the items' new paid amounts. With sinal -1 the same amounts are
// taken off again.
void postarSolicitacoes(CommandContext &ctx, qint64 movimento, int sinal)
{
    const OpenResult itens = ctx.query(QStringLiteral("SELECT ID_Solicitacao_Verba, ID_Solicitacao_Verba_Item, SV_Item_Valor_Pago"
                                                      " FROM FI_Movimento_Item_SV_Item WHERE ID_Movimento = ?"),
                                       {Value(movimento)});
    for (const Row &i : itens.rows)
        ctx.execute(QStringLiteral("UPDATE FI_Solicitacao_Verba_Item SET Valor_Pago = COALESCE(Valor_Pago, 0) + ?"
                                   " WHERE ID_Solicitacao_Verba = ? AND ID_Solicitacao_Verba_Item = ?"),
                    {valorFinanceiro(decimalOuZero(i[2]) * Decimal(sinal)), i[0], i[1]});
    const OpenResult svs = ctx.query(QStringLiteral("SELECT ID_Solicitacao_Verba, SV_Valor_Pago FROM FI_Movimento_Item_SV WHERE ID_Movimento = ?"),
                                     {Value(movimento)});
    for (const Row &s : svs.rows) {
        ctx.execute(QStringLiteral("UPDATE FI_Solicitacao_Verba SET Valor_Total_Pago = COALESCE(Valor_Total_Pago, 0) + ? WHERE ID_Solicitacao_Verba = ?"),
                    {valorFinanceiro(decimalOuZero(s[1]) * Decimal(sinal)), s[0]});
        // A request is pending while an active item is paid below its approved amount. With 100
        // approved, a payment of 60 leaves it pending and another 40 closes it. Nulls count as
        // zero, so an item without an approved amount does not hold the request back.
        const bool pendente = ctx.exists(
            QStringLiteral("SELECT COUNT(*) FROM FI_Solicitacao_Verba_Item WHERE ID_Solicitacao_Verba = ? AND ID_Status_Sol_Verba_Item = ?"
                           " AND COALESCE(Valor_Pago, 0) < COALESCE(Valor_Aprovado, 0)"),
            {s[0], Value(vx::domain::Status_Sol_Verba_Item::Ativo)});
        // The status list in the condition confines the change to approved and paid, so a request
        // in any other status keeps it. A cancellation that makes an item pending again takes the
        // request from paid back to approved.
        ctx.execute(QStringLiteral("UPDATE FI_Solicitacao_Verba SET ID_Status_Solicitacao_Verba = ? WHERE ID_Solicitacao_Verba = ?"
                                   " AND ID_Status_Solicitacao_Verba IN (?, ?)"),
                    {Value(pendente ? vx::domain::Status_Solicitacao_Verba::Aprovada : vx::domain::Status_Solicitacao_Verba::Paga), s[0],
                     Value(vx::domain::Status_Solicitacao_Verba::Aprovada), Value(vx::domain::Status_Solicitacao_Verba::Paga)});
    }
}

// The title links of a movement with the kind of their line.
OpenResult titulosDoMovimento(CommandContext &ctx, qint64 movimento)
{
    // Line numbers repeat from one movement to the next, so the join needs both movement and line.
    // There is one row per link: a title with separate lines for principal, interest and fine
    // comes back three times and is posted three times, each time with that link's values, so an
    // amount must stand on one link only.
    return ctx.query(QStringLiteral("SELECT X.ID_Titulo, I.ID_Tipo_Movimento_Item, X.Titulo_Valor_Pago, X.Juros_Valor_Pago, X.Multa_Valor_Pago"
                                    " FROM FI_Movimento_Item_Titulo X JOIN FI_Movimento_Item I ON I.ID_Movimento = X.ID_Movimento"
                                    " AND I.ID_Movimento_Item = X.ID_Movimento_Item WHERE X.ID_Movimento = ? ORDER BY X.ID_Movimento_Item, X.ID_Titulo"),
                     {Value(movimento)});
}

// Posts an open movement. The header passed in must have been read in the same transaction, since
// its status is the only guard against posting the same lines twice.
void finalizar(CommandContext &ctx, qint64 movimento, const Cabecalho &c)
{
    if (c.status != StatusMov::Nao_Finalizado)
        ctx.refuse(QStringLiteral("Somente é permitido finalizar Movimentos Não Finalizados!"));
    if (c.tipo == vx::domain::Tipo_Movimento::Baixa_Manual || c.tipo == vx::domain::Tipo_Movimento::Tesouraria) {
        // These two types need equal sides: a debit of 150 passes against credits of 100 and 50. A
        // movement without lines sums to null, read as zero, and is refused because the total must
        // be above zero. Other types skip the test and may be finalised with one side only.
        const OpenResult somas = ctx.query(QStringLiteral("SELECT SUM(COALESCE(Valor_Debito, 0)), SUM(COALESCE(Valor_Credito, 0)) FROM FI_Movimento_Item"
                                                          " WHERE ID_Movimento = ?"),
                                           {Value(movimento)});
        const Decimal debitos = somas.rows.empty() ? Decimal() : decimalOuZero(somas.rows[0][0]);
        const Decimal creditos = somas.rows.empty() ? Decimal() : decimalOuZero(somas.rows[0][1]);
        if (debitos.round(2) != creditos.round(2) || debitos.round(2).sign() <= 0)
            ctx.refuse(QStringLiteral("O Movimento não pode ser finalizado: o Total Lançado e o Total Recebido não conferem!"));
    }
    for (const Row &t : titulosDoMovimento(ctx, movimento).rows) {
        const qint64 titulo = inteiroOuZero(t[0]);
        // A title the movement brings in is not paid by it, only released: it goes from inside a
        // movement to active with its balances untouched. The status in the condition makes a
        // second link to the same title change nothing.
        if (incluiTitulo(inteiroOuZero(t[1])))
            ctx.execute(QStringLiteral("UPDATE FI_Titulo SET ID_Status_Titulo = ? WHERE ID_Titulo = ? AND ID_Status_Titulo = ?"),
                        {Value(StatusTit::Ativo), Value(titulo), Value(StatusTit::Em_Movimento)});
        else
            postarTitulo(ctx, titulo, decimalOuZero(t[2]), decimalOuZero(t[3]), decimalOuZero(t[4]), 1);
    }
    // Needed even when the movement has titles, since other lines of it may carry funding
    // requests; without any such links it changes nothing.
    postarSolicitacoes(ctx, movimento, 1);
    // The status must be stored before the balances are rebuilt. The rebuild reads finalised
    // movements only, so in the opposite order this movement's own lines would be left out of its
    // accounts.
    ctx.execute(QStringLiteral("UPDATE FI_Movimento SET ID_Status_Movimento = ? WHERE ID_Movimento = ?"), {Value(StatusMov::Finalizado), Value(movimento)});
    recalcularSaldosDoMovimento(ctx.db(), movimento);
}

// "inserir_movimento_financeiro": without "id_movimento" (or 0) a new open movement of the
// session's company, its type, date and remark; each "item" becomes the movement's next line
// with its nested title, funding request or detail. "finalizar" "S" posts it at once.
QString inserirMovimentoFinanceiro(CommandContext &ctx)
{
    // Company and user are settled before the transaction starts, so whatever these calls throw
    // does not pass through comRetorno's catch.
    const qint64 empresa = ctx.companyArg(QStringLiteral("id_empresa"));
    const qint64 usuario = ctx.actingUser(QStringLiteral("id_resp_inclusao"));
    return comRetorno(ctx, [&]() -> QString {
        qint64 movimento = ctx.optionalWhole(QStringLiteral("id_movimento")).value_or(0);
        if (movimento <= 0) {
            const qint64 tipo = ctx.whole(QStringLiteral("tipo_movimento"));
            // An account's opening balance: a finalised movement of type 1, kept to those who
            // change the accounts register.
            if (tipo == 1 && ctx.text(QStringLiteral("finalizar")).trimmed().toUpper() == QLatin1String("S") && !ctx.holds(118))
                ctx.refuse(QStringLiteral("Usuário sem permissão para efetuar modificações no Cadastro de Contas"));
            // Expenses and charges posted from an account's statement: a treasury movement
            // finalised at once, kept to those who post them.
            if (tipo == vx::domain::Tipo_Movimento::Tesouraria && ctx.text(QStringLiteral("finalizar")).trimmed().toUpper() == QLatin1String("S")
                && !ctx.holds(vx::domain::Comportamento::Lancamento_Despesas_e_Taxas))
                ctx.refuse(QStringLiteral("Usuário não tem permissão para efetuar Lançamento de Despesas e Taxas"));
            if (!ctx.exists(QStringLiteral("SELECT COUNT(*) FROM FI_Tipo_Movimento WHERE ID_Tipo_Movimento = ?"), {Value(tipo)}))
                ctx.refuseValue(QStringLiteral("tipo_movimento"));
            const QDateTime agora = ctx.serverNow();
            // Without a date in the request, the movement takes the server's day from the same
            // instant as the inclusion time, so the two cannot fall on different sides of
            // midnight.
            const QDate dia = ctx.optionalDate(QStringLiteral("data_do_movimento")).value_or(agora).date();
            // The header is created open even when the request asks for finalising, because
            // finalizar accepts only an open movement and has to find the lines already stored.
            movimento = inserirCabecalhoDoMovimento(ctx, empresa, tipo, agora, usuario, ctx.text(QStringLiteral("observacao")).trimmed(),
                                                    StatusMov::Nao_Finalizado, dia);
        } else if (lerCabecalho(ctx, movimento).status != StatusMov::Nao_Finalizado) {
            ctx.refuse(kMovNaoFinalizado);
        }
        for (QDomElement item = ctx.root().firstChildElement(QStringLiteral("item")); !item.isNull();
             item = item.nextSiblingElement(QStringLiteral("item")))
            inserirLinha(ctx, movimento, empresa, item);
        // The header is read again because, for a new movement, nothing has loaded it yet;
        // finalizar needs its stored status and type.
        if (ctx.text(QStringLiteral("finalizar")).trimmed().toUpper() == QLatin1String("S"))
            finalizar(ctx, movimento, lerCabecalho(ctx, movimento));
        return ctx.reply().add(QStringLiteral("id_movimento"), movimento);
    });
}

// "excluir_movimento_financeiro": the named lines of an open movement, with what they carry.
QString excluirMovimentoFinanceiro(CommandContext &ctx)
{
    const qint64 movimento = ctx.whole(QStringLiteral("id_movimento"));
    return comRetorno(ctx, [&]() -> QString {
        if (lerCabecalho(ctx, movimento).status != StatusMov::Nao_Finalizado)
            ctx.refuse(kMovNaoFinalizado);
        for (QDomElement item = ctx.root().firstChildElement(QStringLiteral("item")); !item.isNull();
             item = item.nextSiblingElement(QStringLiteral("item"))) {
            // The line's number is required in each item. It is kept as a Value because it goes
            // unchanged into the queries and the delete below.
            const Value linha(inteiro(ctx, item, "id_movimento_item"));
            // A title the line brought in (still status 4) exists only through it: it goes too.
            OpenResult trazidos;
            // The titles are listed before the line is deleted, because the links that tell which
            // titles it brought in do not outlive it. For kinds that only settle titles the list
            // stays empty and no title is deleted.
            if (incluiTitulo(inteiroOuZero(ctx.scalar(QStringLiteral("SELECT ID_Tipo_Movimento_Item FROM FI_Movimento_Item"
                                                                     " WHERE ID_Movimento = ? AND ID_Movimento_Item = ?"),
                                                      {Value(movimento), linha}))))
                trazidos = ctx.query(QStringLiteral("SELECT X.ID_Titulo FROM FI_Movimento_Item_Titulo X JOIN FI_Titulo T ON T.ID_Titulo = X.ID_Titulo"
                                                    " WHERE X.ID_Movimento = ? AND X.ID_Movimento_Item = ? AND T.ID_Status_Titulo = ?"),
                                     {Value(movimento), linha, Value(StatusTit::Em_Movimento)});
            ctx.deleteRows(QStringLiteral("FI_Movimento_Item"), {QStringLiteral("ID_Movimento"), QStringLiteral("ID_Movimento_Item")},
                           {Value(movimento), linha});
            // The NOT EXISTS keeps a title that another line still refers to. If two lines link
            // it, removing the first leaves it in place and removing the second deletes it. The
            // status is tested again in the delete, so a title that has become active is not
            // touched.
            for (const Row &t : trazidos.rows)
                ctx.execute(QStringLiteral("DELETE FROM FI_Titulo WHERE ID_Titulo = ? AND ID_Status_Titulo = ?"
                                           " AND NOT EXISTS (SELECT 1 FROM FI_Movimento_Item_Titulo X WHERE X.ID_Titulo = FI_Titulo.ID_Titulo)"),
                            {t[0], Value(StatusTit::Em_Movimento)});
        }
        return {};
    });
}

// "finalizar_movimento_financeiro": posts an open movement of the company; a write-off or
// treasury movement only when its debits and credits balance above zero.
QString finalizarMovimentoFinanceiro(CommandContext &ctx)
{
    const qint64 movimento = ctx.whole(QStringLiteral("id_movimento"));
    ctx.companyArg(QStringLiteral("id_empresa"));
    return comRetorno(ctx, [&]() -> QString {
        // The header is read inside the transaction, so the status that finalizar tests belongs to
        // the same unit of work as the posting.
        finalizar(ctx, movimento, lerCabecalho(ctx, movimento));
        return {};
    });
}

// "cancelar_movimento_financeiro": a finalised movement not reversed yet, none of whose titles a
// later finalised movement moved, is undone by a reversing movement of its type (finalised,
// today, each line's sides swapped, each title link negated); the titles it brought in are
// cancelled. The original keeps who, when, why and the reversing movement's number.
QString cancelarMovimentoFinanceiro(CommandContext &ctx)
{
    const qint64 movimento = ctx.whole(QStringLiteral("id_movimento"));
    const qint64 usuario = ctx.actingUser(QStringLiteral("id_resp_cancelamento"));
    const QString motivo = ctx.text(QStringLiteral("motivo_cancelamento")).trimmed();
    return comRetorno(ctx, [&]() -> QString {
        const Cabecalho c = lerCabecalho(ctx, movimento);
        // The right is asked for the movement's own company, which is known only from the header;
        // that is why the header is read before the permission is tested.
        if (!ctx.holds(vx::domain::Comportamento::Cancelar_Movimento_Finalizado, c.empresa))
            ctx.refuse(QStringLiteral("Você não tem Permissão para Cancelar um Movimento já Finalizado"));
        // A cancelled movement keeps its finalised status, so the status alone does not tell
        // whether it can be cancelled. The stored number of its reversing movement is what stops a
        // second cancellation, which would give the paid amounts back twice.
        if (c.status != StatusMov::Finalizado || inteiroOuZero(c.cancelamento) > 0)
            ctx.refuse(QStringLiteral("Somente é permitido cancelar Movimentos Finalizados que não foram cancelados!"));
        if (motivo.isEmpty())
            ctx.refuse(QStringLiteral("Deve ser Informado o Motivo do Cancelamento do Movimento!"));
        // Later means a higher movement number, not a later date, as a movement may be dated back.
        // Movement 10 is refused if movement 12 is finalised and shares a title with it; an open
        // 12 does not block, since it has not moved any balance yet.
        if (ctx.exists(QStringLiteral("SELECT COUNT(*) FROM FI_Movimento_Item_Titulo X JOIN FI_Movimento_Item_Titulo Y ON Y.ID_Titulo = X.ID_Titulo"
                                      " JOIN FI_Movimento M ON M.ID_Movimento = Y.ID_Movimento"
                                      " WHERE X.ID_Movimento = ? AND Y.ID_Movimento > ? AND M.ID_Status_Movimento = ?"),
                       {Value(movimento), Value(movimento), Value(StatusMov::Finalizado)}))
            ctx.refuse(QStringLiteral("Não é possível cancelar este Movimento: seus Títulos foram movimentados posteriormente!"));
        const QDateTime agora = ctx.serverNow();
        // The reversing header is written as finalised straight away and does not go through
        // finalizar. Its effects are applied below from the original's links, and finalizar would
        // post them a second time.
        const qint64 reverso = inserirCabecalhoDoMovimento(ctx, c.empresa, c.tipo, agora, usuario,
                                                           QStringLiteral("Cancelamento do Movimento %1").arg(movimento), StatusMov::Finalizado,
                                                           agora.date());
        // A credit of 80 becomes a debit of 80 on the same account, so the two movements cancel
        // out in its balance. The line numbers are kept, so the title links copied next find their
        // lines under the new movement.
        ctx.execute(QStringLiteral("INSERT INTO FI_Movimento_Item (ID_Movimento, ID_Movimento_Item, ID_Tipo_Movimento_Item, ID_Empresa, ID_Conta,"
                                   " Valor_Credito, Valor_Debito) SELECT ?, ID_Movimento_Item, ID_Tipo_Movimento_Item, ID_Empresa, ID_Conta,"
                                   " Valor_Debito, Valor_Credito FROM FI_Movimento_Item WHERE ID_Movimento = ?"),
                    {Value(reverso), Value(movimento)});
        // The negated links are a record of the reversal and are not posted. The loop below works
        // from the original's links with sign -1; posting these as well would raise each balance
        // twice.
        ctx.execute(QStringLiteral("INSERT INTO FI_Movimento_Item_Titulo (ID_Movimento, ID_Movimento_Item, ID_Titulo, Titulo_Valor_Pago,"
                                   " Juros_Valor_Pago, Multa_Valor_Pago, Abatimento_Valor) SELECT ?, ID_Movimento_Item, ID_Titulo,"
                                   " -Titulo_Valor_Pago, -Juros_Valor_Pago, -Multa_Valor_Pago, -Abatimento_Valor"
                                   " FROM FI_Movimento_Item_Titulo WHERE ID_Movimento = ?"),
                    {Value(reverso), Value(movimento)});
        // Goes through the original movement's links, not the new ones. Settled titles get back
        // what was paid, while a title the movement brought in is cancelled with its balances left
        // as they are; the test for later movements has already ruled out a finalised,
        // higher-numbered one on it.
        for (const Row &t : titulosDoMovimento(ctx, movimento).rows) {
            const qint64 titulo = inteiroOuZero(t[0]);
            if (incluiTitulo(inteiroOuZero(t[1])))
                ctx.execute(QStringLiteral("UPDATE FI_Titulo SET ID_Status_Titulo = ? WHERE ID_Titulo = ?"), {Value(StatusTit::Cancelado), Value(titulo)});
            else
                postarTitulo(ctx, titulo, decimalOuZero(t[2]), decimalOuZero(t[3]), decimalOuZero(t[4]), -1);
        }
        postarSolicitacoes(ctx, movimento, -1);
        // Only the reversing movement's day and those after it are rebuilt. The original stays
        // finalised and goes on counting on its own day, so the balances of the days before the
        // cancellation do not change.
        recalcularSaldosDoMovimento(ctx.db(), reverso);
        // Written on the original, and last, because it needs the reversing movement's number. The
        // reason is cut to 200 characters.
        ctx.execute(QStringLiteral("UPDATE FI_Movimento SET ID_Resp_Cancelamento = ?, Data_Cancelamento = ?, Motivo_Cancelamento = ?,"
                                   " ID_Movimento_Cancelamento = ? WHERE ID_Movimento = ?"),
                    {Value(usuario), dateTimeValue(agora), Value(motivo.left(200)), Value(reverso), Value(movimento)});
        return ctx.reply().add(QStringLiteral("id_movimento_cancelamento"), reverso);
    });
}

// "update_fi_movimento_item_titulo": what is paid of one title of an open movement. Each of the
// title's lines in it (the principal on the title's account, interest on 4/5, fine on 6/7)
// takes its new amount, the link its paid value. Never above the title's open balances; in a
// reactivation (29: negative values) never below the negated amounts settled on it.
QString atualizarItemTitulo(CommandContext &ctx)
{
    const qint64 movimento = ctx.whole(QStringLiteral("id_movimento"));
    const qint64 titulo = ctx.whole(QStringLiteral("id_titulo"));
    return comRetorno(ctx, [&]() -> QString {
        const Cabecalho c = lerCabecalho(ctx, movimento);
        if (c.status != StatusMov::Nao_Finalizado)
            ctx.refuse(kMovNaoFinalizado);
        // A title can have several lines in one movement, one for each part paid. The account
        // comes along because it is what tells the parts apart further down.
        const OpenResult linhas = ctx.query(QStringLiteral("SELECT I.ID_Movimento_Item, I.ID_Tipo_Movimento_Item, I.ID_Conta FROM FI_Movimento_Item_Titulo X"
                                                           " JOIN FI_Movimento_Item I ON I.ID_Movimento = X.ID_Movimento AND I.ID_Movimento_Item = X.ID_Movimento_Item"
                                                           " WHERE X.ID_Movimento = ? AND X.ID_Titulo = ? ORDER BY I.ID_Movimento_Item"),
                                            {Value(movimento), Value(titulo)});
        if (linhas.rows.empty())
            ctx.refuse(QStringLiteral("O Título %1 não pertence ao Movimento %2!").arg(titulo).arg(movimento));
        // The first line's kind stands for all of the title's lines, and it decides the sign rule
        // and the side of the account for the whole change.
        const qint64 kind = inteiroOuZero(linhas.rows[0][1]);
        if (incluiTitulo(kind))
            ctx.refuse(QStringLiteral("Os valores de um Título incluído no Movimento não são alterados por aqui!"));
        // The limits below come from these balances, so the title is read through queryLocking.
        // The order of the columns matters: value and balance come in pairs for principal,
        // interest and fine, and the loop addresses them by position.
        const OpenResult t = ctx.queryLocking(QStringLiteral("SELECT Titulo_Valor, Titulo_Saldo, Juros_Valor, Juros_Saldo, Multa_Valor, Multa_Saldo,"
                                                             " ID_Empresa FROM FI_Titulo WHERE ID_Titulo = ?"),
                                              {Value(titulo)});
        if (t.rows.empty() || !ctx.inCompany(t.rows[0][6]))
            ctx.refuse(QStringLiteral("Título %1 não encontrado nesta empresa.").arg(titulo));
        const Row &r = t.rows[0];
        const bool reativacao = kind == Kind::Reativacao_Titulos_a_Receber;
        // The movement's type and the line's kind together tell whether the settlement stands on
        // the credit side. That choice also selects which interest and fine accounts mark those
        // lines.
        const bool credito = vx::domain::Baixa_de_Titulo_a_Credito(int(c.tipo), int(kind));
        // One part of the payment: the request element and link column it uses, its new amount and
        // limit, the account that identifies its line, and the messages for an amount outside the
        // limits.
        struct Parte {
            const char *elemento, *coluna;
            Decimal novo, limite;
            qint64 conta;
            const char *acima, *abaixo;
        };
        // The order is fixed by the query above: entry i uses columns 2i and 2i + 1, so interest,
        // entry 1, reads columns 2 and 3. The principal has no account of its own here; its 0 is
        // not compared, because it is what remains when the other two do not match.
        Parte partes[] = {
            {"titulo_valor_pago", "Titulo_Valor_Pago", {}, {}, 0, "O Valor Pago não pode ser maior do que o Saldo Atual do Título!",
             "O Valor Pago não pode ser menor do que o valor baixado no Título quando da entrada dos Cheques à Receber!"},
            {"juros_valor_pago", "Juros_Valor_Pago", {}, {}, vx::domain::Conta_de_Juros(credito),
             "O Valor de Juros Pago não pode ser maior do que o Saldo Atual de Juros do Título!",
             "O Valor de Juros Pago não pode ser menor do que o valor baixado no Título quando da entrada dos Cheques à Receber!"},
            {"multa_valor_pago", "Multa_Valor_Pago", {}, {}, vx::domain::Conta_de_Multa(credito),
             "O Valor de Multa Pago não pode ser maior do que o Saldo Atual de Multa do Título!",
             "O Valor de Multa Pago  não pode ser menor do que o valor baixado no Título quando da entrada dos Cheques à Receber!"},
        };
        for (std::size_t i = 0; i < 3; ++i) {
            Parte &p = partes[i];
            // A part missing from the request counts as zero and is written as zero, so a caller
            // that changes only the interest must send the principal and the fine again.
            p.novo = valor(ctx, ctx.root(), p.elemento).value_or(Decimal());
            // In a reactivation the floor is what was settled of the part, negated.
            p.limite = reativacao ? decimalOuZero(r[2 * i + 1]) - decimalOuZero(r[2 * i]) : decimalOuZero(r[2 * i + 1]);
            // For a title of 100 with 40 still open, an ordinary payment may be from 0 to 40. In a
            // reactivation the floor is 40 - 100 = -60, so -60 passes, while -61 and any positive
            // value are refused. Both sides are rounded to cents before they are compared.
            if (reativacao ? (p.novo.round(2) > Decimal() || p.novo.round(2) < p.limite.round(2))
                           : (p.novo.round(2) < Decimal() || p.novo.round(2) > p.limite.round(2)))
                ctx.refuse(QString::fromUtf8(reativacao ? p.abaixo : p.acima));
        }
        for (const Row &l : linhas.rows) {
            const qint64 conta = inteiroOuZero(l[2]);
            // The line's account decides which part it carries: the interest account, the fine
            // account, and for any other account the principal, which is booked on an account that
            // varies from title to title.
            const Parte &p = conta == partes[1].conta ? partes[1] : conta == partes[2].conta ? partes[2] : partes[0];
            const Decimal montante = reativacao ? -p.novo : p.novo;
            // The line holds a positive amount even in a reactivation, where -60 on the link
            // becomes 60 on the line. A column name cannot be bound as a parameter, so it is put
            // into the text, chosen from two fixed names.
            ctx.execute(QStringLiteral("UPDATE FI_Movimento_Item SET %1 = ? WHERE ID_Movimento = ? AND ID_Movimento_Item = ?")
                            .arg(credito ? QStringLiteral("Valor_Credito") : QStringLiteral("Valor_Debito")),
                        {valorFinanceiro(montante), Value(movimento), l[0]});
            // Only the column of this line's own part is written on its link. Posting adds up all
            // links of a title, so writing the three values on every link would pay each part
            // several times.
            ctx.execute(QStringLiteral("UPDATE FI_Movimento_Item_Titulo SET %1 = ? WHERE ID_Movimento = ? AND ID_Movimento_Item = ? AND ID_Titulo = ?")
                            .arg(QLatin1String(p.coluna)),
                        {valorFinanceiro(p.novo), Value(movimento), l[0], Value(titulo)});
        }
        return {};
    });
}

// The header as the windows write it through the provider: a new one open, of its user, not
// integrated; only an open one is changed or deleted (its lines go with it), and never in its
// status, integration or cancellation columns.
void verificarMovimento(Database &db, const DeltaRow &d)
{
    // A session without an entity number is the server working for itself and is not held to the
    // rules for windows.
    const RequestSession &s = requestSession();
    if (!s.entidade)
        return; // the server's own call
    // The columns refused on a change. An insert has a shorter list of its own, because there the
    // status and the integration flag may be sent, provided they hold the starting values.
    const std::initializer_list<const char *> doServidor = {"ID_Status_Movimento", "Integrado_para_Contabilidade", "ID_Resp_Cancelamento",
                                                           "Data_Cancelamento", "Motivo_Cancelamento", "ID_Movimento_Cancelamento"};
    if (d.action == DeltaAction::Insert) {
        // The status has to be sent: left out, it reads as 0, which is not the open status 1, and
        // the insert is refused.
        if (inteiroOuZero(columnValue(d.values, "ID_Status_Movimento")) != StatusMov::Nao_Finalizado)
            throw DatabaseError(QStringLiteral("Um novo Movimento é incluído Não Finalizado."));
        if (inteiroOuZero(columnValue(d.values, "ID_Resp_Inclusao")) != s.entidade)
            throw DatabaseError(QStringLiteral("O Movimento é incluído em nome do próprio usuário."));
        // The flag may be left out, but if sent it must be "N".
        const Value *integrado = columnValue(d.values, "Integrado_para_Contabilidade");
        if (integrado && integrado->toString().trimmed() != QLatin1String("N"))
            throw DatabaseError(QStringLiteral("O campo Integrado_para_Contabilidade do Movimento é gravado somente pelo servidor."));
        refuseServerColumns(d, {"ID_Resp_Cancelamento", "Data_Cancelamento", "Motivo_Cancelamento", "ID_Movimento_Cancelamento"},
                            QStringLiteral("do Movimento"));
        return;
    }
    // The key comes from the row's original values, so a new number written in the same change
    // cannot lead the check to a different movement.
    const Value *id = columnValue(d.original, "ID_Movimento");
    if (!id)
        return; // the apply refuses a row without its key
    // The status is taken from the table and not from the delta, since the window may still hold
    // the movement as open after someone else has finalised it.
    const OpenResult atual = db.query(QStringLiteral("SELECT ID_Status_Movimento FROM FI_Movimento WHERE ID_Movimento = ?"), {}, {*id});
    if (atual.rows.empty())
        return; // the apply reports the row as not found
    const bool aberto = inteiroOuZero(atual.rows[0][0]) == StatusMov::Nao_Finalizado;
    if (d.action == DeltaAction::Delete) {
        if (!aberto)
            throw DatabaseError(QStringLiteral("Somente é Permitida a Exclusão de Movimentos que estejam Não Finalizados!"));
        return;
    }
    // A change that writes no column has nothing to protect, so it passes even on a finalised
    // movement.
    if (writtenColumns(d).isEmpty())
        return;
    if (!aberto)
        throw DatabaseError(QStringLiteral("Somente é Permitida a Alteração de Movimentos que estejam Não Finalizados!"));
    refuseServerColumns(d, doServidor, QStringLiteral("do Movimento"));
    // Number, company, type and author are fixed once the header exists, even while it is open.
    // The movement's date and the remark are in neither list, so they can still be changed until
    // it is finalised.
    refuseServerColumns(d, {"ID_Movimento", "ID_Empresa", "ID_Tipo_Movimento", "ID_Resp_Inclusao"}, QStringLiteral("do Movimento"));
}

} // namespace movimento_financeiro
} // namespace

// ---- The daily balances of the accounts

namespace {

// Keeps the first ten characters, so a time after the day is ignored. Text of another form gives
// an invalid date, and both callers have a branch for that.
QDate diaDe(const Value &v)
{
    return QDate::fromString(v.toString().trimmed().left(10), QStringLiteral("yyyy-MM-dd"));
}

} // namespace

// Rebuilds the account's daily rows from `desde` onwards instead of adjusting them, so a second
// run gives the same result and a movement dated back is carried through all later days. Rows
// before `desde` are the starting point and are not changed.
void recalcularSaldosDaConta(Database &db, qint64 empresa, qint64 conta, const QDate &desde)
{
    const Value inicio = dateTimeValue(QDateTime(desde, QTime(0, 0)));
    // In descending order the first row is the latest day before the start, and its closing
    // balance opens the rebuild. An account with no earlier row starts from zero.
    const OpenResult anterior = db.query(QStringLiteral("SELECT Saldo_na_Data FROM FI_Conta_Saldo WHERE ID_Empresa = ? AND ID_Conta = ? AND Data < ?"
                                                        " ORDER BY Data DESC"),
                                         {}, {Value(empresa), Value(conta), inicio});
    Decimal saldo = anterior.rows.empty() ? Decimal() : decimalOuZero(anterior.rows[0][0]);
    const OpenResult linhas = db.query(QStringLiteral("SELECT M.Data_do_Movimento, I.Valor_Credito, I.Valor_Debito FROM FI_Movimento_Item I"
                                                      " JOIN FI_Movimento M ON M.ID_Movimento = I.ID_Movimento"
                                                      " WHERE I.ID_Empresa = ? AND I.ID_Conta = ? AND M.ID_Status_Movimento = ? AND M.Data_do_Movimento >= ?"
                                                      " ORDER BY M.Data_do_Movimento"),
                                       {}, {Value(empresa), Value(conta), Value(vx::domain::Status_Movimento::Finalizado), inicio});
    // Adds up all lines of a day and keeps the days in date order. The running balance below
    // depends on that order, since each day opens with the balance the one before it closed with.
    std::map<QDate, Decimal> porDia;
    for (const Row &l : linhas.rows)
        if (const QDate dia = diaDe(l[0]); dia.isValid())
            porDia[dia] += decimalOuZero(l[1]) - decimalOuZero(l[2]);
    // The old rows go before the new ones are written, which avoids a second row for a day and
    // also clears days that no longer have a finalised movement.
    db.execute(QStringLiteral("DELETE FROM FI_Conta_Saldo WHERE ID_Empresa = ? AND ID_Conta = ? AND Data >= ?"), {Value(empresa), Value(conta), inicio});
    // From an opening 100, a first day with credit 50 and debit 20 gets the row 100 to 130, and a
    // next day with debit 30 gets 130 to 100. Days without movement get no row, so a day's balance
    // is that of the latest row up to it.
    for (const auto &[dia, movimento] : porDia) {
        const Decimal fim = saldo + movimento;
        db.execute(QStringLiteral("INSERT INTO FI_Conta_Saldo (ID_Empresa, ID_Conta, Data, Saldo_Anterior, Saldo_na_Data) VALUES (?, ?, ?, ?, ?)"),
                   {Value(empresa), Value(conta), dateTimeValue(QDateTime(dia, QTime(0, 0))), valorFinanceiro(saldo), valorFinanceiro(fim)});
        saldo = fim;
    }
    // The current balance is the close of the last day written, even if that day lies ahead. With
    // no movement since the start, it falls back to the earlier balance.
    db.execute(QStringLiteral("UPDATE FI_Conta SET Saldo_Atual = ? WHERE ID_Empresa = ? AND ID_Conta = ?"),
               {valorFinanceiro(saldo), Value(empresa), Value(conta)});
}

// Rebuilds every account the movement touches, from the movement's day on. It must run after the
// lines and the finalised status are stored, because the rebuild reads both from the tables.
void recalcularSaldosDoMovimento(Database &db, qint64 movimento)
{
    const OpenResult m = db.query(QStringLiteral("SELECT Data_do_Movimento FROM FI_Movimento WHERE ID_Movimento = ?"), {}, {Value(movimento)});
    if (m.rows.empty())
        return;
    // A movement without a date (none is written so) moves the balances from their start.
    QDate dia = diaDe(m.rows[0][0]);
    if (!dia.isValid())
        dia = QDate(1900, 1, 1);
    // Each account is taken once however many lines it has, since one rebuild already covers all
    // of its lines.
    const OpenResult contas = db.query(QStringLiteral("SELECT DISTINCT ID_Empresa, ID_Conta FROM FI_Movimento_Item WHERE ID_Movimento = ?"), {},
                                       {Value(movimento)});
    for (const Row &c : contas.rows)
        recalcularSaldosDaConta(db, inteiroOuZero(c[0]), inteiroOuZero(c[1]), dia);
}

// Writes and posts a movement in one call. It opens no transaction and catches no refusal, so the
// caller must already be inside one and let the exception through for a refused entry to undo the
// header and the earlier lines.
qint64 lancarMovimentoFinalizado(CommandContext &ctx, qint64 empresa, qint64 tipo, const QDate &dia, qint64 usuario, const QString &observacao,
                                 const std::vector<Lancamento> &linhas)
{
    using namespace movimento_financeiro;
    // Starts open because finalizar, called at the end, refuses a header with any other status.
    const qint64 movimento = inserirCabecalhoDoMovimento(ctx, empresa, tipo, ctx.serverNow(), usuario, observacao, StatusMov::Nao_Finalizado, dia);
    for (const Lancamento &l : linhas) {
        const qint64 linha = gravarLinha(ctx, movimento, l.tipoItem, l.empresaConta, l.conta, l.credito, l.debito);
        // Entries with no title move only their account. For those with one, the whole payment
        // goes to the principal: interest and fine are linked as zero, so posting leaves these two
        // balances alone.
        if (l.titulo > 0)
            gravarVinculoTitulo(ctx, movimento, linha, l.titulo, l.tituloValorPago, Decimal(), Decimal());
    }
    // The header is read back so that finalizar works from the stored type and status. For types
    // that need equal sides, the entries handed in must therefore balance as a whole.
    finalizar(ctx, movimento, lerCabecalho(ctx, movimento));
    return movimento;
}

// Ties the request names to their handlers and puts the header's row check on its table. The names
// are the ones requests carry, so they must stay the same when a handler is renamed.
void registerCommands_Financeiro_Movimentos(ServerCore &core)
{
    using namespace movimento_financeiro;
    core.commands().add(QStringLiteral("SFI"), QStringLiteral("inserir_movimento_financeiro"), inserirMovimentoFinanceiro);
    core.commands().add(QStringLiteral("SFI"), QStringLiteral("excluir_movimento_financeiro"), excluirMovimentoFinanceiro);
    core.commands().add(QStringLiteral("SFI"), QStringLiteral("finalizar_movimento_financeiro"), finalizarMovimentoFinanceiro);
    core.commands().add(QStringLiteral("SFI"), QStringLiteral("cancelar_movimento_financeiro"), cancelarMovimentoFinanceiro);
    core.commands().add(QStringLiteral("SFI"), QStringLiteral("update_fi_movimento_item_titulo"), atualizarItemTitulo);
    core.addRowCheck(QStringLiteral("FI_Movimento"), verificarMovimento);
}

} // namespace vx::server
