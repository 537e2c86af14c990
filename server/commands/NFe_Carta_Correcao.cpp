// NF-e correction letters: "alterar_status_fa_carta_correcao", the rules of the letters'
// register apply and the service's correction event (110110) for approved letters.
//
// A letter is written (1), finalised by its writer (4), approved (2), rejected (5) or returned (1)
// by the approver named in it, and registered by the service (3). Only the service writes the
// status to 3 and the event link.

#include "server/commands/NFe_Carta_Correcao.h"

#include "server/commands/NFe_Servico.h"
#include "server/core/CommandContext.h"
#include "server/core/DeltaValues.h"
#include "server/core/ServerCore.h"

namespace vx::server {

// Takes NF-e correction letters from writing to registration. Three paths reach a letter and meet
// in its status: the command moves it between writer and approver, the row check limits what the
// register may save, and Processar_Cartas_Correcao turns approved letters into events. The command
// can bring a letter as far as 2; the processing selects letters in 2 and sets 3 together with the
// event link. Because the row check refuses status updates and event columns, a register save
// cannot skip the approval or forge a registration.
const QString kCCe_Condicao_de_Uso = QStringLiteral(
    "A Carta de Correcao e disciplinada pelo paragrafo 1o-A do art. 7o do Convenio S/N, de 15 de dezembro de 1970 e pode ser "
    "utilizada para regularizacao de erro ocorrido na emissao de documento fiscal, desde que o erro nao esteja relacionado com: "
    "I - as variaveis que determinam o valor do imposto tais como: base de calculo, aliquota, diferenca de preco, quantidade, "
    "valor da operacao ou da prestacao; II - a correcao de dados cadastrais que implique mudanca do remetente ou do destinatario; "
    "III - a data de emissao ou de saida.");

namespace {

// These codes are stored in ID_Status_Carta_Correcao, so changing a number changes the meaning of
// existing rows. One query of the row check also writes the registered status as a literal 3.
constexpr int kCCe_Digitacao = 1;
constexpr int kCCe_Aprovada = 2;
constexpr int kCCe_Registrada = 3;
constexpr int kCCe_Aguardando = 4;
constexpr int kCCe_Reprovada = 5;
// Fourteen characters are refused and fifteen accepted. The row check applies it when the text is
// saved, and registrarCartaCorrecao applies it again before sending. The message below spells out
// the number, so the two change together.
constexpr int kCCe_Minimo = 15;

// The same code is stored with the event, counted to find the next sequence, and written into the
// event's Id and its tpEvento tag.
const QString kCCe_Tipo_Evento = QStringLiteral("110110");
const QString kCCe_Sem_Alteracao = QStringLiteral("Status da Carta de Correção não permite Alteração");
const QString kCCe_Sem_Exclusao = QStringLiteral("Status da Carta de Correção não permite Exclusão");
const QString kCCe_Minimo_Texto =
    QStringLiteral("Descrição da Carta de Correção obrigatoriamente deve possuir no mínimo 15 caracteres.");
const QString kCCe_Pendente =
    QStringLiteral("Existe um Evento de Carta de Correção Pendente para a NF-e informada.\rVerifique!!!");
const QString kCCe_So_Servidor = QStringLiteral("O Status e o Evento da Carta de Correção são gravados somente pelo servidor.");

// Tells whether a column is one of the names given, ignoring case, so a delta that spells a column
// in another case does not slip past the rules.
bool cceColuna(const QString &coluna, std::initializer_list<const char *> nomes)
{
    for (const char *n : nomes)
        if (coluna.compare(QLatin1StringView(n), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// "alterar_status_fa_carta_correcao": 1 → 4 by the writer; 4 → 2, 5 or 1 by the approver.
QString alterarStatusCartaCorrecao(CommandContext &ctx)
{
    const qint64 serie = ctx.whole("id_serie");
    const qint64 numero = ctx.whole("id_nota_fiscal");
    const qint64 carta = ctx.whole("id_carta_correcao");
    const qint64 novo = ctx.whole("id_status_carta_correcao");
    ctx.transaction([&] {
        // The row is read with a lock, so of two simultaneous changes the second sees the status
        // left by the first and is judged by it.
        const OpenResult r = ctx.queryLocking(QStringLiteral("SELECT ID_Status_Carta_Correcao, ID_Resp_Inclusao, ID_Resp_Aprovacao "
                                                             "FROM FA_Nota_Fiscal_Carta_Correcao "
                                                             "WHERE ID_Serie = ? AND ID_Nota_Fiscal = ? AND ID_Carta_Correcao = ?"),
                                              {Value(serie), Value(numero), Value(carta)});
        // The letter's row is looked up without its company, so the invoice is asked. Another
        // company's letter gets the same refusal as one that does not exist. A call without a
        // session skips this test.
        const bool daEmpresa = !ctx.hasSession()
                               || ctx.exists(QStringLiteral("SELECT COUNT(*) FROM FA_Nota_Fiscal WHERE ID_Serie = ? AND ID_Nota_Fiscal = ? "
                                                            "AND ID_Empresa = ?"),
                                             {Value(serie), Value(numero), Value(ctx.company())});
        if (r.rows.empty() || !daEmpresa)
            ctx.refuse(QStringLiteral("Carta de Correção %1 da NF-e %2 não cadastrada.").arg(carta).arg(numero));
        const qint64 atual = inteiroOuZero(r.rows[0][0]);
        // Without a session (the server's own call) nobody is checked.
        const auto eh = [&](const Value &quem) { return !ctx.hasSession() || inteiroOuZero(quem) == ctx.user(); };
        // The writer's single move. A letter in 1 cannot go straight to 2: it must pass through 4,
        // where the approver takes over.
        if (atual == kCCe_Digitacao && novo == kCCe_Aguardando) {
            if (!eh(r.rows[0][1]))
                ctx.refuse(QStringLiteral("Somente o responsável pela Carta de Correção pode finalizá-la."));
        } else if (atual == kCCe_Aguardando && (novo == kCCe_Aprovada || novo == kCCe_Reprovada || novo == kCCe_Digitacao)) {
            if (!eh(r.rows[0][2]))
                ctx.refuse(QStringLiteral("Somente o responsável pela aprovação pode aprovar, reprovar ou devolver a Carta de Correção."));
            // Nobody approves the letter he wrote, whoever named him.
            if (ctx.hasSession() && inteiroOuZero(r.rows[0][1]) == ctx.user())
                ctx.refuse(QStringLiteral("O responsável pela Carta de Correção não pode aprovar, reprovar ou devolver a própria Carta."));
        } else {
            // Everything else ends here, including moves out of 2, 3 and 5. A request for 3 is
            // refused from whatever status, since registration belongs to the processing.
            ctx.refuse(QStringLiteral("Status da Carta de Correção não permite a alteração para o status %1.").arg(novo));
        }
        ctx.execute(QStringLiteral("UPDATE FA_Nota_Fiscal_Carta_Correcao SET ID_Status_Carta_Correcao = ? "
                                   "WHERE ID_Serie = ? AND ID_Nota_Fiscal = ? AND ID_Carta_Correcao = ?"),
                    {Value(novo), Value(serie), Value(numero), Value(carta)});
    });
    return ctx.acknowledged();
}

// The register's apply: a new letter is the writer's, in status 1, for an authorised invoice of
// the session's company without another pending letter, numbered next; text and approver change
// only in status 1; in status 4 the approver only dates the approval; status and event link never.
void verificarCartaCorrecao(Database &db, const DeltaRow &d)
{
    // A zero user or company in the session means there is nobody to compare with, and the
    // matching checks below are skipped.
    const RequestSession &s = requestSession();
    const QStringList escritas = writtenColumns(d);
    // These column rules come first and apply in each letter status. The event link is refused in
    // inserts and updates alike, while the status is refused here in updates alone, because an
    // insert has to carry its initial 1.
    for (const QString &c : escritas) {
        if (cceColuna(c, {"ID_Serie_NFe_Evento", "ID_Nota_Fiscal_NFe_Evento", "ID_NFe_Evento", "Tipo_Evento"})
            || (d.action == DeltaAction::Update && cceColuna(c, {"ID_Status_Carta_Correcao"})))
            throw DatabaseError(kCCe_So_Servidor);
        if (cceColuna(c, {"Descricao_Carta_Correcao"})) {
            const Value *texto = columnValue(d.values, "Descricao_Carta_Correcao");
            // The length is measured without the spaces at the ends, so padding a short text does
            // not help: "erro" followed by twenty spaces counts as 4.
            if (!texto || texto->isNull() || texto->toString().trimmed().size() < kCCe_Minimo)
                throw DatabaseError(kCCe_Minimo_Texto);
        }
    }
    if (d.action == DeltaAction::Insert) {
        const qint64 serie = inteiroOuZero(columnValue(d.values, "ID_Serie"));
        const qint64 numero = inteiroOuZero(columnValue(d.values, "ID_Nota_Fiscal"));
        if (inteiroOuZero(columnValue(d.values, "ID_Status_Carta_Correcao")) != kCCe_Digitacao)
            throw DatabaseError(kCCe_So_Servidor);
        // The loop above looks at the text when the column was written. An insert that omits the
        // column would pass it, so its absence is tested here.
        if (!columnValue(d.values, "Descricao_Carta_Correcao") || columnValue(d.values, "Descricao_Carta_Correcao")->isNull())
            throw DatabaseError(kCCe_Minimo_Texto);
        // The writer named in the row must be the session's user, because the status command later
        // trusts this column to decide who may finalise the letter and who may not approve it.
        if (s.entidade != 0 && inteiroOuZero(columnValue(d.values, "ID_Resp_Inclusao")) != s.entidade)
            throw DatabaseError(QStringLiteral("A Carta de Correção é incluída somente em nome do usuário da sessão."));
        const OpenResult nf = db.query(QStringLiteral("SELECT ID_Status_Faturamento, ID_Empresa FROM FA_Nota_Fiscal WHERE ID_Serie = ? AND ID_Nota_Fiscal = ?"),
                                       {}, {Value(serie), Value(numero)});
        // A missing invoice gives 0, which is neither of the two accepted statuses.
        const qint64 status = nf.rows.empty() ? 0 : inteiroOuZero(nf.rows[0][0]);
        // Statuses 2 and 3 are the same pair that Processar_Cartas_Correcao selects, so the two
        // places must change together; otherwise a letter could be accepted here and then not be
        // picked up.
        if (nf.rows.empty() || (s.empresa != 0 && inteiroOuZero(nf.rows[0][1]) != s.empresa) || (status != 2 && status != 3))
            throw DatabaseError(QStringLiteral("A NF-e %1 não está autorizada: a Carta de Correção não pode ser incluída.").arg(numero));
        const OpenResult outras = db.query(QStringLiteral("SELECT COUNT(*), MAX(ID_Carta_Correcao) FROM FA_Nota_Fiscal_Carta_Correcao "
                                                          "WHERE ID_Serie = ? AND ID_Nota_Fiscal = ? AND ID_Status_Carta_Correcao <> 3"),
                                           {}, {Value(serie), Value(numero)});
        if (inteiroOuZero(outras.rows[0][0]) > 0)
            throw DatabaseError(kCCe_Pendente);
        // The highest number counts registered letters too. With letters 1 and 2 registered the
        // next is 3; for an invoice without letters the null maximum becomes 0 and the next is 1.
        const qint64 proxima = inteiroOuZero(db.query(QStringLiteral("SELECT MAX(ID_Carta_Correcao) FROM FA_Nota_Fiscal_Carta_Correcao "
                                                                     "WHERE ID_Serie = ? AND ID_Nota_Fiscal = ?"),
                                                      {}, {Value(serie), Value(numero)})
                                                 .rows[0][0])
                               + 1;
        // The number is checked, not assigned: the workstation proposes it. If another letter took
        // the number in the meantime, the save is refused instead of reusing it.
        if (inteiroOuZero(columnValue(d.values, "ID_Carta_Correcao")) != proxima)
            throw DatabaseError(QStringLiteral("A próxima Carta de Correção da NF-e %1 é a de número %2.").arg(numero).arg(proxima));
        return;
    }
    // Updates and deletes are searched by the original key, the one the stored row still has, and
    // not by values the delta may be changing.
    const Value *serie = columnValue(d.original, "ID_Serie");
    const Value *numero = columnValue(d.original, "ID_Nota_Fiscal");
    const Value *carta = columnValue(d.original, "ID_Carta_Correcao");
    if (!serie || !numero || !carta)
        return; // the apply refuses a row without its key by itself
    // Status and approver come from the database and not from the delta, whose original values may
    // be out of date.
    const OpenResult r = db.query(QStringLiteral("SELECT ID_Status_Carta_Correcao, ID_Resp_Aprovacao FROM FA_Nota_Fiscal_Carta_Correcao "
                                                 "WHERE ID_Serie = ? AND ID_Nota_Fiscal = ? AND ID_Carta_Correcao = ?"),
                                  {}, {*serie, *numero, *carta});
    if (r.rows.empty())
        return;
    const qint64 status = inteiroOuZero(r.rows[0][0]);
    if (d.action == DeltaAction::Delete) {
        // Once finalised, a letter can no longer be deleted. It has to be returned to status 1 by
        // its approver first.
        if (status != kCCe_Digitacao)
            throw DatabaseError(kCCe_Sem_Exclusao);
        return;
    }
    // While the letter is being written its own columns may change freely, beyond the rules
    // already applied in the loop above.
    if (status == kCCe_Digitacao)
        return;
    const bool aprovador = s.entidade == 0 || inteiroOuZero(r.rows[0][1]) == s.entidade;
    // Starts true for the approver of a letter in 4, and a single other column turns it false.
    // Saving Data_Aprovacao alone passes; saving it together with the text is refused. In 2, 3 and
    // 5 it starts false, so updates are refused for everybody.
    bool soAprovacao = status == kCCe_Aguardando && aprovador;
    for (const QString &c : escritas)
        soAprovacao = soAprovacao && cceColuna(c, {"Data_Aprovacao"});
    if (!soAprovacao)
        throw DatabaseError(kCCe_Sem_Alteracao);
}

// Builds one XML element. The value is escaped here, so callers pass plain text and must not
// escape it first; the name goes in as it is.
QString cceFolha(const QString &nome, const QString &valor)
{
    return QLatin1Char('<') + nome + QLatin1Char('>') + NFe_Escapar_Texto(valor) + QLatin1String("</") + nome + QLatin1Char('>');
}

// One approved letter: its event in the invoice's events, its link and status, and its file.
bool registrarCartaCorrecao(CommandContext &ctx, const Row &r, const QDateTime &agora)
{
    const qint64 serie = r[0].toInt(), numero = r[1].toInt(), carta = r[2].toInt();
    // Runs of spaces and line breaks become single spaces, so the minimum below is measured on the
    // text as it will be sent.
    const QString texto = r[3].isNull() ? QString() : r[3].toString().simplified();
    const QString chave = r[4].isNull() ? QString() : r[4].toString().trimmed();
    const QString pasta = r[5].isNull() ? QString() : r[5].toString().trimmed();
    // A false result writes nothing and is not counted. The letter stays approved and is selected
    // again on the next run.
    if (chave.size() != 44 || texto.size() < kCCe_Minimo)
        return false; // not an authorised NF-e's key, or a text the layout refuses: left as it is
    // Counts this invoice's correction events alone, because the layout numbers events by type.
    // With two already stored the next sequence is 3.
    const qint64 sequencia = inteiroOuZero(ctx.scalar(QStringLiteral("SELECT COUNT(*) FROM FA_Nota_Fiscal_NFe_Evento "
                                                                     "WHERE ID_Serie = ? AND ID_Nota_Fiscal = ? AND Tipo_Evento = ?"),
                                                      {Value(serie), Value(numero), Value(kCCe_Tipo_Evento)}))
                             + 1;
    // The stored event's number runs over all types of the invoice, unlike the sequence above:
    // after a cancellation event and one correction it is 3 while the sequence is 2. It is read
    // before NFe_Registrar_Evento, which is not given it, and the link written below depends on
    // both agreeing.
    const qint64 evento = inteiroOuZero(ctx.scalar(QStringLiteral("SELECT MAX(ID_NFe_Evento) FROM FA_Nota_Fiscal_NFe_Evento "
                                                                  "WHERE ID_Serie = ? AND ID_Nota_Fiscal = ?"),
                                                   {Value(serie), Value(numero)}))
                          + 1;
    // The access key begins with the two-digit state code, which the event carries as its issuing
    // body.
    const QString cOrgao = chave.left(2);
    // "ID", the 6-digit type, the 44-digit key and the sequence padded to two digits make 54
    // characters. The first sequence ends in "01".
    const QString id = QStringLiteral("ID") + kCCe_Tipo_Evento + chave + QStringLiteral("%1").arg(sequencia, 2, 10, QLatin1Char('0'));
    // The protocol has 15 characters: 1 for the fixed digit, 2 for the state, 2 for the year, 8
    // from the invoice and 2 from the event number. The remainders keep the last two parts within
    // their width.
    const QString protocolo = QStringLiteral("1") + cOrgao + agora.toString(QStringLiteral("yy"))
                              + QStringLiteral("%1").arg((serie * 1000000000LL + numero) % 100000000LL, 8, 10, QLatin1Char('0'))
                              + QStringLiteral("%1").arg(evento % 100, 2, 10, QLatin1Char('0'));
    const QString descricao = QStringLiteral("Carta de Correção registrada");

    NFe_Registrar_Evento(ctx, serie, numero, kCCe_Tipo_Evento, protocolo, agora, descricao);
    // The status in the WHERE is the guard: if the letter left status 2 after it was selected, no
    // row changes and the exception abandons the transaction, so the event just recorded does not
    // stay without its letter.
    if (ctx.execute(QStringLiteral("UPDATE FA_Nota_Fiscal_Carta_Correcao SET ID_Status_Carta_Correcao = ?, ID_Serie_NFe_Evento = ?, "
                                   "ID_Nota_Fiscal_NFe_Evento = ?, ID_NFe_Evento = ?, Tipo_Evento = ? "
                                   "WHERE ID_Serie = ? AND ID_Nota_Fiscal = ? AND ID_Carta_Correcao = ? AND ID_Status_Carta_Correcao = ?"),
                    {Value(qint64(kCCe_Registrada)), Value(serie), Value(numero), Value(evento), Value(kCCe_Tipo_Evento), Value(serie),
                     Value(numero), Value(carta), Value(qint64(kCCe_Aprovada))})
        == 0)
        throw DatabaseError(QStringLiteral("A Carta de Correção mudou durante o envio."));
    // Without a configured folder the letter is still registered and counted; it just gets no
    // file.
    if (pasta.isEmpty())
        return true;

    // Written in canonical form (no empty-element tags, C14N escapes), as the service's NF-e.
    const QString ns = QStringLiteral("http://www.portalfiscal.inf.br/nfe");
    // The CNPJ is cut from the access key, where it follows the state code and the year and month:
    // 14 digits from index 6. The text is cut to 1000 characters before escaping, so an entity
    // such as &amp; cannot be split in half.
    const QString infEvento = QStringLiteral("<infEvento Id=\"%1\">").arg(id) + cceFolha(QStringLiteral("cOrgao"), cOrgao)
                              + cceFolha(QStringLiteral("tpAmb"), QStringLiteral("2")) + cceFolha(QStringLiteral("CNPJ"), chave.mid(6, 14))
                              + cceFolha(QStringLiteral("chNFe"), chave) + cceFolha(QStringLiteral("dhEvento"), NFe_Data_Hora_Layout(agora))
                              + cceFolha(QStringLiteral("tpEvento"), kCCe_Tipo_Evento)
                              + cceFolha(QStringLiteral("nSeqEvento"), QString::number(sequencia))
                              + cceFolha(QStringLiteral("verEvento"), QStringLiteral("1.00"))
                              + QStringLiteral("<detEvento versao=\"1.00\">")
                              + cceFolha(QStringLiteral("descEvento"), QStringLiteral("Carta de Correcao"))
                              + cceFolha(QStringLiteral("xCorrecao"), texto.left(1000))
                              + cceFolha(QStringLiteral("xCondUso"), kCCe_Condicao_de_Uso) + QStringLiteral("</detEvento></infEvento>");
    // The string signed here is the one embedded below. A change to infEvento after this point,
    // even in its spacing, would make the signature stop matching.
    const QString assinatura = NFe_Assinatura_Parte(ctx, infEvento, QStringLiteral("infEvento"), id);
    // The single arg(ns) fills both namespaces. The event is joined by concatenation and not
    // through arg, so a "%1" typed in a letter's text is not taken for a placeholder. The answer
    // in retEvento is composed here too, with the same protocol and time that were stored.
    const QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>")
                        + QStringLiteral("<procEventoNFe versao=\"1.00\" xmlns=\"%1\"><evento versao=\"1.00\" xmlns=\"%1\">").arg(ns)
                        + infEvento + assinatura + QStringLiteral("</evento><retEvento versao=\"1.00\"><infEvento>")
                        + cceFolha(QStringLiteral("tpAmb"), QStringLiteral("2")) + cceFolha(QStringLiteral("verAplic"), QStringLiteral("VX-NFE-1.0"))
                        + cceFolha(QStringLiteral("cOrgao"), cOrgao) + cceFolha(QStringLiteral("cStat"), QStringLiteral("135"))
                        + cceFolha(QStringLiteral("xMotivo"), QStringLiteral("Evento registrado e vinculado a NF-e"))
                        + cceFolha(QStringLiteral("chNFe"), chave) + cceFolha(QStringLiteral("tpEvento"), kCCe_Tipo_Evento)
                        + cceFolha(QStringLiteral("xEvento"), descricao) + cceFolha(QStringLiteral("nSeqEvento"), QString::number(sequencia))
                        + cceFolha(QStringLiteral("dhRegEvento"), NFe_Data_Hora_Layout(agora)) + cceFolha(QStringLiteral("nProt"), protocolo)
                        + QStringLiteral("</infEvento></retEvento></procEventoNFe>");
    // The file is the last step, so a failure in the database or in the signature leaves none
    // behind. Its name is the event's Id without the leading "ID".
    NFe_Gravar_Arquivo(pasta, QStringLiteral("Eventos"), id.mid(2) + QStringLiteral("-procEventoNFe.xml"), xml);
    return true;
}

} // namespace

// Registers the approved letters and returns how many succeeded. All of them share the time given
// by the caller, in the stored event as well as in the XML.
int Processar_Cartas_Correcao(CommandContext &ctx, const QDateTime &agora)
{
    // The order makes letters of the same invoice receive their sequences in the order they were
    // numbered. The LEFT JOIN keeps letters of companies without a parameter row; their folder is
    // null and they get no file.
    const OpenResult cartas = ctx.query(QStringLiteral("SELECT A.ID_Serie, A.ID_Nota_Fiscal, A.ID_Carta_Correcao, A.Descricao_Carta_Correcao, "
                                                       "C.Chave_Acesso_NFE, P.NFE_Path_Arquivos_XML "
                                                       "FROM FA_Nota_Fiscal_Carta_Correcao A "
                                                       "JOIN FA_Nota_Fiscal C ON C.ID_Serie = A.ID_Serie AND C.ID_Nota_Fiscal = A.ID_Nota_Fiscal "
                                                       "LEFT JOIN FA_Parametro P ON P.ID_Empresa = C.ID_Empresa "
                                                       "WHERE A.ID_Status_Carta_Correcao = ? AND C.ID_Status_Faturamento IN (2, 3) "
                                                       "ORDER BY A.ID_Serie, A.ID_Nota_Fiscal, A.ID_Carta_Correcao"),
                                        {Value(qint64(kCCe_Aprovada))});
    // Leaves before the certificate is prepared, so a run with nothing to send costs one query.
    if (cartas.rows.empty())
        return 0;
    NFe_Preparar_Certificado(ctx); // outside the letters' transactions
    int registradas = 0;
    for (const Row &r : cartas.rows) {
        try {
            // Each letter has its own transaction, so a failure undoes that letter alone and the
            // loop goes on with the next. The failure is logged and the letter, still approved, is
            // tried again on the next run.
            ctx.transaction([&] { registradas += registrarCartaCorrecao(ctx, r, agora) ? 1 : 0; });
        } catch (const std::exception &e) {
            qWarning("Carta de Correção %lld/%lld/%lld: %s", qint64(r[0].toInt()), qint64(r[1].toInt()), qint64(r[2].toInt()), e.what());
        }
    }
    return registradas;
}

// Connects the status command and the row check. Both are needed: the command holds the rules of
// approval, and the check stops the register's ordinary save from going round them.
void registerCommands_NFe_Carta_Correcao(ServerCore &core)
{
    core.commands().add("SFA", "alterar_status_fa_carta_correcao", alterarStatusCartaCorrecao);
    core.addRowCheck("FA_Nota_Fiscal_Carta_Correcao", verificarCartaCorrecao);
    // The letter's print: a composed select, never saved through.
    core.mapReadOnlyProvider(QStringLiteral("dspFA_Nota_Fiscal_Carta_Correcao_Impressao"), QStringLiteral("FA_Nota_Fiscal_Carta_Correcao"));
}

} // namespace vx::server
