// The invoice window's cancellation paths: cancelling or annulling an active invoice with its
// notification, the cancellation data, the NF-e events grid, the re-sending of the authorised
// XML file to the customer and the list of the invoice's receivable titles.

#include "client/finance/UfrmFI_Retornar_Todos_Vencimentos_NF.h"
#include "client/invoicing/UfrmFA_Motivo_Cancelamento_NF.h"
#include "client/invoicing/UfrmFA_Nota_Fiscal.h"
#include "client/invoicing/UfrmFA_Nota_Fiscal_Carta_Correcao.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Consultas.h"
#include "client/shell/EMail.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/Rotinas_Texto.h"
#include "client/shell/UfrmMotivo_de_Cancelamento.h"
#include "client/shell/Verificacoes.h"
#include "client/shell/XML_Comandos.h"

#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/WindowRegistry.h"

#include <QDir>
#include <QDomDocument>
#include <QFileInfo>
#include <QLineEdit>
#include <QToolButton>

namespace {

// Takes an active invoice through cancellation or annulment and serves the lookups around it.
// Preparar_Cancelamento ties the buttons and the events grid to their handlers, which work on the
// current row of cdsFA_Nota_Fiscal, mostly through Campo_NF. The cancel path has a fixed order:
// checks, confirmation, reason, notification mail, server command, list reload; a stop before the
// command sends the server no request to cancel or annul. Cancelling and annulling share that path
// and differ in the mail's wording, the command's name and the answer element that reports
// success.
const QString kCancQuebra = QStringLiteral("\r");

} // namespace

// Needs the four buttons and dbgEventos_NFe to exist already, since it dereferences them. Call it
// once per window: the connections are made to lambdas, so a second call would add to them and
// each click would run its handler twice.
void TfrmFA_Nota_Fiscal::Preparar_Cancelamento()
{
    // Every click goes through vx::guarded instead of straight to the handler. The window is the
    // connection's context object, so Qt drops the connection when the window is destroyed.
    const auto ligar = [this](QToolButton *b, void (TfrmFA_Nota_Fiscal::*acao)()) {
        QObject::connect(b, &QToolButton::clicked, this, [this, acao] { vx::guarded([this, acao] { (this->*acao)(); }); });
    };
    ligar(btnCancelar_Anular, &TfrmFA_Nota_Fiscal::btnCancelar_AnularClick);
    ligar(btnDados_Cancelamento, &TfrmFA_Nota_Fiscal::btnDados_CancelamentoClick);
    ligar(btnReenviar_XML_NFe, &TfrmFA_Nota_Fiscal::btnReenviar_XML_NFeClick);
    ligar(btnVencimentos, &TfrmFA_Nota_Fiscal::btnVencimentosClick);
    vx::setHint(btnVencimentos, QStringLiteral("Títulos da Nota Fiscal"));
    dbgEventos_NFe->onTitleClick = [](vx::Field *f) { vx::DBGrid::sortByField(f); };
    dbgEventos_NFe->onDoubleClick = [this] { dbgEventos_NFeDblClick(); };
}

// ---- Cancelling or annulling

bool TfrmFA_Nota_Fiscal::Verificar_Cancelamento()
{
    // With the dataset closed or empty this stays a null date, whose year and month are both 0 in
    // Qt, so the accounting month check below is asked about 0/0.
    const QDateTime emissao = cdsFA_Nota_Fiscal.active() && !cdsFA_Nota_Fiscal.isEmpty()
                                  ? cdsFA_Nota_Fiscal.fieldByName(QStringLiteral("Data_Emissao_NF_Fat"))->asDateTime()
                                  : QDateTime();
    if (!Verificar_Mes_Contabil_Disponivel(emissao.date().year(), emissao.date().month())) {
        vx::information(QStringLiteral("Não é possível efetuar o cancelamento ou a anulação da Nota Fiscal, pois o Ano/Mês Contábil não esta "
                                       "disponível!"));
        return false;
    }
    const QString serie = vx::sqlNumber(Campo_NF("ID_Serie")), numero = vx::sqlNumber(Campo_NF("ID_Nota_Fiscal"));
    // The queries passed here select the constant 1, so a non-blank first value means that at
    // least one row matched, and blank means none did.
    const auto existe = [](const QString &sql) { return !Select_Generico_Valor_SFA(sql).trimmed().isEmpty(); };
    // Refused when both hold: an item of this invoice comes from a sales order of type 3, and some
    // invoice names this one as the invoice generated from it. %1 and %2 occur twice, and the one
    // arg call fills every occurrence.
    if (existe(QStringLiteral("Select Top 1 1  From FA_Nota_Fiscal_Item I, VD_Pedido P  Where P.ID_Pedido_Venda = I.ID_Pedido_Venda    and "
                              "I.ID_Serie = %1    and I.ID_Nota_Fiscal = %2    and P.ID_Tipo_Pedido_Venda = 3    and Exists (Select 1 From "
                              "FA_Nota_Fiscal G Where G.ID_Serie_NF_Gerada = %1 and G.ID_Nota_Fiscal_NF_Gerada = %2)")
                   .arg(serie, numero))) {
        vx::information(QStringLiteral("Impossível cancelar uma nota fiscal gerada a partir de um faturamento Venda Nordeste!"));
        return false;
    }
    // Applies only to an invoice that gave rise to an invoice request. Any item billed from that
    // request blocks the operation unless its invoice has status 5 or 8; a null status is read as
    // 0 and therefore blocks too.
    if (Campo_NF("ID_Solicitacao_NF_Criada") > 0
        && existe(QStringLiteral("Select Top 1 1  From FA_Nota_Fiscal_Item I, FA_Nota_Fiscal N  Where N.ID_Serie = I.ID_Serie    and "
                                 "N.ID_Nota_Fiscal = I.ID_Nota_Fiscal    and I.ID_Solicitacao_NF = %1    and IsNull(N.ID_Status_Faturamento, 0) "
                                 "not in (5, 8)")
                      .arg(vx::sqlNumber(Campo_NF("ID_Solicitacao_NF_Criada"))))) {
        vx::information(QStringLiteral("Existe faturamento de uma solicitação de NF gerada à partir desta Nota Fiscal. Verifique!"));
        return false;
    }
    // The one refusal here that shows no message.
    if (Campo_NF("ID_Nota_Fiscal") <= 0)
        return false;
    const int usuario = frmMain->Entidade_Atual;
    // The user responsible for cancellations skips both tests in this block. Anyone else must be
    // the invoice's issuer and act on the day of issue: for an invoice issued on the 10th, its
    // issuer passes on the 10th and is refused on the 11th.
    if (usuario != ID_Resp_Cancelamento_NF_Fat) {
        if (emissao.date() < QDate::currentDate()) {
            vx::information(QStringLiteral("Somente o usuário definido como Responsável pelo Cancelamento tem permissão para efetuar o "
                                           "Cancelamento / Anulação."));
            return false;
        }
        if (Campo_NF("ID_Resp_Emissao_NF") != usuario) {
            vx::information(QStringLiteral("Somente o usuário definido como Responsável pelo Cancelamento ou Emissor da Nota Fiscal ") + kCancQuebra
                            + QStringLiteral("tem permissão para efetuar o Cancelamento / Anulação."));
            return false;
        }
    }
    // The status is asked for again instead of being read from the loaded row, which may be older
    // than the server's data. Only 2 and 3 go on.
    const int status = Retornar_Status_Faturamento();
    if (status != 2 && status != 3) {
        vx::information(QStringLiteral("Nota Fiscal em Status que impede o Cancelamento"));
        return false;
    }
    // A correction letter in status 2 or 4 blocks the operation; letters in other statuses do not.
    if (existe(QStringLiteral("Select Top 1 1  From FA_Nota_Fiscal_Carta_Correcao  Where ID_Serie = %1    and ID_Nota_Fiscal = %2    and "
                              "ID_Status_Carta_Correcao in (2, 4)")
                   .arg(serie, numero))) {
        vx::information(QStringLiteral("Impossível Cancelar, pois existe Carta de Correção Pendente de Processamento ou Aprovação. Verifique!!!"));
        return false;
    }
    // For an entry invoice, a receipt in status 2 blocks the operation. The receipt is matched by
    // invoice number, issue date and third party.
    if (cdsFA_Nota_Fiscal.fieldByName(QStringLiteral("Nota_Fiscal_de_Entrada"))->asString().trimmed() == QLatin1String("S")
        && existe(QStringLiteral("Select Top 1 1  From CO_Recebimento  Where Nota_Fiscal_Receb = %1    and Data_Emissao_NF_Receb = %2    and "
                                 "ID_Terceiro = %3    and ID_Status_Recebimento = 2")
                      .arg(numero, vx::sqlDate(emissao.date()), vx::sqlNumber(Campo_NF("ID_Terceiro"))))) {
        vx::information(QStringLiteral("Impossível Cancelar, pois Nota Fiscal já foi recebida nesta Empresa. Verifique!!!"));
        return false;
    }
    return true;
}

// Each step can end the operation. The notification comes before the command, so a user who gives
// up the mail also gives up the cancellation, with no command sent.
void TfrmFA_Nota_Fiscal::btnCancelar_AnularClick()
{
    if (!Verificar_Cancelamento())
        return;
    if (!vx::confirm(QStringLiteral("Esta Nota Fiscal será Cancelada / Anulada.") + kCancQuebra + QStringLiteral("Confirma a Operação?")))
        return;
    QString motivo;
    TTipo_Cancelamento tipo = TTipo_Cancelamento::tcCancelamento;
    {
        // The inner block destroys the dialog before the work goes on. If it is closed without a
        // reason being given, motivo stays empty and the test below stops the operation; the trim
        // makes a reason of blanks count as none.
        TfrmFA_Motivo_Cancelamento_NF dialogo(this);
        vx::showModal(dialogo);
        if (dialogo.Motivo_Informado) {
            motivo = dialogo.edtMotivo_Cancelamento_NF->text().trimmed();
            tipo = dialogo.Tipo_Cancelamento;
        }
    }
    if (motivo.isEmpty()) {
        vx::information(QStringLiteral("É obrigatório informar o motivo do Cancelamento / Anulação da Nota Fiscal!"));
        return;
    }
    const bool anulacao = tipo == TTipo_Cancelamento::tcAnulacao;
    if (!(anulacao ? Notificar_Anulacao(motivo) : Notificar_Cancelamento(motivo)))
        return;
    // The name serves as both opening and closing tag, so the two cannot differ: an annulment
    // gives <anular_fa_nota_fiscal>…</anular_fa_nota_fiscal>.
    const QString comando = anulacao ? QStringLiteral("anular_fa_nota_fiscal") : QStringLiteral("cancelar_fa_nota_fiscal");
    // Two companies travel: the one the invoice belongs to and the one the user is working in.
    // They can differ, because the window may also list a partner company's invoices.
    const QString texto = QLatin1Char('<') + comando + QLatin1Char('>') + Elemento_Comando("id_empresa_faturamento", Campo_NF("ID_Empresa"))
                          + Elemento_Comando("id_empresa_atual", frmMain->Empresa_Atual) + Elemento_Comando("id_serie", Campo_NF("ID_Serie"))
                          + Elemento_Comando("id_nota_fiscal", Campo_NF("ID_Nota_Fiscal"))
                          + Elemento_Comando("id_resp_cancelamento_nf", frmMain->Entidade_Atual)
                          + Elemento_Comando("motivo_cancelamento_nf", motivo) + QStringLiteral("</") + comando + QLatin1Char('>');
    const Resposta_Comando resposta = Executar_Comando(Enviar_Comando_SFA, texto);
    if (!resposta.Aceito()) {
        vx::information(resposta.Recusa);
        return;
    }
    // An accepted command with an empty answer counts as done: the list is reloaded and no result
    // element is looked for.
    if (resposta.Texto.trimmed().isEmpty()) {
        Reabrir_Notas_Fiscais(false);
        return;
    }
    const QDomElement raiz = resposta.Xml.documentElement();
    // Accepts "true" in any letter case, or exactly "S". A missing element has empty text and so
    // counts as false.
    const auto verdadeiro = [&](const char *filho) {
        const QString v = raiz.firstChildElement(QString::fromLatin1(filho)).text().trimmed();
        return v.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || v == QLatin1String("S");
    };
    // An annulment ends in this block, so the notice about the tax authority further down appears
    // for cancellations only.
    if (anulacao) {
        if (verdadeiro("anulacao_efetuada"))
            Reabrir_Notas_Fiscais(false);
        else
            vx::information(QStringLiteral("Ocorreu um erro ao tentar Anular a Nota Fiscal."));
        return;
    }
    if (!verdadeiro("cancelamento_efetuado")) {
        vx::information(QStringLiteral("Ocorreu um erro ao tentar Cancelar a Nota Fiscal."));
        return;
    }
    // With electronic invoicing active, success means that the request was accepted, not that the
    // invoice is already cancelled; the message tells the user to wait for the authority's answer.
    if (Verificar_Nota_Fiscal_Eletronica_Ativa(frmMain->Empresa_Atual))
        vx::information(QStringLiteral("Pedido de Cancelamento da Nota Fiscal será enviado a Secretaria da Fazenda do Estado.") + kCancQuebra
                        + QStringLiteral("Aguarde retorno referente a solicitação de Cancelamento."));
    Reabrir_Notas_Fiscais(false);
}

bool TfrmFA_Nota_Fiscal::Notificar_Cancelamento(const QString &Motivo)
{
    return Notificar(false, Motivo);
}

bool TfrmFA_Nota_Fiscal::Notificar_Anulacao(const QString &Motivo)
{
    return Notificar(true, Motivo);
}

// Composes the notice for both operations and returns true once a mail has been handed over for
// sending. It returns false only when the user confirms giving up, which makes the caller abandon
// the whole operation.
bool TfrmFA_Nota_Fiscal::Notificar(bool Anulacao, const QString &Motivo)
{
    const QString empresa = vx::sqlNumber(frmMain->Empresa_Atual);
    // Read from the current company's parameters at this moment, not from the window's
    // ID_Resp_Cancelamento_NF_Fat. A missing or non-numeric value becomes 0.
    const int responsavel =
        Select_Generico_Valor_SFA(QStringLiteral("Select ID_Resp_Cancelamento_NF_Fat  From FA_Parametro  Where ID_Empresa = %1").arg(empresa))
            .trimmed()
            .toInt();
    const QString financeiro =
        Select_Generico_Valor_SFA(QStringLiteral("Select Responsaveis_Depto_Financeiro  From FA_Parametro  Where ID_Empresa = %1").arg(empresa))
            .trimmed();
    const bool nfe = Verificar_Nota_Fiscal_Eletronica_Ativa(frmMain->Empresa_Atual);
    const QString serie = QString::number(Campo_NF("ID_Serie"));
    const qint64 numero = Campo_NF("ID_Nota_Fiscal");
    TEMail_Rascunho rascunho;
    QString abertura;
    if (Anulacao) {
        rascunho.Assunto = QStringLiteral("Anulação da Nota Fiscal ") + serie + QLatin1Char('-') + QString::number(numero);
        abertura = QStringLiteral("Nota Fiscal Anulada por ");
    } else if (nfe) {
        // Only this subject fills the number with zeros, to six digits: series 1, number 1234
        // gives "1-001234", where the other two subjects give "1-1234".
        rascunho.Assunto = QStringLiteral("Solicitação de Cancelamento de NF-e ") + serie + QLatin1Char('-') + Preencher_Zeros_Esquerda(QString::number(numero), 6);
        abertura = QStringLiteral("Solicitado o Cancelamento da NF-e por ");
    } else {
        rascunho.Assunto = QStringLiteral("Cancelamento da Nota Fiscal ") + serie + QLatin1Char('-') + QString::number(numero);
        abertura = QStringLiteral("Nota Fiscal Cancelada por ");
    }
    rascunho.Corpo = abertura + frmMain->Nome_Entidade_Atual + kCancQuebra + QStringLiteral("Observações: ") + Motivo;
    QString logins = Retornar_Login_Entidade(responsavel);
    // The finance people are added only when the invoice has a payment condition. If none are
    // configured the text begins with ";", and the loop below skips the empty piece.
    if (Campo_NF("ID_Condicao_Pagamento") > 0)
        logins = financeiro + QLatin1Char(';') + logins;
    rascunho.Para_Logins = logins;
    rascunho.Para_Nomes = logins;
    // The same people as entity ids, which is what the sending call takes. Blank pieces and logins
    // that resolve to no positive id are dropped, so this list can be shorter than the logins
    // shown in the draft.
    QStringList usuarios;
    for (const QString &login : logins.split(QLatin1Char(';'))) {
        if (login.trimmed().isEmpty())
            continue;
        const int id = Retornar_ID_Entidade_do_Login(login.trimmed());
        if (id > 0)
            usuarios << QString::number(id);
    }
    // The mail window opens again with the same draft until something is sent or the user confirms
    // giving up.
    for (;;) {
        const TEMail_Escrito escrito = Escrever_EMail(this, rascunho);
        // The mail counts as given up only when it was not sent and its subject and all three
        // recipient fields came back empty. One filled field is enough to go on to sending.
        if (escrito.Enviado() || !escrito.Assunto.isEmpty() || !escrito.Para.isEmpty() || !escrito.Com_Copia.isEmpty()
            || !escrito.Copia_Oculta.isEmpty()) {
            // Starts from the required people, so they stay among the recipients even if the user
            // removed them from the mail's fields. The people chosen in the window are added to
            // them, and the current user too when the blind copy mark is set.
            QStringList destinatarios = usuarios;
            if (escrito.Copia_Oculta_Marcada)
                destinatarios << QString::number(frmMain->Entidade_Atual);
            destinatarios << escrito.IDs_Para << escrito.IDs_Com_Copia;
            Enviar_EMail_Entidades(escrito.Assunto, escrito.Texto, false, false, destinatarios);
            return true;
        }
        // The question is put in the negative: yes abandons the cancellation or annulment, no goes
        // round the loop to the mail window again.
        if (vx::confirm((Anulacao ? QStringLiteral("Para anular a Nota Fiscal, uma notificação precisa ser enviada ao Responsável do Depto Fiscal.")
                                  : QStringLiteral("Para cancelar a Nota Fiscal, uma notificação precisa ser enviada ao Responsável do Depto Fiscal."))
                        + kCancQuebra + QStringLiteral("Tem certeza de que NÃO quer enviar o E-mail? Isso abortará toda a operação.")))
            return false;
    }
}

// ---- Cancellation data and events

void TfrmFA_Nota_Fiscal::btnDados_CancelamentoClick()
{
    // Only an invoice in status 5 has cancellation data to show; for any other status the click
    // does nothing.
    if (Retornar_Status_Faturamento() != 5)
        return;
    TfrmMotivo_de_Cancelamento w(this);
    w.Identificador_Processo = QStringLiteral("Série/Nota Fiscal: ") + QString::number(Campo_NF("ID_Serie")) + QLatin1Char('/')
                               + QString::number(Campo_NF("ID_Nota_Fiscal"));
    const vx::Field *data = cdsFA_Nota_Fiscal.fieldByName(QStringLiteral("Data_Cancelamento_NF"));
    // A null date is passed as empty text, so no made-up date appears in the window.
    w.Data_Cancelamento = data->isNull() ? QString() : vx::dateTimeToStr(data->asDateTime());
    w.Motivo_Cancelamento = cdsFA_Nota_Fiscal.fieldByName(QStringLiteral("Motivo_Cancelamento_NF"))->asString();
    w.ID_Entidade_Resp_Cancelamento = int(Campo_NF("ID_Resp_Cancelamento_NF"));
    vx::showModal(w);
}

// Loads the events of the current invoice, oldest first. The ids are written into the SQL text, so
// the grid does not follow a row change by itself; this must run again for each invoice shown.
void TfrmFA_Nota_Fiscal::Abrir_Eventos_NFe()
{
    cdsFA_Nota_Fiscal_NFe_Evento.close();
    // The raw Tipo_Evento is selected beside its description, so a type outside the Case list,
    // whose description is null, can still be identified.
    cdsFA_Nota_Fiscal_NFe_Evento.setCommandText(
        QStringLiteral("Select E.ID_Serie, E.ID_Nota_Fiscal, E.ID_NFe_Evento, Case E.Tipo_Evento When '110100' Then 'Autorização' "
                       "When '110101' Then 'Denegação' When '110111' Then 'Cancelamento' When '110110' Then 'Carta de Correção' "
                       "When '110120' Then 'Registro de Saída' When '999999' Then 'Evento Vandrelux' Else Null End as Descricao_Tipo_Evento, "
                       "E.Tipo_Evento, E.Numero_Protocolo, E.Data_e_Hora, E.Descricao_Evento  From FA_Nota_Fiscal_NFe_Evento E  Where "
                       "E.ID_Serie = %1    and E.ID_Nota_Fiscal = %2  Order By E.Data_e_Hora")
            .arg(vx::sqlNumber(Campo_NF("ID_Serie")), vx::sqlNumber(Campo_NF("ID_Nota_Fiscal"))));
    cdsFA_Nota_Fiscal_NFe_Evento.open();
}

// A correction letter event opens its letters.
void TfrmFA_Nota_Fiscal::dbgEventos_NFeDblClick()
{
    // Nothing opens while the events dataset is closed or in any state other than browsing.
    if (cdsFA_Nota_Fiscal_NFe_Evento.state() == vx::DataSetState::Browse)
        Abrir_Cartas_Correcao_do_Evento(this, cdsFA_Nota_Fiscal_NFe_Evento);
}

// ---- The authorised XML file to the customer

QString TfrmFA_Nota_Fiscal::Retornar_Caminho_XML_Autorizado()
{
    // The folder comes from the current company's parameters and the file name from the invoice's
    // access key: folder X and key K give X, Autorizadas and K-nfe-auth.xml, joined by the
    // platform's separator. The path is only built here; the caller must first make sure that the
    // key is not empty and then that the file exists.
    const QString pasta =
        Select_Generico_Valor_SFA(QStringLiteral("Select NFE_Path_Arquivos_XML  From FA_Parametro  Where ID_Empresa = %1")
                                      .arg(vx::sqlNumber(frmMain->Empresa_Atual)))
            .trimmed();
    const QString chave = cdsFA_Nota_Fiscal.fieldByName(QStringLiteral("Chave_Acesso_NFE"))->asString().trimmed();
    return pasta + QDir::separator() + QStringLiteral("Autorizadas") + QDir::separator() + chave + QStringLiteral("-nfe-auth.xml");
}

void TfrmFA_Nota_Fiscal::btnReenviar_XML_NFeClick()
{
    if (!Verificar_Nota_Fiscal_Eletronica_Ativa(frmMain->Empresa_Atual)) {
        vx::information(QStringLiteral("A empresa atual não faz a emissão de Notas Fiscais Eletrônicas! Impossível enviar XML ao Cliente"));
        return;
    }
    // Only status 3 qualifies, a narrower rule than for cancelling, which also takes 2.
    if (Retornar_Status_Faturamento() != 3) {
        vx::information(QStringLiteral("Status atual da NF-e não permite o envio de XML para o Cliente. Verifique"));
        return;
    }
    if (cdsFA_Nota_Fiscal.fieldByName(QStringLiteral("Chave_Acesso_NFE"))->asString().trimmed().isEmpty()) {
        vx::information(QStringLiteral("Nota Fiscal selecionada não é uma NF-e, portanto, não possui XML à ser enviado!"));
        return;
    }
    const QString caminho = Retornar_Caminho_XML_Autorizado();
    // The test runs on the user's machine, so the configured folder must be reachable from there
    // under the same path.
    if (!QFileInfo::exists(caminho)) {
        vx::information(QStringLiteral("XML NF-e não foi Reenviado"));
        return;
    }
    // The command carries the file's path, not its contents. The subject fills the number to nine
    // digits, so 1234 becomes 000001234. Keep the spelling of to_adress, as it is an element name
    // in the command.
    const QString texto =
        QStringLiteral("<email_sender_externo>")
        + Elemento_Comando("to_adress", Retornar_EMail_NFe_Terceiro(int(Campo_NF("ID_Terceiro"))).trimmed())
        + Elemento_Comando("assunto", (QStringLiteral("Vandrelux - Nota Fiscal Eletrônica Nº ") + Preencher_Zeros_Esquerda(QString::number(Campo_NF("ID_Nota_Fiscal")), 9)).trimmed())
        + Elemento_Comando("path_anexo", caminho) + Elemento_Comando("id_empresa", frmMain->Empresa_Atual)
        + Elemento_Comando("formato_html", QStringLiteral("S")) + QStringLiteral("</email_sender_externo>");
    Executar_Comando(Enviar_Comando_Geral, texto);
    vx::information(QStringLiteral("XML NF-e foi Reenviado"));
}

// ---- The invoice's titles

void TfrmFA_Nota_Fiscal::btnVencimentosClick()
{
    vx::ClientDataSet titulos{QStringLiteral("cdsAuxiliar")};
    const QDateTime emissao = cdsFA_Nota_Fiscal.fieldByName(QStringLiteral("Data_Emissao_NF_Fat"))->asDateTime();
    const qint64 numero = Campo_NF("ID_Nota_Fiscal");
    // A title belongs to the invoice when company, customer, issue date and number all agree. The
    // number is compared twice, as the plain document number and as eight-digit text, so 1234 must
    // also match '00001234'. %2 fills both the customer and the collecting party, so titles
    // collected from someone else are not listed. The latest due date comes first.
    Abrir_Tabela(titulos, QStringLiteral("SFI"), QStringLiteral("dspFI_Titulo"),
                 QStringLiteral("Select FI_Numero_Titulo + '/' + FI_Parcela_Titulo as Numero_Titulo, Data_Vencimento, Titulo_Valor  From FI_Titulo  "
                                "Where ID_Empresa = %1    and ID_Especie_Titulo = 1    and ID_Terceiro = %2    and ID_Terceiro_Cobranca = %2    "
                                "and Numero_Documento = %3    and FI_Numero_Titulo = %4    and Data_Emissao = %5  Order By Data_Vencimento Desc")
                     .arg(vx::sqlNumber(Campo_NF("ID_Empresa")), vx::sqlNumber(Campo_NF("ID_Terceiro")), vx::sqlNumber(numero),
                          vx::sqlText(Preencher_Zeros_Esquerda(QString::number(numero), 8)), vx::sqlDate(emissao.date())));
    if (titulos.isEmpty()) {
        vx::information(QStringLiteral("Não foram encontrados títulos para esta Nota Fiscal"));
        return;
    }
    TfrmFI_Retornar_Todos_Vencimentos_NF w(this);
    // The window shows its own in-memory dataset, which must be created before rows can be added.
    vx::ClientDataSet &memoria = w.RxMD_Vencimentos_do_Titulo;
    memoria.createDataSet();
    // appendRecord receives values without field names, so their order here must follow the field
    // order of RxMD_Vencimentos_do_Titulo: title number, due date, value.
    for (titulos.first(); !titulos.eof(); titulos.next())
        memoria.appendRecord({titulos.fieldByName(QStringLiteral("Numero_Titulo"))->value(),
                              titulos.fieldByName(QStringLiteral("Data_Vencimento"))->value(),
                              titulos.fieldByName(QStringLiteral("Titulo_Valor"))->value()});
    // Appending leaves the cursor on the last row; this makes the list open at the top.
    memoria.first();
    vx::showModal(w);
    memoria.close();
}
