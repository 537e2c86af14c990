// Returning a sales order to its issuer: "Devolver ao Emitente" of the approval levels and
// "Devolver" of an approved order nothing downstream has used. The e-mail is written in the
// dialog first (giving it up gives up the return), the server then takes the order back to
// status 1, and only then does the e-mail leave.

#include "client/sales/UfrmVD_Pedido_Venda.h"

#include "client/shell/EMail.h"
#include "client/shell/Rotinas_Texto.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/XML_Comandos.h"

#include "domain/Codes.h"
#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/system/Clock.h"
#include "platform/widgets/Dialogs.h"

#include <QDomDocument>
#include <QLineEdit>

// Builds the return command and hands it to Enviar_Decisao_Pedido_Venda, whose result goes
// straight back to the caller. Both buttons below send their e-mail only when that result is true.
// Motivo is the full text written in the e-mail dialog, so the reason sent to the server and the
// message to the issuer are the same words.
bool TfrmVD_Pedido_Venda::Devolver_Pedido_Venda(const QString &Motivo)
{
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("aprov_repr_canc_pedido_venda"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_pedido_venda"), QString::number(Campo_Pedido("ID_Pedido_Venda")));
    // "D" is what marks this command as a return, since the root element's name is not specific to
    // it.
    Adicionar_Elemento_XML(comando, QStringLiteral("aprov_repr_canc"), QStringLiteral("D"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_entidade"), QString::number(frmMain->Entidade_Atual));
    Adicionar_Elemento_XML(comando, QStringLiteral("data_operacao"), vx::formatDateTime(QStringLiteral("dd/mm/yyyy"), vx::today()));
    Adicionar_Elemento_XML(comando, QStringLiteral("motivo_da_devolucao"), Motivo);
    return Enviar_Decisao_Pedido_Venda(comando);
}

// Return from the approval levels. The checks run from cheapest to most demanding on the user: an
// open, non-empty dataset, the order's status, a confirmation, then the written e-mail. Leaving at
// any of them changes nothing on the order.
void TfrmVD_Pedido_Venda::btnRenegociar_GerenciaClick()
{
    if (!cdsVD_Pedido.active() || cdsVD_Pedido.isEmpty())
        return;
    const int status = Retornar_Status_Pedido_Venda();
    // Only 2, 3, 4 and 9 go on. An order in status 1 is turned away, as that is already where a
    // return would put it.
    if (status != 2 && status != 3 && status != 4 && status != 9) {
        vx::information(QStringLiteral("Status não permite a renegociação deste Pedido de Venda!"));
        return;
    }
    if (!vx::confirm(QStringLiteral("O Pedido voltará para o Status de Não Finalizado para efeitos de Renegociação.\rConfirma a Operação?")))
        return;
    // The issuer's ID serves twice: to look up the login shown in the e-mail dialog and to name
    // the recipient when the message is delivered.
    const int emissor = int(Campo_Pedido("ID_Responsavel_Emissao_PV"));
    const TEMail_Escrito escrito = Escrever_EMail(this,
        {QStringLiteral("Solicitada a renegociação do Pedido de Venda por ") + frmMain->Nome_Entidade_Atual + QStringLiteral("\r")
             + QStringLiteral("Observações: "),
         QStringLiteral("Renegociação do Pedido ") + Completar_Zeros_Esquerda(QString::number(Campo_Pedido("ID_Pedido_Venda")), 6),
         edtRespEmissao->text(), Retornar_Login_Entidade(emissor), QString()});
    if (escrito.Texto.isEmpty())
        return;
    // The subject, text and recipients come from what the dialog handed back, so the user's edits
    // are what is sent.
    if (Devolver_Pedido_Venda(escrito.Texto))
        Entregar_EMail({escrito.Assunto, escrito.Texto, escrito.Destinatarios({QString::number(emissor)})});
    // Runs whether or not the server accepted the return; only the early exits above skip it.
    Atualizar_Pedidos(false);
}

// Return of an approved order. Unlike the renegotiation above, it asks for a specific permission
// and looks for links to later work instead of testing the status, and it also writes to the
// manager who approved the order.
void TfrmVD_Pedido_Venda::btnDevolucaoClick()
{
    if (!cdsVD_Pedido.active() || cdsVD_Pedido.isEmpty())
        return;
    if (!frmMain->Verificar_Comportamento_Entidade(vx::domain::Comportamento::Devolver_PV_ao_Emissor, false)) {
        vx::information(QStringLiteral("Você não tem habilitação para acessar este recurso no sistema!"));
        return;
    }
    const QString pedido = vx::sqlNumber(Campo_Pedido("ID_Pedido_Venda"));
    // Adds three counts into one number: items with any quantity served, production order
    // destinations and separation order items. With 0, 0 and 2 the reply is 2 and the return is
    // refused; one link of any kind is enough. The single arg call fills all three %1 markers,
    // because QString replaces every occurrence of the same marker.
    const QString vinculos = Select_Generico_Valor_SVD(
        QStringLiteral("Select (Select Count(*)  From VD_Pedido_Item  Where ID_Pedido_Venda = %1    and Qtde_Total_Atendida_Item_PV > 0)"
                       " + (Select Count(*)  From PR_Ordem_Producao_Proc_Item_Destino  Where ID_Pedido_Venda = %1)"
                       " + (Select Count(*)  From PR_Ordem_Separacao_Item  Where ID_Pedido_Venda = %1)")
            .arg(pedido));
    if (vx::strToIntDef(vinculos.trimmed(), 0) > 0) {
        vx::information(QStringLiteral("Um Pedido de Venda já vinculado a alguma Ordem de Separação ou Produção não pode ser devolvido!"));
        return;
    }
    if (!vx::confirm(QStringLiteral("O Pedido voltará para o Status de Não Finalizado, sendo devolvido ao responsável pela emissão. "
                                    "Confirma a Operação?")))
        return;
    const int emissor = int(Campo_Pedido("ID_Responsavel_Emissao_PV"));
    const int gerente = int(Campo_Pedido("ID_Resp_Aprovacao_Gerencia"));
    const TEMail_Escrito escrito = Escrever_EMail(this,
        {QStringLiteral("Devolução do Pedido de Venda efetuada por ") + frmMain->Nome_Entidade_Atual + QStringLiteral("\r")
             + QStringLiteral("Motivo: "),
         QStringLiteral("Devolução do Pedido de Venda: ") + Completar_Zeros_Esquerda(QString::number(Campo_Pedido("ID_Pedido_Venda")), 6),
         edtRespEmissao->text() + QStringLiteral("; ") + edtRespAprovGerencia->text(),
         Retornar_Login_Entidade(emissor) + QStringLiteral("; ") + Retornar_Login_Entidade(gerente), QString()});
    if (escrito.Texto.isEmpty())
        return;
    // The recipients are passed as IDs, issuer and manager, and not as the names or logins shown
    // in the dialog.
    if (Devolver_Pedido_Venda(escrito.Texto))
        Entregar_EMail({escrito.Assunto, escrito.Texto,
                        escrito.Destinatarios({QString::number(emissor), QString::number(gerente)})});
    Atualizar_Pedidos(false);
}
