/*
 * Answers the delivery date of an order item, either accepting it or proposing another, and
 * notifies the person who issued the order. FormShow loads the date into the editor, and
 * btnEfetuar_ConfirmacaoClick compares the two to decide which answer it is. A changed date is
 * checked first; then a mail draft is prepared and shown for editing. After the user has written
 * it, Gravar_Confirmacao_Entrega records the answer on the server, and on success the mail goes
 * out and the window closes.
 */
#include "client/sales/UfrmConfirmacao_Entregas_PV.h"

#include "client/shell/EMail.h"
#include "client/shell/Rotinas_Texto.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/XML_Comandos.h"

#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/system/Clock.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowFit.h"
#include "platform/widgets/WindowRegistry.h"
#include "platform/widgets/PublicFields.h"

#include <QPushButton>
#include <QShowEvent>

#include <algorithm>

TfrmConfirmacao_Entregas_PV::TfrmConfirmacao_Entregas_PV(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmConfirmacao_Entregas_PV"));
    setWindowTitle(QStringLiteral("Confirmação de Data de Entrega"));
    vx::FormBuilder form(this);
    auto linha = form.row();
    edtData_Entrega = linha.field(QStringLiteral("Data Efetiva para a Entrega:"), QStringLiteral("edtData_Entrega"), new vx::DBDateEdit);
    linha.stretch();
    auto botoes = form.row();
    botoes.stretch();
    btnEfetuar_Confirmacao =
        botoes.button(QStringLiteral("btnEfetuar_Confirmacao"), QStringLiteral("Confirmar"), [this] { btnEfetuar_ConfirmacaoClick(); });
    btnEfetuar_Confirmacao->setToolTip(QStringLiteral("Aprovar"));
    btnCancelar = botoes.button(QStringLiteral("btnCancelar"), QStringLiteral("Cancelar"), [this] { reject(); });
    // Fixed, wide enough for its title.
    setFixedSize(std::max(sizeHint().width(), vx::titleWidth(this)), sizeHint().height());
}

void TfrmConfirmacao_Entregas_PV::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

// The editor starts with the date on record, so pressing "Confirmar" without touching it means
// that the date is accepted.
void TfrmConfirmacao_Entregas_PV::FormShow()
{
    vx::takeProperty(this, "ID_Pedido_Venda", ID_Pedido_Venda);
    vx::takeProperty(this, "ID_Pedido_Venda_Item", ID_Pedido_Venda_Item);
    vx::takeProperty(this, "Data_Entrega_Item_PV", Data_Entrega_Item_PV);
    edtData_Entrega->setDateTime(Data_Entrega_Item_PV);
}

void TfrmConfirmacao_Entregas_PV::btnEfetuar_ConfirmacaoClick()
{
    if (edtData_Entrega->isEmpty())
        return;
    const QDate nova = edtData_Entrega->date();
    // The days alone are compared; a difference in the time of day does not count as a change.
    const bool alterada = nova != Data_Entrega_Item_PV.date();
    if (alterada) {
        // Reservations are stored under the old delivery date, so that is the date searched for,
        // not the new one. The count arrives as text; a reply that is not a number is taken as 0.
        const int reservas = int(vx::strToIntDef(
            Select_Generico_Valor_SVD(
                QStringLiteral("Select Count(*)  From VD_Pedido_Item_Entrega_Reserva  Where ID_Pedido_Venda = %1"
                               "    and ID_Pedido_Venda_Item = %2    and Data_Entrega_Item_PV = %3    and ID_Empresa = %4")
                    .arg(vx::sqlNumber(ID_Pedido_Venda), vx::sqlNumber(ID_Pedido_Venda_Item), vx::sqlDate(Data_Entrega_Item_PV.date()),
                         vx::sqlNumber(frmMain->Empresa_Atual)))
                .trimmed(),
            0));
        if (reservas > 0) {
            vx::information(QStringLiteral("Todas as reservas existentes para esta Data de Entrega devem ser excluídas!"));
            return;
        }
        // Today is still allowed. Being inside the block for changed dates, the test does not stop
        // the user from accepting an unchanged date that has already passed.
        if (nova < vx::today()) {
            vx::information(QStringLiteral("Data para Entrega informada não pode ser inferior a Data Atual"));
            return;
        }
    }
    // Must come before the draft, which takes the issuer's name and login from the fields filled
    // here.
    Carregar_Responsavel_Emissao_PV();
    TEMail_Rascunho rascunho;
    // The wording follows alterada: an accepted date gives "... foi acatada.", a changed one "...
    // foi modificada para" and the new date. The customer and the material are added below in both
    // cases.
    rascunho.Corpo = QStringLiteral("Data de Entrega anteriormente estabelecida para ") + vx::dateToStr(Data_Entrega_Item_PV.date())
                     + (alterada ? QStringLiteral(" foi modificada para ") + vx::dateToStr(nova) + QStringLiteral(".")
                                 : QStringLiteral(" foi acatada."))
                     + QStringLiteral("\r\r") + QStringLiteral("Cliente : ") + Retornar_Razao_Social_Cliente() + QStringLiteral("\r")
                     + QStringLiteral("Material Vendido : ") + Retornar_Descricao_Material() + QStringLiteral("\r");
    // Order 123, item 4 appears in the subject as "000123/04", whichever of the two openings was
    // chosen.
    rascunho.Assunto = (alterada ? QStringLiteral("Alteração ") : QStringLiteral("Confirmação "))
                       + QStringLiteral("de Data de Entrega para Pedido de Venda: ") + Preencher_Zeros_Esquerda(QString::number(ID_Pedido_Venda), 6)
                       + QStringLiteral("/") + Preencher_Zeros_Esquerda(QString::number(ID_Pedido_Venda_Item), 2);
    rascunho.Para_Nomes = Nome_Resp_Emissao_PV;
    rascunho.Para_Logins = Login_Resp_Emissao_PV;
    // Goes round again just when the mail came back blank and the user decides not to give up;
    // every other path leaves the handler.
    for (;;) {
        const TEMail_Escrito escrito = Escrever_EMail(this, rascunho);
        QStringList outros;
        // The issuer's id is looked up from the login and handed to Destinatarios in addition to
        // what the user put in the mail. A missing login or an id that is not positive adds
        // nobody.
        if (!Login_Resp_Emissao_PV.isEmpty())
            if (const int emissor = Retornar_ID_Entidade_do_Login(Login_Resp_Emissao_PV); emissor > 0)
                outros << QString::number(emissor);
        const QStringList destinatarios = escrito.Destinatarios(outros);
        // One filled field among text, subject and the three recipient lists is enough to count as
        // written; a mail with all five blank is taken as not wanted.
        const bool escrita = !escrito.Texto.isEmpty() || !escrito.Assunto.isEmpty() || !escrito.Para.isEmpty()
                             || !escrito.Com_Copia.isEmpty() || !escrito.Copia_Oculta.isEmpty();
        if (escrita) {
            // The notice is delivered only once the server recorded the answer.
            if (Gravar_Confirmacao_Entrega(alterada)) {
                Enviar_EMail_Entidades(escrito.Assunto, escrito.Texto, false, false, destinatarios);
                accept();
            }
            // Also reached when the server refused: no mail is sent and the window stays open with
            // the date as entered, so the user can try again.
            return;
        }
        // The question is put in the negative: "yes" means that no mail is wanted and ends the
        // operation with nothing recorded, while "no" leads back to the mail editor.
        if (vx::confirm(QStringLiteral("Para que seja efetuada a confirmação da Data de Entrega, uma notificação precisa ser enviada ao "
                                       "Emissor.\rTem certeza de que NÃO quer enviar o E-mail? Isso abortará toda a operação.")))
            return;
    }
}

// Looks up the person responsible for issuing the order. When no complete row comes back, the
// fields keep what they held; an empty login then makes the handler skip the lookup of the
// issuer's id.
void TfrmConfirmacao_Entregas_PV::Carregar_Responsavel_Emissao_PV()
{
    const Vetor_Dinamico_Padrao linha = Select_Generico_Linha_SCE(
        QStringLiteral("Select E.Login_Entidade, E.Descricao_Entidade, E.Possui_Correio_Interno, E.Endereco_EMail_Externo"
                       "  From VD_Pedido P, CA_Entidade E  Where P.ID_Pedido_Venda = %1    and E.ID_Entidade = P.ID_Responsavel_Emissao_PV")
            .arg(vx::sqlNumber(ID_Pedido_Venda)));
    if (linha.size() < 4)
        return;
    Login_Resp_Emissao_PV = linha[0].trimmed();
    Nome_Resp_Emissao_PV = linha[1].trimmed();
    Possui_Correio_Interno_Resp_Emissao_PV = linha[2].trimmed();
    Endereco_Email_Externo_Resp_Emissao_PV = linha[3].trimmed();
}

// Builds and sends the answer, returning true when the caller may send the mail and close. An
// accepted date goes out as confirmed "S", awaiting final confirmation "N", with a final
// confirmation time. A changed date goes out as "N" and "S" without that time, since the new date
// has yet to be confirmed.
bool TfrmConfirmacao_Entregas_PV::Gravar_Confirmacao_Entrega(bool Data_Alterada)
{
    // Read once, so that for an accepted date the confirmation and the final confirmation carry
    // exactly the same time.
    const QString agora = vx::dateTimeToStr(vx::now());
    QDomDocument xml;
    Criar_Raiz_XML(xml, QStringLiteral("update_vd_pedido_item_entrega"));
    Adicionar_Elemento_XML(xml, QStringLiteral("id_empresa"), QString::number(frmMain->Empresa_Atual));
    Adicionar_Elemento_XML(xml, QStringLiteral("id_pedido_venda"), QString::number(ID_Pedido_Venda));
    Adicionar_Elemento_XML(xml, QStringLiteral("id_pedido_venda_item"), QString::number(ID_Pedido_Venda_Item));
    // The date on record is sent beside the new one, because Data_Entrega_Item_PV still holds the
    // old value: the handler never writes the editor's date into it.
    Adicionar_Elemento_XML(xml, QStringLiteral("data_entrega_item_pv"), vx::dateTimeToStr(Data_Entrega_Item_PV));
    Adicionar_Elemento_XML(xml, QStringLiteral("nova_data_de_entrega"), vx::dateTimeToStr(edtData_Entrega->dateTime()));
    Adicionar_Elemento_XML(xml, QStringLiteral("data_confirmacao"), agora);
    Adicionar_Elemento_XML(xml, QStringLiteral("id_resp_confirmacao"), QString::number(frmMain->Entidade_Atual));
    Adicionar_Elemento_XML(xml, QStringLiteral("entrega_confirmada"), Data_Alterada ? QStringLiteral("N") : QStringLiteral("S"));
    Adicionar_Elemento_XML(xml, QStringLiteral("aguardando_confirmacao_final"), Data_Alterada ? QStringLiteral("S") : QStringLiteral("N"));
    if (!Data_Alterada)
        Adicionar_Elemento_XML(xml, QStringLiteral("data_confirmacao_final"), agora);
    return Mostrar_Recusa_Comando(Executar_Comando(Enviar_Comando_SVD, xml));
}

// Reads the name of the order's customer, linked by ID_Terceiro, for the body of the mail.
QString TfrmConfirmacao_Entregas_PV::Retornar_Razao_Social_Cliente()
{
    return Select_Generico_Valor_SVD(QStringLiteral("Select T.Razao_Social  From VD_Pedido P, PG_Terceiro T"
                                                    "  Where P.ID_Pedido_Venda = %1    and T.ID_Terceiro = P.ID_Terceiro")
                                         .arg(vx::sqlNumber(ID_Pedido_Venda)))
        .trimmed();
}

// Takes the description stored with the order item itself, so the mail names the material as it
// stands on the order.
QString TfrmConfirmacao_Entregas_PV::Retornar_Descricao_Material()
{
    return Select_Generico_Valor_SVD(QStringLiteral("Select Descricao_Material_PV  From VD_Pedido_Item  Where ID_Pedido_Venda = %1"
                                                    "    and ID_Pedido_Venda_Item = %2")
                                         .arg(vx::sqlNumber(ID_Pedido_Venda), vx::sqlNumber(ID_Pedido_Venda_Item)))
        .trimmed();
}

// Makes the window available under this name; a caller sets the three properties that FormShow
// takes over before the window is shown.
void registerWindows_UfrmConfirmacao_Entregas_PV()
{
    vx::registerWindow<TfrmConfirmacao_Entregas_PV>(QStringLiteral("TfrmConfirmacao_Entregas_PV"));
}
