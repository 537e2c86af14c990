// The bank return commands: "inserir_fi_bordero_retorno" stores the lines a bank's return file
// brought as items read (status 1) of their user, "processar_fi_bordero_retorno" does what each
// item's instruction asks of its title and "excluir_fi_bordero_retorno" drops read items.

#include "server/commands/Financeiro.h"
#include "server/core/ServerCore.h"

#include "domain/Codes.h"

#include <QDomElement>

namespace vx::server {

namespace {

namespace Instrucao = vx::domain::Instrucao_Bancaria;
namespace StatusRet = vx::domain::Status_Retorno_Bordero;
namespace StatusTit = vx::domain::Status_Titulo;

// An absent child gives a null element whose text is empty, so a missing tag, an empty one and one
// of blanks all read as "". No caller here can tell them apart with this function.
QString filhoDe(const QDomElement &e, const char *nome)
{
    return e.firstChildElement(QString::fromLatin1(nome)).text().trimmed();
}

// Takes only the direct "item" children of the request's root, in document order, which the three
// commands below keep as their working order. No item gives an empty list, and the command then
// does nothing.
std::vector<QDomElement> itensDe(CommandContext &ctx)
{
    std::vector<QDomElement> itens;
    for (QDomElement i = ctx.root().firstChildElement(QStringLiteral("item")); !i.isNull(); i = i.nextSiblingElement(QStringLiteral("item")))
        itens.push_back(i);
    return itens;
}

// A whole number the bank wrote (blank: 0).
qint64 numeroDoBanco(CommandContext &ctx, const QDomElement &e, const char *nome)
{
    const QString texto = filhoDe(e, nome);
    // Blank is settled before the conversion because toLongLong fails on an empty text, which
    // would turn an optional field into a refusal.
    if (texto.isEmpty())
        return 0;
    bool ok = false;
    // The whole text must be a number: "000123" gives 123, while "12,50" or "12A" leaves ok false
    // and refuses the command, not just the field.
    const qint64 n = texto.toLongLong(&ok);
    if (!ok)
        ctx.refuse(QStringLiteral("Valor inválido em \"%1\": \"%2\".").arg(QLatin1String(nome), texto));
    return n;
}

// An amount with two implied decimals ("0000000123456" is 1.234,56).
Value valorDoBanco(CommandContext &ctx, const QDomElement &e, const char *nome)
{
    // The scale is fixed at two, so "150" is 1,50 and not 150. A blank field passes through as 0
    // and becomes a zero amount, unlike a blank date, which stays null.
    return valorFinanceiro(Decimal::fromMantissa(numeroDoBanco(ctx, e, nome), 2));
}

// A date as DDMMYY or DDMMYYYY; zeros or blanks are none.
Value dataDoBanco(CommandContext &ctx, const QDomElement &e, const char *nome)
{
    const QString texto = filhoDe(e, nome);
    // Files fill an unused date with zeros. "000000" and "00000000" must leave here as null, since
    // neither is a valid date and both would be refused below.
    if (texto.isEmpty() || texto.count(QLatin1Char('0')) == texto.size())
        return {};
    QDate d;
    if (texto.size() == 6) {
        d = QDate::fromString(texto, QStringLiteral("ddMMyy"));
        // Qt reads a two-digit year as 19yy, so years before 1980 move on a century: "150324"
        // parses as 1924 and becomes 2024, while "150385" stays 1985. The window is therefore 1980
        // to 2079.
        if (d.isValid() && d.year() < 1980)
            d = d.addYears(100);
    } else if (texto.size() == 8) {
        d = QDate::fromString(texto, QStringLiteral("ddMMyyyy"));
    }
    // A text of any length other than 6 or 8 never set d, so it is refused here together with
    // impossible days such as "320124".
    if (!d.isValid())
        ctx.refuse(QStringLiteral("Valor inválido em \"%1\": \"%2\".").arg(QLatin1String(nome), texto));
    // The time is fixed at midnight so that the same date in a second reading gives the same
    // value, which jaGravado compares for equality.
    return dateTimeValue(QDateTime(d, QTime(0, 0)));
}

// The item's user: the session's own; a session may store no other's.
qint64 usuarioDoItem(CommandContext &ctx, const QDomElement &item)
{
    const qint64 usuario = numeroDoBanco(ctx, item, "id_resp_retorno");
    // A blank id_resp_retorno reads as 0 and so is refused too when there is a session. Without a
    // session the id in the item is taken as it comes.
    if (ctx.hasSession() && usuario != ctx.user())
        ctx.refuse(QStringLiteral("Os itens do retorno devem ser do usuário da sessão."));
    return ctx.hasSession() ? ctx.user() : usuario;
}

// The return instruction (kind 2) whose code at the bank begins with the occurrence.
Value instrucaoDaOcorrencia(CommandContext &ctx, qint64 banco, const QString &ocorrencia)
{
    // Every text starts with an empty one, so without this exit a line with no occurrence would
    // take the bank's first instruction.
    if (ocorrencia.isEmpty())
        return {};
    // The order by id decides between several codes with the same beginning: the lowest
    // instruction id wins, and the same one each time.
    const OpenResult r = ctx.query(QStringLiteral("SELECT B.ID_Instrucao_Bancaria, B.Codigo_Instrucao_no_Banco FROM FI_Banco_Instrucao_Bancaria B"
                                                  " JOIN FI_Instrucao_Bancaria I ON I.ID_Instrucao_Bancaria = B.ID_Instrucao_Bancaria"
                                                  " WHERE B.Numero_Registro_Banco = ? AND I.ID_Tipo_Instrucao_Bancaria = 2"
                                                  " ORDER BY B.ID_Instrucao_Bancaria"),
                                   {Value(banco)});
    for (const Row &i : r.rows)
        if (i[1].toString().trimmed().startsWith(ocorrencia))
            return i[0];
    // With no match the item is still stored, with a null instruction. Processing later finds
    // nothing to do to its title for such an item.
    return {};
}

// Whether a row with these values is stored already, in any status: a file read twice keeps its
// lines once.
bool jaGravado(CommandContext &ctx, const QStringList &colunas, const std::vector<Value> &valores)
{
    // The neutral condition lets each column add its own " AND ..." without a special case for the
    // first. Column names go into the SQL text itself, so they must be literals from the code and
    // never come from the request.
    QString sql = QStringLiteral("SELECT COUNT(*) FROM FI_Retorno_Bordero WHERE 1 = 1");
    std::vector<Value> args;
    // The two lists are read by the same index: each column needs its value at the same position.
    for (qsizetype i = 0; i < colunas.size(); ++i) {
        const Value &v = valores[size_t(i)];
        // Splits three cases. A null value has vazio true and texto false, a blank text has both
        // true, and anything else has both false. SQL's "= ?" never matches a null, so the first
        // two need their own conditions.
        const bool vazio = v.isNull() || v.toString().trimmed().isEmpty();
        const bool texto = v.isNull() ? false : v.toString().trimmed().isEmpty();
        if (vazio && texto) {
            // A blank text may have been stored either as '' or as null, so both count as the same
            // line.
            sql += QStringLiteral(" AND (%1 IS NULL OR %1 = '')").arg(colunas[i]);
        } else if (vazio) {
            sql += QStringLiteral(" AND %1 IS NULL").arg(colunas[i]);
        } else {
            sql += QStringLiteral(" AND %1 = ?").arg(colunas[i]);
            // Only the "= ?" branch adds an argument, which keeps the arguments in step with the
            // question marks.
            args.push_back(v);
        }
    }
    return ctx.exists(sql, args);
}

// The title the line names, none when the id is 0, unknown or of a company other than the
// session's; and the item's company: the session's, else the title's.
std::pair<Value, Value> tituloDoItem(CommandContext &ctx, qint64 titulo)
{
    // Without a session the company is null until a title supplies one, so an item with neither is
    // stored without a company.
    const Value sessao = ctx.hasSession() ? Value(ctx.company()) : Value();
    if (titulo <= 0)
        return {Value(), sessao};
    const OpenResult r = ctx.query(QStringLiteral("SELECT ID_Empresa FROM FI_Titulo WHERE ID_Titulo = ?"), {Value(titulo)});
    // A title of another company is treated just like an unknown one: the line is kept but not
    // tied to it, so processing cannot reach that title through this item.
    if (r.rows.empty() || !ctx.inCompany(r.rows[0][0]))
        return {Value(), sessao};
    return {Value(titulo), r.rows[0][0]};
}

// A segment Z line: the payment's authentication completes the user's read item of the title
// that has none; without one it is stored as its own item.
void gravarAutenticacao(CommandContext &ctx, const QDomElement &item, qint64 usuario, const QDateTime &agora)
{
    const auto [titulo, empresa] = tituloDoItem(ctx, numeroDoBanco(ctx, item, "id_titulo"));
    const QString autenticacao = filhoDe(item, "autenticacao_eletronica_cpagar");
    // An authentication is of use only on a known title. Such a line is dropped without a refusal,
    // and the rest of the file goes on.
    if (titulo.isNull() || autenticacao.isEmpty())
        return;
    // Looks at items in any status, so reading the file again after the item was processed does
    // not store the authentication a second time.
    if (ctx.exists(QStringLiteral("SELECT COUNT(*) FROM FI_Retorno_Bordero WHERE ID_Titulo = ? AND Autenticacao_Eletronica_CPagar = ?"),
                   {titulo, Value(autenticacao)}))
        return;
    // MAX takes the newest of several waiting items and gives null, not an empty result, when
    // there is none. A detail item stored earlier in this same command is found too, because lines
    // are handled in file order.
    const Value pendente = ctx.scalar(QStringLiteral("SELECT MAX(ID_Retorno_Bordero) FROM FI_Retorno_Bordero WHERE ID_Titulo = ?"
                                                     " AND ID_Resp_Retorno = ? AND ID_Status_Retorno_Bordero = ?"
                                                     " AND (Autenticacao_Eletronica_CPagar IS NULL OR Autenticacao_Eletronica_CPagar = '')"),
                                      {titulo, Value(usuario), Value(StatusRet::Lido)});
    if (!pendente.isNull()) {
        // Only the authentication is written: the item keeps the instruction, amounts and status
        // its detail line gave it.
        ctx.execute(QStringLiteral("UPDATE FI_Retorno_Bordero SET Autenticacao_Eletronica_CPagar = ? WHERE ID_Retorno_Bordero = ?"),
                    {Value(autenticacao), pendente});
        return;
    }
    // This item names no instruction, bank or amount. It carries just the title, its company and
    // the authentication.
    ctx.insert(QStringLiteral("FI_Retorno_Bordero"),
               {QStringLiteral("ID_Empresa"), QStringLiteral("ID_Titulo"), QStringLiteral("Autenticacao_Eletronica_CPagar"),
                QStringLiteral("ID_Status_Retorno_Bordero"), QStringLiteral("ID_Resp_Retorno"), QStringLiteral("Data_Gravacao")},
               {empresa, titulo, Value(autenticacao), Value(StatusRet::Lido), Value(usuario), dateTimeValue(agora)});
}

// Stores one ordinary return line as a read item, unless jaGravado finds it. The fields that
// identify the line are converted first, and those same values serve both the search and the
// insert, so a later reading compares like with like.
void gravarDetalhe(CommandContext &ctx, const QDomElement &item, qint64 usuario, const QDateTime &agora)
{
    const qint64 banco = numeroDoBanco(ctx, item, "numero_registro_banco");
    const auto [titulo, empresa] = tituloDoItem(ctx, numeroDoBanco(ctx, item, "id_titulo"));
    const QString ocorrencia = filhoDe(item, "codigo_da_ocorrencia");
    const Value numeroBancario(filhoDe(item, "numero_bancario"));
    const Value pagamento = dataDoBanco(ctx, item, "data_de_pagamento");
    const Value pago = valorDoBanco(ctx, item, "valor_pago");
    // These six columns are the line's identity. The file name and the user are not among them, so
    // the same line under another file name or read by another user is skipped as well, and so is
    // one that differs only in, say, its credit date.
    if (jaGravado(ctx,
                  {QStringLiteral("Numero_Registro_Banco"), QStringLiteral("ID_Titulo"), QStringLiteral("Codigo_da_Ocorrencia"),
                   QStringLiteral("Numero_Bancario"), QStringLiteral("Data_de_Pagamento"), QStringLiteral("Valor_Pago")},
                  {Value(banco), titulo, Value(ocorrencia), numeroBancario, pagamento, pago}))
        return;
    // Text fields keep what the bank sent, and a blank is passed on as an empty text, not as null.
    const auto texto = [&](const char *nome) { return Value(filhoDe(item, nome)); };
    const auto conta = [&](const char *nome) {
        const qint64 n = numeroDoBanco(ctx, item, nome);
        // Blank and zero ids become null, so no item points at an account or layout numbered 0.
        return n > 0 ? Value(n) : Value();
    };
    // Columns and values are matched by position, so a change to one list needs the same change at
    // the same place in the other. The instruction is looked up now and stored, so later changes
    // to the bank's codes do not alter this item. right(50) keeps the end of a long path, where
    // the file's name is.
    ctx.insert(QStringLiteral("FI_Retorno_Bordero"),
               {QStringLiteral("ID_Empresa"), QStringLiteral("ID_Titulo"), QStringLiteral("ID_Instrucao_Bancaria"),
                QStringLiteral("ID_Status_Retorno_Bordero"), QStringLiteral("Data_Gravacao"), QStringLiteral("ID_Resp_Retorno"),
                QStringLiteral("Nome_Arquivo"), QStringLiteral("ID_Banco_Layout"), QStringLiteral("Numero_Registro_Banco"),
                QStringLiteral("Numero_do_Titulo"), QStringLiteral("ID_Empresa_Conta"), QStringLiteral("ID_Conta"),
                QStringLiteral("Agencia_de_Credito"), QStringLiteral("Conta_de_Credito"), QStringLiteral("DigVerif_Conta_de_Credito"),
                QStringLiteral("Tipo_Inscr_Empresa"), QStringLiteral("Nr_Inscricao_Empresa"), QStringLiteral("Tipo_de_Moeda"),
                QStringLiteral("Tipo_de_Carteira"), QStringLiteral("Agencia_Cobradora"), QStringLiteral("Banco_Cobrador"),
                QStringLiteral("Tipo_de_Especie"), QStringLiteral("Numero_Bancario"), QStringLiteral("Codigo_da_Ocorrencia"),
                QStringLiteral("Data_de_Credito"), QStringLiteral("Data_de_Vencimento"), QStringLiteral("Data_de_Pagamento"),
                QStringLiteral("Valor_do_Titulo"), QStringLiteral("Tarifa_de_Cobranca"), QStringLiteral("Outras_Despesas"),
                QStringLiteral("Juros_Cobrado"), QStringLiteral("Valor_do_Desconto"), QStringLiteral("Valor_do_Abatimento"),
                QStringLiteral("Valor_Pago"), QStringLiteral("Mora_Pago"), QStringLiteral("Valor_IOF"), QStringLiteral("Outros_Creditos"),
                QStringLiteral("Sacador_Avalista")},
               {empresa,
                titulo,
                instrucaoDaOcorrencia(ctx, banco, ocorrencia),
                Value(StatusRet::Lido),
                dateTimeValue(agora),
                Value(usuario),
                Value(filhoDe(item, "nome_arquivo").right(50)),
                conta("id_banco_layout"),
                Value(banco),
                texto("numero_titulo"),
                conta("id_empresa_conta"),
                conta("id_conta"),
                texto("agencia_de_credito"),
                texto("conta_de_credito"),
                texto("digverif_conta_de_credito"),
                texto("tipo_inscr_empresa"),
                texto("nr_inscricao_empresa"),
                texto("tipo_de_moeda"),
                texto("tipo_de_carteira"),
                texto("agencia_cobradora"),
                texto("banco_cobrador"),
                texto("tipo_de_especie"),
                numeroBancario,
                Value(ocorrencia),
                dataDoBanco(ctx, item, "data_de_credito"),
                dataDoBanco(ctx, item, "data_de_vencimento"),
                pagamento,
                valorDoBanco(ctx, item, "valor_do_titulo"),
                valorDoBanco(ctx, item, "tarifa_de_cobranca"),
                valorDoBanco(ctx, item, "outras_despesas"),
                valorDoBanco(ctx, item, "juros_cobrado"),
                valorDoBanco(ctx, item, "valor_do_desconto"),
                valorDoBanco(ctx, item, "valor_do_abatimento"),
                pago,
                valorDoBanco(ctx, item, "mora_pago"),
                valorDoBanco(ctx, item, "valor_iof"),
                valorDoBanco(ctx, item, "outros_creditos"),
                texto("sacador_avalista")});
}

// "inserir_fi_bordero_retorno": each "item" a read item of its user, in file order; a line
// already stored (whatever its status) is skipped.
QString inserirFiBorderoRetorno(CommandContext &ctx)
{
    ctx.transaction([&] {
        // Read once, so all lines of one request carry the same recording time.
        const QDateTime agora = ctx.serverNow();
        for (const QDomElement &item : itensDe(ctx)) {
            const qint64 usuario = usuarioDoItem(ctx, item);
            // The presence of the tag decides, not its content: an empty
            // autenticacao_eletronica_cpagar still marks an authentication line, which
            // gravarAutenticacao then drops.
            if (item.firstChildElement(QStringLiteral("autenticacao_eletronica_cpagar")).isNull())
                gravarDetalhe(ctx, item, usuario, agora);
            else
                gravarAutenticacao(ctx, item, usuario, agora);
        }
    });
    // The answer is the same whether lines were stored or skipped as already known.
    return ctx.acknowledged();
}

// ---- Processing

struct ItemRetorno {
    // processarFiBorderoRetorno fills this struct by position from its SELECT, so the order of the
    // fields is part of that code.
    qint64 id = 0;
    // Kept as database values because they may be null and go back into statements unchanged.
    // empresaConta and conta name the account only as a pair.
    Value titulo, empresaConta, conta, instrucao;
    QString numeroDoTitulo, numeroBancario;
    // valor is the title's value on the return line, not the amount paid, which is why liquidar
    // takes the rebate and the discount off it.
    Decimal valor, abatimento, desconto, juros, mora;
};

// "Título 00000123/01: " before the reason an item stays read.
QString nomeDoTitulo(const ItemRetorno &i)
{
    // The first eight characters are the number and the next two the instalment, so "0000012301"
    // shows as 00000123/01. A shorter text leaves the part after the slash short or empty.
    return QStringLiteral("Título %1/%2: ").arg(i.numeroDoTitulo.left(8), i.numeroDoTitulo.mid(8, 2));
}

// The run's electronic write-off movement, made with its first liquidation.
qint64 movimentoDoRetorno(CommandContext &ctx, qint64 &movimento, const Value &empresa, qint64 usuario, const QDateTime &agora)
{
    // The caller's variable is the run's memory: 0 means no movement yet. The first liquidation
    // sets it and later ones add their lines to the same movement.
    if (movimento)
        return movimento;
    // The header takes the company of the first settled item's account and is created already
    // finalised, dated today.
    movimento = inserirCabecalhoDoMovimento(ctx, inteiroOuZero(empresa), vx::domain::Tipo_Movimento::Baixa_Eletronica, agora, usuario,
                                            QStringLiteral("Retorno Bancário"), vx::domain::Status_Movimento::Finalizado, agora.date());
    return movimento;
}

// The item's title, locked (status, balance, interest balance, account): why the item may not
// touch it, empty when it is open on the item's account.
QString motivoDoTitulo(CommandContext &ctx, const ItemRetorno &i, Row &titulo)
{
    // The lock holds the balances read here until the same transaction writes the new ones, so two
    // runs cannot both settle from the same balance.
    const OpenResult r = ctx.queryLocking(QStringLiteral("SELECT ID_Status_Titulo, Titulo_Saldo, Juros_Saldo, ID_Empresa_Conta, ID_Conta"
                                                         " FROM FI_Titulo WHERE ID_Titulo = ?"),
                                          {i.titulo});
    if (r.rows.empty())
        return QStringLiteral("título não encontrado.");
    titulo = r.rows[0];
    if (inteiroOuZero(titulo[0]) != StatusTit::Ativo)
        return QStringLiteral("título não está em aberto.");
    // Both halves of the account must agree. A title moved to another account since the batch is
    // left alone, whatever the bank says of it.
    if (inteiroOuZero(titulo[3]) != inteiroOuZero(i.empresaConta) || inteiroOuZero(titulo[4]) != inteiroOuZero(i.conta))
        return QStringLiteral("título não está na conta do retorno.");
    return {};
}

// The settlement the bank paid: the principal (value less rebate and discount, up to the
// balance) and the interest (interest and late charge) on a kind-8 line of the item's account.
// Empty when done, else why not.
QString liquidar(CommandContext &ctx, const ItemRetorno &i, qint64 &movimento, qint64 usuario, const QDateTime &agora)
{
    Row t;
    if (const QString motivo = motivoDoTitulo(ctx, i, t); !motivo.isEmpty())
        return motivo;
    const Decimal saldo = decimalOuZero(t[1]);
    // A value of 100 with a rebate of 10 and a discount of 5 gives 85. With a balance of 80 the
    // principal is then cut to 80, and with 120 it stays 85.
    Decimal principal = i.valor - i.abatimento - i.desconto;
    if (principal > saldo)
        principal = saldo;
    // Rebate and discount above the value would give a negative principal and raise the title's
    // balance, so it stops at zero.
    if (principal.isNegative())
        principal = Decimal();
    const Decimal juros = i.juros + i.mora;
    const Decimal jurosSaldo = decimalOuZero(t[2]);
    // The title's interest balance falls by no more than it holds, while the movement records all
    // the interest received: 3 of interest and 2 of late charge against a balance of 4 post 5 and
    // take off 4.
    const Decimal jurosBaixado = juros > jurosSaldo ? jurosSaldo : juros;
    // Asked for only after the title passed its checks, so a run in which nothing is settled
    // leaves no empty movement behind.
    const qint64 mov = movimentoDoRetorno(ctx, movimento, i.empresaConta, usuario, agora);
    const qint64 linha = proximaLinhaDoMovimento(ctx, mov);
    // The account is credited with principal and interest in one amount. The line goes in before
    // its title row, which refers to it by movement and line number.
    ctx.insert(QStringLiteral("FI_Movimento_Item"),
               {QStringLiteral("ID_Movimento"), QStringLiteral("ID_Movimento_Item"), QStringLiteral("ID_Tipo_Movimento_Item"),
                QStringLiteral("ID_Empresa"), QStringLiteral("ID_Conta"), QStringLiteral("Valor_Credito"), QStringLiteral("Valor_Debito")},
               {Value(mov), Value(linha), Value(vx::domain::Tipo_Movimento_Item::Retorno_Bancario), i.empresaConta, i.conta,
                valorFinanceiro(principal + juros), valorFinanceiro(Decimal())});
    // Splits the line's credit by title: Titulo_Valor_Pago and Juros_Valor_Pago add up to the
    // Valor_Credito above. The rebate is recorded beside them and is not part of that sum.
    ctx.insert(QStringLiteral("FI_Movimento_Item_Titulo"),
               {QStringLiteral("ID_Movimento"), QStringLiteral("ID_Movimento_Item"), QStringLiteral("ID_Titulo"),
                QStringLiteral("Titulo_Valor_Pago"), QStringLiteral("Juros_Valor_Pago"), QStringLiteral("Multa_Valor_Pago"),
                QStringLiteral("Abatimento_Valor")},
               {Value(mov), Value(linha), i.titulo, valorFinanceiro(principal), valorFinanceiro(juros), valorFinanceiro(Decimal()),
                valorFinanceiro(i.abatimento)});
    const Decimal novoSaldo = saldo - principal;
    ctx.execute(QStringLiteral("UPDATE FI_Titulo SET Titulo_Saldo = ?, Juros_Saldo = ?, ID_Status_Titulo = ? WHERE ID_Titulo = ?"),
                {valorFinanceiro(novoSaldo), valorFinanceiro(jurosSaldo - jurosBaixado),
                 Value(novoSaldo.round(2).isZero() ? StatusTit::Liquidado : StatusTit::Ativo), i.titulo});
    return {};
}

// The bank wrote the title off: open and still on the item's account, it goes back to the
// account it left for the batch.
QString baixar(CommandContext &ctx, const ItemRetorno &i, qint64 usuario)
{
    Row t;
    // Locks the title and applies the same conditions as a settlement. The row itself is not used
    // further here.
    if (const QString motivo = motivoDoTitulo(ctx, i, t); !motivo.isEmpty())
        return motivo;
    // Its answer follows the same convention, empty when done, and becomes the item's reason
    // otherwise.
    return devolverTituloBaixado(ctx, inteiroOuZero(i.titulo), usuario);
}

// "processar_fi_bordero_retorno": each named read item of the user does what its instruction
// asks; the processed ones take status 2, the others stay, each named with why.
QString processarFiBorderoRetorno(CommandContext &ctx)
{
    const qint64 usuario = ctx.actingUser(QStringLiteral("id_resp_processamento_do_retorno"));
    // Collected over the whole run for the reply: ids of the items done, and one sentence for each
    // item that stays.
    QStringList processados, naoProcessados;
    ctx.transaction([&] {
        const QDateTime agora = ctx.serverNow();
        // Lives for one run and is shared by all its items through movimentoDoRetorno, so one
        // request makes at most one movement.
        qint64 movimento = 0;
        for (const QDomElement &item : itensDe(ctx)) {
            const qint64 id = numeroDoBanco(ctx, item, "id_retorno_bordero");
            // The conditions on user and status are in the query, so an unknown, foreign or
            // already processed id returns no row. The lock stops two runs from processing one
            // item twice, and an id repeated after it was processed finds its status changed.
            const OpenResult r = ctx.queryLocking(
                QStringLiteral("SELECT ID_Titulo, ID_Empresa_Conta, ID_Conta, ID_Instrucao_Bancaria, Numero_do_Titulo, Numero_Bancario,"
                               " Valor_do_Titulo, Valor_do_Abatimento, Valor_do_Desconto, Juros_Cobrado, Mora_Pago, ID_Empresa FROM FI_Retorno_Bordero"
                               " WHERE ID_Retorno_Bordero = ? AND ID_Resp_Retorno = ? AND ID_Status_Retorno_Bordero = ?"),
                {Value(id), Value(usuario), Value(StatusRet::Lido)});
            // Such items are passed over silently and appear in neither list of the reply.
            if (r.rows.empty() || !ctx.inCompany(r.rows[0][11]))
                continue;
            const Row &x = r.rows[0];
            // The values follow the SELECT's column order, x[0] to x[10]. The twelfth column, the
            // company, was needed only for the test above.
            const ItemRetorno i{id,
                                x[0],
                                x[1],
                                x[2],
                                x[3],
                                x[4].toString().trimmed(),
                                x[5].toString().trimmed(),
                                decimalOuZero(x[6]),
                                decimalOuZero(x[7]),
                                decimalOuZero(x[8]),
                                decimalOuZero(x[9]),
                                decimalOuZero(x[10])};
            QString motivo;
            const qint64 instrucao = inteiroOuZero(i.instrucao);
            // These three instructions act on the title and need one. An item with any other
            // instruction, or none, changes no title and is simply marked processed.
            if ((instrucao == Instrucao::Liquidacao || instrucao == Instrucao::Baixa || instrucao == Instrucao::Entrada_Confirmada)
                && inteiroOuZero(i.titulo) <= 0)
                motivo = QStringLiteral("título não encontrado.");
            else if (instrucao == Instrucao::Liquidacao)
                motivo = liquidar(ctx, i, movimento, usuario, agora);
            else if (instrucao == Instrucao::Baixa)
                motivo = baixar(ctx, i, usuario);
            else if (instrucao == Instrucao::Entrada_Confirmada)
                ctx.execute(QStringLiteral("UPDATE FI_Titulo SET Numero_Bancario = ? WHERE ID_Titulo = ?"), {Value(i.numeroBancario), i.titulo});
            // A reason is returned and not raised as a refusal, so one bad title does not stop the
            // others. The item keeps its read status and can be processed again later.
            if (!motivo.isEmpty()) {
                naoProcessados << nomeDoTitulo(i) + motivo;
                continue;
            }
            ctx.execute(QStringLiteral("UPDATE FI_Retorno_Bordero SET ID_Status_Retorno_Bordero = ?, ID_Resp_Processamento_do_Retorno = ?,"
                                       " Data_Processamento_do_Retorno = ? WHERE ID_Retorno_Bordero = ?"),
                        {Value(StatusRet::Processado), Value(usuario), dateTimeValue(agora), Value(id)});
            processados << QString::number(id);
        }
        // Done once, after the last line is in, and only if some item was settled.
        if (movimento)
            recalcularSaldosDoMovimento(ctx.db(), movimento);
    });
    return ctx.reply()
        .add(QStringLiteral("id_dos_retornos_de_bordero_processados"), processados.join(QStringLiteral(", ")))
        .add(QStringLiteral("mensagem_titulos_nao_processados"), naoProcessados.join(QLatin1Char('\n')));
}

// "excluir_fi_bordero_retorno": the named read items of the user, but never one whose
// write-off would leave its title, still open on the bank's account, without its return.
QString excluirFiBorderoRetorno(CommandContext &ctx)
{
    ctx.transaction([&] {
        for (const QDomElement &item : itensDe(ctx)) {
            const qint64 id = numeroDoBanco(ctx, item, "id_retorno_bordero");
            // The LEFT JOIN keeps items without a title, whose title status then comes back null.
            // The CASE gives 0 whenever an account id is null on either side, since the comparison
            // is then not true.
            const OpenResult r = ctx.query(
                QStringLiteral("SELECT R.ID_Resp_Retorno, R.ID_Status_Retorno_Bordero, R.ID_Instrucao_Bancaria, T.ID_Status_Titulo,"
                               " CASE WHEN T.ID_Empresa_Conta = R.ID_Empresa_Conta AND T.ID_Conta = R.ID_Conta THEN 1 ELSE 0 END, R.ID_Empresa"
                               " FROM FI_Retorno_Bordero R LEFT JOIN FI_Titulo T ON T.ID_Titulo = R.ID_Titulo WHERE R.ID_Retorno_Bordero = ?"),
                {Value(id)});
            if (r.rows.empty())
                continue;
            const Row &x = r.rows[0];
            // Processed items are never deleted. The ownership test applies only within a session,
            // so a call without one may drop any user's read item.
            if (inteiroOuZero(x[1]) != StatusRet::Lido || !ctx.inCompany(x[5]) || (ctx.hasSession() && inteiroOuZero(x[0]) != ctx.user()))
                continue;
            // All four conditions must hold for an item to be kept. A write-off whose title is
            // active on the same account stays, but once the title is settled or has moved to
            // another account, the item may go.
            const bool retida = !x[3].isNull() && inteiroOuZero(x[3]) != StatusTit::Liquidado && inteiroOuZero(x[2]) == Instrucao::Baixa
                                && inteiroOuZero(x[4]) == 1;
            if (!retida)
                ctx.execute(QStringLiteral("DELETE FROM FI_Retorno_Bordero WHERE ID_Retorno_Bordero = ?"), {Value(id)});
        }
    });
    // The reply does not say which items were kept or passed over, so the caller has to read the
    // list again to know.
    return ctx.acknowledged();
}

} // namespace

// The handlers are local to this source, so this registration is their only way out: each is
// reached by the module and command name given here, which must match what the requests send.
void registerCommands_Financeiro_Retorno(ServerCore &core)
{
    core.commands().add(QStringLiteral("SFI"), QStringLiteral("inserir_fi_bordero_retorno"), inserirFiBorderoRetorno);
    core.commands().add(QStringLiteral("SFI"), QStringLiteral("processar_fi_bordero_retorno"), processarFiBorderoRetorno);
    core.commands().add(QStringLiteral("SFI"), QStringLiteral("excluir_fi_bordero_retorno"), excluirFiBorderoRetorno);
}

} // namespace vx::server
