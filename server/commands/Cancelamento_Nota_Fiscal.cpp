// The cancellation and annulment of an active invoice (status 2 or 3), and the NF-e
// cancellation event the stand-in NF-e service answers (docs/invoicing.md, docs/nfe.md).
//
// Without NF-e both commands cancel at once (status 5): the invoice's receivable titles are
// cancelled and the stock its finalisation took goes back by reverse movements. In a company
// that issues NF-e a cancellation is a request (status 10); the next pass of the service
// registers the event within the configured window after the authorisation (then status 5 with
// the same effects) or refuses it (the former status returns).

#include "server/commands/Commands.h"
#include "server/commands/NFe_Servico.h"
#include "server/core/DeltaValues.h"
#include "server/core/ServerCore.h"

#include "domain/Codes.h"
#include "platform/format/Decimal.h"

namespace vx::server {

namespace {

// Document type under which an invoice's stock movements are filed. estornarEstoqueCanc uses it
// both to find the exits and to stamp the reversals, so it must stay equal to what the
// finalisation writes.
constexpr qint64 kCanc_Documento_NF = 2;
// Stands in when the company has no FA_Parametro row or its hours are zero or less.
constexpr int kCanc_Prazo_Padrao_Horas = 24;
// Counted after the reason's inner blanks are collapsed. It is applied when the service handles
// the event, not when the request is made.
constexpr int kCanc_Minimo_Justificativa = 15;

const QString kCancSemPermissao = QStringLiteral("O usuário atual não tem permissão para Cancelar / Anular a Nota Fiscal.");
const QString kCancStatus = QStringLiteral("Nota Fiscal em Status que impede o Cancelamento");
const QString kCancSemMotivo = QStringLiteral("É obrigatório informar o motivo do Cancelamento / Anulação da Nota Fiscal!");
// This message and kCancSolicitacao are returned as text by rejeicaoCanc and reach the client in a
// normal reply; the other messages here go through ctx.refuse.
const QString kCancCarta =
    QStringLiteral("Impossível Cancelar, pois existe Carta de Correção Pendente de Processamento ou Aprovação. Verifique!!!");
const QString kCancSolicitacao = QStringLiteral("Existe faturamento de uma solicitação de NF gerada à partir desta Nota Fiscal. Verifique!");
const QString kCancAnulacaoNFe =
    QStringLiteral("Empresa que possui processamento de NF Eletrônica, não permite a Anulação de Notas Fiscais!");
const QString kCancResponsavel =
    QStringLiteral("Somente o usuário definido como Responsável pelo Cancelamento tem permissão para efetuar o Cancelamento / Anulação.");
const QString kCancResponsavelEmissor = QStringLiteral("Somente o usuário definido como Responsável pelo Cancelamento ou Emissor da Nota Fiscal \r"
                                                       "tem permissão para efetuar o Cancelamento / Anulação.");

// Trimmed and upper-cased before the comparison, so " s " counts as "S"; any other text means the
// company cancels without the NF-e service.
bool empresaNFeCanc(CommandContext &ctx, qint64 empresa)
{
    return ctx.scalar(QStringLiteral("SELECT Nota_Fiscal_Eletronica FROM PG_Parametro WHERE ID_Empresa = ?"), {Value(empresa)})
               .toString()
               .trimmed()
               .toUpper()
           == QLatin1String("S");
}

// The session's user cancels: the invoice's company's cancellation responsible, or the issuer
// on the issue day (server's date).
void verificarResponsavelCanc(CommandContext &ctx, const Row &nf)
{
    // A call without a session skips the user checks below; the status, reason and rejection
    // checks of validarCanc still run.
    if (!ctx.hasSession())
        return;
    // The columns of nf follow the SELECT in validarCanc: 1 is the invoice's company, 2 its issue
    // date, 3 its issuer. The permission is asked for the invoice's company, which need not be the
    // session's.
    if (!ctx.holds(domain::Comportamento::Processar_Notas_Fiscais, inteiroOuZero(nf[1])))
        ctx.refuse(kCancSemPermissao);
    // The company's responsible may cancel on any day, so this test comes before the issue-day
    // rule.
    const qint64 responsavel = inteiroOuZero(ctx.scalar(
        QStringLiteral("SELECT ID_Resp_Cancelamento_NF_Fat FROM FA_Parametro WHERE ID_Empresa = ?"), {nf[1]}));
    if (responsavel == ctx.user())
        return;
    // Calendar days are compared, not elapsed hours: an invoice issued at 23:50 is already out of
    // the issuer's reach at 00:10. A date that cannot be read counts as not today.
    const QDateTime emissao = NFe_Data_Hora(nf[2]);
    const bool hoje = emissao.isValid() && emissao.date() == ctx.serverNow().date();
    // After the issue day the issuer has no say, so this message names the responsible alone; the
    // one below, given on the issue day, names both.
    if (!hoje)
        ctx.refuse(kCancResponsavel);
    if (inteiroOuZero(nf[3]) != ctx.user())
        ctx.refuse(kCancResponsavelEmissor);
}

// Reasons a valid request is still not accepted, answered in "mensagem_rejeicao".
QString rejeicaoCanc(CommandContext &ctx, qint64 serie, qint64 numero, const Value &solicitacaoCriada)
{
    // A correction letter in status 2 or 4 still awaits processing or approval, and the
    // cancellation has to wait for its outcome.
    if (ctx.exists(QStringLiteral("SELECT 1 FROM FA_Nota_Fiscal_Carta_Correcao WHERE ID_Serie = ? AND ID_Nota_Fiscal = ?"
                                  " AND ID_Status_Carta_Correcao IN (2, 4)"),
                   {Value(serie), Value(numero)}))
        return kCancCarta;
    // Skipped when no request was created from this invoice (null or 0). A billing invoice in
    // status 5 or 8 does not block. COALESCE turns a null status into 0 so that it blocks; a bare
    // NULL NOT IN (5, 8) is unknown in SQL and would drop the row.
    if (inteiroOuZero(solicitacaoCriada) > 0
        && ctx.exists(QStringLiteral("SELECT 1 FROM FA_Nota_Fiscal_Item I JOIN FA_Nota_Fiscal N ON N.ID_Serie = I.ID_Serie"
                                     " AND N.ID_Nota_Fiscal = I.ID_Nota_Fiscal WHERE I.ID_Solicitacao_NF = ?"
                                     " AND COALESCE(N.ID_Status_Faturamento, 0) NOT IN (5, 8)"),
                      {solicitacaoCriada}))
        return kCancSolicitacao;
    // Empty text means accepted; validarCanc passes it on and executarCanc tests it with isEmpty.
    return {};
}

// The stock the finalisation took returns: each exit movement under the invoice as document
// gets its reverse movement and its balance back.
void estornarEstoqueCanc(CommandContext &ctx, qint64 serie, qint64 numero, const QDateTime &agora)
{
    // Negative quantities are the exits. The reversals below are positive, so this filter does not
    // pick them up, but the original exits remain and a second call would return the stock again.
    // Callers must therefore have moved the invoice to cancelled under a status check first. The
    // series is compared as text, as the movement stores it.
    const OpenResult lotes = ctx.query(
        QStringLiteral("SELECT ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Qtde_Movto_Lote, ID_Tipo_Movimento FROM CE_Movimento_Lote"
                       " WHERE ID_Tipo_Documento = ? AND Serie_Doc_Movto_Lote = ? AND Num_Doc_Movto_Lote = ? AND Qtde_Movto_Lote < 0"),
        {Value(kCanc_Documento_NF), Value(QString::number(serie)), Value(numero)});
    for (const Row &m : lotes.rows) {
        // The exit's sign is turned and the quantity written with three decimals: -12.5 becomes
        // 12.500.
        const Value qtde((-decimalOuZero(m[5])).toString(3));
        // The balance row is updated first; when no row has these five keys, one is inserted with
        // the returned quantity as its whole balance. With 12.500 returned, a balance of 40
        // becomes 52.5, a null balance or a missing row becomes 12.5.
        if (ctx.execute(QStringLiteral("UPDATE CE_Lote_Saldo SET Saldo_Atual_Lote = COALESCE(Saldo_Atual_Lote, 0) + ? WHERE ID_Empresa = ?"
                                       " AND Serie_Lote = ? AND ID_Lote = ? AND ID_Almoxarifado = ? AND ID_Terceiro = ?"),
                        {qtde, m[0], m[1], m[2], m[3], m[4]})
            == 0)
            ctx.insert(QStringLiteral("CE_Lote_Saldo"),
                       {QStringLiteral("ID_Empresa"), QStringLiteral("Serie_Lote"), QStringLiteral("ID_Lote"), QStringLiteral("ID_Almoxarifado"),
                        QStringLiteral("ID_Terceiro"), QStringLiteral("Saldo_Atual_Lote")},
                       {m[0], m[1], m[2], m[3], m[4], qtde});
        // The original movement is kept. The new one repeats its lot, warehouse, third party, type
        // and document with the opposite quantity and the cancellation's time, so the two add up
        // to zero.
        ctx.insert(QStringLiteral("CE_Movimento_Lote"),
                   {QStringLiteral("ID_Empresa"), QStringLiteral("Serie_Lote"), QStringLiteral("ID_Lote"), QStringLiteral("Data_Movto_Lote"),
                    QStringLiteral("ID_Almoxarifado"), QStringLiteral("ID_Terceiro"), QStringLiteral("ID_Tipo_Documento"),
                    QStringLiteral("Serie_Doc_Movto_Lote"), QStringLiteral("Num_Doc_Movto_Lote"), QStringLiteral("Qtde_Movto_Lote"),
                    QStringLiteral("ID_Tipo_Movimento")},
                   {m[0], m[1], m[2], dateTimeValue(agora), m[3], m[4], Value(kCanc_Documento_NF), Value(QString::number(serie)), Value(numero),
                    qtde, m[6]});
    }
    // Product movements are stored apart from lot movements and have their own balance table, so
    // they are reversed separately. The column order differs from the lot query: here 4 is the
    // quantity and 5 the movement type.
    const OpenResult produtos = ctx.query(
        QStringLiteral("SELECT ID_Empresa, ID_Almoxarifado, ID_Terceiro, ID_Produto, Qtde_Movimento_Produto, ID_Tipo_Movimento FROM CE_Movimento_Produto"
                       " WHERE ID_Tipo_Documento = ? AND Serie_Doc_Movto_Produto = ? AND Numero_Doc_Movto_Produto = ? AND Qtde_Movimento_Produto < 0"),
        {Value(kCanc_Documento_NF), Value(QString::number(serie)), Value(numero)});
    for (const Row &m : produtos.rows) {
        const Value qtde((-decimalOuZero(m[4])).toString(3));
        ctx.execute(QStringLiteral("UPDATE CE_Produto_Saldo SET Saldo_Atual_Produto = COALESCE(Saldo_Atual_Produto, 0) + ? WHERE ID_Empresa = ?"
                                   " AND ID_Almoxarifado = ? AND ID_Terceiro = ? AND ID_Produto = ?"),
                    {qtde, m[0], m[1], m[2], m[3]});
        // As with the lots, the counter-entry keeps the invoice as its document, so exit and
        // return are found under the same number.
        ctx.insert(QStringLiteral("CE_Movimento_Produto"),
                   {QStringLiteral("ID_Empresa"), QStringLiteral("ID_Almoxarifado"), QStringLiteral("ID_Terceiro"), QStringLiteral("ID_Produto"),
                    QStringLiteral("ID_Tipo_Movimento"), QStringLiteral("ID_Tipo_Documento"), QStringLiteral("Serie_Doc_Movto_Produto"),
                    QStringLiteral("Numero_Doc_Movto_Produto"), QStringLiteral("Data_Movimento_Produto"), QStringLiteral("Qtde_Movimento_Produto")},
                   {m[0], m[1], m[2], m[3], m[5], Value(kCanc_Documento_NF), Value(QString::number(serie)), Value(numero), dateTimeValue(agora), qtde});
    }
}

// One request on its way through the command: lerPedidoCanc fills everything but nf, which
// validarCanc reads inside the transaction.
struct PedidoCanc {
    qint64 empresa = 0, serie = 0, numero = 0;
    QString motivo;
    bool nfe = false;
    // Columns in the order of validarCanc's SELECT: status, company, issue date, issuer, request
    // created, third party. verificarResponsavelCanc reads them by position, so a change to that
    // SELECT must be carried there.
    Row nf;
};

// The checks both commands share, in the invoice's transaction; the refusal of a valid request
// comes back as text.
QString validarCanc(CommandContext &ctx, PedidoCanc &p)
{
    // Read with the locking query inside the caller's transaction, so that the status tested here
    // is the one gravarPedidoCanc replaces. The company is part of the key: an invoice of another
    // company is answered as not registered.
    const OpenResult nf = ctx.queryLocking(
        QStringLiteral("SELECT ID_Status_Faturamento, ID_Empresa, Data_Emissao_NF_Fat, ID_Resp_Emissao_NF, ID_Solicitacao_NF_Criada, ID_Terceiro"
                       " FROM FA_Nota_Fiscal WHERE ID_Empresa = ? AND ID_Serie = ? AND ID_Nota_Fiscal = ?"),
        {Value(p.empresa), Value(p.serie), Value(p.numero)});
    // The code relies on refuse not returning: the next step takes the first row.
    if (nf.rows.empty())
        ctx.refuse(QStringLiteral("Nota Fiscal não cadastrada."));
    p.nf = nf.rows.front();
    // The user is checked before the status and the reason, so someone without permission learns
    // nothing about the state of the invoice.
    verificarResponsavelCanc(ctx, p.nf);
    const qint64 status = inteiroOuZero(p.nf[0]);
    // This also stops a repeated command: an invoice already requested (10) or cancelled (5) is
    // refused here, before titles and stock could be touched a second time.
    if (status != 2 && status != 3)
        ctx.refuse(kCancStatus);
    // Here the reason must merely not be empty. In an NF-e company "erro" is accepted as a request
    // and then rejected by processarEventoCanc for having fewer than 15 characters.
    if (p.motivo.isEmpty())
        ctx.refuse(kCancSemMotivo);
    return rejeicaoCanc(ctx, p.serie, p.numero, p.nf[4]);
}

// Reads the arguments before the transaction opens, so a malformed request fails without having
// locked the invoice.
PedidoCanc lerPedidoCanc(CommandContext &ctx)
{
    PedidoCanc p;
    p.empresa = ctx.companyArg(QStringLiteral("id_empresa_faturamento"));
    // The returned company is not kept; the invoice is looked up by id_empresa_faturamento alone.
    if (ctx.hasSession())
        ctx.companyArg(QStringLiteral("id_empresa_atual"));
    p.serie = ctx.whole(QStringLiteral("id_serie"));
    p.numero = ctx.whole(QStringLiteral("id_nota_fiscal"));
    // Trimmed before the cut, so leading blanks do not use up the 100 characters and a reason of
    // blanks becomes empty, which validarCanc refuses.
    p.motivo = ctx.text(QStringLiteral("motivo_cancelamento_nf")).trimmed().left(100);
    p.nfe = empresaNFeCanc(ctx, p.empresa);
    return p;
}

// The reason, the user and the time, with the new status.
void gravarPedidoCanc(CommandContext &ctx, const PedidoCanc &p, qint64 status, const QDateTime &agora)
{
    const qint64 responsavel = ctx.actingUser(QStringLiteral("id_resp_cancelamento_nf"));
    // The right-hand sides see the row as it was before the update, so the former status is saved
    // by the same statement that replaces it: 3 goes to ID_Status_Antes_Cancelamento while the
    // status becomes 10. processarEventoCanc needs it to restore the invoice after a rejection.
    ctx.execute(QStringLiteral("UPDATE FA_Nota_Fiscal SET ID_Status_Antes_Cancelamento = ID_Status_Faturamento, ID_Status_Faturamento = ?,"
                               " Motivo_Cancelamento_NF = ?, ID_Resp_Cancelamento_NF = ?, Data_Cancelamento_NF = ?"
                               " WHERE ID_Serie = ? AND ID_Nota_Fiscal = ?"),
                {Value(status), Value(p.motivo), Value(responsavel), dateTimeValue(agora), Value(p.serie), Value(p.numero)});
}

// Both commands run through here; the annulment differs in refusing NF-e companies and in the
// shape of its reply.
QString executarCanc(CommandContext &ctx, bool anulacao)
{
    PedidoCanc p = lerPedidoCanc(ctx);
    if (anulacao && p.nfe)
        ctx.refuse(kCancAnulacaoNFe);
    // Declared outside the transaction because the reply is built from it after the transaction
    // has ended.
    QString rejeicao;
    ctx.transaction([&] {
        // A rejection leaves the block before the first write, so the transaction ends with
        // nothing changed. A refusal does not come back here at all.
        rejeicao = validarCanc(ctx, p);
        if (!rejeicao.isEmpty())
            return;
        const QDateTime agora = ctx.serverNow();
        // With NF-e just the request is recorded; titles and stock stay as they are until the
        // event is registered, since a rejection must be able to give the invoice back unchanged
        // in both.
        if (p.nfe) {
            gravarPedidoCanc(ctx, p, domain::Status_Faturamento::Aguardando_Cancelamento_SEFAZ, agora);
        } else {
            // Status, titles and stock change in one transaction. The status comes first because
            // NFe_Efetivar_Cancelamento does not check it.
            gravarPedidoCanc(ctx, p, domain::Status_Faturamento::Cancelada, agora);
            NFe_Efetivar_Cancelamento(ctx, p.serie, p.numero, agora);
        }
    });
    Reply r(ctx.command());
    // The annulment answers True or False without the text of the rejection.
    if (anulacao)
        return r.add(QStringLiteral("anulacao_efetuada"), rejeicao.isEmpty() ? "True" : "False");
    // The message is sent even when empty; the flag is added on acceptance. For an NF-e company
    // True means the request was accepted, while the invoice is still in status 10.
    r.add(QStringLiteral("mensagem_rejeicao"), rejeicao);
    if (rejeicao.isEmpty())
        r.add(QStringLiteral("cancelamento_efetuado"), "True");
    return r;
}

// "cancelar_fa_nota_fiscal": status 5 at once, or 10 awaiting the NF-e service.
QString cancelarNotaFiscal(CommandContext &ctx)
{
    return executarCanc(ctx, false);
}

// "anular_fa_nota_fiscal": companies without NF-e only; status 5 at once.
QString anularNotaFiscal(CommandContext &ctx)
{
    return executarCanc(ctx, true);
}

// ---- The NF-e cancellation event

struct EventoCanc {
    // NFe_Processar_Cancelamentos fills this struct by position, so the order of the fields must
    // match its initialiser.
    qint64 serie, numero;
    QString chave, protocoloAutoriz, motivo, pasta;
    QDateTime autorizacao;
    // 0 when none was saved; a rejection then restores status 2.
    qint64 statusAnterior;
    int prazoHoras;
};

// Builds the event together with the answer that registers it. The key must have its 44 digits, as
// it is cut by position: the first 2 are the state, the next 4 year and month, the following 14
// the CNPJ. processarEventoCanc guarantees this by rejecting other lengths first.
QString xmlEventoCanc(CommandContext &ctx, const EventoCanc &e, const QDateTime &agora, const QString &protocolo)
{
    const QString cUF = e.chave.left(2), cnpj = e.chave.mid(6, 14);
    // "ID", the event type, the key and the two-digit sequence: 2 + 6 + 44 + 2 = 54 characters.
    // The sequence must agree with nSeqEvento, and the file name is made of the same parts.
    const QString id = QStringLiteral("ID110111") + e.chave + QStringLiteral("01");
    // The protocol and the reason are escaped because they are stored text that may hold markup
    // characters. All values go into one arg call, which replaces the markers in a single pass, so
    // a reason containing "%2" stays as typed.
    const QString inf = QStringLiteral("<infEvento Id=\"%1\"><cOrgao>%2</cOrgao><tpAmb>2</tpAmb><CNPJ>%3</CNPJ><chNFe>%4</chNFe>"
                                       "<dhEvento>%5</dhEvento><tpEvento>110111</tpEvento><nSeqEvento>1</nSeqEvento><verEvento>1.00</verEvento>"
                                       "<detEvento versao=\"1.00\"><descEvento>Cancelamento</descEvento><nProt>%6</nProt><xJust>%7</xJust>"
                                       "</detEvento></infEvento>")
                            .arg(id, cUF, cnpj, e.chave, NFe_Data_Hora_Layout(agora), NFe_Escapar_Texto(e.protocoloAutoriz),
                                 NFe_Escapar_Texto(e.motivo));
    const QString ns = QStringLiteral("http://www.portalfiscal.inf.br/nfe");
    // The same inf text is embedded and handed to the signature; altering one without the other
    // would leave a signature that does not match the event.
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><procEventoNFe versao=\"1.00\" xmlns=\"%1\">"
                          "<evento versao=\"1.00\" xmlns=\"%1\">%2%3</evento>"
                          "<retEvento versao=\"1.00\"><infEvento><tpAmb>2</tpAmb><verAplic>VX-NFE-1.0</verAplic><cOrgao>%4</cOrgao>"
                          "<cStat>135</cStat><xMotivo>Evento registrado e vinculado a NF-e</xMotivo><chNFe>%5</chNFe><tpEvento>110111</tpEvento>"
                          "<xEvento>Cancelamento registrado</xEvento><nSeqEvento>1</nSeqEvento><dhRegEvento>%6</dhRegEvento><nProt>%7</nProt>"
                          "</infEvento></retEvento></procEventoNFe>")
        .arg(ns, inf, NFe_Assinatura_Parte(ctx, inf, QStringLiteral("infEvento"), id), cUF, e.chave, NFe_Data_Hora_Layout(agora), protocolo);
}

// Decides one pending request, inside the transaction its caller opened: either the former status
// returns with a rejection code, or the invoice is cancelled with its effects.
void processarEventoCanc(CommandContext &ctx, const EventoCanc &e, const QDateTime &agora)
{
    // The limit itself is still in time: 24 hours allow 86400 seconds. The time compared is that
    // of the service's pass, not of the request, so a request made in hour 23 and handled in hour
    // 25 is late. A missing key or unreadable authorisation date also fails here.
    const bool noPrazo = e.chave.size() == 44 && e.autorizacao.isValid() && e.autorizacao.secsTo(agora) <= qint64(e.prazoHoras) * 3600;
    // Appends series, number and status 10 after the caller's values, matching the WHERE
    // placeholders that follow the SET list. The result is the number of rows changed; 0 means the
    // invoice is no longer waiting, and both callers then record nothing.
    const auto mudar = [&](const QString &colunas, std::vector<Value> valores) {
        valores.insert(valores.end(), {Value(e.serie), Value(e.numero), Value(domain::Status_Faturamento::Aguardando_Cancelamento_SEFAZ)});
        return ctx.execute(QStringLiteral("UPDATE FA_Nota_Fiscal SET ") + colunas
                               + QStringLiteral(" WHERE ID_Serie = ? AND ID_Nota_Fiscal = ? AND ID_Status_Faturamento = ?"),
                           valores);
    };
    // The event's xJust takes 15 to 255 characters: a shorter reason fails the authority's schema.
    const bool justificada = e.motivo.size() >= kCanc_Minimo_Justificativa;
    if (!noPrazo || !justificada) {
        // The causes are tried in a fixed order: missing key, short reason, deadline. A late
        // request with a 10-character reason gets 215 and the schema text; without a key it gets
        // 501 whatever the reason.
        const QString codigo = e.chave.size() == 44 && !justificada ? QStringLiteral("215") : QStringLiteral("501");
        const QString texto = e.chave.size() != 44 ? QStringLiteral("Rejeição: NF-e sem chave de acesso")
                              : !justificada       ? QStringLiteral("Rejeição: Falha no schema XML (justificativa com menos de 15 caracteres)")
                                                   : QStringLiteral("Rejeição: Prazo de Cancelamento superior ao previsto na Legislação");
        // Status 3 is given back as 3, anything else as 2. The reason, user and date of the
        // request stay on the invoice.
        if (mudar(QStringLiteral("ID_Status_Faturamento = ?, NFE_Retorno_Codigo_Status = ?, NFE_Retorno_Descr_Status = ?"),
                  {Value(e.statusAnterior == 3 ? qint64(3) : qint64(2)), Value(codigo), Value(texto)})
            > 0)
            NFe_Registrar_Evento(ctx, e.serie, e.numero, QStringLiteral("999999"), {}, agora, texto);
        return;
    }
    // The protocol is derived from the key, as the service's other numbers are.
    const QString protocolo = QStringLiteral("2") + e.chave.left(2) + agora.toString(QStringLiteral("yy")) + e.chave.mid(25, 10);
    // The protocol above has 1 + 2 + 2 + 10 = 15 characters. This update is the gate for what
    // follows: when the invoice has left status 10 since the list was read, nothing is recorded,
    // returned to stock or written to disk.
    if (mudar(QStringLiteral("ID_Status_Faturamento = ?, NFE_Data_Protocolo_Cancel = ?, NFE_Numero_Protocolo_Cancel = ?,"
                             " NFE_Retorno_Codigo_Status = ?, NFE_Retorno_Descr_Status = ?"),
              {Value(domain::Status_Faturamento::Cancelada), dateTimeValue(agora), Value(protocolo), Value(QStringLiteral("135")),
               Value(QStringLiteral("Evento registrado e vinculado a NF-e"))})
        == 0)
        return;
    NFe_Registrar_Evento(ctx, e.serie, e.numero, QStringLiteral("110111"), protocolo, agora, QStringLiteral("Cancelamento da NF-e homologado"));
    NFe_Efetivar_Cancelamento(ctx, e.serie, e.numero, agora);
    // The file comes last because a database transaction cannot take it back: a failure in the
    // steps before leaves no file behind. Without a configured folder none is written.
    if (!e.pasta.isEmpty())
        NFe_Gravar_Arquivo(e.pasta, QStringLiteral("Eventos"), QStringLiteral("110111") + e.chave + QStringLiteral("01-procEventoNFe.xml"),
                           xmlEventoCanc(ctx, e, agora, protocolo));
}

} // namespace

// The effects shared by the immediate cancellation and the registered event. It does not look at
// the status, so it must run once per invoice, in the transaction that sets it to cancelled. An
// unknown invoice is left without effect.
void NFe_Efetivar_Cancelamento(CommandContext &ctx, qint64 serie, qint64 numero, const QDateTime &agora)
{
    const OpenResult nf = ctx.query(QStringLiteral("SELECT ID_Empresa, ID_Terceiro FROM FA_Nota_Fiscal WHERE ID_Serie = ? AND ID_Nota_Fiscal = ?"),
                                    {Value(serie), Value(numero)});
    if (nf.rows.empty())
        return;
    const Row &r = nf.rows.front();
    // Titles are matched by the invoice number padded to eight digits, 1234 as "00001234". Those
    // no longer active keep their status and balance.
    ctx.execute(QStringLiteral("UPDATE FI_Titulo SET ID_Status_Titulo = ?, Titulo_Saldo = 0 WHERE ID_Empresa = ? AND ID_Terceiro = ?"
                               " AND ID_Especie_Titulo = ? AND Numero_Documento = ? AND FI_Numero_Titulo = ? AND ID_Status_Titulo = ?"),
                {Value(vx::domain::Status_Titulo::Cancelado), r[0], r[1], Value(vx::domain::Especie_Titulo::Duplicata_a_Receber), Value(numero),
                 Value(QStringLiteral("%1").arg(numero, 8, 10, QLatin1Char('0'))), Value(vx::domain::Status_Titulo::Ativo)});
    estornarEstoqueCanc(ctx, serie, numero, agora);
}

// One pass over the waiting requests. The list is read before the individual transactions, which
// is why each update checks the status again. The LEFT JOIN keeps invoices of a company without
// parameters, which then get the default deadline and no file.
void NFe_Processar_Cancelamentos(CommandContext &ctx, const QDateTime &agora)
{
    const OpenResult pedidos = ctx.query(
        QStringLiteral("SELECT N.ID_Serie, N.ID_Nota_Fiscal, N.Chave_Acesso_NFE, N.NFE_Numero_Protocolo_Autoriz, N.Motivo_Cancelamento_NF,"
                       " P.NFE_Path_Arquivos_XML, N.NFE_Data_Protocolo_Autoriz, N.ID_Status_Antes_Cancelamento, P.NFE_Horas_Prazo_Cancelamento"
                       " FROM FA_Nota_Fiscal N LEFT JOIN FA_Parametro P ON P.ID_Empresa = N.ID_Empresa"
                       " WHERE N.ID_Status_Faturamento = ? ORDER BY N.ID_Serie, N.ID_Nota_Fiscal"),
        {Value(domain::Status_Faturamento::Aguardando_Cancelamento_SEFAZ)});
    // Prepared once per pass and not at all when nothing waits. It lies outside the try below, so
    // a failure here ends the pass before any request is handled.
    if (!pedidos.rows.empty())
        NFe_Preparar_Certificado(ctx);
    for (const Row &r : pedidos.rows) {
        const qint64 horas = inteiroOuZero(r[8]);
        // simplified() also collapses inner blanks, so padding does not help a reason reach 15
        // characters: "erro" and "ok" with twelve blanks between them count as 7.
        EventoCanc e{r[0].toInt(),
                     r[1].toInt(),
                     r[2].toString().trimmed(),
                     r[3].toString().trimmed(),
                     r[4].toString().simplified(),
                     r[5].toString().trimmed(),
                     NFe_Data_Hora(r[6]),
                     inteiroOuZero(r[7]),
                     horas > 0 ? int(horas) : kCanc_Prazo_Padrao_Horas};
        // Each invoice has its own transaction and its own catch: one that fails is logged, and
        // the requests after it are still handled.
        try {
            ctx.transaction([&] { processarEventoCanc(ctx, e, agora); });
        } catch (const std::exception &ex) {
            qWarning("Cancelamento NF-e %lld/%lld: %s", e.serie, e.numero, ex.what());
        }
    }
}

void registerCommands_Cancelamento_Nota_Fiscal(ServerCore &core)
{
    core.commands().add("SFA", "cancelar_fa_nota_fiscal", cancelarNotaFiscal);
    core.commands().add("SFA", "anular_fa_nota_fiscal", anularNotaFiscal);
}

} // namespace vx::server
