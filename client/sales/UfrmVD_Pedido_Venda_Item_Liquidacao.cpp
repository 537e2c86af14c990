// The item window's actions that end or move a delivery date on the server: liquidating a
// date partly served, cancelling a date not served at all (both refused by the server with
// what still hangs on the date, which the user may override with a notice to the people
// responsible), the date for delivery of an approved order's confirmed date, the free
// situation text of a date, and who liquidated or cancelled a date or the item.

#include "client/sales/UfrmAlterar_Data_para_Entrega.h"
#include "client/sales/UfrmVD_Pedido_Venda_Item.h"

#include "client/shell/EMail.h"
#include "client/shell/Rotinas_Texto.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/UfrmMotivo_de_Cancelamento.h"
#include "client/shell/XML_Comandos.h"

#include "domain/Codes.h"
#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/system/Clock.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Modal.h"

#include <QAction>
#include <QLineEdit>
#include <QToolButton>

namespace {

// Counted in days from today. The last day is still accepted: day 300 passes, day 301 is refused.
constexpr int kLiquidacaoDiasFuturo = 300; // how far ahead a date for delivery may go

// Pads the order and item numbers for the notice's subject, so item 7 with two digits reads "07".
QString liquidacaoZeros(qint64 numero, int digitos) { return Preencher_Zeros_Esquerda(QString::number(numero), digitos); }

// "liquidar_data_entrega" or "cancelar_data_entrega" of a delivery date, by the current user.
QDomDocument liquidacaoComando(bool Liquidar, int Pedido, int Item, const QDate &Data)
{
    // Both commands have the same shape and differ in the root name and in the element that
    // carries the user. Order, item and date together tell the server which delivery is meant.
    QDomDocument xml;
    Criar_Raiz_XML(xml, Liquidar ? QStringLiteral("liquidar_data_entrega") : QStringLiteral("cancelar_data_entrega"));
    Adicionar_Elemento_XML(xml, QStringLiteral("id_empresa_atual"), QString::number(frmMain->Empresa_Atual));
    Adicionar_Elemento_XML(xml, QStringLiteral("id_pedido_venda"), QString::number(Pedido));
    Adicionar_Elemento_XML(xml, QStringLiteral("id_pedido_venda_item"), QString::number(Item));
    Adicionar_Elemento_XML(xml, QStringLiteral("data_entrega_item_pv"), vx::dateToStr(Data));
    // The element name must follow the command: liquidation and cancellation each carry the
    // responsible person under a name of their own.
    Adicionar_Elemento_XML(xml, Liquidar ? QStringLiteral("id_resp_liquidacao") : QStringLiteral("id_resp_cancelamento"),
                           QString::number(frmMain->Entidade_Atual));
    return xml;
}

// The first element of the reply with this name ("" when absent).
QString liquidacaoElemento(const QDomDocument &Resposta, const QString &Nome)
{
    // Only direct children of the root are looked at. A missing element gives a null QDomElement
    // whose text is empty, so callers can't tell an absent element from an empty one.
    return Resposta.documentElement().firstChildElement(Nome).text();
}

// Who liquidated or cancelled, and when (the cancellation keeps the dialog's own captions).
void liquidacaoMostrarResponsavel(QWidget *Dono, bool Liquidacao, const vx::Field *Quando, int Responsavel)
{
    // One dialog serves both cases. Its fields and captions must be set before it is shown
    // modally.
    TfrmMotivo_de_Cancelamento motivo(Dono);
    if (Liquidacao) {
        motivo.Identificador_Processo = QStringLiteral("Liquidação ");
        motivo.Caption_Label_Data = QStringLiteral("Data da Liquidação:");
        motivo.Caption_Label_Responsavel = QStringLiteral("Responsável Liquidação: ");
    } else {
        motivo.Identificador_Processo = QStringLiteral("Cancelamento ");
    }
    // A null date is passed as an empty string, so that no made-up date is formatted for it.
    motivo.Data_Cancelamento = Quando->isNull() ? QString() : vx::dateTimeToStr(Quando->asDateTime());
    motivo.ID_Entidade_Resp_Cancelamento = Responsavel;
    vx::showModal(motivo);
}

} // namespace

// ---- Liquidation and cancellation ----

void TfrmVD_Pedido_Venda_Item::mniLiquidar_Data_EntregaClick()
{
    // Without a valid current date there is nothing to act on, and the action ends silently.
    const QDate data = Data_da_Entrega_Atual();
    if (!data.isValid())
        return;
    if (!frmMain->Verificar_Comportamento_Entidade(vx::domain::Comportamento::Liquidar_Entrega_PV, false)) {
        vx::information(QStringLiteral("Usuário não tem permissão para liquidar um Item de um Pedido de Venda"));
        return;
    }
    if (!vx::confirm(QStringLiteral("Confirma a Liquidação da Data de Entrega?")))
        return;
    vx::ClientDataSet &ds = cdsVD_Pedido_Item_Entrega;
    // Delivery status 2 means already liquidated. The question has been answered by then, but
    // nothing has been sent yet.
    if (ds.fieldByName(QStringLiteral("ID_Status_PV_Item_Entrega"))->asInteger() == 2) {
        vx::information(QStringLiteral("Data de entrega já liquidada!"));
        return;
    }
    // Liquidation needs a served quantity above zero; null counts as none served. With 5 served
    // the command goes out, with 0 or null the user is sent to cancellation instead.
    const vx::Field *atendida = ds.fieldByName(QStringLiteral("Quantidade_Atendida_Item_PV"));
    if (atendida->isNull() || !(atendida->asDecimal() > vx::Decimal())) {
        vx::information(QStringLiteral("Impossível liquidar uma Data de Entrega que não foi parcialmente atendida! A mesma deve ser Cancelada!"));
        return;
    }
    // The document is kept in a variable because the reply handler may add the override to this
    // same command and send it again.
    QDomDocument xml = liquidacaoComando(true, ID_Pedido_Venda, Inteiro_do_Campo("ID_Pedido_Venda_Item"), data);
    Tratar_Resposta_Liquidacao_Cancelamento(xml, Enviar_Comando_SVD(Texto_Comando_XML(xml)), true);
}

// The counterpart of liquidation, with the quantity test reversed: a null or zero served quantity
// may be cancelled, while anything above zero is refused. A date therefore qualifies for one of
// the two actions, not both.
void TfrmVD_Pedido_Venda_Item::mniCancelar_Data_EntregaClick()
{
    const QDate data = Data_da_Entrega_Atual();
    if (!data.isValid())
        return;
    vx::ClientDataSet &ds = cdsVD_Pedido_Item_Entrega;
    const vx::Field *atendida = ds.fieldByName(QStringLiteral("Quantidade_Atendida_Item_PV"));
    if (!atendida->isNull() && atendida->asDecimal() > vx::Decimal()) {
        vx::information(QStringLiteral("Impossível cancelar esta data de entrega! Existe quantidade já atendida!"));
        return;
    }
    if (!frmMain->Verificar_Comportamento_Entidade(vx::domain::Comportamento::Cancelar_Entrega_PV, false)) {
        vx::information(QStringLiteral("Usuário não tem permissão para cancelar um Item de um Pedido de Venda"));
        return;
    }
    if (!vx::confirm(QStringLiteral("Confirma o Cancelamento da Data de Entrega?")))
        return;
    // Delivery status 3 means already cancelled, which stops a second command for the same date.
    if (ds.fieldByName(QStringLiteral("ID_Status_PV_Item_Entrega"))->asInteger() == 3) {
        vx::information(QStringLiteral("Data de entrega já cancelada!"));
        return;
    }
    // Passing false picks the cancellation command here and the cancellation wording in the
    // handler below; the two flags must agree.
    QDomDocument xml = liquidacaoComando(false, ID_Pedido_Venda, Inteiro_do_Campo("ID_Pedido_Venda_Item"), data);
    Tratar_Resposta_Liquidacao_Cancelamento(xml, Enviar_Comando_SVD(Texto_Comando_XML(xml)), false);
}

// Handles the first reply to either command. An empty reply means the server accepted; otherwise
// the reply's override flag decides between a plain refusal, pending items that block, and pending
// items the user may override. In the last case Comando is changed in place and sent a second
// time.
void TfrmVD_Pedido_Venda_Item::Tratar_Resposta_Liquidacao_Cancelamento(QDomDocument &Comando, const QString &Resposta, bool Liquidar)
{
    // The date is taken before anything is reread, so every later step, including the subject and
    // the reread of the deliveries, speaks of the date the command was built for.
    const QDate data = Data_da_Entrega_Atual();
    // Items are reread before deliveries, and the date is handed on to the second step. The lambda
    // holds the date by reference, which is sound because it runs only inside this method.
    const auto reler = [this, &data] {
        Reler_Itens_no_Item_Atual();
        Reler_Entregas(data);
    };
    if (Resposta.trimmed().isEmpty()) {
        reler();
        return;
    }
    QDomDocument resposta;
    Carregar_XML(resposta, Resposta);
    const QString pendencias = liquidacaoElemento(resposta, QStringLiteral("mensagem_rejeicao"));
    // Three outcomes hang on this element: empty or absent is a refusal without an override, "N"
    // means the pending items can't be ignored, and any other value leads to the user's
    // confirmation.
    const QString ignorar = liquidacaoElemento(resposta, QStringLiteral("pendencias_pv_devem_ser_ignoradas")).trimmed();
    // A refusal that lists no pending items (the date changed meanwhile) is shown as such.
    if (ignorar.isEmpty()) {
        vx::information(pendencias.isEmpty() ? Resposta : pendencias);
        reler();
        return;
    }
    // The server left the date as it was, so the method returns without rereading. Declining the
    // question below does the same.
    if (ignorar == QLatin1String("N")) {
        vx::information(QStringLiteral("As seguintes pendências impedem o cancelamento deste item: \r\r") + pendencias);
        return;
    }
    if (!vx::confirm(pendencias + QStringLiteral("\r\r")
                     + (Liquidar ? QStringLiteral("Confirma a liquidação do item?") : QStringLiteral("Confirma o cancelamento do item?"))))
        return;
    // The responsible people are fetched in two forms: here for the draft's recipients, and later
    // as IDs for the actual sending.
    const QString responsaveis = Retornar_EMail_Resp_Liquid_Cancel_PV();
    // The name is used only in the notice's body. The join gives no row for an order that has no
    // matching representative.
    const QString representante = Select_Generico_Valor_SVD(
        QStringLiteral("Select R.Nome_Razao_Representante  From VD_Pedido P, PG_Representante R"
                       "  Where P.ID_Pedido_Venda = %1    and R.ID_Representante = P.ID_Representante")
            .arg(vx::sqlNumber(ID_Pedido_Venda)));
    TEMail_Rascunho rascunho;
    // For order 123 and item 4 the subject carries 000123/04- followed by the delivery date.
    rascunho.Assunto = (Liquidar ? QStringLiteral("Liquidação PV/Item-Entrega: ") : QStringLiteral("Cancelamento PV/Item-Entrega: "))
                       + liquidacaoZeros(ID_Pedido_Venda, 6) + QStringLiteral("/") + liquidacaoZeros(Inteiro_do_Campo("ID_Pedido_Venda_Item"), 2)
                       + QStringLiteral("-") + vx::dateToStr(data);
    // The subject is marked as fixed, and the sending below takes it from this draft, not from
    // what the window returns. The text, by contrast, comes from the window's result.
    rascunho.Assunto_Fixo = true;
    rascunho.Corpo = pendencias + QStringLiteral("\r\r")
                     + (Liquidar ? QStringLiteral("PV/Item/Entrega liquidado por ") : QStringLiteral("PV/Item/Entrega cancelado por "))
                     + frmMain->Nome_Entidade_Atual + QStringLiteral("\r\r") + QStringLiteral("Cliente: ") + edtCliente->text()
                     + QStringLiteral("\r") + QStringLiteral("Representante: ") + representante.trimmed();
    rascunho.Corpo_Fixo = true;
    rascunho.Para_Logins = responsaveis;
    const TEMail_Escrito escrito = Escrever_EMail(this, rascunho);
    // The override depends on the notice: if the user leaves the e-mail window without sending,
    // the command isn't repeated and the date stays as the server has it.
    if (escrito.Enviado()) {
        // The notice goes only once the server has ended the date: a refusal is told instead.
        Adicionar_Elemento_XML(Comando, QStringLiteral("ignorar_pendencias_pv"), QStringLiteral("S"));
        // The same command goes out again, now with ignorar_pendencias_pv set to "S". The first
        // attempt never carries that element, so the server gets the chance to list the pending
        // items first.
        const Resposta_Comando segunda = Executar_Comando(Enviar_Comando_SVD, Comando);
        // As with the first reply, an empty text is the sign of success, and only then does the
        // notice leave.
        if (segunda.Texto.trimmed().isEmpty()) {
            Enviar_EMail_Entidades(rascunho.Assunto, escrito.Texto, false, false, escrito.Destinatarios(Retornar_IDs_Resp_Liquid_Cancel_PV()));
        } else {
            // When no refusal message was extracted, the raw reply is shown, so the user still
            // learns why nothing happened.
            const QString recusa = segunda.Recusa.isEmpty() ? segunda.Texto : segunda.Recusa;
            vx::information(liquidacaoElemento(segunda.Xml, QStringLiteral("pendencias_pv_devem_ser_ignoradas")).trimmed()
                                    == QLatin1String("N")
                                ? QStringLiteral("As seguintes pendências impedem o cancelamento deste item: \r\r") + recusa
                                : recusa);
        }
    }
    // Reached after success, after a second refusal and after an unsent notice alike, so the grids
    // show the server's state in each case.
    reler();
}

// ---- Date for delivery ----

bool TfrmVD_Pedido_Venda_Item::Verificar_Expedicao_em_Carregamento()
{
    // No valid date gives false, which reads the same as "nothing in loading". Callers must check
    // the date themselves first, as the action below does.
    const QDate data = Data_da_Entrega_Atual();
    if (!data.isValid())
        return false;
    // One matching row is enough. The joins run from the dispatch through the loading item to the
    // loading, so a dispatch order that isn't on any loading doesn't count.
    return Inteiro_do_Servidor(
               QStringLiteral("Select Count(*)  From PR_Expedicao E, FA_Carregamento_Item CI, FA_Carregamento C"
                              "  Where E.ID_Pedido_Venda = %1    and E.ID_Pedido_Venda_Item = %2    and E.Data_Entrega_Item_PV = %3"
                              "    and E.ID_Status_Expedicao = 2    and CI.ID_Expedicao = E.ID_Expedicao"
                              "    and CI.ID_Status_Carregamento_Item = 1    and C.ID_Carregamento = CI.ID_Carregamento"
                              "    and C.ID_Status_Carregamento in (1, 2, 3)")
                   .arg(vx::sqlNumber(ID_Pedido_Venda), vx::sqlNumber(Inteiro_do_Campo("ID_Pedido_Venda_Item")), vx::sqlDate(data)))
           > 0;
}

// Each check ends the action with its own message, and the dialog opens only after all have
// passed. The chosen date is then held against the allowed range before the command is sent.
void TfrmVD_Pedido_Venda_Item::mniAlterar_Data_para_EntregaClick()
{
    const QDate data = Data_da_Entrega_Atual();
    if (!data.isValid())
        return;
    if (Retornar_Status_do_PV() != vx::domain::Status_Pedido_Venda::Aprovado) {
        vx::information(QStringLiteral("Pedido de vendas em status que impede alteração da data para entrega!"));
        return;
    }
    // Anything other than "S" counts as not confirmed, a blank value included.
    if (cdsVD_Pedido_Item_Entrega.fieldByName(QStringLiteral("Entrega_Confirmada"))->asString() != QLatin1String("S")) {
        vx::information(QStringLiteral("Data de Entrega não está confirmada!"));
        return;
    }
    if (!frmMain->Verificar_Comportamento_Entidade(vx::domain::Comportamento::Data_para_Entrega_PV, false)) {
        vx::information(QStringLiteral("Usuário não tem permissão para alterar Data para Entrega!"));
        return;
    }
    if (Verificar_Expedicao_em_Carregamento()) {
        vx::information(QStringLiteral("Existe ordem de expedição em carregamento que impede a alteração da Data para Entrega!"));
        return;
    }
    TfrmAlterar_Data_para_Entrega dialogo(this);
    vx::showModal(dialogo);
    // An invalid value means no date was chosen, and nothing is sent.
    const QDateTime nova = dialogo.Data_para_Entrega;
    if (!nova.isValid())
        return;
    // Today is read once, so both ends of the range are measured from the same day. Today itself
    // is allowed.
    const QDate hoje = vx::today();
    if (nova.date() < hoje) {
        vx::information(QStringLiteral("A Data para Entrega não pode ser menor do que a Data Atual!"));
        return;
    }
    const QDate limite = hoje.addDays(kLiquidacaoDiasFuturo);
    if (nova.date() > limite) {
        vx::information(QStringLiteral("Data de Entrega informada não pode ser maior do que ") + vx::dateToStr(limite) + QStringLiteral("!"));
        return;
    }
    QDomDocument xml;
    Criar_Raiz_XML(xml, QStringLiteral("alterar_data_para_entrega_em_ordem_de_expedicao"));
    Adicionar_Elemento_XML(xml, QStringLiteral("id_pedido_venda"), QString::number(ID_Pedido_Venda));
    Adicionar_Elemento_XML(xml, QStringLiteral("id_pedido_venda_item"), QString::number(Inteiro_do_Campo("ID_Pedido_Venda_Item")));
    // This is the existing delivery date, which identifies the row. The new one goes in
    // data_para_entrega, with any time of day dropped.
    Adicionar_Elemento_XML(xml, QStringLiteral("data_entrega_item_pv"), vx::dateToStr(data));
    Adicionar_Elemento_XML(xml, QStringLiteral("data_para_entrega"), vx::dateToStr(nova.date()));
    Adicionar_Elemento_XML(xml, QStringLiteral("id_resp_modif_data_para_entrega"), QString::number(frmMain->Entidade_Atual));
    // A refusal (the date changed meanwhile) is told rather than passed over.
    const Resposta_Comando resposta = Executar_Comando(Enviar_Comando_SPR, xml);
    if (!resposta.Aceito())
        vx::information(resposta.Recusa);
    // Rereading happens after a refusal too, since the refusal may mean that the data on screen is
    // out of date. The original delivery date is passed because this command leaves it as the key.
    Reler_Itens_no_Item_Atual();
    Reler_Entregas(data);
}

// ---- Situation ----

void TfrmVD_Pedido_Venda_Item::mniModificar_SituacaoClick()
{
    if (!frmMain->Verificar_Comportamento_Entidade(vx::domain::Comportamento::Situacao_Entrega_PV, false)) {
        vx::information(QStringLiteral("Usuário não tem permissão para alterar a Situação!"));
        return;
    }
    vx::ClientDataSet &ds = cdsVD_Pedido_Item_Entrega;
    // The dataset must be open and have a row before its fields are read.
    if (!ds.active() || ds.isEmpty())
        return;
    const vx::Field *data = ds.fieldByName(QStringLiteral("Data_Entrega_Item_PV"));
    if (data->isNull())
        return;
    // No value means the input was abandoned. An empty text is a value, so it goes on and is sent
    // as an empty situation.
    const std::optional<QString> situacao =
        vx::inputBox(QStringLiteral("Atualizar!"), QStringLiteral("Modificar Situação de Entrega"), QString());
    if (!situacao)
        return;
    // The value is copied out of the field now, because the same date is needed again for the
    // reread after the command.
    const QDateTime quando = data->asDateTime();
    QDomDocument xml;
    Criar_Raiz_XML(xml, QStringLiteral("posicionar_entrega_item_pv"));
    Adicionar_Elemento_XML(xml, QStringLiteral("id_pedido_venda"), QString::number(ID_Pedido_Venda));
    Adicionar_Elemento_XML(xml, QStringLiteral("id_pedido_venda_item"), QString::number(Inteiro_do_Campo("ID_Pedido_Venda_Item")));
    // The time is sent along with the date here, unlike the other commands of this window, which
    // send the day alone.
    Adicionar_Elemento_XML(xml, QStringLiteral("data_entrega_item_pv"), vx::dateTimeToStr(quando));
    Adicionar_Elemento_XML(xml, QStringLiteral("posicao"), situacao->trimmed());
    const Resposta_Comando resposta = Executar_Comando(Enviar_Comando_SPR, xml);
    if (!resposta.Aceito())
        vx::information(resposta.Recusa);
    // The new situation is shown at once.
    Reler_Entregas(quando.date());
}

// ---- Who ended a date or the item ----

void TfrmVD_Pedido_Venda_Item::btnResp_Cancelamento_EntregaClick()
{
    vx::ClientDataSet &ds = cdsVD_Pedido_Item_Entrega;
    if (!ds.active() || ds.isEmpty())
        return;
    // Only 2 (liquidated) and 3 (cancelled) have a responsible person to show; for any other
    // status the button does nothing.
    const int status = int(ds.fieldByName(QStringLiteral("ID_Status_PV_Item_Entrega"))->asInteger());
    if (status != 2 && status != 3)
        return;
    const vx::Field *quando = ds.fieldByName(QStringLiteral("Data_Liquidacao_Cancelamento"));
    liquidacaoMostrarResponsavel(this, status == 2, quando, int(ds.fieldByName(QStringLiteral("ID_Resp_Liquid_Cancelamento"))->asInteger()));
}

// Shows the same dialog for the whole item, fed from the item's own fields instead of the
// delivery's.
void TfrmVD_Pedido_Venda_Item::btnDados_CancelamentoClick()
{
    if (!Existe_Pedido_com_Itens())
        return;
    const int status = Inteiro_do_Campo("ID_Status_Pedido_Item");
    if (status != 2 && status != 3)
        return;
    // Here 3 selects the liquidation captions and 2 the cancellation ones, the reverse of the
    // delivery status above, so the two sets of codes can't be exchanged. Both cases read the same
    // date and responsible fields.
    liquidacaoMostrarResponsavel(this, status == 3, Campo("Data_Cancelamento_Item_PV"), Inteiro_do_Campo("ID_Resp_Cancelamento_Item_PV"));
}
